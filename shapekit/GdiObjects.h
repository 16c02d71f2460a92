#pragma once

#include <utility>
#include <windows.h>

namespace shapekit {

// Owners of the GDI objects one call of the region library makes; every one lives for that call only.

// A memory device context, deleted at the end.
class GdiMemoryDc {
public:
    explicit GdiMemoryDc(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
    GdiMemoryDc(const GdiMemoryDc&) = delete;
    GdiMemoryDc& operator=(const GdiMemoryDc&) = delete;
    ~GdiMemoryDc() {
        if (dc_ != nullptr) {
            DeleteDC(dc_);
        }
    }

    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// A bitmap, region or other object, deleted at the end unless released.
template <class Handle> class GdiObject {
public:
    explicit GdiObject(Handle handle = nullptr) : handle_(handle) {}
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            Reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { Reset(nullptr); }

    Handle Get() const { return handle_; }
    Handle Release() { return std::exchange(handle_, nullptr); }
    void Reset(Handle handle) {
        if (handle_ != nullptr) {
            DeleteObject(handle_);
        }
        handle_ = handle;
    }

private:
    Handle handle_;
};

// An object selected into a context, the previous one put back at the end.
class GdiSelection {
public:
    GdiSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    GdiSelection(const GdiSelection&) = delete;
    GdiSelection& operator=(const GdiSelection&) = delete;
    ~GdiSelection() {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) {
            SelectObject(dc_, previous_);
        }
    }

    bool Succeeded() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace shapekit
