#pragma once

namespace components {

class ResourceWindow;

// A resource window tells its owner that the learner closed it.
class ResourceWindowEvents {
public:
    virtual void WindowClosed(ResourceWindow& window) = 0;

protected:
    ~ResourceWindowEvents() = default;
};

} // namespace components
