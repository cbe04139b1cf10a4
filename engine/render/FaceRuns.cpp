/*
 * Sets one line of UTF-8 text in two fonts: the line is cut into runs of characters that share a
 * face, and the runs are then measured or drawn side by side. Measuring and drawing both begin
 * with the same split, so they agree on the face of each character. Nothing is kept between calls,
 * and the fonts stay the caller's.
 */
#include "engine/render/FaceRuns.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {

// The code point starting at `i` and the length of its UTF-8 form; a broken or cut-short
// sequence counts as its first byte alone.
Uint32 decode(const std::string& s, size_t i, size_t& length)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    length = 1;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A lone continuation byte (0x80 to 0xBF) also ends here, as its own value. The mask below
    // keeps the first byte's payload bits: E3 81 82 has two extra bytes, so 0x3F >> 2 leaves 3,
    // and adding 1 and 2, six bits each, gives 0x3042.
    if (extra == 0 || i + static_cast<size_t>(extra) >= s.size()) return c;
    Uint32 code = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return c;
        code = (code << 6) | (next & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return code;
}

int ascentOf(const FaceRun& run)
{
    return TTF_FontAscent(run.font);
}

}  // namespace

std::vector<FaceRun> splitIntoFaceRuns(const FacePair& faces, const std::string& text)
{
    std::vector<FaceRun> runs;
    // The base face is required even when the lead has every character, since it is the fallback
    // and sets the baseline.
    if (!faces.base || text.empty()) return runs;
    if (!faces.lead) {
        runs.push_back({faces.base, text});
        return runs;
    }
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        Uint32 code = decode(text, i, length);
        // Blanks join the run they are in, so a word keeps its spacing.
        _TTF_Font* face = code == ' ' && !runs.empty()              ? runs.back().font
                          : TTF_GlyphIsProvided32(faces.lead, code) ? faces.lead
                                                                    : faces.base;
        // A blank at the very start has no run to join and is looked up like any character. With a
        // Latin lead, "Go 湯" becomes "Go " in the lead and "湯" in the base.
        if (runs.empty() || runs.back().font != face) runs.push_back({face, ""});
        runs.back().text.append(text, i, length);
        i += length;
    }
    return runs;
}

bool measureFaceRuns(const FacePair& faces, const std::string& text, int& width, int& height)
{
    width = 0;
    height = 0;
    std::vector<FaceRun> runs = splitIntoFaceRuns(faces, text);
    if (runs.empty()) return false;
    for (const FaceRun& run : runs) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) != 0) return false;
        width += w;
        height = std::max(height, h);
    }
    return true;
}

SDL_Surface* renderFaceRuns(const FacePair& faces, const std::string& text)
{
    std::vector<FaceRun> runs = splitIntoFaceRuns(faces, text);
    if (runs.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    // A single run in the lead face goes the long way, because it may have to move down to the
    // base face's baseline.
    if (runs.size() == 1 && runs[0].font == faces.base)
        return TTF_RenderUTF8_Blended(faces.base, runs[0].text.c_str(), white);
    const int ascent = TTF_FontAscent(faces.base);
    // With a base ascent of 20 and a lead ascent of 15, the lead run starts 5 rows down.
    auto topOf = [ascent](const FaceRun& run) { return std::max(0, ascent - ascentOf(run)); };
    std::vector<SDL_Surface*> pieces;
    int width = 0, height = 0;
    for (const FaceRun& run : runs) {
        SDL_Surface* piece = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
        if (!piece) {
            // The pieces belong to this function until the end, so each way out has to free them.
            for (SDL_Surface* p : pieces) SDL_FreeSurface(p);
            return nullptr;
        }
        pieces.push_back(piece);
        width += piece->w;
        height = std::max(height, topOf(run) + piece->h);
    }
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (line) {
        SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
        int x = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Copies the pixels with their alpha as they are instead of blending them into the
            // line.
            SDL_SetSurfaceBlendMode(pieces[i], SDL_BLENDMODE_NONE);
            SDL_Rect at{x, topOf(runs[i]), pieces[i]->w, pieces[i]->h};
            SDL_BlitSurface(pieces[i], nullptr, line, &at);
            x += pieces[i]->w;
        }
    }
    for (SDL_Surface* p : pieces) SDL_FreeSurface(p);
    return line;
}

}  // namespace engine
