#pragma once

namespace host {

// Base of every outside course component. A plugin library's factory returns one; the host asks it for the
// interface it needs.
class Component {
public:
    virtual ~Component() = default;

protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;
};

} // namespace host
