// Feeds the media engine's reading and decoding layer with any bytes as a movie file: the container is read,
// every packet decoded, every picture and sound converted as playback would. The file lives in memory (a
// memfd), so that nothing is written to disk. Time and memory are capped by the fuzzer's -timeout and
// -rss_limit_mb; the loop itself stops after a bounded number of packets.
#include "platform/media/MovieFile.h"
#include "platform/media/PictureConverter.h"
#include "platform/media/SoundConverter.h"
#include "platform/media/StreamDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform::media;

constexpr int kMaxPackets = 500;

class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : m_fd(memfd_create("movie", 0)) {
        if (m_fd >= 0 && write(m_fd, data, size) != static_cast<ssize_t>(size)) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~MemoryFile() {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool Ok() const { return m_fd >= 0; }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

private:
    int m_fd;
};

void Drain(StreamDecoder& decoder, AVFrame& frame, PictureConverter& pictures, SoundConverter& sounds,
           std::vector<std::int16_t>& pcm) {
    while (decoder.ReceiveFrame(frame) == StreamDecoder::Receive::Frame) {
        if (decoder.Context().codec_type == AVMEDIA_TYPE_VIDEO)
            pictures.Convert(frame, decoder.Seconds(frame));
        else
            sounds.Convert(frame, pcm);
        av_frame_unref(&frame);
        pcm.clear();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    av_log_set_level(AV_LOG_QUIET);
    const MemoryFile file(data, size);
    if (!file.Ok())
        return 0;
    MediaResult<std::unique_ptr<MovieFile>> opened = MovieFile::Open(file.Path(), false);
    if (!opened.Ok())
        return 0;
    MovieFile& movie = *opened.Value();
    std::unique_ptr<StreamDecoder> decoders[2];
    const AVStream* streams[2] = {movie.VideoStream(), movie.AudioStream()};
    for (int i = 0; i < 2; ++i)
        if (streams[i]) {
            MediaResult<std::unique_ptr<StreamDecoder>> decoder = StreamDecoder::Open(*streams[i]);
            if (decoder.Ok())
                decoders[i] = std::move(decoder.Value());
        }
    PictureConverter pictures;
    SoundConverter sounds{PcmFormat{}};
    std::vector<std::int16_t> pcm;
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    for (int read = 0; read < kMaxPackets && movie.ReadPacket(*packet) == MovieFile::Read::Packet; ++read) {
        for (int i = 0; i < 2; ++i)
            if (decoders[i] && streams[i]->index == packet->stream_index) {
                decoders[i]->Send(packet.get());
                Drain(*decoders[i], *frame, pictures, sounds, pcm);
            }
        av_packet_unref(packet.get());
    }
    for (auto& decoder : decoders)
        if (decoder) {
            decoder->Send(nullptr);
            Drain(*decoder, *frame, pictures, sounds, pcm);
        }
    return 0;
}
