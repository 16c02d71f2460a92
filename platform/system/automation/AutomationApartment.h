#pragma once

namespace platform::system {

// Makes the calling thread a single-threaded apartment with OLE (OleInitialize) for its lifetime, as a
// user-interface thread that hosts automation components and controls must be.
class AutomationApartment {
public:
    AutomationApartment();
    AutomationApartment(const AutomationApartment&) = delete;
    AutomationApartment& operator=(const AutomationApartment&) = delete;
    ~AutomationApartment();

private:
    bool m_initialised;
};

} // namespace platform::system
