/*
 * Implements the listener interface on top of a host object known only by its IDispatch, turning
 * callbacks into calls by member name. Notifications go through Call, while property reads go
 * through Text and Integer, which convert the returned Variant. GetLastResPos needs a call with
 * references, since its answers come back in its arguments. No property value is cached, so a
 * repeated read asks the host again.
 */
#include "host/course/automation/DispatchCourseMgrListen.h"

#include "host/course_tree/MemberArguments.h"

#include <array>

namespace host {

using core::Variant;

// The lookup may be empty; only MainWin depends on it.
DispatchCourseMgrListen::DispatchCourseMgrListen(platform::system::ComPointer<IDispatch> listener,
                                                 FrameOfHandle frameOfHandle)
    : m_listener(std::move(listener)), m_frameOfHandle(std::move(frameOfHandle)) {}

void DispatchCourseMgrListen::Finished(const std::string& ObjID) {
    Call("Finished", {Variant::Text(ObjID)});
}

void DispatchCourseMgrListen::ShowMainMenu(const std::string& ObjID) {
    Call("ShowMainMenu", {Variant::Text(ObjID)});
}

void DispatchCourseMgrListen::ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode,
                                          const std::string& msg) {
    Call("ErrorNotify", {Variant::Text(ObjID), Variant::Integer32(ErrorCode), Variant::Text(msg)});
}

void DispatchCourseMgrListen::ConnectToResource(const Variant& Tool, const std::string& resalias) {
    Call("ConnectToResource", {Tool, Variant::Text(resalias)});
}

void DispatchCourseMgrListen::QueryResource(const std::string& resalias, std::int32_t action,
                                            const Variant& msg) {
    Call("QueryResource", {Variant::Text(resalias), Variant::Integer32(action), msg});
}

void DispatchCourseMgrListen::GetLastResPos(const std::string& resalias, Variant& Left, Variant& Top,
                                            Variant& Width, Variant& Height) {
    // The alias takes slot 0, so the positions sit in slots 1 to 4. Their current values are sent
    // along, not blanks.
    std::array<Variant, 5> arguments{Variant::Text(resalias), Left, Top, Width, Height};
    m_listener.CallWithReferences("GetLastResPos", arguments);
    // Copied only once the call has returned, so if it throws the caller's four values are
    // untouched.
    Left = arguments[1];
    Top = arguments[2];
    Width = arguments[3];
    Height = arguments[4];
}

void DispatchCourseMgrListen::LogLastResPos(const std::string& resalias, const Variant& Left,
                                            const Variant& Top, const Variant& Width, const Variant& Height) {
    Call("LogLastResPos", {Variant::Text(resalias), Left, Top, Width, Height});
}

// 32 bits are enough for a window handle, even in a 64-bit Windows process.
std::int32_t DispatchCourseMgrListen::MainHwnd() const {
    return Integer("MainHwnd");
}

// A FrameWindow pointer has no automation form, so only the numeric handle is fetched and the
// lookup turns it into a window on this side. Without a lookup the host is not asked at all and
// the result is null.
platform::FrameWindow* DispatchCourseMgrListen::MainWin() const {
    if (!m_frameOfHandle)
        return nullptr;
    return m_frameOfHandle(MainHwnd());
}

std::string DispatchCourseMgrListen::ID() const {
    return Text("ID");
}

std::int32_t DispatchCourseMgrListen::ClientWidth() const {
    return Integer("ClientWidth");
}

std::int32_t DispatchCourseMgrListen::ClientHeight() const {
    return Integer("ClientHeight");
}

std::string DispatchCourseMgrListen::CourseName() const {
    return Text("CourseName");
}

std::string DispatchCourseMgrListen::UnitName() const {
    return Text("UnitName");
}

std::string DispatchCourseMgrListen::ChapterName() const {
    return Text("ChapterName");
}

std::string DispatchCourseMgrListen::LessonName() const {
    return Text("LessonName");
}

std::string DispatchCourseMgrListen::UnitNum() const {
    return Text("UnitNum");
}

std::string DispatchCourseMgrListen::ChapterNum() const {
    return Text("ChapterNum");
}

std::string DispatchCourseMgrListen::LessonNum() const {
    return Text("LessonNum");
}

std::string DispatchCourseMgrListen::StudentName() const {
    return Text("StudentName");
}

// The span only views the caller's temporary list, which lives until the calling statement ends,
// so it must not be kept beyond that. The member's return value is dropped.
void DispatchCourseMgrListen::Call(std::string_view member, std::initializer_list<Variant> arguments) {
    m_listener.CallMember(member, std::span<const Variant>(arguments.begin(), arguments.size()));
}

std::string DispatchCourseMgrListen::Text(std::string_view property) const {
    return TextArgument(m_listener.GetMember(property));
}

std::int32_t DispatchCourseMgrListen::Integer(std::string_view property) const {
    return Integer32Argument(m_listener.GetMember(property));
}

} // namespace host
