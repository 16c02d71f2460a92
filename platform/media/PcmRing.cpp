/*
 * Passes samples between a writer and a reader through a fixed buffer used in a circle, under one
 * mutex and in whole frames.
 */
#include "platform/media/PcmRing.h"

#include <algorithm>

namespace platform::media {

PcmRing::PcmRing(std::size_t frames, int channels)
    : m_channels(channels), m_samples(frames * static_cast<std::size_t>(channels)) {}

std::size_t PcmRing::Write(std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(m_mutex);
    // Five free samples in stereo leave room for four, so no frame is split.
    const std::size_t room = (m_samples.size() - m_size) / m_channels * m_channels;
    const std::size_t count = std::min(room, samples.size() / m_channels * m_channels);
    // In a ring of 8 with head 6 and 1 sample held, writing starts at 7 and goes on at 0.
    for (std::size_t i = 0; i < count; ++i)
        m_samples[(m_head + m_size + i) % m_samples.size()] = samples[i];
    m_size += count;
    return count / m_channels;
}

std::size_t PcmRing::Read(std::span<std::int16_t> samples) {
    const std::scoped_lock lock(m_mutex);
    const std::size_t count = std::min(m_size, samples.size() / m_channels * m_channels);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = m_samples[(m_head + i) % m_samples.size()];
    m_head = (m_head + count) % m_samples.size();
    m_size -= count;
    return count / m_channels;
}

} // namespace platform::media
