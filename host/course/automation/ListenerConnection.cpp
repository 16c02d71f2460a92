/*
 * Builds the automation object through which a component calls the course manager. A table pairs
 * each member name with a function that unpacks Variant arguments, calls the listener and wraps
 * the result. All these functions share one slot holding the listener's address, and they look it
 * up at the time of the call. The connection's destructor clears that slot, so an object the
 * component still holds stays callable but answers with an error.
 */
#include "host/course/automation/ListenerConnection.h"

#include "core/Error.h"
#include "host/course/ICourseMgrListen.h"
#include "host/course_tree/MemberArguments.h"
#include "platform/system/automation/MemberDispatch.h"

#include <functional>

namespace host {
namespace {

using platform::system::DispatchMember;
using Arguments = std::span<core::Variant>;
using Slot = std::shared_ptr<ICourseMgrListen*>;

// The error number a component gets when it calls a member after the connection was dropped.
constexpr int32_t kObjectGone = 91;

// Reads the slot anew on each call, so the result must not be kept beyond that call. The shared
// pointer itself is set for the connection's whole life; the pointer inside it is what becomes
// null.
ICourseMgrListen& ListenerOf(const Slot& slot) {
    if (*slot == nullptr)
        throw core::Error(kObjectGone, "The course manager is no longer available");
    return **slot;
}

const core::Variant& Argument(Arguments arguments, size_t index) {
    return RequiredArgument(arguments, index);
}

std::string Text(Arguments arguments, size_t index) {
    return TextArgument(RequiredArgument(arguments, index));
}

int32_t Integer(Arguments arguments, size_t index) {
    return Integer32Argument(RequiredArgument(arguments, index));
}

// A member with no result.
DispatchMember Method(std::string name, const Slot& slot,
                      std::function<void(ICourseMgrListen&, Arguments)> call) {
    // The slot is captured by value as a shared pointer, so it outlives the ListenerConnection for
    // as long as the component holds the automation object. Capturing a reference would leave it
    // dangling.
    return {std::move(name), [slot, call](Arguments arguments) {
                call(ListenerOf(slot), arguments);
                return core::Variant();
            }};
}

DispatchMember Property(std::string name, const Slot& slot,
                        std::function<core::Variant(const ICourseMgrListen&)> read) {
    // Arguments are ignored. ListenerOf runs even when read does not use the listener, so MainWin
    // also fails once the connection is dropped.
    return {std::move(name), [slot, read](Arguments) { return read(ListenerOf(slot)); }};
}

// Takes a pointer to a const member function returning a string, so a text property needs just its
// name and getter in the table.
DispatchMember TextProperty(std::string name, const Slot& slot,
                            std::string (ICourseMgrListen::*read)() const) {
    return Property(std::move(name), slot, [read](const ICourseMgrListen& listener) {
        return core::Variant::Text((listener.*read)());
    });
}

std::vector<DispatchMember> MembersOf(const Slot& slot) {
    return {
        Method("Finished", slot, [](ICourseMgrListen& l, Arguments a) { l.Finished(Text(a, 0)); }),
        Method("ShowMainMenu", slot, [](ICourseMgrListen& l, Arguments a) { l.ShowMainMenu(Text(a, 0)); }),
        Method(
            "ErrorNotify", slot,
            [](ICourseMgrListen& l, Arguments a) { l.ErrorNotify(Text(a, 0), Integer(a, 1), Text(a, 2)); }),
        Method("ConnectToResource", slot,
               [](ICourseMgrListen& l, Arguments a) { l.ConnectToResource(Argument(a, 0), Text(a, 1)); }),
        Method("QueryResource", slot,
               [](ICourseMgrListen& l, Arguments a) {
                   // The message is optional: with two arguments the listener receives the Missing
                   // Variant, with three it receives a[2].
                   l.QueryResource(Text(a, 0), Integer(a, 1), a.size() > 2 ? a[2] : core::Variant::Missing());
               }),
        Method("GetLastResPos", slot,
               [](ICourseMgrListen& l, Arguments a) {
                   // Asks for the fifth argument before anything else, because a[1] to a[4] below
                   // index the span with no check of their own.
                   RequiredArgument(a, 4);
                   // The elements are passed by reference, so the listener writes the position
                   // straight into the call's arguments.
                   l.GetLastResPos(Text(a, 0), a[1], a[2], a[3], a[4]);
               }),
        Method("LogLastResPos", slot,
               [](ICourseMgrListen& l, Arguments a) {
                   l.LogLastResPos(Text(a, 0), Argument(a, 1), Argument(a, 2), Argument(a, 3),
                                   Argument(a, 4));
               }),
        Property("MainHwnd", slot,
                 [](const ICourseMgrListen& l) { return core::Variant::Integer32(l.MainHwnd()); }),
        // The main window is no automation object; components reach it through MainHwnd.
        Property("MainWin", slot, [](const ICourseMgrListen&) { return core::Variant::FromObject(nullptr); }),
        TextProperty("ID", slot, &ICourseMgrListen::ID),
        Property("ClientWidth", slot,
                 [](const ICourseMgrListen& l) { return core::Variant::Integer32(l.ClientWidth()); }),
        Property("ClientHeight", slot,
                 [](const ICourseMgrListen& l) { return core::Variant::Integer32(l.ClientHeight()); }),
        TextProperty("CourseName", slot, &ICourseMgrListen::CourseName),
        TextProperty("UnitName", slot, &ICourseMgrListen::UnitName),
        TextProperty("ChapterName", slot, &ICourseMgrListen::ChapterName),
        TextProperty("LessonName", slot, &ICourseMgrListen::LessonName),
        TextProperty("UnitNum", slot, &ICourseMgrListen::UnitNum),
        TextProperty("ChapterNum", slot, &ICourseMgrListen::ChapterNum),
        TextProperty("LessonNum", slot, &ICourseMgrListen::LessonNum),
        TextProperty("StudentName", slot, &ICourseMgrListen::StudentName),
    };
}

} // namespace

// m_listener is declared before m_dispatch and so is initialised first, which MembersOf needs
// because it copies the slot into every member.
ListenerConnection::ListenerConnection(ICourseMgrListen& listener)
    : m_listener(std::make_shared<ICourseMgrListen*>(&listener)),
      m_dispatch(platform::system::MemberDispatch::Create("CCourseMgr", MembersOf(m_listener))) {}

// Clears the shared slot, not just this object's pointer to it, so the functions held by the
// automation object see the null too. The listener must live at least until this has run.
ListenerConnection::~ListenerConnection() {
    *m_listener = nullptr;
}

} // namespace host
