// Checklist:
// - ParseDefinition: one AddButton definition, "<kind>,<picture>,<left>,<top>"
// - ParseText: a LoadDescription text, one button per line (format below)
// - core::Error 5 for anything malformed, naming the line

#include "platform/common/ButtonDescription.h"

#include "core/Error.h"
#include "core/Text.h"

#include <charconv>
#include <optional>

namespace platform::common {

namespace {

// Accepts the text only if the number takes up all of it after trimming: "45" and "-3" pass, while
// "12px", "+5", an empty text or a value too large for int give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    const std::string trimmed = core::TrimSpaces(text);
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Nothing, as opposed to false, marks an unknown kind. A kind that is no number leaves code empty,
// which equals neither constant and so ends in nothing too.
std::optional<bool> TwoLooks(std::string_view kind) {
    const std::optional<int> code = WholeNumber(kind);
    if (code == ButtonDescription::kOneLook)
        return false;
    if (code == ButtonDescription::kTwoLooks)
        return true;
    return std::nullopt;
}

core::Error InvalidDefinition(std::string_view what) {
    return core::Error(core::ErrorNumber::kInvalidProcedureCall, "Invalid button " + std::string(what));
}

// Returns nothing instead of throwing because it does not know its line number; ParseText adds
// that to the error.
std::optional<ButtonSpec> ParseLine(std::string_view line) {
    const std::vector<std::string> fields = core::Split(line, '|');
    if (fields.size() < 4 || fields.size() > 6)
        return std::nullopt;
    ButtonSpec button;
    button.name = core::TrimSpaces(fields[0]);
    button.picture = core::TrimSpaces(fields[1]);
    const std::optional<int> left = WholeNumber(fields[2]);
    const std::optional<int> top = WholeNumber(fields[3]);
    // Only a sixth field is read as a kind, so four or five fields mean one look. A sixth field
    // that is present but blank is no number and makes the line invalid.
    const std::optional<bool> twoLooks =
        fields.size() == 6 ? TwoLooks(fields[5]) : std::optional<bool>(false);
    // The test on twoLooks asks whether a kind was understood, not which one: a held false passes.
    if (button.name.empty() || button.picture.empty() || !left || !top || !twoLooks)
        return std::nullopt;
    button.left = *left;
    button.top = *top;
    button.twoLooks = *twoLooks;
    if (fields.size() >= 5)
        button.toolTip = core::TrimSpaces(fields[4]);
    return button;
}

bool Skipped(std::string_view line) {
    const std::string trimmed = core::TrimSpaces(line);
    return trimmed.empty() || trimmed.front() == ';';
}

} // namespace

ButtonSpec ButtonDescription::ParseDefinition(std::string_view name, std::string_view definition) {
    // The kind ends at the first comma, and left and top follow the last two, so commas in between
    // belong to the picture. In "109,a,b.bmp,0,45" the commas used are at 3, 11 and 13, which
    // leaves "a,b.bmp".
    const size_t kindEnd = definition.find(',');
    const size_t topStart = definition.rfind(',');
    // With the last comma at 0, topStart - 1 would wrap round and the search would find that same
    // comma again.
    const size_t leftStart = topStart == std::string_view::npos || topStart == 0
                                 ? std::string_view::npos
                                 : definition.rfind(',', topStart - 1);
    // With only two commas, as in "109,0,45", kindEnd and leftStart are the same comma, so there
    // is no picture field.
    if (kindEnd == std::string_view::npos || leftStart == std::string_view::npos || leftStart <= kindEnd)
        throw InvalidDefinition("definition \"" + std::string(definition) + "\"");
    ButtonSpec button;
    button.name = std::string(name);
    button.picture = core::TrimSpaces(definition.substr(kindEnd + 1, leftStart - kindEnd - 1));
    const std::optional<bool> twoLooks = TwoLooks(definition.substr(0, kindEnd));
    const std::optional<int> left = WholeNumber(definition.substr(leftStart + 1, topStart - leftStart - 1));
    const std::optional<int> top = WholeNumber(definition.substr(topStart + 1));
    if (!twoLooks || !left || !top || button.picture.empty())
        throw InvalidDefinition("definition \"" + std::string(definition) + "\"");
    button.twoLooks = *twoLooks;
    button.left = *left;
    button.top = *top;
    return button;
}

// All or nothing: one malformed line throws and the buttons collected so far are lost. Buttons
// keep the order of their lines, and repeated names are not merged.
std::vector<ButtonSpec> ButtonDescription::ParseText(std::string_view text) {
    std::vector<ButtonSpec> buttons;
    const std::vector<std::string> lines = core::Split(text, '\n');
    for (size_t number = 0; number < lines.size(); ++number) {
        std::string_view line = lines[number];
        // Splitting at the line feed leaves the carriage return of a Windows line ending, which
        // would stop a last field such as "110" from being a whole number.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (Skipped(line))
            continue;
        std::optional<ButtonSpec> button = ParseLine(line);
        // Lines count from 1, and skipped ones count too, so the number matches what an editor
        // shows.
        if (!button)
            throw InvalidDefinition("description in line " + std::to_string(number + 1));
        buttons.push_back(std::move(*button));
    }
    return buttons;
}

} // namespace platform::common
