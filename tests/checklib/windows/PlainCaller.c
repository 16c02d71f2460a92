/*
 * A caller written as the legacy Windows programs are: it loads each DLL by its file name with LoadLibrary,
 * finds every export by its plain name with GetProcAddress, declares them WINAPI itself (no header of the
 * project), and frees the text of GetSectionItemLine with SysFreeString, which only a real BSTR survives.
 * Usage: PlainCaller FOLDER-OF-THE-DLLS SCRATCH-FOLDER. Prints what it did; exits non-zero on the first
 * fault.
 */
#include <stdio.h>
#include <string.h>
#include <windows.h> /* with oleauto.h */

/* WINAPI has to match the library: in 32-bit programs it means that the called function removes
   the arguments, and a mismatch would unbalance the stack. A long has 32 bits on Windows, in
   64-bit programs too. */
typedef long(WINAPI* LoadScriptFileFn)(const char*);
typedef void(WINAPI* SetPathVarFn)(const char*, const char*);
typedef long(WINAPI* OVGetLastErrorFn)(long*, long*);
typedef long(WINAPI* GetNumSectionsFn)(void);
typedef long(WINAPI* GetSectionNumItemsFn)(long);
typedef long(WINAPI* GetSectionItemNumLinesFn)(long);
/* BSTR is declared as a pointer to wide characters, but these texts hold single bytes, hence the
   casts to const char* below. */
typedef BSTR(WINAPI* GetSectionItemLineFn)(long, long, long);
typedef void(WINAPI* OVFreeStringFn)(BSTR);
typedef long(WINAPI* ProcessScriptFn)(long);
typedef long(WINAPI* ProcessSectionFn)(long, long);
typedef long(WINAPI* ProcessSectionItemFn)(long, long, long);

/* Through the generic function type, which converts to any other without a warning. */
#define BIND(type, name) ((type)(void (*)(void))GetProcAddress(module, name))

/* GetProcAddress compares names exactly, including case, so a decorated export name would count as
   missing. */
static const char* const kCheckExports[] = {
    "LoadScriptFile",         "SetPathVar",         "OVGetLastError", "GetNumSections", "GetSectionNumItems",
    "GetSectionItemNumLines", "GetSectionItemLine", "OVFreeString",   "ProcessScript",  "ProcessSection",
    "ProcessSectionItem"};

/* Returns 1, so a caller can print the reason and pass on the failure in one statement. */
static int Fail(const char* what) {
    printf("FAILED: %s\n", what);
    return 1;
}

/* Gives NULL when the library cannot be loaded; the callers test for that. */
static HMODULE Load(const char* folder, const char* file) {
    char path[MAX_PATH];
    HMODULE module;
    snprintf(path, sizeof path, "%s\\%s", folder, file);
    module = LoadLibraryA(path);
    printf("LoadLibrary %s: %s\n", file, module != NULL ? "loaded" : "not loaded");
    return module;
}

/* Returns 1 when all names are found and 0 at the first one missing, the reverse of the check
   functions, where 0 means success. */
static int FindAll(HMODULE module, const char* const* names, int count) {
    int i;
    for (i = 0; i < count; ++i) {
        FARPROC found = GetProcAddress(module, names[i]);
        printf("  GetProcAddress %s: %s\n", names[i], found != NULL ? "found" : "missing");
        if (found == NULL) {
            return 0;
        }
    }
    return 1;
}

/* Returns 0 on success. The script lists a file that passes and then one that does not exist, so
   the run has to stop at section 1, item 1, and the text of that item is then fetched and freed in
   two ways. */
