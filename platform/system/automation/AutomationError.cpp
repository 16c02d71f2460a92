/*
 * Translates failures in both directions between core::Error and COM's HRESULT and EXCEPINFO. An
 * incoming failure either brings its own number and text in the EXCEPINFO or is mapped from its
 * HRESULT; an outgoing error is packed into a control-facility HRESULT plus two strings that the
 * receiver must free. For numbers that fit in 16 bits the two directions are inverses: error 13
 * leaves as 0x800A000D and is read back as 13.
 */
#include "platform/system/automation/AutomationError.h"

#include "platform/system/automation/Bstr.h"

#include <cstdio>
#include <string>

namespace platform::system {
namespace {

constexpr int32_t kWrongArgumentCount = 450;
constexpr int32_t kArgumentNotOptional = 449;
constexpr int32_t kAutomationError = 440;

// Error numbers of the automation runtime for the HRESULTs an Invoke returns without an exception.
int32_t NumberOfHresult(HRESULT result) {
    // A control-facility code already carries the number in its low 16 bits: 0x800A01B6 gives 438.
    if (HRESULT_FACILITY(result) == FACILITY_CONTROL)
        return HRESULT_CODE(result);
    switch (result) {
    case DISP_E_UNKNOWNNAME:
    case DISP_E_MEMBERNOTFOUND:
        return core::ErrorNumber::kNoSuchMember;
    case DISP_E_TYPEMISMATCH:
        return core::ErrorNumber::kTypeMismatch;
    case DISP_E_OVERFLOW:
        return core::ErrorNumber::kOverflow;
    case DISP_E_BADPARAMCOUNT:
        return kWrongArgumentCount;
    case DISP_E_PARAMNOTOPTIONAL:
        return kArgumentNotOptional;
    case DISP_E_BADINDEX:
        return core::ErrorNumber::kSubscriptOutOfRange;
    case E_OUTOFMEMORY:
        return core::ErrorNumber::kOutOfMemory;
    default:
        return kAutomationError;
    }
}

std::string HresultText(HRESULT result) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

core::Error ErrorOfHresult(HRESULT result, std::string_view member) {
    const int32_t number = NumberOfHresult(result);
    std::string description = core::Error::StandardDescription(number);
    // Many different HRESULTs end up as 440, so the hex code is added to tell them apart.
    if (number == kAutomationError)
        description += " " + HresultText(result);
    if (!member.empty())
        description += ": " + std::string(member);
    return core::Error(number, description);
}

void ReleaseException(EXCEPINFO& exception) {
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    exception = EXCEPINFO{};
}

} // namespace

HRESULT HresultOfErrorNumber(int32_t number) {
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, static_cast<unsigned>(number) & 0xFFFFu);
}

core::Error ErrorOfInvoke(HRESULT result, EXCEPINFO& exception, std::string_view member) {
    if (result != DISP_E_EXCEPTION)
        return ErrorOfHresult(result, member);
    // A server may postpone filling the structure; its callback has to run before the fields are
    // read.
    if (exception.pfnDeferredFillIn != nullptr)
        exception.pfnDeferredFillIn(&exception);
    // wCode and scode are alternatives: a zero wCode means the error is in scode.
    int32_t number = exception.wCode;
    if (number == 0)
        number = NumberOfHresult(exception.scode);
    std::string description = Bstr::ToUtf8(exception.bstrDescription);
    if (description.empty())
        description = core::Error::StandardDescription(number);
    // The receiver of an EXCEPINFO owns its strings, so they are freed here, once the description
    // has been copied.
    ReleaseException(exception);
    return core::Error(number, description);
}

void FillException(const core::Error& error, std::string_view source, EXCEPINFO* exception) {
    if (exception == nullptr)
        return;
    *exception = EXCEPINFO{};
    // wCode stays zero so that the reader turns to scode.
    exception->scode = HresultOfErrorNumber(error.Number());
    exception->bstrSource = Bstr(source).Detach();
    exception->bstrDescription = Bstr(error.Description()).Detach();
}

} // namespace platform::system
