/*
 * Runs a check script item by item against the machine it is started on, prints one table of the
 * results and gives an exit status for the whole. The script is loaded first, then the path
 * variables are set, then the items are processed through the library's exports. Those work on one
 * script and one last error per process, so a code has to be fetched before the next processing
 * call can replace it. The variables are kept a second time in m_variables, because the found file
 * is located here, outside the exports. Options arrive as UTF-8, the exports take the system code
 * page, and the rows are UTF-8 again.
 */
#include "checklib/ovchk/InstallDiagnosis.h"

#include "checklib/CheckLibrary.h"
#include "checklib/CodePageText.h"
#include "checklib/ComponentRegistration.h"
#include "checklib/FileProbe.h"
#include "checklib/ItemLocator.h"
#include "checklib/OVChkSys.h"
#include "core/Error.h"
#include "platform/system/FileSystem.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <utility>

namespace checklib {
namespace {

// Where coursehost finds the shared components' folder.
constexpr const char* kSharedKey = "HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared";

// The one section whose items are located through their registration and for which a repair is
// tried; items of other sections are looked up on their search path alone.
constexpr int32_t kComponents = 0;

std::string VersionText(const platform::system::FileVersion& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.build) + "." + std::to_string(version.revision);
}

} // namespace

InstallDiagnosis::InstallDiagnosis(OvchkOptions options)
    : m_options(std::move(options)), m_variables(CheckLibrary::BuiltinVariables()) {}

// A script that did not load cleanly makes the status 1 from the start, yet the loop still runs:
// after an incomplete item the complete ones before it stay loaded and get their rows.
int InstallDiagnosis::Run(std::ostream& out) {
    const bool loaded = LoadScript(out);
    SetVariables();
    std::vector<Row> rows;
    bool allPassed = loaded;
    for (int32_t section = 0; section < GetNumSections(); ++section) {
        for (int32_t item = 0; item < GetSectionNumItems(section); ++item) {
            rows.push_back(CheckItem(section, item));
            // The row's code decides, not its verdict: CheckItem sets the code to CHK_OK for a
            // repaired item too, so "fixed" counts as passed here.
            allPassed = allPassed && rows.back().code == "CHK_OK";
        }
    }
    ReportRegistry(out);
    Print(out, rows);
    return allPassed ? 0 : 1;
}

// The library reads a registry store it cannot read as one without the component; the store's own error
// says why.
void InstallDiagnosis::ReportRegistry(std::ostream& out) {
    const auto store = platform::system::RegistryStore::Default();
    try {
        // Asked only to make the store read its data; the answer does not matter, just the error
        // it may raise.
        store.KeyExists("HKEY_CLASSES_ROOT");
    } catch (const core::Error& error) {
        out << "registry store " << platform::system::Utf8FromPath(store.File())
            << " cannot be read: " << error.Description() << "\n";
    }
}

// False means a message was printed, not that nothing is loaded. The section and item are told
// only for CHK_BAD_SCRIPT_ITEM, where they say how far the script was read.
bool InstallDiagnosis::LoadScript(std::ostream& out) {
    if (LoadScriptFile(CodePageText::FromUtf8(m_options.script).c_str()) != 0) {
        return true;
    }
    int32_t section = 0;
    int32_t item = 0;
    const auto code = OVGetLastError(&section, &item);
    out << m_options.script << ": " << CodeName(code);
    if (code == CHK_BAD_SCRIPT_ITEM) {
        out << " in section " << section << " at item " << item << "; the items before it are checked";
    }
    out << "\n";
    return false;
}

void InstallDiagnosis::SetVariables() {
    // ovchk is installed beside coursehost, so its folder is the program folder of the scripts it checks,
    // and it finds the shared folder as coursehost does: the registry's value, else that folder.
    const std::string program = platform::system::Utf8FromPath(platform::system::ProgramFolder());
    // Order matters: setting a name again replaces its value, so the command line's variables come
    // last and win. With --set shared=X, "shared" is first given the folder found here and then X.
    std::vector<std::pair<std::string, std::string>> variables{{"program", program},
                                                               {"shared", SharedFolder(program)}};
    variables.insert(variables.end(), m_options.variables.begin(), m_options.variables.end());
    for (const auto& [name, value] : variables) {
        const auto encodedName = CodePageText::FromUtf8(name);
        const auto encodedValue = CodePageText::FromUtf8(value);
        SetPathVar(encodedName.c_str(), encodedValue.c_str());
        // Must get the same encoded texts as the library, or the path column could show another
        // file than the one that was checked.
        m_variables.Set(encodedName, encodedValue);
    }
}

// Checks first without fixing, so that the code in the row tells what was wrong, and only then
// tries a repair. The path and version are looked up last and so describe the state after a
// repair.
InstallDiagnosis::Row InstallDiagnosis::CheckItem(int32_t section, int32_t item) {
    Row row;
    row.section = std::to_string(section);
    row.item = std::to_string(item);
    row.file = CodePageText::ToUtf8(RawLine(section, item, 0));
    const bool passed = ProcessSectionItem(section, item, 0) != 0;
    row.code = CodeName(LastCode());
    // Only this code gets a detail, because the code alone does not say which of the item's lines
    // or variables is meant.
    if (LastCode() == CHK_UNDEFINED_VARIABLE) {
        row.code += " (" + UndefinedVariable(section, item) + ")";
    }
    if (passed) {
        row.verdict = "passed";
    } else if (m_options.fix && section == kComponents) {
        // A failed repair keeps the check's own code: the repair's code would only say "unfixable".
        const bool fixed = ProcessSectionItem(section, item, 1) != 0;
        row.verdict = fixed ? "fixed" : "UNFIXABLE";
        if (fixed) {
            row.code = CodeName(CHK_OK);
        }
    } else {
        row.verdict = "FAILED";
    }
    // Looked up for failed items as well: a file of the wrong version still shows its path and
    // version, which tells the reader which copy was found.
    const auto path = FoundPath(section, item);
    row.path = path.empty() ? "-" : CodePageText::ToUtf8(path);
    const auto version = path.empty() ? platform::system::FileVersion{} : FileProbe::Version(path);
    row.version = version.IsNone() ? "-" : VersionText(version);
    return row;
}

