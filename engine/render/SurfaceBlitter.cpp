#include "engine/render/SurfaceBlitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// x × y / 255, rounded, for 8-bit x and y.
inline uint32_t mul255(uint32_t x, uint32_t y)
{
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Source over target for one ARGB8888 pixel (straight alpha), without branches: an alpha of 0
// leaves the target as it is and one of 255 gives the source, exactly, since the rounding below
// is exact for multiples of 255.
inline uint32_t blendMix(uint32_t s, uint32_t d)
{
    uint32_t a = s >> 24;
    uint32_t ia = 255 - a;
    // Red and blue share one multiply (each has 16 bits of room), green another.
    uint32_t rb = (s & 0xFF00FF) * a + (d & 0xFF00FF) * ia + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    uint32_t g = ((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * ia + 0x80;
    g = ((g + (g >> 8)) >> 8) & 0xFF;
    uint32_t da = a + mul255(d >> 24, ia);
    return (da << 24) | rb | (g << 8);
}

inline void blendPixel(uint32_t s, uint32_t& out)
{
    uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        out = s;
        return;
    }
    out = blendMix(s, out);
}

#if defined(__SSE2__)
// blendMix for two pixels whose channels are widened to 16 bits: every channel c becomes
// (s·a + d·(255 − a) + 128) divided by 255 as mul255 rounds (no sum exceeds 16 bits). The alpha
// channel comes out as a + d·(255 − a)/255, rounded as blendMix does, when the source's alpha
// lane holds 255 (`opaque`), so one formula serves all four.
inline __m128i blendTwo(__m128i source, __m128i opaque, __m128i target)
{
    const __m128i a =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(opaque, a), _mm_mullo_epi16(target, ia));
    t = _mm_add_epi16(t, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

// Source over target for a span of pixels, four at a time where the processor has the vector
// instructions for it; the same result as blendMix, pixel for pixel.
void blendSpan(const uint32_t* __restrict in, uint32_t* __restrict out, int n)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i so = _mm_or_si128(s, alphaBytes);
        const __m128i low =
            blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(so, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high =
            blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(so, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) out[i] = blendMix(in[i], out[i]);
}

// The pixels [first, end) of a row outside which every pixel is clear: blending or adding a
// clear pixel leaves the target as it was, so only these need drawing.
void visibleSpan(const uint32_t* row, int n, int& first, int& end)
{
    first = 0, end = n;
    while (first < end && (row[first] >> 24) == 0) ++first;
    while (end > first && (row[end - 1] >> 24) == 0) --end;
}

// Source over target for one row of untinted pixels. Runs of opaque pixels (most of a
// background) are copied whole, the rest blended span by span.
void blendRow(const uint32_t* in, uint32_t* out, int n)
{
    int i = 0;
    while (i < n) {
        const bool opaque = (in[i] >> 24) == 255;
        int run = i + 1;
        while (run < n && ((in[run] >> 24) == 255) == opaque) ++run;
        if (opaque)
            std::memcpy(out + i, in + i, static_cast<size_t>(run - i) * sizeof(uint32_t));
        else
            blendSpan(in + i, out + i, run - i);
        i = run;
    }
}

// The target pixels whose centres lie in [from, to).
inline void centreSpan(float from, float to, int& first, int& end)
{
    first = static_cast<int>(std::ceil(from - 0.5f));
    end = static_cast<int>(std::ceil(to - 0.5f));
}
}  // namespace

void SurfaceBlitter::draw(SDL_Surface* target, const SDL_Rect* clip, const Job& job)
{
    const SDL_Rect& src = job.sourceRect;
    if (!target || !job.source || src.w <= 0 || src.h <= 0 || job.tint.a == 0) return;
    const SDL_FRect& dst = job.target;
    if (dst.w <= 0 || dst.h <= 0) return;
    int x0, x1, y0, y1;
    centreSpan(dst.x, dst.x + dst.w, x0, x1);
    centreSpan(dst.y, dst.y + dst.h, y0, y1);
    int cx0 = 0, cy0 = 0, cx1 = target->w, cy1 = target->h;
    if (clip) {
        cx0 = std::max(cx0, clip->x), cy0 = std::max(cy0, clip->y);
        cx1 = std::min(cx1, clip->x + clip->w), cy1 = std::min(cy1, clip->y + clip->h);
    }
    int dx0 = std::max(x0, cx0), dx1 = std::min(x1, cx1), dy0 = std::max(y0, cy0), dy1 = std::min(y1, cy1);
    if (dx0 >= dx1 || dy0 >= dy1) return;

    // Nearest source texel of every target column, mirrored when flipped.
    float stepX = src.w / dst.w, stepY = src.h / dst.h;
    columns_.resize(static_cast<size_t>(dx1 - dx0));
    for (int x = dx0; x < dx1; ++x) {
        int u = static_cast<int>((x + 0.5f - dst.x) * stepX);
        u = std::clamp(u, 0, src.w - 1);
        if (job.flipX) u = src.w - 1 - u;
        columns_[static_cast<size_t>(x - dx0)] = src.x + u;
    }

    const uint32_t tr = job.tint.r, tg = job.tint.g, tb = job.tint.b, ta = job.tint.a;
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    const bool add = job.blend == Blend::Add;
    // The common case, an untinted picture at its own size: straight runs of source pixels,
    // red and blue blended together in one multiply.
    const bool contiguous = !job.flipX && columns_.size() > 1 &&
                            columns_.back() - columns_.front() == static_cast<int>(columns_.size()) - 1;
    if (plain && !add && contiguous) {
        for (int y = dy0; y < dy1; ++y) {
            int v = std::clamp(static_cast<int>((y + 0.5f - dst.y) * stepY), 0, src.h - 1);
            if (job.flipY) v = src.h - 1 - v;
            const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(job.source->pixels) +
                                                               static_cast<size_t>(src.y + v) * job.source->pitch) +
                             columns_.front();
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                    static_cast<size_t>(y) * target->pitch) +
                        dx0;
            const int n = dx1 - dx0;
            const int first = columns_.front();
            size_t runRow = static_cast<size_t>(src.y + v - job.runsTop);
            if (job.opaqueRuns && src.y + v >= job.runsTop && runRow < job.opaqueRuns->size()) {
                // Blend the edges, copy the opaque middle.
                auto [runFirst, runEnd] = (*job.opaqueRuns)[runRow];
                int a = std::clamp(runFirst - first, 0, n), b = std::clamp(runEnd - first, a, n);
                blendRow(in, out, a);
                std::memcpy(out + a, in + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
                blendRow(in + b, out + b, n - b);
            } else {
                blendRow(in, out, n);
            }
        }
        return;
    }
    // Tinted or scaled: tint each source row once (pictures are usually drawn larger than their
    // source, so there are fewer source than target pixels), then blend through the column map.
    int firstColumn = *std::min_element(columns_.begin(), columns_.end());
    int lastColumn = *std::max_element(columns_.begin(), columns_.end());
    tinted_.resize(static_cast<size_t>(lastColumn - firstColumn + 1));
    for (int& col : columns_) col -= firstColumn;
    int tintedRow = -1;
    // A picture drawn larger than its source repeats source rows: the row gathered through the
    // column map, and its visible span, serve every target row of the same source row.
    int gatheredRow = -1, first = 0, end = 0;
    for (int y = dy0; y < dy1; ++y) {
        int v = std::clamp(static_cast<int>((y + 0.5f - dst.y) * stepY), 0, src.h - 1);
        if (job.flipY) v = src.h - 1 - v;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                static_cast<size_t>(y) * target->pitch) +
                    dx0;
        if (plain && !add) {
            // Untinted: blend straight from the source row through the column map.
            if (v != gatheredRow) {
                const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(job.source->pixels) +
                                                                   static_cast<size_t>(src.y + v) * job.source->pitch) +
                                 firstColumn;
                visibleSpan(gather(in), dx1 - dx0, first, end);
                gatheredRow = v;
            }
            blendSpan(gathered_.data() + first, out + first, end - first);
            continue;
        }
        if (v != tintedRow) {
            const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(job.source->pixels) +
                                                               static_cast<size_t>(src.y + v) * job.source->pitch);
            for (int x = firstColumn; x <= lastColumn; ++x) {
                uint32_t s = in[x];
                uint32_t a = mul255(s >> 24, ta);
                uint32_t r = mul255((s >> 16) & 0xFF, tr), g = mul255((s >> 8) & 0xFF, tg), b = mul255(s & 0xFF, tb);
                tinted_[static_cast<size_t>(x - firstColumn)] = (a << 24) | (r << 16) | (g << 8) | b;
            }
            tintedRow = v;
        }
        if (v != gatheredRow) {
            visibleSpan(gather(tinted_.data()), dx1 - dx0, first, end);
            gatheredRow = v;
        }
        const uint32_t* row = gathered_.data();
        if (!add) {
            blendSpan(row + first, out + first, end - first);
            continue;
        }
        // Without branches (a clear source pixel adds nothing), so the loop runs as vector code.
        for (int i = first; i < end; ++i) {
            uint32_t s = row[i];
            uint32_t a = s >> 24;
            uint32_t d = out[i];
            uint32_t dr = std::min<uint32_t>(255, ((d >> 16) & 0xFF) + mul255((s >> 16) & 0xFF, a));
            uint32_t dg = std::min<uint32_t>(255, ((d >> 8) & 0xFF) + mul255((s >> 8) & 0xFF, a));
            uint32_t db = std::min<uint32_t>(255, (d & 0xFF) + mul255(s & 0xFF, a));
            out[i] = (d & 0xFF000000) | (dr << 16) | (dg << 8) | db;
        }
    }
}

