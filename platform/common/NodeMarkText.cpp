/*
 * Turns a node's mark bits into words joined by commas, or into one sign.
 */
#include "platform/common/NodeMarkText.h"

#include "platform/TreeView.h"

namespace platform::common {

std::string NodeMarkText(int marks) {
    std::string text;
    const auto add = [&](int mark, const char* word) {
        if ((marks & mark) != 0)
            text += (text.empty() ? "" : ", ") + std::string(word);
    };
    add(kNodeEntered, "entered");
    add(kNodePractised, "practised");
    add(kNodeMastered, "mastered");
    return text;
}

std::string NodeMarkGlyph(int marks) {
    // Tested from the strongest mark down, so a node that is both entered and mastered gets the
    // star alone.
    if ((marks & kNodeMastered) != 0)
        return " \u2605";
    if ((marks & kNodePractised) != 0)
        return " \u2713\u2713";
    if ((marks & kNodeEntered) != 0)
        return " \u2713";
    return {};
}

} // namespace platform::common
