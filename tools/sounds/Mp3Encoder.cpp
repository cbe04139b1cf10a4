/*
 * Encodes a whole buffer in memory with LAME and writes the file only once encoding has succeeded,
 * so an encoder failure leaves an existing file untouched. The LAME handle is closed on every path
 * after it is created.
 */
#include "tools/sounds/Mp3Encoder.h"

#include <lame/lame.h>

#include <cstdio>

#include "tools/sounds/Synth.h"

bool Mp3Encoder::write(const std::vector<float>& samples, int kbps, const std::string& path)
{
    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, Synth::kRate);
    // Stating the output rate keeps LAME from choosing a lower one for the bit rate and
    // resampling.
    lame_set_out_samplerate(lame, Synth::kRate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    // LAME's worst case for encoding is 1.25 bytes per sample plus 7200; the rest is room for the
    // flush.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 8192);
    int used = 0;
    if (!samples.empty()) {
        used = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                             out.data(), static_cast<int>(out.size()));
    }
    // The flush appends the last buffered frames behind the bytes already used.
    int flushed = used >= 0 ? lame_encode_flush(lame, out.data() + used, static_cast<int>(out.size()) - used) : -1;
    lame_close(lame);
    if (used < 0 || flushed < 0) {
        std::fprintf(stderr, "MP3 encoding failed for %s\n", path.c_str());
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, used + flushed, file) == static_cast<size_t>(used + flushed);
    // fclose comes first in the condition so that it runs even after a short write; it can also
    // report a late write error.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
