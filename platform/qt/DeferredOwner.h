#pragma once

// Checklist:
// - owns one QObject (usually a widget with a Qt parent) for a host-side wrapper
// - survives the Qt parent deleting the object first (QPointer)
// - deletes later, never at once: the host may drop a control from inside that control's own event

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform::qt {

template <class T> class DeferredOwner {
public:
    DeferredOwner() = default;
    template <class... Args> static DeferredOwner Make(Args&&... args) {
        DeferredOwner owner;
        owner.m_object = std::make_unique<T>(std::forward<Args>(args)...).release();
        return owner;
    }

    DeferredOwner(DeferredOwner&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    DeferredOwner& operator=(DeferredOwner&& other) noexcept {
        if (this != &other) {
            Release();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    DeferredOwner(const DeferredOwner&) = delete;
    DeferredOwner& operator=(const DeferredOwner&) = delete;
    ~DeferredOwner() { Release(); }

    // Null once Qt has deleted the object (its parent went first).
    T* get() const { return m_object.data(); }
    T* operator->() const { return m_object.data(); }
    T& operator*() const { return *m_object.data(); }
    explicit operator bool() const { return !m_object.isNull(); }

private:
    void Release() {
        if (m_object.isNull())
            return;
        if constexpr (std::is_base_of_v<QWidget, T>)
            m_object->hide();
        m_object->deleteLater();
        m_object = nullptr;
    }

    QPointer<T> m_object;
};

} // namespace platform::qt
