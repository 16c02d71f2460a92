/*
 * Opens the check library and fills one typed function pointer for each export the class declares.
 * A constructed binding therefore has them all, as the first missing export throws out of the
 * constructor.
 */
#include "host/startup/CheckLibraryBinding.h"

#include "core/Error.h"
#include "platform/system/Utf8Path.h"

#include <string>
#include <type_traits>

namespace host {
namespace {

constexpr int32_t kEntryPointNotFound = 453;

} // namespace

// The member's name also serves as the export's name: HOST_BIND(SetPathVar) looks up "SetPathVar"
// with the type of that member, so pointer, type and text cannot drift apart.
#define HOST_BIND(name) name(Bind<std::remove_pointer_t<decltype(name)>>(#name))

CheckLibraryBinding::CheckLibraryBinding(const std::filesystem::path& file)
    : m_file(file), m_library(platform::system::DynamicLibrary::Open(file)), HOST_BIND(LoadScriptFile),
      HOST_BIND(SetPathVar), HOST_BIND(OVGetLastError), HOST_BIND(GetNumSections),
      HOST_BIND(GetSectionNumItems), HOST_BIND(GetSectionItemNumLines), HOST_BIND(GetSectionItemLine),
      HOST_BIND(OVFreeString), HOST_BIND(ProcessScript), HOST_BIND(ProcessSection),
      HOST_BIND(ProcessSectionItem) {}

#undef HOST_BIND

template <class F> F* CheckLibraryBinding::Bind(const char* name) const {
    auto* function = m_library.Function<F>(name);
    if (function == nullptr) {
        throw core::Error(kEntryPointNotFound, std::string("Can't find DLL entry point ") + name + " in " +
                                                   platform::system::Utf8FromPath(m_file));
    }
    return function;
}

} // namespace host
