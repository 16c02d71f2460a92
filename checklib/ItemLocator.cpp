/*
 * Decides which path an item is checked at, expanding variables before any search.
 */
#include "checklib/ItemLocator.h"

#include "checklib/CodePageText.h"
#include "checklib/SearchPath.h"
#include "platform/system/FileSystem.h"

namespace checklib {

// Only a reference is kept: the variables must outlive the locator, and later changes to them show
// in its answers.
ItemLocator::ItemLocator(const PathVariables& variables) : m_variables(variables) {}

std::optional<std::string> ItemLocator::FindOnSearchPath(std::string_view fileName,
                                                         std::string_view searchPathLine) const {
    const auto expanded = m_variables.Expand(searchPathLine);
    if (!expanded) {
        return std::nullopt;
    }
    return SearchPath(*expanded).Find(fileName);
}

std::optional<std::string> ItemLocator::ComponentPath(std::string_view fileName,
                                                      const std::string& registered,
                                                      std::string_view searchPathLine) const {
    // The order matters: a full path is taken as it stands, without a look at the disk. An empty
    // registered text goes on to the search, unless fileName is empty too.
    if (registered.find(platform::system::kPathSeparator) != std::string::npos) {
        return registered;
    }
    if (CodePageText::EqualsNoCase(registered, fileName)) {
        return m_variables.Value("system").value_or("") + registered;
    }
    return FindOnSearchPath(fileName, searchPathLine);
}

} // namespace checklib
