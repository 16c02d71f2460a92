/*
 * Creates the fake windows, controls and timers on one shared desktop and stands in for the
 * message loop, message boxes and clock. Factory calls are logged before the object is made, and
 * the Find methods later hand a test the newest live object of a name. Events wait in a queue that
 * ProcessEvents and Run drain, with an idle handler given the chance to add more when it is empty.
 * Message boxes take queued answers or a default. Time moves only through AdvanceTime, and waits
 * or message boxes that repeat without progress end in an exception.
 */
#include "platform/fake/FakePlatform.h"

#include "core/Error.h"
#include "platform/common/Twips.h"
#include "platform/fake/FakePicture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace platform::fake {
namespace {

bool Fits(MessageAnswer answer, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OK:
        return answer == MessageAnswer::OK;
    case MessageButtons::OKCancel:
        return answer == MessageAnswer::OK || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    }
    return false;
}

// Compares only what the host passed in; the answer and the scripted flag do not make two boxes
// different.
bool SameBox(const FakePlatform::MessageBoxRecord& left, const FakePlatform::MessageBoxRecord& right) {
    return left.Caption == right.Caption && left.Text == right.Text && left.Buttons == right.Buttons &&
           left.Icon == right.Icon;
}

// The right and bottom edges are outside: from origin 0 with width 10, x from 0 to 9 is inside and
// 10 is not. A zero size contains no point.
bool Contains(Point origin, int width, int height, Point point) {
    return point.x >= origin.x && point.y >= origin.y && point.x < origin.x + width &&
           point.y < origin.y + height;
}

int TwipsToPixels(float twips) {
    return common::Twips::ToPixels(twips, FakeDesktop::kTwipsPerPixel);
}

// Searches from the back, so the most recently registered object wins when several live ones share
// a name. The reference does not keep the object alive.
template <class T, class Name>
T& Latest(const std::vector<T*>& live, std::string_view name, std::string_view kind, Name nameOf) {
    const auto found =
        std::find_if(live.rbegin(), live.rend(), [&](const T* object) { return nameOf(*object) == name; });
    if (found == live.rend())
        throw std::out_of_range("no live " + std::string(kind) + " named " + std::string(name));
    return **found;
}

} // namespace

// The desktop is shared with what is created on it, so a frame window can still log and unregister
// itself if it outlives the platform.
FakePlatform::FakePlatform() : m_desktop(std::make_shared<FakeDesktop>()) {}

std::unique_ptr<FrameWindow> FakePlatform::CreateFrameWindow() {
    Log().Call({}, "CreateFrameWindow");
    return std::make_unique<FakeFrameWindow>(m_desktop);
}

// The surface receives the frame's handle rather than a pointer to it, which is why only a fake
// frame can be accepted.
std::unique_ptr<Surface> FakePlatform::CreateSurface(FrameWindow& frame, std::string name) {
    Log().Call({}, "CreateSurface", name);
    auto* fakeFrame = dynamic_cast<FakeFrameWindow*>(&frame);
    if (!fakeFrame)
        throw std::invalid_argument("the frame window of surface " + name + " is not a fake one");
    return std::make_unique<FakeSurface>(m_desktop, fakeFrame->Handle(), std::move(name));
}

std::unique_ptr<platform::Label> FakePlatform::CreateLabel(Surface& surface, std::string name) {
    Log().Call({}, "CreateLabel", surface.Name(), name);
    return std::make_unique<FakeLabel>(m_desktop, SurfaceOf(surface), std::move(name));
}

std::unique_ptr<platform::TextBox> FakePlatform::CreateTextBox(Surface& surface, std::string name) {
    Log().Call({}, "CreateTextBox", surface.Name(), name);
    return std::make_unique<FakeTextBox>(m_desktop, SurfaceOf(surface), std::move(name));
}