const uint32_t* SurfaceBlitter::gather(const uint32_t* row)
{
    gathered_.resize(columns_.size());
    for (size_t i = 0; i < columns_.size(); ++i) gathered_[i] = row[columns_[i]];
    return gathered_.data();
}

void SurfaceBlitter::drawTurned(SDL_Surface* target, const SDL_Rect* clip, SDL_Surface* source, const SDL_Rect& src,
                                const SDL_FPoint c[4], Color4 tint, Blend blend)
{
    if (!target || !source || src.w <= 0 || src.h <= 0 || tint.a == 0) return;
    // Source (s, t) in [0, 1]² maps to c[2] + s·ex + t·ey: s along the width, t down the height.
    const float ex = c[3].x - c[2].x, ey = c[3].y - c[2].y;
    const float fx = c[0].x - c[2].x, fy = c[0].y - c[2].y;
    const float det = ex * fy - ey * fx;
    if (std::fabs(det) < 1e-6f) return;
    const float ia = fy / det, ib = -fx / det, ic = -ey / det, id = ex / det;

    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x), maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y), maxY = std::max(maxY, c[i].y);
    }
    int x0, x1, y0, y1;
    centreSpan(minX, maxX, x0, x1);
    centreSpan(minY, maxY, y0, y1);
    int cx0 = 0, cy0 = 0, cx1 = target->w, cy1 = target->h;
    if (clip) {
        cx0 = std::max(cx0, clip->x), cy0 = std::max(cy0, clip->y);
        cx1 = std::min(cx1, clip->x + clip->w), cy1 = std::min(cy1, clip->y + clip->h);
    }
    x0 = std::max(x0, cx0), x1 = std::min(x1, cx1), y0 = std::max(y0, cy0), y1 = std::min(y1, cy1);
    if (x0 >= x1 || y0 >= y1) return;

    const uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    const float w = static_cast<float>(src.w), h = static_cast<float>(src.h);
    for (int y = y0; y < y1; ++y) {
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch);
        const float py = y + 0.5f - c[2].y;
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f - c[2].x;
            const float sx = (ia * px + ib * py) * w, ty = (ic * px + id * py) * h;
            if (sx < 0 || ty < 0 || sx >= w || ty >= h) continue;
            const int u = src.x + static_cast<int>(sx), v = src.y + static_cast<int>(ty);
            uint32_t p = *(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) +
                                                             static_cast<size_t>(v) * source->pitch) +
                           u);
            if (!plain) {
                uint32_t a = mul255(p >> 24, ta);
                uint32_t r = mul255((p >> 16) & 0xFF, tr), g = mul255((p >> 8) & 0xFF, tg), b = mul255(p & 0xFF, tb);
                p = (a << 24) | (r << 16) | (g << 8) | b;
            }
            if (blend == Blend::Alpha) {
                blendPixel(p, out[x]);
                continue;
            }
            uint32_t a = p >> 24;
            if (a == 0) continue;
            uint32_t d = out[x];
            uint32_t dr = std::min<uint32_t>(255, ((d >> 16) & 0xFF) + mul255((p >> 16) & 0xFF, a));
            uint32_t dg = std::min<uint32_t>(255, ((d >> 8) & 0xFF) + mul255((p >> 8) & 0xFF, a));
            uint32_t db = std::min<uint32_t>(255, (d & 0xFF) + mul255(p & 0xFF, a));
            out[x] = (d & 0xFF000000) | (dr << 16) | (dg << 8) | db;
        }
    }
}

}  // namespace engine
