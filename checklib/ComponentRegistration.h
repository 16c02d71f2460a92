#pragma once

#include <string>
#include <string_view>

namespace checklib {

// Where the registry says a component's class is served from, and the component's own repair: letting it
// register itself. Texts are in the library's code page.
class ComponentRegistration {
public:
    // The default value of the classes root's key "CLSID\" classId "\InprocServer32", or the empty text when
    // the key or value is missing or longer than the 500 bytes the lookup reads.
    static std::string LookupInprocServer(std::string_view classId);

    // Makes folder the current folder (it stays so whatever the outcome), loads the library at path and calls
    // its DllRegisterServer; true when that returns 0.
    static bool SelfRegister(std::string_view path, std::string_view folder);

private:
    static constexpr size_t kValueBufferSize = 500;
};

} // namespace checklib
