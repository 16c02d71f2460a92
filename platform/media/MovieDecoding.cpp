/*
 * Turns a movie file into sound written to an output and pictures queued for display. Open sets up
 * the decoders, Rewind resets the state for one playback, and Run repeats Step until the work is
 * done, stopped or broken. Packets go from the file into their stream's queue, through its decoder
 * into the one shared m_frame, and on as m_pcm or m_picture to the playback. Rewind must come
 * before Run and never during it, as this state has no lock; the playback's queue, counts and
 * failure are changed under its mutex.
 */
#include "platform/media/MovieDecoding.h"

#include "platform/media/MediaLimits.h"
#include "platform/media/MoviePlayback.h"

#include <chrono>

namespace platform::media {

namespace {

constexpr std::chrono::milliseconds kIdleWait{10};

// Takes over the data reference and leaves the source packet blank, so m_packet can be filled by
// the next read while the queue owns this one.
PacketPtr Moved(AVPacket& packet) {
    PacketPtr moved(av_packet_alloc());
    av_packet_move_ref(moved.get(), &packet);
    return moved;
}

} // namespace

MediaResult<std::unique_ptr<MovieDecoding>> MovieDecoding::Open(const std::filesystem::path& file,
                                                                bool soundOnly) {
    MediaResult<std::unique_ptr<MovieFile>> opened = MovieFile::Open(file, soundOnly);
    if (!opened.Ok())
        return opened.Error();
    std::unique_ptr<MovieDecoding> decoding(new MovieDecoding(std::move(opened.Value())));
    if (!decoding->m_frame || !decoding->m_packet)
        return MediaError{"out of memory"};
    const MovieFile& movie = *decoding->m_file;
    if (const AVStream* video = movie.VideoStream()) {
        MediaResult<std::unique_ptr<StreamDecoder>> decoder = StreamDecoder::Open(*video);
        if (!decoder.Ok())
            return decoder.Error();
        decoding->m_video.emplace(std::move(decoder.Value()));
        // The average rate is preferred, the stream's base rate is the fallback. A rate of
        // 30000/1001 inverts to about 0.0334 seconds a picture; with neither known the default
        // duration stays.
        const AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
        if (rate.num > 0 && rate.den > 0)
            decoding->m_frameDuration = av_q2d(av_inv_q(rate));
    }
    // A movie whose sound cannot be decoded still shows its picture, silent.
    if (const AVStream* audio = movie.AudioStream()) {
        MediaResult<std::unique_ptr<StreamDecoder>> decoder = StreamDecoder::Open(*audio);
        if (decoder.Ok())
            decoding->m_audio.emplace(std::move(decoder.Value()));
        else if (!decoding->m_video)
            return decoder.Error();
    }
    return decoding;
}

void MovieDecoding::Rewind(double from, double to, bool withSound) {
    // The first playback reads on from where opening left the file. A start later than 0 is then
    // reached by decoding and dropping what comes before it.
    if (m_started)
        m_file->Seek(from);
    m_started = true;
    // Packets and decoder state from the old position must not mix with the new one, and an FFmpeg
    // decoder that was drained takes no more packets until it is flushed.
    for (std::optional<Stream>* stream : {&m_video, &m_audio}) {
        if (!*stream)
            continue;
        (*stream)->Packets.Clear();
        (*stream)->Decoder->Flush();
        (*stream)->Flushed = false;
        (*stream)->Finished = false;
    }
    // Must follow the loop, which clears Finished. A finished stream gets no packets and no
    // decoding, which also keeps WriteSound away from the output that is absent in this case.
    if (m_audio && !withSound)
        m_audio->Finished = true;
    m_from = from;
    m_to = to;
    m_fileEnded = false;
    m_errorsInARow = 0;
    m_broken = false;
    m_picture.reset();
    // One frame early, so that a first picture without a usable time lands exactly on the start.
    m_lastPictureTime = from - m_frameDuration;
    m_pcm.clear();
    m_pcmWritten = 0;
    m_soundFrames = 0;
}

void MovieDecoding::Run(MoviePlayback& playback) {
    while (!playback.m_stop && !Done() && !m_broken) {
        const bool worked = Step(playback);
        if (SoundDone())
            playback.m_soundDecoded = true;
        if (worked)
            continue;
        std::unique_lock lock(playback.m_mutex);
        // Stop sets its flag without the mutex, so its notification can come just before the sleep
        // begins; the timeout keeps the delay short even then.
        playback.m_wake.wait_for(lock, kIdleWait, [&] { return playback.m_stop.load(); });
    }
    if (m_broken) {
        const std::scoped_lock lock(playback.m_mutex);
        playback.m_failure = MediaError{"the file is damaged and cannot be played further"};
    }
    // Set last, after the failure is stored and the last picture queued: whoever sees it true
    // finds both in place. A broken movie sets it too and so comes to an end.
    playback.m_decoded = true;
}

bool MovieDecoding::Done() const {
    // A finished decoder is not enough: its last picture may still be waiting in m_picture for
    // room in the queue.
    const bool pictureDone = !m_video || (m_video->Finished && !m_picture);
    return pictureDone && SoundDone();
}

bool MovieDecoding::SoundDone() const {
    return !m_audio || (m_audio->Finished && m_pcmWritten == m_pcm.size());
}

// Does at most one piece of each kind of work, so no stream holds up the other for long. False
// means that nothing could move, and Run sleeps.
bool MovieDecoding::Step(MoviePlayback& playback) {
    bool worked = false;
    if (!SoundDone())
        worked |= WriteSound(playback);
    if (m_video && (!m_video->Finished || m_picture))
        worked |= QueuePicture(playback);
    if (WantsPackets())
        worked |= ReadPacket();
    return worked;
}

bool MovieDecoding::WantsPackets() const {
    if (m_fileEnded)
        return false;
    const std::size_t bytes =
        (m_video ? m_video->Packets.Bytes() : 0) + (m_audio ? m_audio->Packets.Bytes() : 0);
    if (bytes >= MediaLimits::kHardPacketBytes)
        return false;
    if (bytes < MediaLimits::kSoftPacketBytes)
        return true;
    // Between the limits, say with 5 MiB of pictures queued and no sound, reading goes on only
    // because the sound's next packet may lie behind more pictures. Stopping there would leave the
    // sound with nothing to decode.
    const auto starving = [](const std::optional<Stream>& stream) {
        return stream && !stream->Finished && stream->Packets.Empty();
    };
    return starving(m_video) || starving(m_audio);
}

bool MovieDecoding::ReadPacket() {
    switch (m_file->ReadPacket(*m_packet)) {
    case MovieFile::Read::End:
    case MovieFile::Read::Failed:
        // A file cut short plays as far as it goes.
        m_fileEnded = true;
        return true;
    case MovieFile::Read::Packet:
        break;
    }
    const int index = m_packet->stream_index;
    // Finished streams and those without a decoder are turned down, so their packets are released
    // below instead of piling up in a queue nobody empties.
    const auto wants = [&](const std::optional<Stream>& stream, const AVStream* of) {
        return stream && !stream->Finished && of && of->index == index;
    };
    if (wants(m_video, m_file->VideoStream()))
        m_video->Packets.Push(Moved(*m_packet));
    else if (wants(m_audio, m_file->AudioStream()))
        m_audio->Packets.Push(Moved(*m_packet));
    else
        av_packet_unref(m_packet.get());
    return true;
}

bool MovieDecoding::FeedDecoder(Stream& stream) {
    if (PacketPtr packet = stream.Packets.Pop()) {
        if (!stream.Decoder->Send(packet.get()))
            Failed();
        return true;
    }
    // An empty queue before the file's end only means that more must be read.
    if (!m_fileEnded || stream.Flushed)
        return false;
    // A null packet tells an FFmpeg decoder that no more will come, so that it gives out the
    // frames it still holds. Flushed makes sure this is sent once.
    stream.Decoder->Send(nullptr);
    stream.Flushed = true;
    return true;
}

void MovieDecoding::Failed() {
    // The count is shared by both streams and returns to 0 when either converts a frame, so
    // scattered faults do not end the movie.
    if (++m_errorsInARow >= MediaLimits::kErrorsInARow)
        m_broken = true;
}

bool MovieDecoding::WriteSound(MoviePlayback& playback) {
    // Leftover samples go out before anything new is decoded, since DecodeSound overwrites m_pcm.
    // The output may take only part; the rest is offered again in a later step.
    if (m_pcmWritten < m_pcm.size()) {
        const std::span<const std::int16_t> rest(m_pcm.data() + m_pcmWritten, m_pcm.size() - m_pcmWritten);
        const std::size_t frames = playback.m_output->Write(rest);
        // Write counts frames, m_pcm holds single samples: 100 stereo frames advance it by 200.
        m_pcmWritten += frames * PcmFormat{}.Channels;
        playback.m_soundWritten += static_cast<std::int64_t>(frames);
        return frames > 0;
    }
    if (m_audio->Finished)
        return false;
    return DecodeSound();
}

std::optional<bool> MovieDecoding::NextFrame(Stream& stream) {
    // On Frame the caller must unreference m_frame when done, as both streams decode into it.
    switch (stream.Decoder->ReceiveFrame(*m_frame)) {
    case StreamDecoder::Receive::Frame:
        return std::nullopt;
    case StreamDecoder::Receive::NeedsPacket:
        return FeedDecoder(stream);
    case StreamDecoder::Receive::End:
        stream.Finished = true;
        return true;
    case StreamDecoder::Receive::Failed:
        Failed();
        return true;
    }
    return true;
}

bool MovieDecoding::DecodeSound() {
    Stream& audio = *m_audio;
    if (const std::optional<bool> step = NextFrame(audio))
        return *step;
    const PcmFormat format;
    const double time = audio.Decoder->Seconds(*m_frame);
    m_pcm.clear();
    m_pcmWritten = 0;
    const bool converted = m_sounds.Convert(*m_frame, m_pcm);
    av_frame_unref(m_frame.get());
    if (!converted) {
        Failed();
        return true;
    }
    m_errorsInARow = 0;
    // A seek lands on the packet before the start: the sound before it is not heard.
    if (time >= 0 && time < m_from) {
        // With a start at 2 s, a frame at 1.75 s and a rate of 1000, 250 frames are skipped, or
        // 500 stereo samples. The product is cut to whole frames before the channels are
        // multiplied in, so left and right cannot swap.
        const auto early = static_cast<std::size_t>((m_from - time) * format.Rate) * format.Channels;
        m_pcmWritten = std::min(early, m_pcm.size());
    }
    const std::int64_t frames = static_cast<std::int64_t>(m_pcm.size() - m_pcmWritten) / format.Channels;
    if (m_to > m_from) {
        // The end is kept by counting frames, not by timestamps. At a rate of 1000, playing from 2
        // s to 3 s allows 1000 frames; with 900 kept so far, a piece of 300 is cut to 100 and the
        // stream is finished.
        const auto allowed = static_cast<std::int64_t>((m_to - m_from) * format.Rate) - m_soundFrames;
        if (frames >= allowed) {
            m_pcm.resize(m_pcmWritten +
                         static_cast<std::size_t>(std::max<std::int64_t>(allowed, 0)) * format.Channels);
            audio.Finished = true;
        }
    }
    m_soundFrames += static_cast<std::int64_t>(m_pcm.size() - m_pcmWritten) / format.Channels;
    return true;
}

bool MovieDecoding::QueuePicture(MoviePlayback& playback) {
    if (!m_picture)
        return m_video->Finished ? false : DecodePicture(playback);
    // While the queue is full the picture stays in m_picture, and no further one is decoded until
    // it has moved on.
    const std::scoped_lock lock(playback.m_mutex);
    if (playback.m_frames.size() >= MediaLimits::kFrameQueue)
        return false;
    const double shownUntil = m_picture->Time + m_frameDuration;
    // A picture at 4.95 s lasting 0.1 s would end at 5.05 s; with the end given as 5 s it counts
    // only up to there.
    playback.m_pictureEnd = m_to > m_from ? std::min(shownUntil, m_to) : shownUntil;
    playback.m_frames.push_back(std::make_shared<const VideoFrame>(std::move(*m_picture)));
    m_picture.reset();
    return true;
}

bool MovieDecoding::DecodePicture(MoviePlayback& playback) {
    Stream& video = *m_video;
    if (const std::optional<bool> step = NextFrame(video))
        return *step;
    double time = video.Decoder->Seconds(*m_frame);
    if (time < 0)
        time = m_lastPictureTime + m_frameDuration;
    m_lastPictureTime = time;
    // The order of the cases matters: past the end, before the start, too late, then shown. With a
    // start at 2 s and 0.1 s a picture, one at 1.8 s is skipped, but one at 1.95 s is kept because
    // it is still on the screen at the start.
    if (m_to > m_from && time >= m_to) {
        video.Finished = true;
    } else if (time + m_frameDuration <= m_from) {
        // Decoded only to reach the start after a seek.
    } else if (time + m_frameDuration < playback.m_now) {
        // Poll changes the same counts on its own thread.
        const std::scoped_lock lock(playback.m_mutex);
        ++playback.m_counts.FramesDropped;
    } else if (std::optional<VideoFrame> picture = m_pictures.Convert(*m_frame, time)) {
        m_errorsInARow = 0;
        m_picture = std::move(picture);
    } else {
        Failed();
    }
    av_frame_unref(m_frame.get());
    return true;
}

} // namespace platform::media
