/*
 * Checks that the separators LocaleSettings reads from the environment can be changed and put
 * back, both in the host's number format and in what printf writes. A test sets the locale
 * variables, calls InitialiseFromEnvironment to take them up, and then reads, sets and prints. The
 * locale and the host format belong to the whole process, so the fixture saves the locale and
 * resets the format around each test. SetWanted hands the replaced values to Restore, which writes
 * back just those.
 */
#include "platform/system/LocaleSettings.h"

#include "core/NumberFormat.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

using platform::system::LocaleItem;
using platform::system::LocaleSettings;

namespace {

// The two arrays are paired by index: kWanted[i] is the text wanted for kItems[i], so a change of
// order in one needs the same change in the other.
constexpr std::array kItems = {LocaleItem::DecimalSeparator, LocaleItem::ThousandsSeparator,
                               LocaleItem::MonetaryDecimalSeparator, LocaleItem::MonetaryThousandsSeparator};
constexpr std::array<const char*, 4> kWanted = {".", ",", ".", ","};

// printf takes its decimal point from LC_NUMERIC, so this shows what the C library uses, whatever
// the host format says: "1,5" under a German locale, "1.5" under "C".
std::string PrintedOneAndAHalf() {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    return buffer;
}

// What the course manager does at start: every separator that differs from the wanted one is set, and
// the old value kept for restoring.
std::array<std::optional<std::string>, 4> SetWanted() {
    std::array<std::optional<std::string>, 4> kept;
    for (size_t index = 0; index < kItems.size(); ++index) {
        const auto current = LocaleSettings::Get(kItems[index]);
        // The old value is kept only after Set succeeded, so an entry left empty means that this
        // item was not changed and Restore must leave it alone.
        if (current && *current != kWanted[index] && LocaleSettings::Set(kItems[index], kWanted[index])) {
            kept[index] = current;
        }
    }
    return kept;
}

void Restore(const std::array<std::optional<std::string>, 4>& kept) {
    for (size_t index = 0; index < kItems.size(); ++index) {
        if (kept[index]) {
            EXPECT_TRUE(LocaleSettings::Set(kItems[index], *kept[index]));
        }
    }
}

// Puts the host format and the C library's locale back as they were, whatever a test changed.
class LocaleSettingsTest : public testing::Test {
protected:
    // The German locale is built once for the suite, because the tests cannot count on the machine
    // having one installed. A non-zero result from localedef leads to a skipped test, not a failed
    // one.
    static void SetUpTestSuite() {
        s_locales = std::make_unique<TemporaryFolder>();
        s_haveGerman = ChildProcess::Run({"localedef", "-i", "de_DE", "-f", "UTF-8",
                                          (s_locales->Path() / "de_DE.UTF-8").string()}) == 0;
    }
    static void TearDownTestSuite() { s_locales.reset(); }

    void SetUp() override {
        // A null locale name only asks for the current one. The returned text belongs to the C
        // library and a later setlocale may overwrite it, hence the copy into a string.
        m_numeric = std::setlocale(LC_NUMERIC, nullptr);
        m_monetary = std::setlocale(LC_MONETARY, nullptr);
        core::NumberFormat::Host().Reset();
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, m_numeric.c_str());
        std::setlocale(LC_MONETARY, m_monetary.c_str());
        core::NumberFormat::Host().Reset();
    }

    void UseGermanEnvironment() {
        if (!s_haveGerman) {
            // GTEST_SKIP returns from this helper alone. The calling test goes on unless it checks
            // IsSkipped itself.
            GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
        }
        // Both variables must be set before InitialiseFromEnvironment: LOCPATH tells the C library
        // where the built locale lies, and LC_ALL outranks the single LC_ variables and LANG.
        m_locales.emplace("LOCPATH", s_locales->Path().string());
        m_language.emplace("LC_ALL", "de_DE.UTF-8");
    }

    static inline std::unique_ptr<TemporaryFolder> s_locales;
    static inline bool s_haveGerman = false;
    std::string m_numeric;
    std::string m_monetary;
    // Optional, so that a test which does not ask for the German environment leaves these
    // variables alone. Once filled, they last until the fixture is destroyed, after TearDown.
    std::optional<EnvironmentVariable> m_locales;
    std::optional<EnvironmentVariable> m_language;
};

