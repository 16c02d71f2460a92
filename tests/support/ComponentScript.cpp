/*
 * Plays the outside components from a script: it logs their calls, raises scripted failures, calls
 * back into the listener and hands out scripted answers. Call and CallWithResult format a line and
 * pass it to Logged, which looks up failures under "Component.Member". React looks up reactions
 * under the same kind of key and passes each one to Deliver, which logs the callback before making
 * it, so the calls it causes follow it in the transcript.
 */
#include "ComponentScript.h"

#include "host/course/ICourseMgrListen.h"

#include <algorithm>

namespace host {

platform::fake::Written VariantText(const core::Variant& value) {
    return {value.ToString()};
}

void ComponentScript::Logged(std::string_view component, std::string_view member, std::string line) {
    const std::string key = std::string(component) + "." + std::string(member);
    const auto failure = failures.find(key);
    if (failure == failures.end()) {
        m_log.Append(std::move(line));
        if (afterCall)
            afterCall(key);
        return;
    }
    // A failing call is logged with its error number before the throw, and afterCall does not run
    // for it.
    m_log.Append(line + " -> Error " + std::to_string(failure->second.Number()));
    throw failure->second;
}

void ComponentScript::React(std::string_view component, std::string_view member, ICourseMgrListen* listener) {
    if (listener == nullptr)
        return;
    const std::string key = std::string(component) + "." + std::string(member);
    // The callbacks are copied first, so a listener that changes reactions while being called does
    // not disturb the loop.
    std::vector<ComponentCallback> callbacks;
    for (auto [at, end] = reactions.equal_range(key); at != end; ++at)
        callbacks.push_back(at->second);
    for (const ComponentCallback& callback : callbacks)
        Deliver(callback, *listener);
}

void ComponentScript::Deliver(const ComponentCallback& callback, ICourseMgrListen& listener) {
    if (callback.member == "ErrorNotify") {
        m_log.Event("CCourseMgr", callback.member, callback.ObjID, callback.ErrorCode, callback.msg);
        listener.ErrorNotify(callback.ObjID, callback.ErrorCode, callback.msg);
        return;
    }
    m_log.Event("CCourseMgr", callback.member, callback.ObjID);
    if (callback.member == "Finished")
        listener.Finished(callback.ObjID);
    else if (callback.member == "ShowMainMenu")
        listener.ShowMainMenu(callback.ObjID);
}

std::string ComponentScript::NextCDRoot() {
    if (cdRoots.empty())
        return {};
    // The index stops at the last root: with two roots, successive calls take 0, 1, 1 and so on.
    const size_t index = std::min(m_cdRootsGiven, cdRoots.size() - 1);
    ++m_cdRootsGiven;
    return cdRoots[index];
}

StudentChoice ComponentScript::NextStudentChoice() {
    // An empty queue gives the default choice: result true and no change of student.
    if (studentChoices.empty())
        return {};
    StudentChoice choice = studentChoices.front();
    studentChoices.pop_front();
    return choice;
}

} // namespace host
