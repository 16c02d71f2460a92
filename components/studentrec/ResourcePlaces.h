#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace components {

// The places of a student's resource windows, kept in a small text file in the student's folder: one line per
// resource alias, "alias<TAB>left<TAB>top<TAB>width<TAB>height".
class ResourcePlaces {
public:
    struct Place {
        double Left = 0;
        double Top = 0;
        double Width = 0;
        double Height = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };

    explicit ResourcePlaces(std::filesystem::path file);

    // The stored place of the alias (letter case ignored); nothing when none is stored or the file is
    // missing.
    std::optional<Place> Find(std::string_view alias) const;
    // Replaces the alias's place. An alias with a tab or a line break cannot be stored and is passed over.
    // Throws core::Error 75 when the file cannot be written.
    void Store(std::string_view alias, const Place& place) const;

private:
    std::filesystem::path m_file;
};

} // namespace components
