#pragma once

#include "platform/fake/LogText.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::fake {

// The transcript of a fake platform: one line for every call the host makes on the platform or on one of its
// objects, and one for every event the test fires. Tests and the scenario transcripts compare these lines, so
// the format below is kept stable.
//
// Three forms of line:
//   <object>.<Method>(<arguments>)             a call on an object
//   <Method>(<arguments>)[ -> <result>]        a call on the platform
//   <object>!<Event>(<arguments>)[ ignored]    an event that reached an object from outside the host, or its
//                                              outcome
// for example
//   SSUnitTree.AddNode("", Child, "1.2", "2\tUnit two")
//   MessageBox("Zarvent", "text", YesNo, None) -> Yes
//   roseTabs!ButtonClick("Tutorial")
// <object> is the name the host gave the object; the frame window is "frmMDIMain". <Method> is the
// interface's name of the call. Arguments are separated by ", " and written as:
//   texts        "..." with \\ \" \r \n \t, and \xHH for other control characters: every call is one line
//   numbers      decimal; single and double precision in the shortest form that reads back the same
//                (11.25, 8505, 0.5)
//   booleans     true, false
//   colours      RGB(r,g,b); -1 (none) and other values outside 24 bits as the plain number
//   enumerators  by name: Child, Last, YesNo, None, Hourglass, Maximised, Second; a value outside the
//                enumeration as its number
//   pictures     the file the picture was loaded from, quoted, or none
//   fonts        {"Arial", 11.25, true, 1}: name, size, bold, character set
//
// The platform's own lines:
//   CreateFrameWindow()
//   CreateSurface("frmMenu")
//   CreateLabel("frmMenu", "lblMainMenu")      the surface's name, then the control's; likewise
//                                              CreateTreeView, CreatePictureButton, CreateVideoControl and
//                                              CreateSpeechRecognizer
//   CreateTimer("tmrExit")
//   LoadPicture("/m/menu.bmp") -> 640x480      or -> Error 53, -> Error 481 when it throws
//   MessageBox("c", "text", OK, Warning) -> OK                 an answer the test queued
//   MessageBox("c", "text", OK, Warning) -> OK (unscripted)    none queued: the first button
//   Pointer(Hourglass)                         SetPointer
//   PointerPicture("/m/cursor.cur")            SetPointerPicture; PointerPicture(none) for no picture
//   ProcessEvents()                            once for a run of calls with no other line between them, so a
//                                              wait loop is one line
//   Run()
//   OpenDocument("/m/manual.pdf") -> true
// An object's last line is <object>.Destroy(), when the host releases it.
//
// Events are logged as they arrive, before the host's handler runs, so the handler's calls follow them:
//   frmMDIMain!Resize()   frmMDIMain!WindowState(Maximised)   frmMDIMain!CloseRequest()
//   frmMDIMain!Closed()   frmMDIMain!CloseRefused()           the outcome of Close or of a close request
//   frmMenu!Click()   frmMenu!MouseMove(x, y)   frmMenu!KeyDown(keyCode, shift)
//   SSUnitTree!FocusGained()   !FocusLost()   !MouseDown(button, shift, x, y)   !MouseMove(...) !MouseUp(...)
//   SSUnitTree!NodeClick("1.2")   !Expand("1.2")   !Collapse("1.2")
//   roseTabs!ButtonClick("Tutorial")   !ButtonEnter("Tutorial")   !ButtonLeave("Tutorial")
//   rosBackground!ButtonClick("PrevButton") ignored     a button that is off, or whose set is not yet closed
//   ctlVideo!MovieDone()   ctlVideo!VideoClick()
//   tmrExit!Timer()   tmrExit!Timer() ignored           the second for a disabled timer asked to tick
//
// Reads (getters, HitTest, SelectedNode, VideoReady, MovieLength, ToolTipBackColor, CursorPos, ...) are not
// logged.
class CallLog {
public:
    // Adds a line as it stands, after the substitutions.
    void Append(std::string line);

    template <class... Args>
    static std::string Format(std::string_view object, char separator, std::string_view name,
                              const Args&... args) {
        std::string line;
        if (!object.empty()) {
            line += object;
            line += separator;
        }
        line += name;
        line += '(';
        [[maybe_unused]] std::string_view comma;
        ((line += comma, line += LogText(args), comma = ", "), ...);
        return line + ')';
    }

    template <class... Args>
    void Call(std::string_view object, std::string_view method, const Args&... args) {
        Append(Format(object, '.', method, args...));
    }
    template <class... Args>
    void Event(std::string_view object, std::string_view event, const Args&... args) {
        Append(Format(object, '!', event, args...));
    }

    const std::vector<std::string>& Lines() const { return m_lines; }
    // The calls and events of one object; an empty name gives the platform's own lines.
    std::vector<std::string> Lines(std::string_view object) const;
    // Every line followed by a line feed.
    std::string Text() const;
    void Clear();

    // Later lines get every occurrence of from replaced by to, e.g. a test's temporary folder by "$DIR", so
    // that a transcript does not depend on where the test ran.
    void AddSubstitution(std::string from, std::string to);

    // The object a line is about: the name before its first "." or "!", when that comes before the first "(".
    static std::string_view ObjectOf(std::string_view line);

private:
    std::vector<std::string> m_lines;
    std::vector<std::pair<std::string, std::string>> m_substitutions;
};

} // namespace platform::fake
