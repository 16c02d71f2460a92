#pragma once

namespace components {

// The progress bar tells its owner that it has filled up and closed itself.
class ProgressBarEvents {
public:
    virtual void ProgressBarDone() = 0;

protected:
    ~ProgressBarEvents() = default;
};

} // namespace components
