#pragma once

#include "checklib/PathVariables.h"

#include <optional>
#include <string>
#include <string_view>

namespace checklib {

// Where an item's file is looked for. Nothing when its search path names an undefined variable; the empty
// text when the search finds nothing.
class ItemLocator {
public:
    explicit ItemLocator(const PathVariables& variables);

    // The first existing candidate along the search path line, after expanding its variables.
    std::optional<std::string> FindOnSearchPath(std::string_view fileName,
                                                std::string_view searchPathLine) const;

    // The path a registered component is checked at: a registered text with a separator is the path itself;
    // the bare file name of the item, in any case, lies in the "system" folder; any other bare name sends the
    // search along the item's search path.
    std::optional<std::string> ComponentPath(std::string_view fileName, const std::string& registered,
                                             std::string_view searchPathLine) const;

private:
    const PathVariables& m_variables;
};

} // namespace checklib
