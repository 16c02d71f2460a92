#pragma once

#include "host/menu/ConfigTable.h"

#include <functional>
#include <istream>
#include <memory>
#include <string>

namespace platform {
class Platform;
}

namespace host {

// Reads the key = value files of the menu and the product catalogue ("menu.cfg", "Product.cfg") into a
// ConfigTable, and description files into one text. It keeps nothing between calls: every call reads the file
// again, and the file is closed before the call returns. Its only output besides the result is message boxes.
class ConfigReader {
public:
    // Opens a file for sequential reading, or raises core::Error with the reason it cannot (missing, a
    // folder). The default opens the file itself; tests hand in streams that fail part-way.
    using FileOpener = std::function<std::unique_ptr<std::istream>(const std::string& path)>;

    explicit ConfigReader(platform::Platform& ui);
    ConfigReader(platform::Platform& ui, FileOpener opener);

    // The [CONFIG] entries of a file decoded with the system code page; a later key replaces an earlier one.
    // Empty, after its message, when the file cannot be opened.
    ConfigTable ReadConfig(const std::string& path);
    // The open file, or null after the message "File <path> could not be opened.".
    std::unique_ptr<std::istream> OpenConfigFile(const std::string& path);
    // Tabs become spaces, then spaces at both ends go.
    static void CleanConfigLine(std::string& line);
    // Every line but empty ones and those starting with "#", each followed by CR LF. After a failure: two
    // messages, the failure's description and "FileOpen Error", and empty text.
    std::string ReadDefinitionText(const std::string& path);
    // "Product.cfg" in directory (which ends with a separator), read line by line with GetLine for U.S.
    // English; the first value of a key stays. A file that cannot be opened gives an empty table without a
    // message.
    ConfigTable ReadProductConfig(const std::string& directory);

private:
    platform::Platform& m_ui;
    FileOpener m_open;
};

} // namespace host