std::unique_ptr<platform::TreeView> FakePlatform::CreateTreeView(Surface& surface, std::string name) {
    Log().Call({}, "CreateTreeView", surface.Name(), name);
    return std::make_unique<FakeTreeView>(m_desktop, SurfaceOf(surface), std::move(name));
}

std::unique_ptr<platform::PictureButton> FakePlatform::CreatePictureButton(Surface& surface,
                                                                           std::string name) {
    Log().Call({}, "CreatePictureButton", surface.Name(), name);
    return std::make_unique<FakePictureButton>(m_desktop, SurfaceOf(surface), std::move(name));
}

std::unique_ptr<platform::VideoControl> FakePlatform::CreateVideoControl(Surface& surface, std::string name) {
    Log().Call({}, "CreateVideoControl", surface.Name(), name);
    return std::make_unique<FakeVideoControl>(m_desktop, SurfaceOf(surface), std::move(name));
}

// The surface is used for the log entry only, so it is not required to be a fake one here.
std::unique_ptr<platform::SpeechRecognizer> FakePlatform::CreateSpeechRecognizer(Surface& surface,
                                                                                 std::string name) {
    Log().Call({}, "CreateSpeechRecognizer", surface.Name(), name);
    return std::make_unique<FakeSpeechRecognizer>(m_desktop, std::move(name));
}

std::unique_ptr<platform::SoundRecorder> FakePlatform::CreateSoundRecorder() {
    Log().Call({}, "CreateSoundRecorder");
    return std::make_unique<FakeSoundRecorder>(m_microphone);
}

std::unique_ptr<platform::Timer> FakePlatform::CreateTimer(std::string name, TimerEvents& listener) {
    Log().Call({}, "CreateTimer", name);
    return std::make_unique<FakeTimer>(m_desktop, std::move(name), listener);
}

PicturePtr FakePlatform::LoadPicture(const std::filesystem::path& file) {
    // Formatted up front so that the success and the failure entry begin alike; the picture size
    // or the error number follows the arrow.
    const std::string call = CallLog::Format({}, '.', "LoadPicture", file);
    try {
        PicturePtr picture = FakePicture::Load(file);
        Log().Append(call + " -> " + std::to_string(picture->Width()) + "x" +
                     std::to_string(picture->Height()));
        return picture;
    } catch (const core::Error& error) {
        Log().Append(call + " -> Error " + std::to_string(error.Number()));
        throw;
    }
}

MessageAnswer FakePlatform::MessageBox(std::string_view caption, std::string_view text,
                                       MessageButtons buttons, MessageIcon icon) {
    MessageBoxRecord box{
        .Caption = std::string(caption), .Text = std::string(text), .Buttons = buttons, .Icon = icon};
    // The hook runs before the queue is examined, so an answer queued from inside it already
    // counts for this box.
    if (m_messageBoxHook)
        m_messageBoxHook(box);
    // Must be read before TakeAnswer, which removes the answer from the queue.
    box.Scripted = !m_answers.empty();
    box.Answer = TakeAnswer(box);
    Log().Append(CallLog::Format({}, '.', "MessageBox", caption, text, buttons, icon) + " -> " +
                 LogText(box.Answer) + (box.Scripted ? "" : " (unscripted)"));
    // Recorded only after TakeAnswer: NoteUnscripted compares the box with the last record and
    // would otherwise find the box itself. If TakeAnswer throws, the box is neither logged nor
    // recorded.
    m_messageBoxes.push_back(std::move(box));
    // box has been moved from, so the answer is read from the stored record.
    return m_messageBoxes.back().Answer;
}

void FakePlatform::SetPointer(PointerKind kind) {
    Log().Call({}, "Pointer", kind);
    m_pointer = kind;
}

void FakePlatform::SetPointerPicture(PicturePtr picture) {
    Log().Call({}, "PointerPicture", PictureText(picture));
    m_pointerPicture = std::move(picture);
}

float FakePlatform::ScreenWidth() const {
    return static_cast<float>(m_desktop->ScreenWidthPixels() * FakeDesktop::kTwipsPerPixel);
}

