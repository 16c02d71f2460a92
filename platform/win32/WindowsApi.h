#pragma once

// The one way this backend takes in the Windows headers. Two of their macros clash with the platform's own
// names (platform::RGB and Platform::MessageBox), so they are taken back at once; code here calls
// ::MessageBoxW and builds colours through platform::RGB.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

// windows.h first: the others build on its types.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <ole2.h>
#include <olectl.h>
// clang-format on

#undef MessageBox
#undef RGB
