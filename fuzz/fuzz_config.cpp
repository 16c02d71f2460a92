// The configuration reader and the colour parser on random text. The input is handed to every reader as the
// file's bytes (the menu reader, the product reader and the description reader), and every value that comes
// out goes through the value conversions. Nothing may crash, and what comes out must keep the format's rules:
// keys are never empty and carry no blank or tab at either end, values carry no blank at either end, the
// description text is made of whole CR LF lines, and a colour that parses lies within 24 bits.
#include "core/Guard.h"
#include "host/menu/ConfigReader.h"
#include "host/menu/ConfigValue.h"
#include "platform/fake/FakePlatform.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool HasOuterBlank(std::string_view text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

void ConvertValue(std::string_view value) {
    const auto ignore = [](const core::Error&) {};
    core::Guard([&] { Check(static_cast<std::uint32_t>(host::ParseRGB(value)) <= 0xFFFFFFu); }, ignore);
    core::Guard([&] { host::ConfigInteger(value); }, ignore);
    core::Guard([&] { host::ConfigBoolean(value); }, ignore);
    host::UnquotedConfigText(value);
}

void CheckTable(const host::ConfigTable& table) {
    for (const auto& [key, value] : table.AllEntries()) {
        Check(!key.empty());
        Check(!HasOuterBlank(key) && !HasOuterBlank(value));
        Check(key.find('\t') == std::string::npos && value.find('\t') == std::string::npos);
        Check(key.find('=') == std::string::npos);
        Check(key.front() != '#');
        Check(table.Item(key) == value);
        ConvertValue(value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // A fresh platform each time: message boxes of earlier inputs must not count as a repeat.
    platform::fake::FakePlatform ui;
    host::ConfigReader reader(
        ui, [&bytes](const std::string&) { return std::make_unique<std::istringstream>(bytes); });

    CheckTable(reader.ReadConfig("menu.cfg"));
    CheckTable(reader.ReadProductConfig("product/"));

    const std::string text = reader.ReadDefinitionText("toolbar.def");
    Check(text.empty() || text.ends_with("\r\n"));
    Check(text.find("\r\n\r\n") == std::string::npos);

    ConvertValue(bytes);
    Check(ui.MessageBoxes().empty());
    return 0;
}
