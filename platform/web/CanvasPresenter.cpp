#include "platform/web/CanvasPresenter.h"

#include <emscripten.h>

namespace {

// Puts the rectangles (x, y, w, h each) of the frame at `pixels` into the game's canvas; the
// canvas is given the frame's size first when it has another (the page or SDL resized it), and
// then takes the whole frame.
EM_JS(void, putFrame, (const uint32_t* pixels, int width, int height, const int* rects, int count, int whole), {
    const canvas = Module.canvas;
    let all = whole;
    if (canvas.width != = width || canvas.height != = height) {
        canvas.width = width;
        canvas.height = height;
        all = 1;
    }
    const page = Module.framePage || (Module.framePage = {});
    if (page.canvas != = canvas) {
        page.canvas = canvas;
        page.context = canvas.getContext('2d', {alpha : false});
    }
    // The picture is read straight from the program's memory; a grown memory is a new buffer.
    if (!page.image || page.buffer != = HEAPU8.buffer || page.pixels != = pixels || page.image.width !=
        = width || page.image.height != = height) {
        page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
        page.buffer = HEAPU8.buffer;
        page.pixels = pixels;
    }
    if (all) {
        page.context.putImageData(page.image, 0, 0);
        return;
    }
    for (let i = 0; i < count; i++) {
        const r = (rects >> 2) + i * 4;
        page.context.putImageData(page.image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
});

// Our frames are 0xAARRGGBB words; the canvas reads bytes red, green, blue, alpha, which in a
// little-endian word is 0xAABBGGRR. The frame is opaque.
inline uint32_t canvasPixel(uint32_t argb)
{
    return 0xff000000u | ((argb & 0xffu) << 16) | (argb & 0xff00u) | ((argb >> 16) & 0xffu);
}

}  // namespace

bool CanvasPresenter::present(SDL_Surface* frame, const SDL_Rect&, bool whole)
{
    if (!frame || frame->format->BytesPerPixel != 4) return false;
    const int w = frame->w, h = frame->h;
    if (whole) regions_.forget();
    std::vector<SDL_Rect> changed = regions_.update(frame);
    if (changed.empty() && !whole) return true;
    if (pixels_.size() != static_cast<size_t>(w) * h) {
        pixels_.assign(static_cast<size_t>(w) * h, 0xff000000u);
        whole = true;
    }
    if (whole) changed.assign(1, SDL_Rect{0, 0, w, h});
    rects_.clear();
    for (const SDL_Rect& r : changed) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            const auto* from =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch);
            uint32_t* to = pixels_.data() + static_cast<size_t>(y) * w;
            for (int x = r.x; x < r.x + r.w; ++x) to[x] = canvasPixel(from[x]);
        }
        rects_.insert(rects_.end(), {r.x, r.y, r.w, r.h});
    }
    putFrame(pixels_.data(), w, h, rects_.data(), static_cast<int>(changed.size()), whole ? 1 : 0);
    return true;
}