float FakePlatform::ScreenHeight() const {
    return static_cast<float>(m_desktop->ScreenHeightPixels() * FakeDesktop::kTwipsPerPixel);
}

// Runs what is queued, or counts an idle call when even the idle handler has queued nothing. The
// count exists to turn an endless wait loop into a failure.
void FakePlatform::ProcessEvents() {
    const std::vector<std::string>& lines = Log().Lines();
    // Pumps in a row share one log line, so a wait loop does not flood the log.
    if (lines.empty() || lines.back() != "ProcessEvents()")
        Log().Call({}, "ProcessEvents");
    if (m_pending.empty() && m_idleHandler)
        m_idleHandler(IdleSource::ProcessEvents);
    if (!m_pending.empty()) {
        m_idleCalls = 0;
        // The count is taken beforehand: events posted by the ones now running wait for the next
        // call.
        RunPending(m_pending.size());
        return;
    }
    if (++m_idleCalls < kIdleLimit)
        return;
    // Reset before throwing, so a caller that catches the exception starts with a full allowance.
    m_idleCalls = 0;
    throw std::logic_error("ProcessEvents found nothing to run " + std::to_string(kIdleLimit) +
                           " times in a row: the test never sends the event this wait is for");
}

// The condition is tested first, so nothing is pumped when it already holds. If it never comes
// true and no events arrive, the idle limit in ProcessEvents ends the loop.
void FakePlatform::WaitUntil(const std::function<bool()>& done) {
    while (!done())
        ProcessEvents();
}

int FakePlatform::Run() {
    Log().Call({}, "Run");
    while (AnyFrameVisible()) {
        if (m_pending.empty() && m_idleHandler)
            m_idleHandler(IdleSource::Run);
        // One event at a time, so that visibility is tested after each one; events still queued
        // when the last frame disappears stay queued. With nothing left to run the loop ends
        // instead of blocking.
        if (!RunPending(1))
            break;
    }
    return 0;
}

Point FakePlatform::ScreenToClient(WindowHandle window, Point screen) const {
    const std::optional<Point> origin = ClientOrigin(window);
    // An unknown window leaves the point in screen coordinates.
    if (!origin)
        return screen;
    return {screen.x - origin->x, screen.y - origin->y};
}

// The handle is tried as a surface, then as a child control, then as a frame. The result is 0 for
// an unknown handle or a point outside a control or a frame's client area.
WindowHandle FakePlatform::ChildWindowFromPoint(WindowHandle window, Point client) const {
    if (const FakeSurface* surface = m_desktop->FindSurface(window))
        return surface->ChildAt(client);
    if (const FakeDesktop::Child* child = m_desktop->FindChild(window))
        return Contains({}, child->control->Width(), child->control->Height(), client) ? window : 0;
    const FakeFrameWindow* frame = m_desktop->FindFrame(window);
    if (!frame ||
        !Contains({}, TwipsToPixels(frame->InnerWidth()), TwipsToPixels(frame->InnerHeight()), client))
        return 0;
    const std::vector<Surface*> surfaces = frame->Surfaces();
    // Later surfaces are tried first, so where two overlap the later one is hit. Hidden ones are
    // passed over, and a point on no surface belongs to the frame.
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        // The cast holds because FakeFrameWindow::Surfaces fills its list from FakeSurface
        // pointers only.
        const auto& fake = static_cast<const FakeSurface&>(**surface);
        const Point origin{TwipsToPixels(fake.Left()), TwipsToPixels(fake.Top())};
        if (fake.Visible() && Contains(origin, fake.PixelWidth(), fake.PixelHeight(), client))
            return fake.Handle();
    }
    return window;
}

bool FakePlatform::OpenDocument(const std::filesystem::path& document) {
    std::error_code error;
    // A preset result wins over the file check. The overload with an error code yields false on a
    // file system error instead of throwing.
    const bool opened = m_openDocumentResult.value_or(std::filesystem::exists(document, error));
    Log().Append(CallLog::Format({}, '.', "OpenDocument", document) + " -> " + LogText(opened));
    m_openedDocuments.push_back(document);
    return opened;
}

