#include "platform/system/LetterCase.h"

#include <clocale>
#include <locale.h>
#include <memory>
#include <type_traits>
#include <wctype.h>

namespace platform::system {

namespace {

// towlower knows letters beyond ASCII only under a UTF-8 character-type locale, whatever the program's own
// locale is.
locale_t Utf8CharacterTypes() {
    using Handle = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;
    static const Handle handle = [] {
        locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        if (locale == locale_t{}) {
            locale = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", locale_t{});
        }
        return Handle(locale, &freelocale);
    }();
    return handle.get();
}

} // namespace

char32_t LowerCaseLetter(char32_t letter) {
    if (letter >= 'A' && letter <= 'Z') {
        return letter + ('a' - 'A');
    }
    const locale_t locale = Utf8CharacterTypes();
    if (locale == locale_t{}) {
        return letter;
    }
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(letter), locale));
}

} // namespace platform::system
