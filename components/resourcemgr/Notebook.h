#pragma once

#include "components/common/StudentFolders.h"
#include "components/common/TextEntry.h"
#include "components/resourcemgr/ResourceWindow.h"

#include <filesystem>
#include <string>

namespace components {

// The learner's notebook in its resource window: what the learner types is the notebook, kept in the file
// the host names in the learner's folder (UTF-8 text), written durably after every change, so that it is
// there again next time and a crash loses at most the key being typed.
class Notebook final : public ResourceKeys {
public:
    explicit Notebook(ResourceWindow& window);

    // Shows the notebook of that file, as it was last kept; check runs before each write of it.
    void Open(const std::filesystem::path& file, StudentFolders::WriteCheck check = {});
    const std::string& Text() const { return m_entry.Text(); }

    void Key(int& keyCode) override;
    void Typed(std::string& text) override;

private:
    void Keep();
    void Show();

    ResourceWindow& m_window;
    std::filesystem::path m_file;
    StudentFolders::WriteCheck m_check;
    TextEntry m_entry{true};
    std::string m_problem;
};

} // namespace components