// Queues without running. Clearing the idle count gives a wait in progress its full allowance
// again.
void FakePlatform::Post(std::function<void()> event) {
    m_pending.push_back(std::move(event));
    m_idleCalls = 0;
}

// Ticks the timers of that name directly, without moving the clock. The result counts the ticks
// that reported true.
int FakePlatform::TickTimers(std::string_view name) {
    std::vector<FakeTimer*> named;
    // Works on a copy, because a handler may create or destroy timers and so change the desktop's
    // list during the loop.
    std::ranges::copy_if(m_desktop->Timers(), std::back_inserter(named),
                         [&](const FakeTimer* timer) { return timer->Name() == name; });
    if (named.empty())
        throw std::out_of_range("no live timer named " + std::string(name));
    int ticked = 0;
    for (FakeTimer* timer : named) {
        // IsLive comes first: an earlier handler may have destroyed this timer, and Tick must not
        // be called on it then.
        if (m_desktop->IsLive(*timer) && timer->Tick())
            ++ticked;
    }
    return ticked;
}

// The timers are looked up afresh before every tick: a handler may create, stop or destroy any of them.
void FakePlatform::AdvanceTime(int milliseconds) {
    if (milliseconds < 0)
        throw std::invalid_argument("time does not run backwards");
    const std::int64_t until = m_desktop->Now() + milliseconds;
    // Each pass picks the earliest timer due by the target time and sets the clock to that moment
    // before ticking. Advancing 300 from 0 with timers due at 100 and 250 ticks the first with the
    // clock at 100, not at 300.
    for (;;) {
        FakeTimer* next = nullptr;
        std::int64_t nextDue = 0;
        for (FakeTimer* timer : m_desktop->Timers()) {
            const std::optional<std::int64_t> due = timer->DueAt();
            // The strict comparison lets the timer listed first go first when two are due at the
            // same time.
            if (due && *due <= until && (!next || *due < nextDue)) {
                next = timer;
                nextDue = *due;
            }
        }
        if (!next)
            break;
        // The maximum keeps the clock from going back for a timer that is already overdue.
        m_desktop->SetNow(std::max(m_desktop->Now(), nextDue));
        next->Tick();
    }
    // A handler may itself have advanced the clock beyond the target; the maximum keeps that later
    // time.
    m_desktop->SetNow(std::max(m_desktop->Now(), until));
}

FakeFrameWindow& FakePlatform::Frame() const {
    if (m_desktop->Frames().empty())
        throw std::out_of_range("no live frame window");
    return *m_desktop->Frames().back();
}

FakeSurface& FakePlatform::FindSurface(std::string_view name) const {
    return Latest(m_desktop->Surfaces(), name, "surface",
                  [](const FakeSurface& surface) { return surface.Name(); });
}

FakeLabel& FakePlatform::FindLabel(std::string_view name) const {
    return FindControl<FakeLabel>(name, "label");
}

FakeTextBox& FakePlatform::FindTextBox(std::string_view name) const {
    return FindControl<FakeTextBox>(name, "text box");
}

FakeTreeView& FakePlatform::FindTreeView(std::string_view name) const {
    return FindControl<FakeTreeView>(name, "tree view");
}

FakePictureButton& FakePlatform::FindPictureButton(std::string_view name) const {
    return FindControl<FakePictureButton>(name, "picture-button control");
}

FakeVideoControl& FakePlatform::FindVideoControl(std::string_view name) const {
    return FindControl<FakeVideoControl>(name, "video control");
}

FakeSpeechRecognizer& FakePlatform::FindSpeechRecognizer(std::string_view name) const {
    return Latest(m_desktop->Recognizers(), name, "speech recogniser",
                  [](const FakeSpeechRecognizer& recognizer) { return recognizer.Name(); });
}

