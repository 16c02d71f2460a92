#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace core {

// Error numbers of the automation runtime that the host and its components report.
namespace ErrorNumber {
inline constexpr int32_t kInvalidProcedureCall = 5;
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kOutOfMemory = 7;
inline constexpr int32_t kSubscriptOutOfRange = 9;
inline constexpr int32_t kTypeMismatch = 13;
inline constexpr int32_t kInternalError = 51;
inline constexpr int32_t kBadFileName = 52;
inline constexpr int32_t kFileNotFound = 53;
inline constexpr int32_t kInputPastEnd = 62;
inline constexpr int32_t kPathNotFound = 76;
inline constexpr int32_t kObjectRequired = 424;
inline constexpr int32_t kNoSuchMember = 438;
} // namespace ErrorNumber

// A numbered failure with the description that a message box shows.
class Error : public std::exception {
public:
    Error(int32_t number, std::string description);

    // The error with its standard description, e.g. 13 -> "Type mismatch".
    static Error Standard(int32_t number);
    // The standard description of a number; unknown numbers get the generic application-defined text.
    static std::string StandardDescription(int32_t number);

    int32_t Number() const { return m_number; }
    const std::string& Description() const { return m_description; }
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    int32_t m_number;
    std::string m_description;
};

} // namespace core
