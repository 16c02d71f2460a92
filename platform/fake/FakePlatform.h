#pragma once

#include "platform/Platform.h"
#include "platform/fake/CallLog.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/FakeFrameWindow.h"
#include "platform/fake/FakeLabel.h"
#include "platform/fake/FakePictureButton.h"
#include "platform/fake/FakeSoundRecorder.h"
#include "platform/fake/FakeSpeechRecognizer.h"
#include "platform/fake/FakeSurface.h"
#include "platform/fake/FakeTextBox.h"
#include "platform/fake/FakeTimer.h"
#include "platform/fake/FakeTreeView.h"
#include "platform/fake/FakeVideoControl.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform::fake {

// The deterministic test backend. Nothing happens on its own: every event comes from the test, through an
// object's Fire* functions, a closure posted with Post, a timer advanced with TickTimers or AdvanceTime, or
// the frame's RequestClose and SetStateByUser. Every call the host makes is one line of Log() (format in
// CallLog.h).
//
// Screen: 1024 x 768 pixels unless set, 15 twips per pixel, the cursor at 0, 0 until set.
//
// Events: ProcessEvents runs the closures posted before it began (closures they post wait for the next call);
// when none is waiting it first asks the idle handler, if any, for work. WaitUntil calls ProcessEvents until
// its condition holds, so a wait reads in the log as the calls of ProcessEvents it stands for. Run returns at
// once when no frame window is visible; otherwise it runs posted closures, asking the idle handler whenever
// the queue is empty, until no frame is visible or nothing is left to run, and returns 0.
//
// Message boxes take the answers queued with QueueAnswer in order; with none queued they take the first
// button (OK, or Yes for YesNo) and are recorded as unscripted.
//
// The objects it creates share its state, so they may be destroyed before or after it.
class FakePlatform final : public Platform {
public:
    struct MessageBoxRecord {
        std::string Caption;
        std::string Text;
        MessageButtons Buttons = MessageButtons::OK;
        MessageIcon Icon = MessageIcon::None;
        MessageAnswer Answer = MessageAnswer::OK;
        bool Scripted = false;
    };
    enum class IdleSource { ProcessEvents, Run };

    // Calls of ProcessEvents in a row that find nothing to run before the wait is taken to be endless.
    static constexpr int kIdleLimit = 1'000'000;
    // The same unscripted message box in a row this often is taken to be an endless loop.
    static constexpr int kRepeatLimit = 1000;

    FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    std::unique_ptr<FrameWindow> CreateFrameWindow() override;
    std::unique_ptr<Surface> CreateSurface(FrameWindow& frame, std::string name) override;
    std::unique_ptr<platform::Label> CreateLabel(Surface& surface, std::string name) override;
    std::unique_ptr<platform::TextBox> CreateTextBox(Surface& surface, std::string name) override;
    std::unique_ptr<platform::TreeView> CreateTreeView(Surface& surface, std::string name) override;
    std::unique_ptr<platform::PictureButton> CreatePictureButton(Surface& surface, std::string name) override;
    std::unique_ptr<platform::VideoControl> CreateVideoControl(Surface& surface, std::string name) override;
    std::unique_ptr<platform::SpeechRecognizer> CreateSpeechRecognizer(Surface& surface,
                                                                       std::string name) override;
    std::unique_ptr<platform::Timer> CreateTimer(std::string name, TimerEvents& listener) override;
    std::unique_ptr<platform::SoundRecorder> CreateSoundRecorder() override;
    PicturePtr LoadPicture(const std::filesystem::path& file) override;
    MessageAnswer MessageBox(std::string_view caption, std::string_view text, MessageButtons buttons,
                             MessageIcon icon) override;
    void SetPointer(PointerKind kind) override;
    PointerKind Pointer() const override { return m_pointer; }
    void SetPointerPicture(PicturePtr picture) override;
    float ScreenWidth() const override;
    float ScreenHeight() const override;
    float TwipsPerPixelX() const override { return FakeDesktop::kTwipsPerPixel; }
    float TwipsPerPixelY() const override { return FakeDesktop::kTwipsPerPixel; }
    // Throws std::logic_error after kIdleLimit calls in a row with nothing to run: the test let a wait loop
    // wait for an event it never sends.
    void ProcessEvents() override;
    void WaitUntil(const std::function<bool()>& done) override;
    int Run() override;
    Point CursorPos() const override { return m_desktop->CursorPos(); }
    // Converts with the frame's, the surfaces' and the controls' places; an unknown window leaves the point
    // as it is.
    Point ScreenToClient(WindowHandle window, Point screen) const override;
    // Visible controls only, the frontmost first; a frame's children are its visible surfaces.
    WindowHandle ChildWindowFromPoint(WindowHandle window, Point client) const override;
    // Records the document; the result is the one set, else whether the file exists.
    bool OpenDocument(const std::filesystem::path& document) override;

