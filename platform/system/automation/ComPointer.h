#pragma once

#include <ole2.h>
#include <utility>

namespace platform::system {

// Holds one reference to a COM interface and releases it.
template <class Interface> class ComPointer {
public:
    ComPointer() = default;
    // Takes over a reference the caller already holds.
    static ComPointer Adopt(Interface* pointer) {
        ComPointer result;
        result.m_pointer = pointer;
        return result;
    }
    // Adds a reference of its own.
    static ComPointer Share(Interface* pointer) {
        if (pointer != nullptr)
            pointer->AddRef();
        return Adopt(pointer);
    }

    ComPointer(const ComPointer& other) : m_pointer(other.m_pointer) {
        if (m_pointer != nullptr)
            m_pointer->AddRef();
    }
    ComPointer(ComPointer&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ComPointer& operator=(ComPointer other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }
    ~ComPointer() {
        if (m_pointer != nullptr)
            m_pointer->Release();
    }

    Interface* Get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    // Hands the reference to a caller that will release it (an out parameter).
    Interface* Detach() { return std::exchange(m_pointer, nullptr); }

private:
    Interface* m_pointer = nullptr;
};

} // namespace platform::system