FakeTimer& FakePlatform::FindTimer(std::string_view name) const {
    return Latest(m_desktop->Timers(), name, "timer", [](const FakeTimer& timer) { return timer.Name(); });
}

// The cast filters by type, so a label and a text box may share a name without being confused. The
// newest match is returned.
template <class Control>
Control& FakePlatform::FindControl(std::string_view name, std::string_view kind) const {
    const std::vector<FakeDesktop::Child>& children = m_desktop->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* control = dynamic_cast<Control*>(child->control);
        if (control && control->Name() == name)
            return *control;
    }
    throw std::out_of_range("no live " + std::string(kind) + " named " + std::string(name));
}

FakeSurface& FakePlatform::SurfaceOf(Surface& surface) const {
    auto* fake = dynamic_cast<FakeSurface*>(&surface);
    if (!fake)
        throw std::invalid_argument("surface " + surface.Name() + " is not a fake one");
    return *fake;
}

// An empty queue gives Yes for a Yes/No box and OK otherwise. A queued answer is removed before it
// is checked, so one that does not fit the buttons is used up even though the call throws.
MessageAnswer FakePlatform::TakeAnswer(const MessageBoxRecord& box) {
    if (m_answers.empty()) {
        NoteUnscripted(box);
        return box.Buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::OK;
    }
    m_sameUnscripted = 0;
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    if (!Fits(answer, box.Buttons))
        throw std::logic_error("the queued answer " + LogText(answer) +
                               " is not a button of the message box " + Quote(box.Text) + " (" +
                               LogText(box.Buttons) + ")");
    return answer;
}

// Counts equal unscripted boxes in a row, this one included. A different box starts again at 1,
// and a scripted one in between breaks the row; reaching kRepeatLimit throws.
void FakePlatform::NoteUnscripted(const MessageBoxRecord& box) {
    const bool again =
        !m_messageBoxes.empty() && !m_messageBoxes.back().Scripted && SameBox(m_messageBoxes.back(), box);
    m_sameUnscripted = again ? m_sameUnscripted + 1 : 1;
    if (m_sameUnscripted >= kRepeatLimit)
        throw std::logic_error("the unscripted message box " + Quote(box.Text) + " came " +
                               std::to_string(kRepeatLimit) +
                               " times in a row: script an answer that ends the loop");
}

bool FakePlatform::AnyFrameVisible() const {
    return std::ranges::any_of(m_desktop->Frames(),
                               [](const FakeFrameWindow* frame) { return frame->Visible(); });
}

bool FakePlatform::RunPending(size_t count) {
    bool ran = false;
    for (; count > 0 && !m_pending.empty(); --count) {
        // The event leaves the queue before it runs. It may post more events or pump the queue
        // itself, and would be run a second time if it were still at the front.
        const std::function<void()> event = std::move(m_pending.front());
        m_pending.pop_front();
        event();
        ran = true;
    }
    return ran;
}

// Frames and surfaces know their own origin; a control adds its pixel position to that of its
// surface. On a surface at 100, 50 a control at 10, 20 starts at 110, 70. No value means the
// handle is unknown.
std::optional<Point> FakePlatform::ClientOrigin(WindowHandle window) const {
    if (const FakeFrameWindow* frame = m_desktop->FindFrame(window))
        return frame->ClientOrigin();
    if (const FakeSurface* surface = m_desktop->FindSurface(window))
        return surface->ClientOrigin();
    const FakeDesktop::Child* child = m_desktop->FindChild(window);
    if (!child)
        return std::nullopt;
    const FakeSurface* surface = m_desktop->FindSurface(child->surface);
    // If the control's surface is no longer found, its position is taken from 0, 0.
    const Point origin = surface ? surface->ClientOrigin() : Point{};
    return Point{origin.x + child->control->Left(), origin.y + child->control->Top()};
}

} // namespace platform::fake
