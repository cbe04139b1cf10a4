/*
 * Sorts indices by height instead of the frames themselves, so each placement goes straight back
 * to its input slot while rows fill from left to right; the sheet size is reset and measured in
 * the same pass.
 */
#include "tools/pictures/SheetPacker.h"

#include <algorithm>
#include <numeric>

std::vector<SheetPacker::Placement> SheetPacker::pack(const std::vector<std::pair<int, int>>& sizes)
{
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    // The sheet is at least as wide as its widest frame.
    int width = maxWidth_;
    for (const auto& s : sizes) width = std::max(width, s.first);
    std::vector<Placement> out(sizes.size());
    int x = 0, y = 0, shelfHeight = 0;
    sheetWidth_ = 0;
    for (size_t index : order) {
        auto [w, h] = sizes[index];
        // With width 100 and gap 2, x 52 takes a frame 48 wide; 49 starts a row.
        if (x > 0 && x + w > width) {
            y += shelfHeight + gap_;
            x = 0;
            shelfHeight = 0;
        }
        out[index] = {x, y, w, h};
        x += w + gap_;
        shelfHeight = std::max(shelfHeight, h);
        sheetWidth_ = std::max(sheetWidth_, x - gap_);
    }
    sheetHeight_ = sizes.empty() ? 0 : y + shelfHeight;
    return out;
}