static int CheckLibrary(const char* folder, const char* scratch) {
    char script[MAX_PATH];
    FILE* file;
    HMODULE module = Load(folder, "OVChkSys.dll");
    LoadScriptFileFn loadScript;
    SetPathVarFn setPathVar;
    OVGetLastErrorFn lastError;
    GetSectionItemLineFn itemLine;
    OVFreeStringFn freeString;
    ProcessScriptFn processScript;
    GetNumSectionsFn numSections;
    BSTR line;
    long section = 0, item = 0, code;

    /* The order matters: FindAll runs only with a loaded module. Once it succeeds, the pointers
       bound below cannot be null. */
    if (module == NULL || !FindAll(module, kCheckExports, sizeof kCheckExports / sizeof kCheckExports[0])) {
        return Fail("the check library and its exports");
    }
    loadScript = BIND(LoadScriptFileFn, "LoadScriptFile");
    setPathVar = BIND(SetPathVarFn, "SetPathVar");
    lastError = BIND(OVGetLastErrorFn, "OVGetLastError");
    itemLine = BIND(GetSectionItemLineFn, "GetSectionItemLine");
    freeString = BIND(OVFreeStringFn, "OVFreeString");
    processScript = BIND(ProcessScriptFn, "ProcessScript");
    numSections = BIND(GetNumSectionsFn, "GetNumSections");

    snprintf(script, sizeof script, "%s\\caller.chk", scratch);
    /* Binary mode keeps the "\r\n" as written; text mode would turn each into "\r\r\n". */
    file = fopen(script, "wb");
    if (file == NULL) {
        return Fail("writing the script");
    }
    fputs("[1]\r\nkernel32.dll\r\n>=1.0\r\n$system$\r\nno such file.dll\r\n1.0\r\n$shared$\r\n", file);
    fclose(file);

    printf("GetNumSections: %ld\n", numSections());
    printf("LoadScriptFile: %ld\n", loadScript(script));
    /* Set after loading and before processing, which works because variables are resolved only
       when an item is processed. */
    setPathVar("shared", scratch);
    printf("ProcessScript: %ld\n", processScript(0));
    /* The function returns the code and writes the section and item through the two pointers. */
    code = lastError(&section, &item);
    printf("OVGetLastError: code %ld, section %ld, item %ld\n", code, section, item);
    if (code != 5 || section != 1 || item != 1) {
        return Fail("the second file should be the one not found");
    }
    line = itemLine(section, item, 0);
    /* The length is compared first, so memcmp never reads past the 16 bytes of the literal.
       SysStringByteLen counts bytes, where SysStringLen would count wide characters and give half. */
    if (line == NULL || SysStringByteLen(line) != strlen("no such file.dll") ||
        memcmp(line, "no such file.dll", SysStringByteLen(line)) != 0) {
        return Fail("GetSectionItemLine should give the item's file name as a BSTR of its bytes");
    }
    printf("GetSectionItemLine: \"%s\", %u bytes; freed with SysFreeString\n", (const char*)line,
           SysStringByteLen(line));
    /* Accepts only strings from the system's own BSTR allocator, so the library must have
       allocated the text there. */
    SysFreeString(line);
    line = itemLine(section, item, 2);
    printf("GetSectionItemLine: \"%s\"; freed with OVFreeString\n",
           line != NULL ? (const char*)line : "(null)");
    freeString(line);
    /* FreeLibrary returns nonzero on success, which is turned into this function's 0. */
    return FreeLibrary(module) ? 0 : Fail("FreeLibrary");
}

typedef HRGN(WINAPI* PictureToRegionFn)(void**, COLORREF, long, long);

static int RegionLibrary(const char* folder) {
    static const char* const kRegionExports[] = {"PictureToRegion"};
    HMODULE module = Load(folder, "shapekit.dll");
    PictureToRegionFn pictureToRegion;
    void* noPicture = NULL;
    if (module == NULL || !FindAll(module, kRegionExports, 1)) {
        return Fail("the region library and its export");
    }
    pictureToRegion = BIND(PictureToRegionFn, "PictureToRegion");
    /* Passes the address of a null pointer, not a null address: the argument is valid, but there
       is no picture behind it. */
    if (pictureToRegion(&noPicture, RGB(255, 0, 255), 0, 0) != NULL) {
        return Fail("PictureToRegion of no picture should be null");
    }
    printf("PictureToRegion of no picture: null\n");
    return FreeLibrary(module) ? 0 : Fail("FreeLibrary");
}

int main(int argc, char** argv) {
    if (argc != 3) {
        return Fail("usage: PlainCaller FOLDER-OF-THE-DLLS SCRATCH-FOLDER");
    }
    /* The region library is tried only after the check library has passed. The failing function
       has already printed its reason. */
    if (CheckLibrary(argv[1], argv[2]) != 0 || RegionLibrary(argv[1]) != 0) {
        return 1;
    }
    /* With NULL as the block, HeapValidate checks the whole process heap. It comes last so that
       damage done by freeing a text wrongly can show here even if the call itself returned. */
    if (HeapValidate(GetProcessHeap(), 0, NULL) == 0) {
        return Fail("the process heap is damaged");
    }
    printf("all exports found by their plain names\n");
    return 0;
}