TEST_F(LocaleSettingsTest, AGermanSystemIsSwitchedToPointAndCommaForTheCourseAndRestoredAfterwards) {
    UseGermanEnvironment();
    if (IsSkipped()) {
        return;
    }
    LocaleSettings::InitialiseFromEnvironment();
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::DecimalSeparator), ",");
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::ThousandsSeparator), ".");
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::MonetaryDecimalSeparator), ",");
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::MonetaryThousandsSeparator), ".");
    EXPECT_EQ(PrintedOneAndAHalf(), "1,5");

    const auto kept = SetWanted();
    // Held by reference and read again after Restore, so the later checks see the same object
    // change.
    const auto& host = core::NumberFormat::Host();
    EXPECT_EQ(host.DecimalSeparator(), ".");
    EXPECT_EQ(host.ThousandsSeparator(), ",");
    EXPECT_EQ(host.MonetaryDecimalSeparator(), ".");
    EXPECT_EQ(host.MonetaryThousandsSeparator(), ",");
    EXPECT_EQ(PrintedOneAndAHalf(), "1.5");

    Restore(kept);
    EXPECT_EQ(host.DecimalSeparator(), ",");
    EXPECT_EQ(host.ThousandsSeparator(), ".");
    EXPECT_EQ(host.MonetaryDecimalSeparator(), ",");
    EXPECT_EQ(host.MonetaryThousandsSeparator(), ".");
    EXPECT_EQ(PrintedOneAndAHalf(), "1,5");
}

TEST_F(LocaleSettingsTest, ASystemWithPointAndCommaIsLeftUntouched) {
    const EnvironmentVariable language("LC_ALL", "C");
    LocaleSettings::InitialiseFromEnvironment();
    for (size_t index = 0; index < kItems.size(); ++index) {
        EXPECT_EQ(LocaleSettings::Get(kItems[index]), kWanted[index]);
    }
    const auto kept = SetWanted();
    for (const auto& value : kept) {
        EXPECT_FALSE(value.has_value());
    }
    // The locale's name is compared as well, since another locale could have the same separators.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(LocaleSettingsTest, SetRefusesAnEmptyOrOverlongValueAndCountsCharactersNotBytes) {
    EXPECT_FALSE(LocaleSettings::Set(LocaleItem::ThousandsSeparator, ""));
    // Eleven characters, one more than the ten accepted further down.
    EXPECT_FALSE(LocaleSettings::Set(LocaleItem::ThousandsSeparator, "12345678901"));
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::ThousandsSeparator), ",");

    const std::string tenNarrowSpaces = [] {
        std::string text;
        for (int index = 0; index < 10; ++index) {
            // Three bytes in UTF-8 for one character: ten of them make 30 bytes, which a limit
            // counted in bytes would refuse.
            text += "\xE2\x80\xAF";
        }
        return text;
    }();
    EXPECT_TRUE(LocaleSettings::Set(LocaleItem::ThousandsSeparator, tenNarrowSpaces));
    EXPECT_EQ(LocaleSettings::Get(LocaleItem::ThousandsSeparator), tenNarrowSpaces);
    EXPECT_EQ(core::NumberFormat::Host().ThousandsSeparator(), tenNarrowSpaces);
}

TEST_F(LocaleSettingsTest, ADecimalPointWithoutAMatchingLocaleChangesOnlyTheHostFormat) {
    const EnvironmentVariable language("LC_ALL", "C");
    LocaleSettings::InitialiseFromEnvironment();
    // Set still reports success when the C library cannot follow, so afterwards the host format
    // has ";" while printf keeps the point.
    EXPECT_TRUE(LocaleSettings::Set(LocaleItem::DecimalSeparator, ";"));
    EXPECT_EQ(core::NumberFormat::Host().DecimalSeparator(), ";");
    EXPECT_EQ(PrintedOneAndAHalf(), "1.5");
}

} // namespace
