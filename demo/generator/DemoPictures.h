#pragma once

#include <filesystem>

namespace demo {

// Every picture of the demo course, drawn at build time into the course folder: the main menu's background,
// tabs, exit and toolbar buttons and tree backgrounds, the presentation backgrounds, the catalogue's pages
// and buttons, and the pictures of the course components.
class DemoPictures {
public:
    explicit DemoPictures(std::filesystem::path courseRoot);

    // Throws std::runtime_error when a picture cannot be written.
    void WriteAll() const;

private:
    void WriteMenu() const;
    void WritePresentation() const;
    void WriteCatalogue() const;
    void WriteComponents() const;

    std::filesystem::path m_root;
};

} // namespace demo
