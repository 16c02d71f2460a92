#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform::media {

// Why a movie cannot be opened or played any further, in words for the learner's message.
struct MediaError {
    std::string Reason;
};

// A value or the error that kept it from being made: the media layer reports failures as values, so that no
// fault of a file turns into an exception on a decoding thread.
template <typename T> class MediaResult {
public:
    MediaResult(T value) : m_value(std::move(value)) {}
    MediaResult(MediaError error) : m_value(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(m_value); }
    T& Value() { return std::get<T>(m_value); }
    const MediaError& Error() const { return std::get<MediaError>(m_value); }

private:
    std::variant<T, MediaError> m_value;
};

} // namespace platform::media
