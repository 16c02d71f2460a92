#ifndef OVCHKSYS_H
#define OVCHKSYS_H

/*
 * The check library: holds one check script per process, answers queries about it and runs its file,
 * version and registration checks. Every text is a null-terminated single-byte string in the system code
 * page; every integer is signed 32-bit; true is 1 and false is 0. A failure is fetched afterwards with
 * OVGetLastError.
 */

#include <stdint.h>

#if defined(_WIN32)
/* WINAPI. The DLL's export table gives the plain names in both architectures (see checklib/CMakeLists.txt).
 */
#define OVCHK_CALL __stdcall
#if defined(OVCHKSYS_BUILDING)
#define OVCHK_API
#else
#define OVCHK_API __declspec(dllimport)
#endif
#else
#define OVCHK_CALL
#define OVCHK_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Codes of the last-error record. Code 1 is reserved and never set by the library. */
enum {
    CHK_OK = 0,
    CHK_BAD_SCRIPT_ITEM = 2,
    CHK_NO_SCRIPT = 3,
    CHK_UNDEFINED_VARIABLE = 4,
    CHK_FILE_NOT_FOUND = 5,
    CHK_NO_VERSION = 6,
    CHK_WRONG_VERSION = 7,
    CHK_NOT_REGISTERED = 8,
    CHK_UNFIXABLE = 9,
    CHK_BAD_ITEM_NUMBER = 10,
    CHK_BAD_SECTION_NUMBER = 11
};

OVCHK_API int32_t OVCHK_CALL LoadScriptFile(const char* path);
OVCHK_API void OVCHK_CALL SetPathVar(const char* name, const char* value);
/* Returns the code and writes the section and item of the last error; either pointer may be null. */
OVCHK_API int32_t OVCHK_CALL OVGetLastError(int32_t* section, int32_t* item);
OVCHK_API int32_t OVCHK_CALL GetNumSections(void);
OVCHK_API int32_t OVCHK_CALL GetSectionNumItems(int32_t section);
OVCHK_API int32_t OVCHK_CALL GetSectionItemNumLines(int32_t section);
/*
 * A copy of one line, to be released with OVFreeString. The text is length-counted: its byte length stands
 * as a 32-bit integer in the 4 bytes just before the returned pointer, and the bytes are null-terminated.
 * On Windows it is a BSTR made with SysAllocStringByteLen over the line's bytes, which the caller may also
 * free with SysFreeString. Null only when memory ran out; an index out of range gives the empty text.
 */
OVCHK_API char* OVCHK_CALL GetSectionItemLine(int32_t section, int32_t item, int32_t line);
/* Releases a text of GetSectionItemLine; null is ignored. */
OVCHK_API void OVCHK_CALL OVFreeString(char* text);
OVCHK_API int32_t OVCHK_CALL ProcessScript(int32_t fixAllowed);
OVCHK_API int32_t OVCHK_CALL ProcessSection(int32_t section, int32_t fixAllowed);
OVCHK_API int32_t OVCHK_CALL ProcessSectionItem(int32_t section, int32_t item, int32_t fixAllowed);

#ifdef __cplusplus
}
#endif

#endif
