/*
 * Builds the numbered errors that the host's code throws, pairing each number with a text. Code
 * that has only a number goes through Standard, which takes the text from the switch below; the
 * constructor accepts any other text for a number.
 */
#include "core/Error.h"

#include <utility>

namespace core {

Error::Error(int32_t number, std::string description)
    : m_number(number), m_description(std::move(description)) {}

Error Error::Standard(int32_t number) {
    return Error(number, StandardDescription(number));
}

std::string Error::StandardDescription(int32_t number) {
    switch (number) {
    case ErrorNumber::kInvalidProcedureCall:
        return "Invalid procedure call or argument";
    case ErrorNumber::kOverflow:
        return "Overflow";
    case ErrorNumber::kOutOfMemory:
        return "Out of memory";
    case ErrorNumber::kSubscriptOutOfRange:
        return "Subscript out of range";
    case ErrorNumber::kTypeMismatch:
        return "Type mismatch";
    case ErrorNumber::kInternalError:
        return "Internal error";
    case ErrorNumber::kBadFileName:
        return "Bad file name or number";
    case ErrorNumber::kFileNotFound:
        return "File not found";
    case ErrorNumber::kInputPastEnd:
        return "Input past end of file";
    case ErrorNumber::kPathNotFound:
        return "Path not found";
    case ErrorNumber::kObjectRequired:
        return "Object required";
    case ErrorNumber::kNoSuchMember:
        return "Object doesn't support this property or method";
    // A constant added to ErrorNumber needs a case of its own above; without one the error keeps
    // its number but carries this general text.
    default:
        return "Application-defined or object-defined error";
    }
}

} // namespace core
