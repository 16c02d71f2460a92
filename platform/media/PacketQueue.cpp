/*
 * Keeps packets in the order they were read, along with the sum of their sizes, by which the
 * reader decides whether to read ahead.
 */
#include "platform/media/PacketQueue.h"

namespace platform::media {

void PacketQueue::Push(PacketPtr packet) {
    m_bytes += static_cast<std::size_t>(packet->size);
    m_packets.push_back(std::move(packet));
}

PacketPtr PacketQueue::Pop() {
    if (m_packets.empty())
        return nullptr;
    PacketPtr packet = std::move(m_packets.front());
    m_packets.pop_front();
    // The sum stays right only if a packet's size does not change while queued.
    m_bytes -= static_cast<std::size_t>(packet->size);
    return packet;
}

void PacketQueue::Clear() {
    m_packets.clear();
    m_bytes = 0;
}

} // namespace platform::media
