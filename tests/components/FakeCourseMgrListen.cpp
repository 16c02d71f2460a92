/*
 * Turns callbacks into lines of text, kept in the order of arrival, so a test can compare a whole
 * conversation at once. Finished and ShowMainMenu then pass ObjID on to the test's handler.
 */
#include "FakeCourseMgrListen.h"

namespace components::test {

void FakeCourseMgrListen::Finished(const std::string& ObjID) {
    m_calls.push_back("Finished(" + ObjID + ")");
    // The line is stored before the handler runs, so a handler that reads Calls() already finds
    // it.
    if (OnFinished)
        OnFinished(ObjID);
}

void FakeCourseMgrListen::ShowMainMenu(const std::string& ObjID) {
    m_calls.push_back("ShowMainMenu(" + ObjID + ")");
    if (OnShowMainMenu)
        OnShowMainMenu(ObjID);
}

void FakeCourseMgrListen::ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode,
                                      const std::string& msg) {
    m_calls.push_back("ErrorNotify(" + ObjID + ", " + std::to_string(ErrorCode) + ", " + msg + ")");
}

void FakeCourseMgrListen::QueryResource(const std::string& resalias, std::int32_t action,
                                        const core::Variant& msg) {
    m_calls.push_back("QueryResource(" + resalias + ", " + std::to_string(action) + ", " + msg.ToString() +
                      ")");
}

} // namespace components::test
