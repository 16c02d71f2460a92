#pragma once

#include "platform/media/FFmpegHandles.h"

#include <cstddef>
#include <deque>

namespace platform::media {

// Packets of one stream read ahead of its decoder, with the bytes they hold. Used by the decoding thread
// only.
class PacketQueue {
public:
    void Push(PacketPtr packet);
    // Null when empty.
    PacketPtr Pop();
    bool Empty() const { return m_packets.empty(); }
    std::size_t Bytes() const { return m_bytes; }
    void Clear();

private:
    std::deque<PacketPtr> m_packets;
    std::size_t m_bytes = 0;
};

} // namespace platform::media
