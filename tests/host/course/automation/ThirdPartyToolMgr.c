/* A tool manager written the way a third party writes an automation component in C: its own IDispatch
   vtable, its own class factory and registration, nothing from the host's code. It loads the tools it is
   given, reports the lesson loaded when it runs, and hands the menu back and finishes when it is closed. */

#define COBJMACROS
#define CINTERFACE
#include <ole2.h>
#include <oleauto.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

/* The same ID stands here in binary and below as text, and the two must change together:
   DllGetClassObject compares this one, while registration writes the text. */
static const CLSID kClassId = {0x7c1e2a20, 0x4c3d, 0x4e5f, {0x8a, 0x90, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x70}};
static const wchar_t kClassIdText[] = L"{7C1E2A20-4C3D-4E5F-8A90-1B2C3D4E5F70}";
static const wchar_t kProgId[] = L"ThirdParty.CToolMgr";

/* Set in DllMain and needed by DllRegisterServer to find the library's own path. */
static HMODULE g_module;
/* Counts live tool managers plus LockServer locks; the library may be unloaded when it is 0. */
static LONG g_users;

/* The IDs start at 1 and follow the order of kNames, because GetIDsOfNames returns the index plus
   one: RunLesson has index 2 and ID 3. A new member needs the same place in both lists. */
enum { ID_ATTACH = 1, ID_LOADTOOL, ID_RUNLESSON, ID_CLOSELESSON, ID_CLIENTRESIZED, ID_TOOLCOUNT };
static const wchar_t* const kNames[] = {L"Attach",      L"LoadTool",      L"RunLesson",
                                        L"CloseLesson", L"ClientResized", L"ToolCount"};

typedef struct ToolMgr {
    /* Must stay the first field, because Self casts the interface pointer straight to the
       structure. */
    IDispatch iface;
    LONG references;
    /* Holds a counted reference from Attach until a later Attach replaces it or the object dies.
       It is NULL before the first Attach. */
    IDispatch* listener;
    BSTR objId;
    LONG toolCount;
} ToolMgr;

/* Calls a member of the host's listener by name with up to three arguments, given first to last. */
static HRESULT CallListener(ToolMgr* self, const wchar_t* member, VARIANT* arguments, UINT count) {
    DISPID id;
    LPOLESTR name = (LPOLESTR)member;
    /* Sets the limit on count: a member with more than three arguments would need a larger array. */
    VARIANT reversed[3];
    DISPPARAMS parameters;
    UINT i;
    HRESULT result;
    if (self->listener == NULL)
        return E_UNEXPECTED;
    result = IDispatch_GetIDsOfNames(self->listener, &IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(result))
        return result;
    /* IDispatch expects arguments last to first, so object ID, 8, "LOADED" is passed as "LOADED",
       8, object ID. The copies share their strings with the originals, which the caller still
       owns. */
    for (i = 0; i < count; ++i)
        reversed[i] = arguments[count - 1 - i];
    parameters.rgvarg = reversed;
    parameters.rgdispidNamedArgs = NULL;
    parameters.cArgs = count;
    parameters.cNamedArgs = 0;
    /* Neither a return value nor exception details are asked for, so a failure in the host comes
       back as the HRESULT alone. */
    return IDispatch_Invoke(self->listener, id, &IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                            NULL, NULL, NULL);
}

/* Sends the object ID alone when text is NULL, and code is then ignored; otherwise it sends object
   ID, code and text. */
static HRESULT Report(ToolMgr* self, const wchar_t* member, LONG code, const wchar_t* text) {
    VARIANT arguments[3];
    HRESULT result;
    UINT count = 1;
    arguments[0].vt = VT_BSTR;
    /* Borrowed from the object and so not freed here, unlike the text allocated below. */
    arguments[0].bstrVal = self->objId;
    if (text != NULL) {
        arguments[1].vt = VT_I4;
        arguments[1].lVal = code;
        arguments[2].vt = VT_BSTR;
        arguments[2].bstrVal = SysAllocString(text);
        count = 3;
    }
    result = CallListener(self, member, arguments, count);
    if (text != NULL)
        SysFreeString(arguments[2].bstrVal);
    return result;
}

