#pragma once

// Checklist:
// - ParseDefinition: one AddButton definition, "<kind>,<picture>,<left>,<top>"
// - ParseText: a LoadDescription text, one button per line (format below)
// - core::Error 5 for anything malformed, naming the line

// The texts that define picture buttons.
//
// A button definition, as AddButton takes it, is four fields joined by commas:
//
//     <kind>,<picture file>,<left>,<top>          e.g.  109,tab_help.bmp,0,45
//
// The kind says how the picture holds the button's looks: 109 one look (the pressed button is drawn one
// pixel down and to the right), 110 two looks side by side (left half normal, right half pressed). The
// picture file is looked up in the control's picture folder and may itself contain commas; left and top are
// whole pixels inside the control.
//
// A description text, as LoadDescription takes it, holds one button per line, fields separated by "|":
//
//     <name>|<picture file>|<left>|<top>|<tooltip>[|<kind>]
//
//     Help|tb_help.bmp|0|0|Open the help
//     Culture Tips|tb_culture.bmp|0|38|Culture tips
//     Dictionary|tb_dict2.bmp|0|76||110
//
// Fields are trimmed of spaces; the tooltip may be empty and the kind, 109 when left out, is as above. Lines
// that are empty or start with ";" are skipped. A line with fewer than four or more than six fields, an empty
// name or picture, a left or top that is not a whole number or an unknown kind makes the whole text invalid.

#include <string>
#include <string_view>
#include <vector>

namespace platform::common {

struct ButtonSpec {
    std::string name;
    std::string picture;
    int left = 0;
    int top = 0;
    std::string toolTip;
    bool twoLooks = false;
    friend bool operator==(const ButtonSpec&, const ButtonSpec&) = default;
};

class ButtonDescription {
public:
    static constexpr int kOneLook = 109;
    static constexpr int kTwoLooks = 110;

    // Throws core::Error 5 for a malformed definition.
    static ButtonSpec ParseDefinition(std::string_view name, std::string_view definition);
    // Throws core::Error 5, naming the first malformed line.
    static std::vector<ButtonSpec> ParseText(std::string_view text);
};

} // namespace platform::common
