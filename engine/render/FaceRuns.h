#pragma once

#include <string>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

// A line of text set in two faces: the lead face for every character it has, the base face
// for the rest (a Latin face for English lines that keep a Japanese word). Without a lead
// face the whole line is in the base face.
struct FacePair {
    _TTF_Font* lead = nullptr;
    _TTF_Font* base = nullptr;
};

struct FaceRun {
    _TTF_Font* font = nullptr;
    std::string text;
};

// The line cut where its characters change face; empty for an empty line or no base face.
std::vector<FaceRun> splitIntoFaceRuns(const FacePair& faces, const std::string& text);
// The line's width and height in pixels; false when a face cannot measure it.
bool measureFaceRuns(const FacePair& faces, const std::string& text, int& width, int& height);
// The line rendered white on transparent (ARGB8888), every run on the base face's baseline
// (where the base face alone would put it, so the line's box does not move); null when it
// cannot be rendered. The caller frees it.
SDL_Surface* renderFaceRuns(const FacePair& faces, const std::string& text);

}  // namespace engine
