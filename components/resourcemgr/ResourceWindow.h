#pragma once

#include "components/resourcemgr/ResourceWindowEvents.h"
#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace components {

// What a resource window that takes typing does with the keys (the notebook, the dictionary's search).
class ResourceKeys {
public:
    // Setting keyCode to 0 takes the key.
    virtual void Key(int& keyCode) = 0;
    virtual void Typed(std::string& text) = 0;

protected:
    ~ResourceKeys() = default;
};

// A resource window: a title, a text and a "Close" button, 420 x 300 pixels on a child window of the main
// window. The text wraps and scrolls, so a long one is read whole. Hidden until opened; closing (Close or
// Escape) hides it and tells the owner. Other keys go to its ResourceKeys, when it has one; the keys they
// leave that scroll (Up, Down, Page Up, Page Down, Ctrl+Home, Ctrl+End) move the text.
class ResourceWindow final : private platform::PictureButtonEvents, private platform::SurfaceEvents {
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 300;
    static constexpr const char* kClose = "Close";

    ResourceWindow(platform::Platform& ui, platform::FrameWindow& frame,
                   const std::filesystem::path& pictures, std::string alias, std::string_view title,
                   ResourceWindowEvents& owner);
    ~ResourceWindow();
    ResourceWindow(const ResourceWindow&) = delete;
    ResourceWindow& operator=(const ResourceWindow&) = delete;

    const std::string& Alias() const { return m_alias; }
    platform::Surface& Window() { return *m_window; }
    bool IsOpen() const { return m_window->Visible(); }

    void Open(std::string_view text);
    void SetText(std::string_view text);
    void SetTitle(std::string_view title);
    // The text's height in pixels and its font size; the rest of the window is the caller's.
    void SetTextArea(int height, float size);
    void SetTextSize(float size);
    const std::string& Text() const { return m_txtText->Text(); }
    // Brings a paragraph of the text (counted from 0) into view.
    void ShowParagraph(int paragraph) { m_txtText->ShowParagraph(paragraph); }
    // Hides the window without telling the owner.
    void Close();
    platform::PictureButton& CloseButton() { return *m_roseClose; }
    void SetKeys(ResourceKeys* keys) { m_keys = keys; }

private:
    void OnButtonClick(const std::string& name, const std::string& second) override;
    void OnButtonEnter(const std::string&, const std::string&) override {}
    void OnButtonLeave(const std::string&, const std::string&) override {}
    void OnClick() override {}
    void OnMouseMove(int, int, float, float) override {}
    void OnKeyDown(int& keyCode, int shift) override;
    void OnKeyPress(std::string& text) override;
    void CloseByLearner();

    std::string m_alias;
    ResourceWindowEvents& m_owner;
    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::Label> m_lblTitle;
    std::unique_ptr<platform::TextBox> m_txtText;
    std::unique_ptr<platform::PictureButton> m_roseClose;
    ResourceKeys* m_keys = nullptr;
};

} // namespace components
