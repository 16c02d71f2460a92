#pragma once

#include "core/Error.h"
#include "core/Text.h"
#include "core/Variant.h"
#include "platform/fake/CallLog.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class ICourseMgrListen;

// A call a scripted component makes back into the course manager.
struct ComponentCallback {
    std::string member; // Finished, ShowMainMenu or ErrorNotify; anything else is only logged
    std::string ObjID;
    std::int32_t ErrorCode = 0;
    std::string msg;
};

// One answer of SelectStudent: its result and, when given, the student who is current afterwards.
struct StudentChoice {
    bool result = true;
    std::optional<std::string> student;
};

// What the scripted outside components answer and do, shared by every component of one run. Components write
// their calls into the fake platform's transcript, so component calls and platform calls stand in one order:
//   StudentRecords.SelectStudent(true) -> true      ResourceMgr.ResourceRequest("ProgressBar", 1,
//   Integer16(500)) CreateObject("ToolMgr.CToolMgr")                CreateObject("ResourceMgr.CResourceMgr")
//   -> Error 429
// A component's lines end with <component>.Destroy() when the host releases it.
class ComponentScript {
public:
    explicit ComponentScript(platform::fake::CallLog& log) : m_log(log) {}

    // Course information. Each CDRoot takes the next answer; the last one keeps being given.
    std::vector<std::string> cdRoots{""};
    // GetPath answers by kind ("", "PCX", "RES"); unknown ones answer the empty text.
    std::map<std::string, std::string> paths;
    core::Variant menuConfig;
    core::Variant tutorialConfig;

    // Student records. Without a scripted choice SelectStudent answers true and keeps the current student.
    std::string currentStudent;
    std::deque<StudentChoice> studentChoices;
    // StudentFolder(name) is this folder, the name and a separator.
    std::string studentsFolder;
    std::array<core::Variant, 4> resourcePlace{core::Variant::Integer32(0), core::Variant::Integer32(0),
                                               core::Variant::Integer32(0), core::Variant::Integer32(0)};

    // Registered names whose creation fails, and members ("ToolMgr.RunLesson") that raise an error.
    std::set<std::string, core::NoCaseLess> uncreatable;
    std::map<std::string, core::Error, core::NoCaseLess> failures;
    // Calls back made from inside a member ("ToolMgr.CloseLesson"), in order, before the member returns.
    std::multimap<std::string, ComponentCallback, core::NoCaseLess> reactions;
    // Runs after every call is logged, with its "Component.Member": lets a test change the world at that
    // moment.
    std::function<void(const std::string& member)> afterCall;

    platform::fake::CallLog& Log() { return m_log; }

    template <class... Args>
    void Call(std::string_view component, std::string_view member, const Args&... args) {
        Logged(component, member, platform::fake::CallLog::Format(component, '.', member, args...));
    }
    template <class... Args>
    void CallWithResult(std::string_view component, std::string_view member, const std::string& result,
                        const Args&... args) {
        Logged(component, member,
               platform::fake::CallLog::Format(component, '.', member, args...) + " -> " + result);
    }
    // Runs the reactions scripted for a member, on the listener the component was attached to.
    void React(std::string_view component, std::string_view member, ICourseMgrListen* listener);
    // Logs a call back as CCourseMgr!<member>(<arguments>) and makes it.
    void Deliver(const ComponentCallback& callback, ICourseMgrListen& listener);

    std::string NextCDRoot();
    StudentChoice NextStudentChoice();

private:
    // Logs the call, then raises the member's scripted failure, logged as its result.
    void Logged(std::string_view component, std::string_view member, std::string line);

    platform::fake::CallLog& m_log;
    size_t m_cdRootsGiven = 0;
};

// A Variant in the transcript with its kind, so that empty, missing and empty text differ.
platform::fake::Written VariantText(const core::Variant& value);

} // namespace host
