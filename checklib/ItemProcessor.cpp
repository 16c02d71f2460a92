/*
 * Resolves script items to files and turns each check into a true or false result plus a code in
 * the shared last-error record. The public entry points clear that record and hand over to
 * SectionLoop or ItemStep, which choose the component check or the program file check. Both checks
 * find a path first and finish in CheckVersion. A false result leaves its code in the record, and
 * a successful repair clears the code its failed check had stored.
 */
#include "checklib/ItemProcessor.h"

#include "checklib/ComponentRegistration.h"
#include "checklib/FileProbe.h"
#include "checklib/OVChkSys.h"
#include "checklib/VersionRequirement.h"
#include "platform/system/FileSystem.h"

namespace checklib {
namespace {

enum ComponentLine { kComponentFile = 0, kComponentClass = 1, kComponentVersion = 2, kComponentPath = 3 };
enum ProgramLine { kProgramFile = 0, kProgramVersion = 1, kProgramPath = 2 };

constexpr int32_t kComponents = 0;
constexpr int32_t kProgramFiles = 1;

} // namespace

ItemProcessor::ItemProcessor(const CheckScript& script, const PathVariables& variables, LastError& lastError)
    : m_script(script), m_locator(variables), m_lastError(lastError) {}

bool ItemProcessor::ProcessScript(bool fix) {
    m_lastError.Clear();
    // Program files are not looked at when a component fails, so the record keeps the component's
    // error.
    return SectionLoop(kComponents, fix) && SectionLoop(kProgramFiles, fix);
}

bool ItemProcessor::ProcessSection(int32_t section, bool fix) {
    m_lastError.Clear();
    return SectionLoop(section, fix);
}

bool ItemProcessor::ProcessSectionItem(int32_t section, int32_t item, bool fix) {
    m_lastError.Clear();
    return ItemStep(section, item, fix);
}

bool ItemProcessor::SectionLoop(int32_t section, bool fix) {
    if (!CheckScript::IsSection(section)) {
        return Fail(CHK_BAD_SECTION_NUMBER, section, -1);
    }
    const auto count = m_script.NumItems(section);
    // An empty section passes, because the loop body never runs. Stopping at the first failure
    // keeps a later item from overwriting its record.
    for (int32_t item = 0; item < count; ++item) {
        if (!ItemStep(section, item, fix)) {
            return false;
        }
    }
    return true;
}

bool ItemProcessor::ItemStep(int32_t section, int32_t item, bool fix) {
    if (!CheckScript::IsSection(section)) {
        return Fail(CHK_BAD_SECTION_NUMBER, section, item);
    }
    if (section == kComponents) {
        // The repair runs only after a failed check and replaces the code that check stored. An
        // unregistered component ends with code 8 without fixing, and with code 0 or 9 with it.
        return CheckComponentItem(item) || (fix && FixComponentItem(item));
    }
    if (CheckFileItem(item)) {
        return true;
    }
    // A program file cannot repair itself: with fixing allowed its failure is reported as unfixable.
    if (fix) {
        // This replaces the more exact code, also for an item out of range: code 10 without fixing
        // becomes 9 with it.
        return Fail(CHK_UNFIXABLE, kProgramFiles, item);
    }
    return false;
}

bool ItemProcessor::CheckFileItem(int32_t item) {
    if (!m_script.HasItem(kProgramFiles, item)) {
        return Fail(CHK_BAD_ITEM_NUMBER, kProgramFiles, item);
    }
    const auto path = m_locator.FindOnSearchPath(m_script.Line(kProgramFiles, item, kProgramFile),
                                                 m_script.Line(kProgramFiles, item, kProgramPath));
    // The two kinds of miss stay apart: no value is reported as an undefined variable, an empty
    // path as a missing file.
    if (!path) {
        return Fail(CHK_UNDEFINED_VARIABLE, kProgramFiles, item);
    }
    if (path->empty()) {
        return Fail(CHK_FILE_NOT_FOUND, kProgramFiles, item);
    }
    return CheckVersion(kProgramFiles, item, *path, m_script.Line(kProgramFiles, item, kProgramVersion));
}

bool ItemProcessor::CheckComponentItem(int32_t item) {
    if (!m_script.HasItem(kComponents, item)) {
        return Fail(CHK_BAD_ITEM_NUMBER, kComponents, item);
    }
    // The registration is looked up first because ComponentPath needs the registered path to work
    // out which file to check.
    const auto registered =
        ComponentRegistration::LookupInprocServer(m_script.Line(kComponents, item, kComponentClass));
    if (registered.empty()) {
        return Fail(CHK_NOT_REGISTERED, kComponents, item);
    }
    const auto path = m_locator.ComponentPath(m_script.Line(kComponents, item, kComponentFile), registered,
                                              m_script.Line(kComponents, item, kComponentPath));
    if (!path) {
        return Fail(CHK_UNDEFINED_VARIABLE, kComponents, item);
    }
    if (!FileProbe::Exists(*path)) {
        return Fail(CHK_FILE_NOT_FOUND, kComponents, item);
    }
    return CheckVersion(kComponents, item, *path, m_script.Line(kComponents, item, kComponentVersion));
}

bool ItemProcessor::CheckVersion(int32_t section, int32_t item, const std::string& path,
                                 std::string_view requirement) {
    const auto version = FileProbe::Version(path);
    // A file without a version fails here with its own code, whatever the requirement asks for.
    if (version.IsNone()) {
        return Fail(CHK_NO_VERSION, section, item);
    }
    if (!VersionRequirement(requirement).IsMetBy(version)) {
        return Fail(CHK_WRONG_VERSION, section, item);
    }
    return true;
}

// Looks for the file on the item's search path, not at the registered place, which may be missing
// or wrong. Whatever goes wrong ends as CHK_UNFIXABLE.
bool ItemProcessor::FixComponentItem(int32_t item) {
    if (!m_script.HasItem(kComponents, item)) {
        return Fail(CHK_UNFIXABLE, kComponents, item);
    }
    const auto path = m_locator.FindOnSearchPath(m_script.Line(kComponents, item, kComponentFile),
                                                 m_script.Line(kComponents, item, kComponentPath));
    if (!path || path->empty()) {
        return Fail(CHK_UNFIXABLE, kComponents, item);
    }
    // The version is tested before registering, so that a file which does not meet the requirement
    // never becomes the registered one.
    const auto version = FileProbe::Version(*path);
    if (version.IsNone() ||
        !VersionRequirement(m_script.Line(kComponents, item, kComponentVersion)).IsMetBy(version)) {
        return Fail(CHK_UNFIXABLE, kComponents, item);
    }
    // Cuts at the last separator and drops it: with a backslash as separator, C:\app\a.dll gives
    // C:\app.
    const auto folder = path->substr(0, path->rfind(platform::system::kPathSeparator));
    if (!ComponentRegistration::SelfRegister(*path, folder)) {
        return Fail(CHK_UNFIXABLE, kComponents, item);
    }
    // The failed check that led here left its code in the record; without this a repaired item
    // would return true with an old error.
    m_lastError.Clear();
    return true;
}

bool ItemProcessor::Fail(int32_t code, int32_t section, int32_t item) {
    m_lastError.Store(code, section, item);
    return false;
}

} // namespace checklib
