/*
 * Passes keys and typed text to a text entry and, when that reports a change, writes the whole
 * text to the file and redraws the window. Open has to come first, since it sets the file and the
 * check that later writes use.
 */
#include "components/resourcemgr/Notebook.h"

#include "core/Error.h"
#include "core/Guard.h"
#include "platform/system/DurableFile.h"
#include "platform/system/FileContent.h"

namespace components {

Notebook::Notebook(ResourceWindow& window) : m_window(window) {}

void Notebook::Open(const std::filesystem::path& file, StudentFolders::WriteCheck check) {
    m_file = file;
    m_check = std::move(check);
    m_problem.clear();
    std::string text;
    // A file that yields no content starts as an empty notebook without a message; only an error
    // reaches the foot line.
    core::Guard([&] { text = platform::system::ReadFileContent(m_file).value_or(std::string()); },
                [&](const core::Error& error) { m_problem = error.Description(); });
    m_entry.SetText(std::move(text));
    Show();
}

void Notebook::Key(int& keyCode) {
    if (m_entry.Key(keyCode))
        Keep();
}

void Notebook::Typed(std::string& text) {
    if (m_entry.Type(text))
        Keep();
}

void Notebook::Keep() {
    m_problem.clear();
    // The check comes first, so when it throws the file is left alone. The text stays in m_entry,
    // and the next change tries to write all of it again.
    core::Guard(
        [&] {
            if (m_check)
                m_check();
            platform::system::WriteFileDurably(m_file, m_entry.Text());
        },
        [&](const core::Error& error) { m_problem = "Not kept: " + error.Description(); });
    Show();
}

void Notebook::Show() {
    const std::string foot =
        m_problem.empty() ? "(Type your notes; they are kept as you type. Esc closes.)" : m_problem;
    m_window.SetText(m_entry.Shown() + "\n\n" + foot);
}

} // namespace components
