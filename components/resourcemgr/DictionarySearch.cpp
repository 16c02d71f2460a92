/*
 * Filters the course's words by the typed text and plays the sound of the marked one. Open, typing
 * and editing keys go through Search, which filters again and puts the mark on the first word;
 * arrows and Enter go straight to Show, which rebuilds the whole text from the members. The mark
 * is an index into the found words, so it has to be reset whenever that list changes.
 */
#include "components/resourcemgr/DictionarySearch.h"

#include "components/common/ButtonRing.h"
#include "core/Error.h"
#include "core/Guard.h"

namespace components {

DictionarySearch::DictionarySearch(platform::Platform& ui, ResourceWindow& window,
                                   std::filesystem::path course)
    : m_window(window), m_course(std::move(course)), m_sound(ui, window.Window(), "ctlWordSound") {}

void DictionarySearch::Open() {
    m_problem.clear();
    core::Guard([&] { m_dictionary = Dictionary::Read(m_course / "dictionary.txt"); },
                [&](const core::Error&) { m_problem = "The course has no dictionary."; });
    m_entry.SetText({});
    Search();
}

void DictionarySearch::Key(int& keyCode) {
    // The entry is offered the key first; the arrows and Enter act just on keys it does not take.
    if (m_entry.Key(keyCode)) {
        Search();
        return;
    }
    if (m_found.empty())
        return;
    if (keyCode == ButtonRing::kDown || keyCode == ButtonRing::kUp) {
        const size_t shown = m_found.size();
        // Adding one less than the count steps back without an unsigned value going below zero: of
        // 5 words, Up from 0 gives 4 and Down from 4 gives 0.
        m_marked = (m_marked + (keyCode == ButtonRing::kDown ? 1 : shown - 1)) % shown;
        keyCode = 0;
        Show();
    } else if (keyCode == ButtonRing::kEnter) {
        keyCode = 0;
        const bool played =
            m_sound.Play(m_course / "sounds" / Dictionary::SoundFileOf(m_found[m_marked].Spanish));
        m_problem = played ? "" : m_sound.Problem();
        Show();
    }
}

void DictionarySearch::Typed(std::string& text) {
    if (m_entry.Type(text))
        Search();
}

void DictionarySearch::Search() {
    m_found = m_dictionary.Search(m_entry.Text());
    m_marked = 0;
    Show();
}

void DictionarySearch::Show() {
    std::string text = "Search: " + m_entry.Shown() + "\n\n";
    if (m_found.empty())
        text += "No word holds \"" + m_entry.Text() + "\".\n";
    for (size_t index = 0; index < m_found.size(); ++index)
        text += std::string(index == m_marked ? "\u25B6 " : "    ") + m_found[index].Spanish + "  \u2013  " +
                m_found[index].English + "\n";
    // A problem takes the place of the hint.
    text += "\n" + (m_problem.empty() ? std::string("Type to search. Up and Down mark a word, Enter says it.")
                                      : m_problem);
    m_window.SetText(text);
    // The search line and a blank line come before the words.
    constexpr int kFirstWordParagraph = 2;
    // The third word, index 2, is paragraph 4.
    m_window.ShowParagraph(m_found.empty() ? 0 : kFirstWordParagraph + static_cast<int>(m_marked));
}

} // namespace components
