#pragma once

#include "core/Variant.h"
#include "host/course/Component.h"

#include <string>

namespace host {

class ICourseMgrListen;

// The student-records component: "StudentRec.CStudentRecords", or "StudentRecLan.CStudentRecordsLan" for
// records kept on the network. Members in interface order.
class IStudentRecords : public Component {
public:
    static constexpr const char* kProgId = "StudentRec.CStudentRecords";
    static constexpr const char* kLanProgId = "StudentRecLan.CStudentRecordsLan";

    virtual core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) = 0;
    virtual void GetResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top,
                           core::Variant& Width, core::Variant& Height) = 0;
    virtual void LogResPos(const std::string& resalias, const core::Variant& Left, const core::Variant& Top,
                           const core::Variant& Width, const core::Variant& Height) = 0;
    virtual std::string CurrentStudent() const = 0;
    virtual void SetCurrentStudent(const std::string& vData) = 0;
    // The student's folder, ending with the path separator.
    virtual std::string StudentFolder(const std::string& studentName) = 0;
    virtual bool SelectStudent(bool atStartUp) = 0;
    virtual void CloseRecords() = 0;
    virtual void ClientResized(float& Width, float& Height) = 0;
};

} // namespace host
