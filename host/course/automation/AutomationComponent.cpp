#include "host/course/automation/AutomationComponent.h"

#include "core/Error.h"
#include "host/course/automation/DispatchInfoRequestor.h"
#include "host/course/automation/DispatchResourceMgr.h"
#include "host/course/automation/DispatchStudentRecords.h"
#include "host/course/automation/DispatchToolMgr.h"
#include "platform/system/WideText.h"
#include "platform/system/automation/Bstr.h"

#include <cstdio>
#include <string>

namespace host {
namespace {

using platform::system::ComPointer;

constexpr std::int32_t kCannotCreateObject = 429;

[[noreturn]] void ThrowCannotCreate(std::string_view progId, std::string_view why) {
    throw core::Error(kCannotCreateObject,
                      "Component '" + std::string(progId) + "' cannot be created: " + std::string(why));
}

// Eight hex digits, the usual way to write an HRESULT: -2147221164 becomes "0x80040154".
std::string ResultText(HRESULT result) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

ComPointer<IDispatch> CreateObject(std::string_view progId) {
    const std::wstring name = platform::system::WidenUtf8(progId);
    CLSID classId{};
    if (FAILED(CLSIDFromProgID(name.c_str(), &classId)))
        ThrowCannotCreate(progId, "it is not registered");
    IDispatch* dispatch = nullptr;
    const HRESULT result = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                            reinterpret_cast<void**>(&dispatch));
    if (FAILED(result) || dispatch == nullptr)
        ThrowCannotCreate(progId, "its server refused (" + ResultText(result) + ")");
    return ComPointer<IDispatch>::Adopt(dispatch);
}

} // namespace

std::unique_ptr<Component> CreateAutomationComponent(std::string_view progId, const std::type_info& wanted) {
    // The type must match exactly; a class derived from one of these interfaces would fall through
    // to error 13.
    if (wanted == typeid(IInfoRequestor))
        return std::make_unique<DispatchInfoRequestor>(CreateObject(progId));
    if (wanted == typeid(IStudentRecords))
        return std::make_unique<DispatchStudentRecords>(CreateObject(progId));
    if (wanted == typeid(IToolMgr))
        return std::make_unique<DispatchToolMgr>(CreateObject(progId));
    if (wanted == typeid(IResourceMgr))
        return std::make_unique<DispatchResourceMgr>(CreateObject(progId));
    throw core::Error(13,
                      "Component '" + std::string(progId) + "' does not offer the interface the host needs");
}

} // namespace host
