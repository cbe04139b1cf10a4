#pragma once

#include <vector>

// Places rectangles on shelves: tallest first, left to right, a new shelf when a row is full.
// Frames are never rotated. Sizes in pixels; a gap keeps neighbours from bleeding when scaled.
class SheetPacker {
public:
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit SheetPacker(int maxWidth, int gap = 2) : maxWidth_(maxWidth), gap_(gap) {}
    // Returns one placement per input size, in input order; fills sheetWidth/sheetHeight.
    std::vector<Placement> pack(const std::vector<std::pair<int, int>>& sizes);
    int sheetWidth() const { return sheetWidth_; }
    int sheetHeight() const { return sheetHeight_; }

private:
    int maxWidth_, gap_;
    int sheetWidth_ = 0, sheetHeight_ = 0;
};
