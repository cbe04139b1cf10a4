/*
 * Locates the generated resources and the manifest through two build-time macros, and decodes just
 * enough of PNG and MP3 data to check it. pngSize takes a path and loads the whole file through
 * readFile, while readMp3 works on bytes the caller has already loaded. A missing or malformed
 * file gives an empty optional, so callers test the result before they use it.
 */
#include "tests/tools/AssetFiles.h"

#include <fstream>
#include <sstream>

namespace assetfiles {

std::string resourceDir()
{
    return YUGEMI_RESOURCE_DIR;
}
std::string manifestPath()
{
    return std::string(YUGEMI_SOURCE_DIR) + "/tools/assets.manifest";
}
ManifestResult manifest()
{
    return Manifest::readFile(manifestPath());
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::optional<PixelSize> pngSize(const std::string& path)
{
    auto bytes = readFile(path);
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    // The length test comes first because it guards the reads below: the two sizes start at bytes
    // 16 and 20, so byte 23 is the last one touched.
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, signature) != 0 || bytes->compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto u32 = [&](size_t at) {
        // PNG stores the high byte first, so 00 00 02 80 gives 640. Reading through unsigned char
        // keeps bytes from 0x80 up from turning negative.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes->data() + at);
        return static_cast<int>((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
    };
    return PixelSize{u32(16), u32(20)};
}

std::optional<Mp3Info> readMp3(const std::string& bytes)
{
    // MPEG-1 and MPEG-2 layer III bit rates (kbps) and sample rates.
    static const int rates1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int samples1[] = {44100, 48000, 32000, 0};
    Mp3Info info;
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const auto* h = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        bool sync = h[0] == 0xFF && (h[1] & 0xE0) == 0xE0;
        int version = (h[1] >> 3) & 3;  // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
        int layer = (h[1] >> 1) & 3;    // 1 = layer III
        int rateIndex = h[2] >> 4, sampleIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
        // Sample index 3 has to stop here, because its table entry of 0 would become the divisor
        // in the frame length.
        if (!sync || version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3) {
            if (info.frames == 0) return std::nullopt;
            break;  // trailing bytes after the last frame
        }
        bool mpeg1 = version == 3;
        int kbps = mpeg1 ? rates1[rateIndex] : rates2[rateIndex];
        int rate = samples1[sampleIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
        int samplesPerFrame = mpeg1 ? 1152 : 576;
        // The length includes the header: 128 kbps at 44100 Hz gives 144 * 128000 / 44100 = 417
        // bytes, or 418 with padding.
        size_t length = static_cast<size_t>(samplesPerFrame / 8 * kbps * 1000 / rate + padding);
        if (length < 4) return std::nullopt;
        info.frames += 1;
        info.seconds += static_cast<double>(samplesPerFrame) / rate;
        info.sampleRate = rate;
        at += length;
    }
    if (info.frames == 0) return std::nullopt;
    return info;
}

}  // namespace assetfiles
