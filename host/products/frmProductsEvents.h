#pragma once

namespace host {

// Events of the product catalogue to the main window.
class frmProductsEvents {
public:
    // The learner chose to return, or there is nothing to show: the main menu must come back.
    virtual void MainMenuClicked() = 0;

protected:
    ~frmProductsEvents() = default;
};

} // namespace host
