/*
 * Encodes mono float samples as Ogg Vorbis and writes the finished pages to disk. Samples go in
 * blocks to the Vorbis analysis, which yields packets; the Ogg stream gathers these into pages,
 * and one shared lambda writes them out. The three header packets go first, and a block of length
 * zero closes the stream. Write errors are remembered and thrown at the end, once the encoder
 * state has been cleared.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <stdexcept>

#include "image_files.h"
#include "noise.h"

namespace artgen {

void writeOgg(const std::string& path, const std::vector<float>& samples, float quality) {
    makeParentFolders(path);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0) {
        // The file has no owning object, so this early exit closes it by hand.
        std::fclose(file);
        throw std::runtime_error("vorbis encoder set-up failed for " + path);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Morvaine");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number comes from the file name, never from the clock.
    std::uint32_t serial = 0;
    for (char ch : path.substr(path.find_last_of('/') + 1)) serial = hash32(serial ^ static_cast<unsigned char>(ch));
    // The mask drops the top bit, so the hash becomes a non-negative int.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    bool ok = true;
    auto writePage = [&] {
        // Once a write falls short, ok stays false and later writes are skipped.
        ok = ok && std::fwrite(page.header, 1, page.header_len, file) == size_t(page.header_len);
        ok = ok && std::fwrite(page.body, 1, page.body_len, file) == size_t(page.body_len);
    };
    while (ogg_stream_flush(&stream, &page)) writePage();

    const size_t chunk = 4096;
    for (size_t at = 0;; at += chunk) {
        // 5000 samples go in as 4096, then 904, then 0; empty input sends the 0 at once.
        size_t n = at < samples.size() ? std::min(chunk, samples.size() - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[at + i];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 marks the end
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) writePage();
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) writePage();

    // The states are cleared in the reverse order of their set-up, the block before the dsp state
    // it was made from.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (std::fclose(file) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