std::string InstallDiagnosis::FoundPath(int32_t section, int32_t item) const {
    const ItemLocator locator(m_variables);
    if (section != kComponents) {
        return locator.FindOnSearchPath(RawLine(section, item, 0), RawLine(section, item, 2)).value_or("");
    }
    const auto registered = ComponentRegistration::LookupInprocServer(RawLine(section, item, 1));
    if (registered.empty()) {
        return {};
    }
    const auto path = locator.ComponentPath(RawLine(section, item, 0), registered, RawLine(section, item, 3));
    // A registered path is taken as it stands, so it may name a file that is gone; the search path
    // lookup above returns existing files only.
    return path && FileProbe::Exists(*path) ? *path : std::string();
}

std::string InstallDiagnosis::UndefinedVariable(int32_t section, int32_t item) const {
    for (int32_t line = 0; line < GetSectionItemNumLines(section); ++line) {
        if (const auto name = m_variables.FirstUndefined(RawLine(section, item, line))) {
            return "$" + CodePageText::ToUtf8(*name) + "$ is not defined";
        }
    }
    // Reached when each name written in the lines has a value but expansion still fails further
    // in. If $a$ is defined as "$b$" and b is not defined, FirstUndefined finds a and is content.
    return "a variable is not defined";
}

std::string InstallDiagnosis::SharedFolder(const std::string& programFolder) {
    try {
        const auto registry = platform::system::RegistryStore::Default();
        if (registry.KeyExists(kSharedKey)) {
            return registry.ReadValue(kSharedKey, "sharedpath").value_or("");
        }
    } catch (const std::exception&) {
        // The store's fault is told where the registry is read for the components.
    }
    return programFolder;
}

// Copies the line and releases the library's text at once, so callers own a plain string. An index
// out of range gives an empty string, as does a null result.
std::string InstallDiagnosis::RawLine(int32_t section, int32_t item, int32_t line) {
    char* text = GetSectionItemLine(section, item, line);
    if (text == nullptr) {
        return {};
    }
    std::string copy(text);
    OVFreeString(text);
    return copy;
}

// The position in the table is the code, so the order must follow the enum in OVChkSys.h, and the
// unused code 1 keeps its place. 5 gives "CHK_FILE_NOT_FOUND"; 12 lies past the end and gives
// "code 12".
std::string InstallDiagnosis::CodeName(int32_t code) {
    static constexpr std::array<const char*, 12> kNames{"CHK_OK",
                                                        "code 1",
                                                        "CHK_BAD_SCRIPT_ITEM",
                                                        "CHK_NO_SCRIPT",
                                                        "CHK_UNDEFINED_VARIABLE",
                                                        "CHK_FILE_NOT_FOUND",
                                                        "CHK_NO_VERSION",
                                                        "CHK_WRONG_VERSION",
                                                        "CHK_NOT_REGISTERED",
                                                        "CHK_UNFIXABLE",
                                                        "CHK_BAD_ITEM_NUMBER",
                                                        "CHK_BAD_SECTION_NUMBER"};
    if (code < 0 || code >= static_cast<int32_t>(kNames.size())) {
        return "code " + std::to_string(code);
    }
    return kNames[code];
}

int32_t InstallDiagnosis::LastCode() {
    return OVGetLastError(nullptr, nullptr);
}

void InstallDiagnosis::Print(std::ostream& out, const std::vector<Row>& rows) {
    if (rows.empty()) {
        return;
    }
    // The titles are a row like the others, so a column is never narrower than its title: a
    // section "0" is padded to the 7 characters of "section". The version stands last and needs no
    // width.
    std::vector<Row> table{{"section", "item", "file", "verdict", "code", "path", "version"}};
    table.insert(table.end(), rows.begin(), rows.end());
    std::array<size_t, 6> widths{};
    for (const auto& row : table) {
        const std::array<const std::string*, 6> cells{&row.section, &row.item, &row.file,
                                                      &row.verdict, &row.code, &row.path};
        for (size_t column = 0; column < widths.size(); ++column) {
            widths[column] = std::max(widths[column], cells[column]->size());
        }
    }
    for (const auto& row : table) {
        // The left alignment stays in force on the stream, while a width holds for the next text
        // only and is set anew for each cell.
        out << std::left << std::setw(static_cast<int>(widths[0])) << row.section << "  "
            << std::setw(static_cast<int>(widths[1])) << row.item << "  "
            << std::setw(static_cast<int>(widths[2])) << row.file << "  "
            << std::setw(static_cast<int>(widths[3])) << row.verdict << "  "
            << std::setw(static_cast<int>(widths[4])) << row.code << "  "
            << std::setw(static_cast<int>(widths[5])) << row.path << "  " << row.version << "\n";
    }
}

} // namespace checklib
