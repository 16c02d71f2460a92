// The library of the student-records component, built twice: as "StudentRec.CStudentRecords" on the
// seat's own students folder, and as the network records "StudentRecLan.CStudentRecordsLan" on the folder
// the seats of a lab share, where each student is held by one seat at a time. A plugin of the host, and on
// Windows an in-process automation server.

#include "components/common/CourseFolder.h"
#include "components/common/SelfRegistration.h"
#include "components/studentrec/CStudentRecords.h"
#include "components/studentrec/CStudentRecordsLan.h"
#include "core/Text.h"
#include "host/course/ComponentPlugin.h"
#include "platform/system/FileVersionStamp.h"

#ifdef _WIN32
#include "components/server/ComponentDesktop.h"
#include "components/server/InprocServer.h"
#include "host/course/automation/ComponentDispatch.h"
#endif

#include <cstdint>
#include <exception>
#include <memory>

#ifndef STUDENT_RECORDS_PROG_ID
#error "The build names the student-records component this library registers."
#endif

COURSEHOST_STAMP_FILE_VERSION(COMPONENT_VERSION_MAJOR, COMPONENT_VERSION_MINOR, COMPONENT_VERSION_BUILD,
                              COMPONENT_VERSION_REVISION);

namespace {

// Picks the records by the program id this library was built with, letter case ignored. Both kinds
// read the same student list and pictures from the course folder; they differ in the class made
// and in the folder that holds the students.
std::unique_ptr<host::IStudentRecords> MakeStudentRecords(platform::Platform& ui) {
    const std::filesystem::path course = components::CourseFolder::Root();
    if (core::EqualsNoCase(STUDENT_RECORDS_PROG_ID, host::IStudentRecords::kLanProgId))
        return std::make_unique<components::CStudentRecordsLan>(
            ui, components::StudentFolders::Lan(), course / "students.txt", course / "components");
    return std::make_unique<components::CStudentRecords>(ui, components::StudentFolders::Default(),
                                                         course / "students.txt", course / "components");
}

} // namespace

#ifdef _WIN32

// The class factory of the Windows build. The function passed last makes the records on the user
// interface of the shared desktop and wraps them for automation, together with the desktop's
// FrameOfHandle.
COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid,
                                                                     void** object) {
    return components::InprocServer::GetClassObject(COMPONENT_CLASS_ID, classId, iid, object, [] {
        const std::shared_ptr<components::ComponentDesktop> desktop = components::ComponentDesktop::Shared();
        return host::StudentRecordsDispatch(MakeStudentRecords(desktop->Ui()), desktop->FrameOfHandle());
    });
}

COURSEHOST_COMPONENT_EXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return components::InprocServer::CanUnloadNow();
}

#else

// The entry point outside Windows. A missing id, context or user interface, or an id other than
// the one this library was built for, is answered with null before anything is made.
COURSEHOST_COMPONENT_EXPORT host::Component* CreateCourseComponent(const char* progId,
                                                                   host::ComponentContext* context) {
    if (progId == nullptr || context == nullptr || context->ui == nullptr ||
        !core::EqualsNoCase(progId, STUDENT_RECORDS_PROG_ID))
        return nullptr;
    try {
        // Ownership passes to the caller as a raw pointer.
        return MakeStudentRecords(*context->ui).release();
    } catch (const std::exception&) {
        // A standard exception thrown while the records are made becomes null, the same answer as
        // for a wrong id, so the caller cannot tell the two apart.
        return nullptr;
    }
}

#endif

COURSEHOST_REGISTRATION_EXPORT DllRegisterServer() {
    // Passes its own address, which lies inside this library, to tell which module is to be
    // registered.
    return components::SelfRegistration::RegisterModuleOf(STUDENT_RECORDS_PROG_ID, COMPONENT_CLASS_ID,
                                                          reinterpret_cast<const void*>(&DllRegisterServer));
}

COURSEHOST_REGISTRATION_EXPORT DllUnregisterServer() {
    // The program id and class id must be the ones used in DllRegisterServer, or the entries made
    // there would not be matched.
    return components::SelfRegistration::UnregisterModuleOf(
        STUDENT_RECORDS_PROG_ID, COMPONENT_CLASS_ID, reinterpret_cast<const void*>(&DllUnregisterServer));
}