static ToolMgr* Self(IDispatch* iface) {
    return (ToolMgr*)iface;
}

static HRESULT STDMETHODCALLTYPE QueryInterface(IDispatch* iface, REFIID iid, void** object) {
    if (IsEqualIID(iid, &IID_IUnknown) || IsEqualIID(iid, &IID_IDispatch)) {
        *object = iface;
        /* The pointer handed out carries its own reference, which the caller must release. */
        IDispatch_AddRef(iface);
        return S_OK;
    }
    *object = NULL;
    return E_NOINTERFACE;
}

static ULONG STDMETHODCALLTYPE AddRef(IDispatch* iface) {
    return (ULONG)InterlockedIncrement(&Self(iface)->references);
}

static ULONG STDMETHODCALLTYPE Release(IDispatch* iface) {
    ToolMgr* self = Self(iface);
    /* The count is kept in a local variable because the structure may be freed before the return. */
    LONG left = InterlockedDecrement(&self->references);
    if (left == 0) {
        if (self->listener != NULL)
            IDispatch_Release(self->listener);
        /* Accepts NULL, which is what an object that was never attached has here. */
        SysFreeString(self->objId);
        CoTaskMemFree(self);
        InterlockedDecrement(&g_users);
    }
    return (ULONG)left;
}

static HRESULT STDMETHODCALLTYPE GetTypeInfoCount(IDispatch* iface, UINT* count) {
    (void)iface;
    *count = 0;
    /* Reports that there is no type information, so callers have to find members by name;
       GetTypeInfo accordingly refuses any index. */
    return S_OK;
}

static HRESULT STDMETHODCALLTYPE GetTypeInfo(IDispatch* iface, UINT index, LCID locale, ITypeInfo** info) {
    (void)iface;
    (void)index;
    (void)locale;
    *info = NULL;
    return DISP_E_BADINDEX;
}

