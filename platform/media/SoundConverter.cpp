/*
 * Resamples decoded FFmpeg sound to the output format and appends it to the caller's buffer. For
 * each frame that has samples, Convert has Prepare compare rate, sample format and layout with
 * those the resampler was built for, and build a new one when they differ.
 */
#include "platform/media/SoundConverter.h"

#include "platform/media/MediaLimits.h"

namespace platform::media {

namespace {

// A frame without a usable layout gets the default one for its channel count, or mono when it has
// no count. The caller owns the result and must uninit it.
AVChannelLayout LayoutOf(const AVFrame& frame) {
    AVChannelLayout layout{};
    if (frame.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC && av_channel_layout_check(&frame.ch_layout))
        av_channel_layout_copy(&layout, &frame.ch_layout);
    else
        av_channel_layout_default(&layout, frame.ch_layout.nb_channels > 0 ? frame.ch_layout.nb_channels : 1);
    return layout;
}

} // namespace

bool SoundConverter::Prepare(const AVFrame& frame) {
    AVChannelLayout layout = LayoutOf(frame);
    const bool same = m_context && frame.sample_rate == m_inRate && frame.format == m_inFormat &&
                      av_channel_layout_compare(&layout, &m_inLayout) == 0;
    if (same) {
        av_channel_layout_uninit(&layout);
        return true;
    }
    av_channel_layout_uninit(&m_inLayout);
    // The plain struct copy hands the layout over to the member, so the local one is not uninited
    // on this path.
    m_inLayout = layout;
    m_inRate = frame.sample_rate;
    m_inFormat = frame.format;
    m_context.reset();
    if (m_inRate < MediaLimits::kMinSampleRate || m_inRate > MediaLimits::kMaxSampleRate ||
        m_inLayout.nb_channels <= 0)
        return false;
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, m_format.Channels);
    SwrContext* context = nullptr;
    const int made = swr_alloc_set_opts2(&context, &outLayout, AV_SAMPLE_FMT_S16, m_format.Rate, &m_inLayout,
                                         static_cast<AVSampleFormat>(m_inFormat), m_inRate, 0, nullptr);
    av_channel_layout_uninit(&outLayout);
    m_context.reset(context);
    return made >= 0 && swr_init(context) >= 0;
}

bool SoundConverter::Convert(const AVFrame& frame, std::vector<std::int16_t>& samples) {
    if (frame.nb_samples <= 0)
        return true;
    if (!Prepare(frame)) {
        // A resampler that failed to start must go, or the next frame of the same format would
        // match in Prepare and be converted with it.
        m_context.reset();
        return false;
    }
    // An upper bound, which also counts samples the resampler still holds.
    const int room = swr_get_out_samples(m_context.get(), frame.nb_samples);
    if (room < 0 || room > m_format.Rate * MediaLimits::kMaxSecondsInASoundFrame)
        return false;
    const std::size_t before = samples.size();
    samples.resize(before + static_cast<std::size_t>(room) * m_format.Channels);
    auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + before);
    const int converted =
        swr_convert(m_context.get(), &target, room, const_cast<const std::uint8_t**>(frame.extended_data),
                    frame.nb_samples);
    // Cuts the buffer to what was written: room for 1050 stereo frames adds 2100 values, of which
    // 1024 converted frames keep 2048. A failure keeps none of them.
    samples.resize(before + static_cast<std::size_t>(std::max(converted, 0)) * m_format.Channels);
    return converted >= 0;
}

} // namespace platform::media
