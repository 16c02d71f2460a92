#pragma once

#include "core/Text.h"
#include "host/course/Component.h"
#include "host/course/ComponentPlugin.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/RegistryStore.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace host {

// Creates outside course components by registered name: HKEY_CLASSES_ROOT\<name>\CLSID gives the class id,
// HKEY_CLASSES_ROOT\CLSID\<id>\InprocServer32 the plugin library, whose exported factory makes the object.
// On Windows a registered class whose library lacks that export is an automation object instead: the system
// makes it from its name and the host calls it by member name through an adapter of the interface it asks
// for. Tests inject creators.
// Loaded libraries stay loaded for the factory's life, so the factory must outlive every component it made.
class ComponentFactory {
public:
    using Creator = std::function<std::unique_ptr<Component>()>;

    ComponentFactory(platform::system::RegistryStore registry, ComponentContext context);

    void Inject(std::string progId, Creator creator);
    // Tells every component made from now on whether the course runs on the network student records.
    void SetLanRecords(bool vData) { m_context.lanRecords = vData; }

    // Raises core::Error 429 when the name is not registered, its library cannot be loaded, the library has
    // no factory, or the factory makes nothing of that name.
    std::unique_ptr<Component> Create(std::string_view progId);

    // As Create, and also an error 13 when the component lacks the interface.
    template <class Interface> std::unique_ptr<Interface> CreateAs(std::string_view progId) {
        std::unique_ptr<Component> component = CreateFor(progId, typeid(Interface));
        auto* typed = dynamic_cast<Interface*>(component.get());
        if (typed == nullptr)
            ThrowMissingInterface(progId);
        component.release();
        return std::unique_ptr<Interface>(typed);
    }

private:
    std::unique_ptr<Component> CreateFor(std::string_view progId, const std::type_info& wanted);
    std::filesystem::path LibraryOf(std::string_view progId) const;
    const platform::system::DynamicLibrary& Load(std::string_view progId,
                                                 const std::filesystem::path& library);
    [[noreturn]] static void ThrowMissingInterface(std::string_view progId);

    platform::system::RegistryStore m_registry;
    ComponentContext m_context;
    std::map<std::string, Creator, core::NoCaseLess> m_injected;
    std::map<std::filesystem::path, platform::system::DynamicLibrary> m_libraries;
};

} // namespace host