static HRESULT STDMETHODCALLTYPE GetIDsOfNames(IDispatch* iface, REFIID iid, LPOLESTR* names, UINT count,
                                               LCID locale, DISPID* ids) {
    UINT i;
    (void)iface;
    (void)iid;
    (void)locale;
    /* Argument names after the member name stay unknown. A request for more than one name
       therefore fails even when the member itself is found. */
    for (i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    for (i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
        /* Automation names ignore case, so "runlesson" finds RunLesson. */
        if (_wcsicmp(names[0], kNames[i]) == 0) {
            ids[0] = (DISPID)(i + 1);
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

/* The argument given at place index (first is 0) as text, or NULL. */
static BSTR TextArgument(DISPPARAMS* parameters, UINT index) {
    VARIANT* value;
    if (index >= parameters->cArgs)
        return NULL;
    /* Arguments are stored last to first: of two, index 0 is at rgvarg[1] and index 1 at
       rgvarg[0]. */
    value = &parameters->rgvarg[parameters->cArgs - 1 - index];
    /* A caller may pass a variant by reference; one such level is followed. The string returned
       still belongs to the caller, so Attach copies it. */
    if (value->vt == (VT_BYREF | VT_VARIANT))
        value = value->pvarVal;
    return value->vt == VT_BSTR ? value->bstrVal : NULL;
}

static HRESULT STDMETHODCALLTYPE Invoke(IDispatch* iface, DISPID id, REFIID iid, LCID locale, WORD flags,
                                        DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                        UINT* argumentError) {
    ToolMgr* self = Self(iface);
    (void)iid;
    (void)locale;
    (void)argumentError;
    /* Members that return nothing thus leave an empty variant instead of whatever the caller's
       memory held. */
    if (result != NULL)
        VariantInit(result);
    switch (id) {
    case ID_ATTACH: {
        VARIANT* listener;
        if (parameters->cArgs != 2)
            return DISP_E_BADPARAMCOUNT;
        /* The listener is the first of two arguments and so lies last in the array. */
        listener = &parameters->rgvarg[1];
        if (listener->vt != VT_DISPATCH || listener->pdispVal == NULL || TextArgument(parameters, 1) == NULL)
            return DISP_E_TYPEMISMATCH;
        if (self->listener != NULL)
            IDispatch_Release(self->listener);
        self->listener = listener->pdispVal;
        /* The argument belongs to the caller and lasts only for this call, so keeping the pointer
           needs a reference of its own. */
        IDispatch_AddRef(self->listener);
        SysFreeString(self->objId);
        self->objId = SysAllocString(TextArgument(parameters, 1));
        return S_OK;
    }
    case ID_LOADTOOL:
        if (parameters->cArgs != 2)
            return DISP_E_BADPARAMCOUNT;
        /* The tool's class and ID are neither checked nor kept; the count alone decides whether
           RunLesson reports success. */
        ++self->toolCount;
        if (result != NULL) {
            result->vt = VT_BOOL;
            result->boolVal = VARIANT_TRUE;
        }
        return S_OK;
    case ID_RUNLESSON:
        if (self->toolCount == 0 && exception != NULL) {
            memset(exception, 0, sizeof *exception);
            /* Packs 1001 into the low 16 bits of a failure code, giving 0x800A03E9. The host has
               to take the number out again. */
            exception->scode = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 1001);
            /* By the rules of automation the caller frees the strings in the exception structure. */
            exception->bstrSource = SysAllocString(kProgId);
            exception->bstrDescription = SysAllocString(L"No tools were loaded");
            return DISP_E_EXCEPTION;
        }
        return Report(self, L"ErrorNotify", 8, L"LOADED");
    case ID_CLOSELESSON:
        /* This result is dropped, so Finished is sent even if showing the menu fails, and its
           result is the one returned. */
        Report(self, L"ShowMainMenu", 0, NULL);
        return Report(self, L"Finished", 0, NULL);
    case ID_CLIENTRESIZED:
        return S_OK;
    case ID_TOOLCOUNT:
        /* ToolCount can only be read as a property; calling it as a method, or without room for
           the result, is refused. */
        if ((flags & DISPATCH_PROPERTYGET) == 0 || result == NULL)
            return DISP_E_MEMBERNOTFOUND;
        result->vt = VT_I4;
        result->lVal = self->toolCount;
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

/* The entries are matched by position, so they must keep the order that IDispatch lays down, with
   the three IUnknown functions first. */
static IDispatchVtbl g_toolMgrVtbl = {QueryInterface, AddRef,        Release, GetTypeInfoCount,
                                      GetTypeInfo,    GetIDsOfNames, Invoke};

static HRESULT STDMETHODCALLTYPE FactoryQueryInterface(IClassFactory* iface, REFIID iid, void** object) {
    if (IsEqualIID(iid, &IID_IUnknown) || IsEqualIID(iid, &IID_IClassFactory)) {
        *object = iface;
        /* No reference is added, because the one factory is a static object that is never freed.
           FactoryAddRef and FactoryRelease return fixed nonzero counts for the same reason. */
        return S_OK;
    }
    *object = NULL;
    return E_NOINTERFACE;
}

static ULONG STDMETHODCALLTYPE FactoryAddRef(IClassFactory* iface) {
    (void)iface;
    return 2;
}

static ULONG STDMETHODCALLTYPE FactoryRelease(IClassFactory* iface) {
    (void)iface;
    return 1;
}

static HRESULT STDMETHODCALLTYPE CreateInstance(IClassFactory* iface, IUnknown* outer, REFIID iid,
                                                void** object) {
    ToolMgr* made;
    HRESULT result;
    (void)iface;
    *object = NULL;
    if (outer != NULL)
        return CLASS_E_NOAGGREGATION;
    made = (ToolMgr*)CoTaskMemAlloc(sizeof *made);
    if (made == NULL)
        return E_OUTOFMEMORY;
    /* Zeroing gives the NULL listener, NULL object ID and tool count of 0 that the other functions
       test for. */
    memset(made, 0, sizeof *made);
    made->iface.lpVtbl = &g_toolMgrVtbl;
    /* The creator's own reference. QueryInterface raises it to 2 and the Release after it leaves 1
       for the caller; if the interface is not supported, that Release brings it to 0 and frees the
       object. */
    made->references = 1;
    InterlockedIncrement(&g_users);
    result = IDispatch_QueryInterface(&made->iface, iid, object);
    IDispatch_Release(&made->iface);
    return result;
}

static HRESULT STDMETHODCALLTYPE LockServer(IClassFactory* iface, BOOL lock) {
    (void)iface;
    if (lock)
        InterlockedIncrement(&g_users);
    else
        InterlockedDecrement(&g_users);
    return S_OK;
}

static IClassFactoryVtbl g_factoryVtbl = {FactoryQueryInterface, FactoryAddRef, FactoryRelease,
                                          CreateInstance, LockServer};
static IClassFactory g_factory = {&g_factoryVtbl};

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    (void)reserved;
    /* Remembers this library's handle and not the program's, so that the path registered later is
       that of the library. */
    if (reason == DLL_PROCESS_ATTACH)
        g_module = instance;
    return TRUE;
}

HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
    if (!IsEqualCLSID(classId, &kClassId)) {
        *object = NULL;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return IClassFactory_QueryInterface(&g_factory, iid, object);
}

HRESULT WINAPI DllCanUnloadNow(void) {
    return g_users == 0 ? S_OK : S_FALSE;
}

/* Creates the key if needed and writes one text value; a NULL name writes the key's default value. */
static LONG SetText(const wchar_t* key, const wchar_t* name, const wchar_t* value) {
    HKEY handle;
    LONG result = RegCreateKeyExW(HKEY_CLASSES_ROOT, key, 0, NULL, 0, KEY_WRITE, NULL, &handle, NULL);
    if (result != ERROR_SUCCESS)
        return result;
    /* The size is in bytes and includes the terminating zero: "Apartment" has 9 letters, so 10
       characters of 2 bytes make 20. */
    result = RegSetValueExW(handle, name, 0, REG_SZ, (const BYTE*)value,
                            (DWORD)((wcslen(value) + 1) * sizeof *value));
    RegCloseKey(handle);
    return result;
}

HRESULT WINAPI DllRegisterServer(void) {
    wchar_t module[MAX_PATH];
    wchar_t key[128];
    if (GetModuleFileNameW(g_module, module, MAX_PATH) == 0)
        return E_FAIL;
    swprintf(key, 128, L"%ls\\CLSID", kProgId);
    /* Links the program ID to the class ID; the next key links the class ID to the library's path.
       Both are needed to create the component by name. */
    if (SetText(key, NULL, kClassIdText) != ERROR_SUCCESS)
        return E_FAIL;
    swprintf(key, 128, L"CLSID\\%ls\\InprocServer32", kClassIdText);
    if (SetText(key, NULL, module) != ERROR_SUCCESS ||
        SetText(key, L"ThreadingModel", L"Apartment") != ERROR_SUCCESS)
        return E_FAIL;
    return S_OK;
}

HRESULT WINAPI DllUnregisterServer(void) {
    wchar_t key[128];
    swprintf(key, 128, L"CLSID\\%ls", kClassIdText);
    /* Removes the key with its subkeys, so InprocServer32 goes too. The results are ignored, and a
       repeated call still returns S_OK. */
    RegDeleteTreeW(HKEY_CLASSES_ROOT, key);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
    return S_OK;
}
