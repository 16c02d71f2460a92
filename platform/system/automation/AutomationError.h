#pragma once

#include "core/Error.h"

#include <ole2.h>
#include <string_view>

namespace platform::system {

// The error numbers of automation callers travel in an HRESULT of the control facility (0x800A0000 +
// number), which is how an automation client reads them back.
HRESULT HresultOfErrorNumber(int32_t number);

// The error a failed Invoke stands for: the exception a component raised (EXCEPINFO) with its own number
// and description, or the automation runtime's number for the call's HRESULT (an unknown member is 438).
core::Error ErrorOfInvoke(HRESULT result, EXCEPINFO& exception, std::string_view member);

// Fills an EXCEPINFO for a caller from an error raised inside a server's member.
void FillException(const core::Error& error, std::string_view source, EXCEPINFO* exception);

} // namespace platform::system
