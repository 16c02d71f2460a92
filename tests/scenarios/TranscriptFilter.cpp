/*
 * Thins a platform call log down to the lines a transcript shows. Select hands the lines to Keep
 * in log order, and Keep tests each one from the broadest rule to the narrowest. Keep also
 * remembers the names of the surfaces it has seen created, and later lines are judged by them, so
 * the log has to be passed in order from its start.
 */
#include "tests/scenarios/TranscriptFilter.h"

#include "platform/fake/CallLog.h"

#include <array>
#include <string_view>

namespace host {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsPlatformLineShown(std::string_view line) {
    // The opening parenthesis is part of each prefix, so "Run(" does not match a "RunSystemCheck("
    // line, which needs its own entry.
    constexpr std::array<std::string_view, 9> kShown = {
        "MessageBox(",    "Pointer(",      "PointerPicture(",      "OpenDocument(",  "Run(",
        "CreateSurface(", "CreateObject(", "ClaimSingleInstance(", "RunSystemCheck("};
    for (std::string_view prefix : kShown)
        if (StartsWith(line, prefix))
            return true;
    return false;
}

bool IsComponentOrHost(std::string_view object) {
    constexpr std::array<std::string_view, 7> kObjects = {
        "InfoRequestor", "StudentRecords", "StudentRecordsLan", "ToolMgr",
        "ResourceMgr",   "frmMDIMain",     "CCourseMgr"};
    for (std::string_view name : kObjects)
        if (object == name)
            return true;
    return false;
}

// The member of an object's line: the name between the object's separator and the opening parenthesis.
std::string_view MemberOf(std::string_view line, std::string_view object) {
    const std::string_view rest = line.substr(object.size() + 1);
    return rest.substr(0, rest.find('('));
}

} // namespace

std::vector<std::string> TranscriptFilter::Select(const std::vector<std::string>& lines) {
    std::vector<std::string> selected;
    for (const std::string& line : lines)
        if (Keep(line))
            selected.push_back(line);
    return selected;
}

bool TranscriptFilter::Keep(const std::string& line) {
    // For CreateSurface("frmA" the name starts at index 15 and ends before the next quote, giving
    // frmA. Names stay in the set after a Destroy, so a surface created again under its name is
    // still known.
    if (StartsWith(line, "CreateSurface(\"")) {
        const size_t start = std::string_view("CreateSurface(\"").size();
        m_surfaces.insert(line.substr(start, line.find('"', start) - start));
    }
    if (m_everything || StartsWith(line, "#"))
        return true;
    const std::string_view object = platform::fake::CallLog::ObjectOf(line);
    if (object.empty())
        return IsPlatformLineShown(line);
    // Tested before the surfaces, so a listed object such as frmMDIMain keeps all its calls even
    // when it was created as a surface.
    if (line[object.size()] == '!' || IsComponentOrHost(object))
        return true;
    const std::string_view member = MemberOf(line, object);
    if (m_surfaces.contains(std::string(object)))
        return member == "Show" || member == "Hide" || member == "SetEnabled" || member == "Destroy";
    if (object == "ctlVideo")
        return member.find("Movie") != std::string_view::npos || member == "SetUseDirectDraw";
    // What the trees show and which node is chosen, and the texts of labels such as the learner's name.
    return member == "AddNode" || member == "Clear" || member == "SetNodeSelected" ||
           member == "SetNodeExpanded" || member == "SetCaption";
}

} // namespace host
