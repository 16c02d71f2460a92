#include "host/startup/RunSystemCheck.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "host/startup/CheckLibraryBinding.h"
#include "host/startup/SystemCheckMessage.h"
#include "host/startup/modMain.h"
#include "platform/Platform.h"
#include "platform/system/FileSystem.h"
#include "platform/system/InstallLayout.h"
#include "platform/system/Utf8Path.h"

#include <map>
#include <memory>
#include <string>

namespace host {
namespace {

// The library takes single-byte text in the system code page.
std::string ToLibraryText(std::string_view utf8) {
    return core::EncodeCodePage(utf8, core::SystemCodePage());
}

std::string PathToLibraryText(const std::filesystem::path& path) {
    const auto utf8 = path.u8string();
    return ToLibraryText(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

// The library is bound once per file and kept for the rest of the process, as it keeps the script.
const CheckLibraryBinding& BoundLibrary(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::unique_ptr<CheckLibraryBinding>> bound;
    auto& binding = bound[file];
    if (!binding) {
        binding = std::make_unique<CheckLibraryBinding>(file);
    }
    return *binding;
}

// The key is only read: asking for full access would fail for an ordinary learner and is not needed.
std::string SharedFolder(const SystemCheckSources& sources) {
    try {
        if (!sources.registry.KeyExists(kSharedKey)) {
            return PathToLibraryText(sources.programFolder);
        }
        return ToLibraryText(sources.registry.ReadValue(kSharedKey, kSharedValue).value_or(""));
    } catch (const core::Error& error) {
        // A registry file that cannot be read is a key that cannot be opened; the check library then reads
        // it as holding no component either, so this is where its cause is told.
        if (sources.errorOutput != nullptr) {
            *sources.errorOutput << "coursehost: the registry store cannot be read: " << error.Description()
                                 << "\n";
        }
        return PathToLibraryText(sources.programFolder);
    }
}

std::string ReportedItemText(const CheckLibraryBinding& library, int32_t section, int32_t item) {
    char* text = library.GetSectionItemLine(section, item, 0);
    if (text == nullptr) {
        return {};
    }
    std::string line(text);
    library.OVFreeString(text);
    return core::DecodeCodePage(line, core::SystemCodePage());
}

bool Ask(platform::Platform& ui, const SystemCheckMessage& message) {
    return SystemCheckMessage::GoesOn(
        ui.MessageBox(kProgramTitle, message.text, message.buttons, platform::MessageIcon::None));
}

bool Check(platform::Platform& ui, const CheckLibraryBinding& library,
           const std::filesystem::path& scriptPath, bool debug, bool skipFix,
           const SystemCheckSources& sources) {
    const bool loaded = library.LoadScriptFile(PathToLibraryText(scriptPath).c_str()) != 0;
    library.SetPathVar("shared", SharedFolder(sources).c_str());
    // The script names the installed components by their place relative to the program, which only the
    // program knows.
    library.SetPathVar("program", PathToLibraryText(sources.programFolder).c_str());
    if (loaded && library.ProcessScript(skipFix ? 0 : 1) != 0) {
        return true;
    }
    int32_t section = -1;
    int32_t item = -1;
    const auto code = library.OVGetLastError(&section, &item);
    const auto message = SystemCheckMessage::For(code, debug, ReportedItemText(library, section, item));
    return !message || Ask(ui, *message);
}

} // namespace

bool RunSystemCheck(platform::Platform& ui, const std::filesystem::path& scriptPath, bool debug,
                    bool skipFix) {
    return RunSystemCheck(ui, scriptPath, debug, skipFix,
                          {platform::system::ProgramFolder(), platform::system::RegistryStore::Default()});
}

bool RunSystemCheck(platform::Platform& ui, const std::filesystem::path& scriptPath, bool debug, bool skipFix,
                    const SystemCheckSources& sources) {
    const platform::system::InstallLayout layout(sources.programFolder);
    const auto file = layout.Find(CheckLibraryBinding::kFileName, layout.LibraryFolder());
    const CheckLibraryBinding* library = nullptr;
    try {
        library = &BoundLibrary(file);
    } catch (const core::Error& error) {
        return Ask(ui, SystemCheckMessage::LibraryUnavailable(platform::system::Utf8FromPath(file),
                                                              error.Description()));
    }
    return Check(ui, *library, scriptPath, debug, skipFix, sources);
}

} // namespace host