    // Test side: the transcript.
    CallLog& Log() { return m_desktop->Log(); }
    const CallLog& Log() const { return m_desktop->Log(); }

    // Test side: message boxes. A queued answer that is not one of the box's buttons throws std::logic_error.
    void QueueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    size_t QueuedAnswers() const { return m_answers.size(); }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_messageBoxes; }
    // Runs when a box is shown, before its answer is taken: it may queue the answer or change the world
    // (create the file a retry loop waits for). The record's answer is not yet set.
    void SetMessageBoxHook(std::function<void(const MessageBoxRecord&)> hook) {
        m_messageBoxHook = std::move(hook);
    }

    // Test side: the microphone that every recorder made records from.
    FakeMicrophone& Microphone() { return *m_microphone; }

    // Test side: the pointer (the kind is Pointer()).
    const PicturePtr& PointerPicture() const { return m_pointerPicture; }

    // Test side: picture-button pictures. The control reads no picture files; one named here, by the file
    // name it is given, fails to load with Error 53 and changes nothing, in the background and in a button.
    void SetButtonPictureMissing(std::string fileName) {
        m_desktop->SetButtonPictureMissing(std::move(fileName));
    }

    // Test side: screen and cursor, in pixels.
    void SetScreenSize(int widthPixels, int heightPixels) {
        m_desktop->SetScreenSize(widthPixels, heightPixels);
    }
    void SetCursorPos(Point screen) { m_desktop->SetCursorPos(screen); }

    // Test side: pending events and time.
    void Post(std::function<void()> event);
    size_t PendingEvents() const { return m_pending.size(); }
    void SetIdleHandler(std::function<void(IdleSource)> handler) { m_idleHandler = std::move(handler); }
    // Ticks every live timer of that name that is enabled, in creation order; returns how many ticked.
    int TickTimers(std::string_view name);
    // Moves the clock on, ticking each enabled timer whenever its interval has elapsed, in time order and, at
    // the same time, in creation order; the clock stands at each tick's time while its handler runs.
    void AdvanceTime(int milliseconds);
    std::int64_t Now() const { return m_desktop->Now(); }

    // Test side: the shell.
    void SetOpenDocumentResult(bool result) { m_openDocumentResult = result; }
    const std::vector<std::filesystem::path>& OpenedDocuments() const { return m_openedDocuments; }

    // Test side: live objects by name, the latest created when several share it. A name that names none
    // throws std::out_of_range.
    FakeFrameWindow& Frame() const;
    FakeSurface& FindSurface(std::string_view name) const;
    FakeLabel& FindLabel(std::string_view name) const;
    FakeTextBox& FindTextBox(std::string_view name) const;
    FakeTreeView& FindTreeView(std::string_view name) const;
    FakePictureButton& FindPictureButton(std::string_view name) const;
    FakeVideoControl& FindVideoControl(std::string_view name) const;
    FakeSpeechRecognizer& FindSpeechRecognizer(std::string_view name) const;
    FakeTimer& FindTimer(std::string_view name) const;

private:
    template <class Control> Control& FindControl(std::string_view name, std::string_view kind) const;
    FakeSurface& SurfaceOf(Surface& surface) const;
    MessageAnswer TakeAnswer(const MessageBoxRecord& box);
    void NoteUnscripted(const MessageBoxRecord& box);
    bool AnyFrameVisible() const;
    bool RunPending(size_t count);
    std::optional<Point> ClientOrigin(WindowHandle window) const;

    std::shared_ptr<FakeDesktop> m_desktop;
    std::shared_ptr<FakeMicrophone> m_microphone = std::make_shared<FakeMicrophone>();
    PointerKind m_pointer = PointerKind::Default;
    PicturePtr m_pointerPicture;
    std::deque<MessageAnswer> m_answers;
    std::vector<MessageBoxRecord> m_messageBoxes;
    std::function<void(const MessageBoxRecord&)> m_messageBoxHook;
    int m_sameUnscripted = 0;
    std::deque<std::function<void()>> m_pending;
    std::function<void(IdleSource)> m_idleHandler;
    int m_idleCalls = 0;
    std::optional<bool> m_openDocumentResult;
    std::vector<std::filesystem::path> m_openedDocuments;
};

} // namespace platform::fake
