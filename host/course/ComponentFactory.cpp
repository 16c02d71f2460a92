/*
 * Turns a program id into a live component. An injected creator is used first; otherwise the
 * registry leads from the id to a library, which is loaded once and asked for the component
 * through its exported function. On Windows, CreateFor makes an automation object when the library
 * lacks that export. Failures found here are thrown as core::Error with the program id in the
 * text.
 */
#include "host/course/ComponentFactory.h"

#include "core/Error.h"

#ifdef _WIN32
#include "host/course/automation/AutomationComponent.h"
#endif

namespace host {

namespace {

constexpr std::int32_t kCannotCreateObject = 429;

[[noreturn]] void ThrowCannotCreate(std::string_view progId, std::string_view why) {
    throw core::Error(kCannotCreateObject,
                      "Component '" + std::string(progId) + "' cannot be created: " + std::string(why));
}

} // namespace

ComponentFactory::ComponentFactory(platform::system::RegistryStore registry, ComponentContext context)
    : m_registry(std::move(registry)), m_context(context) {}

// A second creator for the same id replaces the first. An injected id never reaches the registry.
void ComponentFactory::Inject(std::string progId, Creator creator) {
    m_injected.insert_or_assign(std::move(progId), std::move(creator));
}

std::unique_ptr<Component> ComponentFactory::Create(std::string_view progId) {
    if (const auto injected = m_injected.find(std::string(progId)); injected != m_injected.end()) {
        std::unique_ptr<Component> component = injected->second();
        if (!component)
            ThrowCannotCreate(progId, "its creator made nothing");
        return component;
    }
    const platform::system::DynamicLibrary& library = Load(progId, LibraryOf(progId));
    auto* create = library.Function<CreateCourseComponentFunction>(kCreateCourseComponentExport);
    if (create == nullptr)
        ThrowCannotCreate(progId, std::string("its library has no ") + kCreateCourseComponentExport);
    // A string_view need not end in a zero, so the C function gets a copy that does.
    const std::string name(progId);
    // Ownership of the raw pointer passes to the unique_ptr at once; null means that the library
    // does not know the id.
    std::unique_ptr<Component> component(create(name.c_str(), &m_context));
    if (!component)
        ThrowCannotCreate(progId, "its library does not provide it");
    return component;
}

std::unique_ptr<Component> ComponentFactory::CreateFor(std::string_view progId,
                                                       const std::type_info& wanted) {
#ifdef _WIN32
    // A library with the factory export is a plugin built with the host; any other registered class, our
    // own components among them, is an automation object, made by the system and called by member name.
    if (!m_injected.contains(progId) &&
        Load(progId, LibraryOf(progId))
                .Function<CreateCourseComponentFunction>(kCreateCourseComponentExport) == nullptr)
        return CreateAutomationComponent(progId, wanted);
#endif
    // The type matters only to the Windows branch; the cast avoids an unused-parameter warning
    // elsewhere.
    static_cast<void>(wanted);
    return Create(progId);
}

// Follows two registry steps: the id's CLSID key gives the class id, and that class's
// InprocServer32 key gives the library. A missing value and an empty one are treated alike.
std::filesystem::path ComponentFactory::LibraryOf(std::string_view progId) const {
    const std::string root = "HKEY_CLASSES_ROOT\\";
    const std::optional<std::string> classId =
        m_registry.ReadValue(root + std::string(progId) + "\\CLSID", "");
    if (!classId || classId->empty())
        ThrowCannotCreate(progId, "it is not registered");
    const std::optional<std::string> library =
        m_registry.ReadValue(root + "CLSID\\" + *classId + "\\InprocServer32", "");
    if (!library || library->empty())
        ThrowCannotCreate(progId, "its class " + *classId + " names no library");
    return *library;
}

const platform::system::DynamicLibrary& ComponentFactory::Load(std::string_view progId,
                                                               const std::filesystem::path& library) {
    // The key is the path, so ids served by the same library share one entry.
    if (const auto loaded = m_libraries.find(library); loaded != m_libraries.end())
        return loaded->second;
    try {
        // Open runs before the entry is added, so a failed load leaves nothing behind and can be
        // tried again.
        return m_libraries.emplace(library, platform::system::DynamicLibrary::Open(library)).first->second;
    } catch (const core::Error& error) {
        ThrowCannotCreate(progId, error.Description());
    }
}

void ComponentFactory::ThrowMissingInterface(std::string_view progId) {
    // The number differs from kCannotCreateObject, so a handler can tell a missing interface from
    // a failed creation.
    throw core::Error(13,
                      "Component '" + std::string(progId) + "' does not offer the interface the host needs");
}

} // namespace host
