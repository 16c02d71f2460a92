#pragma once

#include "components/common/Dictionary.h"
#include "components/common/SoundPlayer.h"
#include "components/common/TextEntry.h"
#include "components/resourcemgr/ResourceWindow.h"

#include <filesystem>
#include <string>
#include <vector>

namespace components {

// The course's dictionary in its resource window, searched as the learner types: the words whose Spanish or
// English holds the typed text (letter case and accents aside) show with their translation, all of them, in a
// text that scrolls to keep the marked one in view; the arrows mark one and Enter plays its sound.
class DictionarySearch final : public ResourceKeys {
public:
    DictionarySearch(platform::Platform& ui, ResourceWindow& window, std::filesystem::path course);

    // Reads the dictionary anew and shows all its words.
    void Open();
    const std::vector<Dictionary::Word>& Found() const { return m_found; }
    size_t Marked() const { return m_marked; }

    void Key(int& keyCode) override;
    void Typed(std::string& text) override;

private:
    void Search();
    void Show();

    ResourceWindow& m_window;
    std::filesystem::path m_course;
    SoundPlayer m_sound;
    Dictionary m_dictionary;
    std::string m_problem;
    TextEntry m_entry{false, 40};
    std::vector<Dictionary::Word> m_found;
    size_t m_marked = 0;
};

} // namespace components
