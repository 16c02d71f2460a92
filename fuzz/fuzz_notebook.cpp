// The learner's notebook: a random file is opened as the notebook, then typed in and moved through as a
// learner would. Nothing may crash; what is shown starts with the notebook's text, and what is typed is
// kept in the file, in the fuzzer's own temporary folder.
#include "components/resourcemgr/Notebook.h"
#include "components/resourcemgr/ResourceWindow.h"
#include "components/resourcemgr/ResourceWindowEvents.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/FileContent.h"
#include "tests/support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

const TemporaryFolder& Folder() {
    static const TemporaryFolder folder;
    return folder;
}

class NoOwner final : public components::ResourceWindowEvents {
public:
    void WindowClosed(components::ResourceWindow&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = Folder() / "Notebook";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::fake::FakePlatform ui;
    const std::unique_ptr<platform::FrameWindow> frame = ui.CreateFrameWindow();
    NoOwner owner;
    components::ResourceWindow window(ui, *frame, Folder() / "pictures", "Notes", "Notebook", owner);
    components::Notebook notebook(window);
    notebook.Open(file);
    Check(window.Text().starts_with(notebook.Text()));
    // Backspace, then the arrows, Home and End, each as a key the entry may take.
    for (int key : {0x08, 0x25, 0x27, 0x26, 0x28, 0x24, 0x23, 0x0D}) {
        int keyCode = key;
        notebook.Key(keyCode);
    }
    std::string typed = "n\u00F1";
    notebook.Typed(typed);
    Check(platform::system::ReadFileContent(file) == notebook.Text());
    return 0;
}
