/*
 * Reads the size of a PNG from its header, or cuts several rectangles out of it in a single pass,
 * holding one decoded row at a time instead of the whole picture. Both entry points call open(),
 * which checks the signature and sets up libpng, and then arm setjmp, because libpng reports
 * errors by jumping back there. Reader is made before that point, so its destructor cleans up on
 * either way out.
 */
#include "engine/render/PngRegions.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Closes the file and frees libpng's state however the read ends.
struct Reader {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reader()
    {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

// Replaces libpng's default, which prints warnings to stderr; errors keep the default handler and
// its longjmp.
void warnQuietly(png_structp, png_const_charp) {}

bool open(Reader& r, const std::string& path)
{
    r.file = std::fopen(path.c_str(), "rb");
    if (!r.file) return false;
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof signature, r.file) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0)
        return false;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, warnQuietly);
    if (!r.png) return false;
    r.info = png_create_info_struct(r.png);
    return r.info != nullptr;
}

}  // namespace

bool PngRegions::size(const std::string& path, int& width, int& height)
{
    Reader r;
    if (!open(r, path)) return false;
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, r.file);
    // open() has consumed the 8 signature bytes; unless told, libpng would look for them again and
    // fail.
    png_set_sig_bytes(r.png, 8);
    png_read_info(r.png, r.info);
    width = static_cast<int>(png_get_image_width(r.png, r.info));
    height = static_cast<int>(png_get_image_height(r.png, r.info));
    return true;
}

bool PngRegions::read(const std::string& path, const std::vector<SDL_Rect>& rects, std::vector<SDL_Surface*>& out)
{
    // One slot per rectangle, in the same order; the caller owns the surfaces. A slot stays null
    // when its rectangle misses the picture, and after a failure all are null.
    out.assign(rects.size(), nullptr);
    Reader r;
    if (!open(r, path)) {
        logLine("render", "cannot read " + path + " as a PNG");
        return false;
    }
    std::vector<png_byte> row;
    // Declared before setjmp so that a longjmp out of libpng leaves them in a known state.
    std::vector<SDL_Surface*>& surfaces = out;
    if (setjmp(png_jmpbuf(r.png))) {
        for (SDL_Surface*& s : surfaces) {
            if (s) SDL_FreeSurface(s);
            s = nullptr;
        }
        logLine("render", "cannot decode " + path);
        return false;
    }
    png_init_io(r.png, r.file);
    png_set_sig_bytes(r.png, 8);
    png_read_info(r.png, r.info);
    const int width = static_cast<int>(png_get_image_width(r.png, r.info));
    const int height = static_cast<int>(png_get_image_height(r.png, r.info));
    const int type = png_get_color_type(r.png, r.info);
    // Whatever the file holds becomes 8-bit B, G, R, A: ARGB8888 in memory on this machine.
    if (png_get_bit_depth(r.png, r.info) == 16) png_set_strip_16(r.png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(r.png);
    png_set_expand(r.png);
    // Adds an opaque alpha byte to pixels that have none, giving the 4 bytes a pixel that the copy
    // below needs.
    png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(r.png);
    const int passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (passes != 1 || png_get_rowbytes(r.png, r.info) != static_cast<size_t>(width) * 4) {
        // Interlaced pictures need the whole image in memory; our generators never write them.
        logLine("render", path + " is interlaced; its frames cannot be read on their own");
        // Jumps to the setjmp branch above, which also handles libpng's own errors.
        png_longjmp(r.png, 1);
    }

    std::vector<SDL_Rect> clipped(rects.size());
    const SDL_Rect picture{0, 0, width, height};
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!SDL_IntersectRect(&rects[i], &picture, &clipped[i])) continue;
        // Sized to the clipped rectangle: one at x -2 with width 10 becomes x 0 with width 8.
        surfaces[i] = SDL_CreateRGBSurfaceWithFormat(0, clipped[i].w, clipped[i].h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surfaces[i]) png_longjmp(r.png, 1);
    }
    row.resize(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        // Rows can only be decoded in order, so those outside the rectangles are read too.
        png_read_row(r.png, row.data(), nullptr);
        for (size_t i = 0; i < rects.size(); ++i) {
            SDL_Surface* s = surfaces[i];
            const SDL_Rect& c = clipped[i];
            if (!s || y < c.y || y >= c.y + c.h) continue;
            // For a rectangle at x 32, y 64, picture row 70 goes to surface row 6, copied from
            // byte 128 of the decoded row.
            std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y - c.y) * s->pitch,
                        row.data() + static_cast<size_t>(c.x) * 4, static_cast<size_t>(c.w) * 4);
        }
    }
    return true;
}

}  // namespace engine
