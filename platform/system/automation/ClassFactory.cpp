/*
 * Implements the COM class object that makes automation objects through a supplied creator, and
 * keeps a module-wide count of users. Class objects, server locks and objects that call ObjectMade
 * and ObjectGone share that one count, and ModuleInUse reports whether it is above zero.
 */
#include "platform/system/automation/ClassFactory.h"

#include <atomic>
#include <new>

namespace platform::system {
namespace {

std::atomic<long> g_moduleUsers{0};

} // namespace

ComPointer<IClassFactory> ClassFactory::Create(Creator creator) {
    // The reference count starts at one, so the pointer adopts that reference instead of adding
    // another.
    return ComPointer<IClassFactory>::Adopt(new ClassFactory(std::move(creator)));
}

bool ClassFactory::ModuleInUse() {
    return g_moduleUsers.load() > 0;
}

void ClassFactory::ObjectMade() {
    ++g_moduleUsers;
}

void ClassFactory::ObjectGone() {
    --g_moduleUsers;
}

ClassFactory::ClassFactory(Creator creator) : m_creator(std::move(creator)) {
    ObjectMade();
}

ClassFactory::~ClassFactory() {
    ObjectGone();
}

HRESULT ClassFactory::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ClassFactory::AddRef() {
    return ++m_references;
}

ULONG ClassFactory::Release() {
    // Kept in a local because the member is gone after the delete.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    try {
        const ComPointer<IDispatch> made = m_creator();
        if (!made)
            return E_FAIL;
        // QueryInterface adds the caller's reference before made drops its own. If the interface
        // is refused, that drop destroys an object nobody else holds.
        return made->QueryInterface(iid, object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT ClassFactory::LockServer(BOOL lock) {
    if (lock)
        ObjectMade();
    else
        ObjectGone();
    return S_OK;
}

} // namespace platform::system
