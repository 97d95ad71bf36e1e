/*
 * Encodes channels of samples to Vorbis and writes them as an Ogg stream. Encoder sets up the
 * codec's structs, writes the headers, then feeds in the samples chunk by chunk; after each chunk,
 * finished blocks become packets, packets go into the stream, and full pages go to the output. An
 * Encoder serves for one stream, since Encode ends it.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace sounds {
namespace {

constexpr float quality = 0.5f;
// Fixed rather than random, because the serial is written into the file and would make equal
// sounds differ.
constexpr int streamSerial = 2048;
constexpr std::size_t chunkSamples = 1024;

// Owns one of the codec's structs. Each of them can be cleared while still zeroed.
template <typename State, auto Clear> struct Scoped : State {
    Scoped() : State{} {}
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    ~Scoped() { Clear(this); }
};

void Check(int status) {
    if (status != 0) {
        throw std::runtime_error("the Vorbis encoder failed with code " + std::to_string(status));
    }
}

class Encoder {
public:
    Encoder(std::ostream& output, std::size_t channelCount) : _output(output) {
        // The block is set up from the analysis state, and that from the info, so this order is
        // needed. If a check throws, the members are still destroyed, which clears them.
        vorbis_info_init(&_info);
        Check(vorbis_encode_init_vbr(&_info, static_cast<long>(channelCount), sampleRate, quality));
        Check(vorbis_analysis_init(&_dsp, &_info));
        Check(vorbis_block_init(&_dsp, &_block));
        Check(ogg_stream_init(&_stream, streamSerial));
    }

    void Encode(const Channels& channels) {
        WriteHeaders();
        // Taken from the first channel, so there must be one, and the others must be at least as
        // long.
        const std::size_t length = channels.front().size();
        for (std::size_t start = 0; start < length; start += chunkSamples) {
            Submit(channels, start, static_cast<int>(std::min(chunkSamples, length - start)));
            WritePackets();
        }
        // Zero samples mark the end of the stream; the encoder then releases its last blocks,
        // which the next call writes.
        Check(vorbis_analysis_wrote(&_dsp, 0));
        WritePackets();
    }

private:
    void WriteHeaders() {
        Scoped<vorbis_comment, vorbis_comment_clear> comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        Check(vorbis_analysis_headerout(&_dsp, &comment, &headers[0], &headers[1], &headers[2]));
        for (ogg_packet& header : headers) {
            Check(ogg_stream_packetin(&_stream, &header));
        }
        // The audio has to start on a page of its own.
        WritePages(ogg_stream_flush);
    }

    void Submit(const Channels& channels, std::size_t start, int count) {
        float** buffers = vorbis_analysis_buffer(&_dsp, count);
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            std::copy_n(&channels[channel][start], count, buffers[channel]);
        }
        Check(vorbis_analysis_wrote(&_dsp, count));
    }

    void WritePackets() {
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            ogg_packet packet;
            Check(vorbis_analysis(&_block, &packet));
            Check(ogg_stream_packetin(&_stream, &packet));
            // Gives out a page only once enough data has gathered or the stream has ended, unlike
            // the flush after the headers.
            WritePages(ogg_stream_pageout);
        }
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        ogg_page page;
        while (nextPage(&_stream, &page) != 0) {
            _output.write(reinterpret_cast<const char*>(page.header), page.header_len);
            _output.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& _output;
    // Members are destroyed in reverse order, so the info, which the analysis state points to, is
    // cleared last.
    Scoped<vorbis_info, vorbis_info_clear> _info;
    Scoped<vorbis_dsp_state, vorbis_dsp_clear> _dsp;
    Scoped<vorbis_block, vorbis_block_clear> _block;
    Scoped<ogg_stream_state, ogg_stream_clear> _stream;
};

} // namespace

void WriteOgg(const std::filesystem::path& path, const Channels& channels) {
    std::ofstream file(path, std::ios::binary);
    Encoder(file, channels.size()).Encode(channels);
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // caught by the check.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace sounds
