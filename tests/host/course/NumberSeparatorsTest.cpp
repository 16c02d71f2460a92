/*
 * Checks an object that switches the host's number separators to the course's and later puts the
 * old ones back. The tests call Fix and then Restore, and mostly compare all four separators as
 * one array. The host format is shared between tests, so the fixture resets it after each one.
 */
#include "host/course/NumberSeparators.h"

#include "core/NumberFormat.h"

#include <array>
#include <gtest/gtest.h>

namespace host {
namespace {

using Separators = std::array<std::string, 4>;

// The order is decimal, thousands, monetary decimal, monetary thousands; SetHostSeparators must
// use the same one.
Separators HostSeparators() {
    const core::NumberFormat& format = core::NumberFormat::Host();
    return {format.DecimalSeparator(), format.ThousandsSeparator(), format.MonetaryDecimalSeparator(),
            format.MonetaryThousandsSeparator()};
}

void SetHostSeparators(const Separators& values) {
    core::NumberFormat& format = core::NumberFormat::Host();
    format.SetDecimalSeparator(values[0]);
    format.SetThousandsSeparator(values[1]);
    format.SetMonetaryDecimalSeparator(values[2]);
    format.SetMonetaryThousandsSeparator(values[3]);
}

const Separators kCourse{".", ",", ".", ","};

class NumberSeparatorsTest : public ::testing::Test {
protected:
    // SystemThatAlreadyUsesThemIsLeftUntouched sets nothing before Fix, so it depends on this
    // reset when it runs after another test.
    void TearDown() override { SetHostSeparators(kCourse); }
};

TEST_F(NumberSeparatorsTest, UsesPointAndCommaWhileTheCourseRunsAndGivesTheOldOnesBack) {
    const Separators german{",", ".", ",", "."};
    SetHostSeparators(german);
    NumberSeparators separators;
    separators.Fix();
    EXPECT_EQ(HostSeparators(), kCourse);
    separators.Restore();
    EXPECT_EQ(HostSeparators(), german);
}

TEST_F(NumberSeparatorsTest, ChangesAndRestoresOnlyTheSeparatorsThatDiffer) {
    // Two of the four differ from the course's, the blank and the apostrophe, so Fix replaces just
    // those and Restore leaves the later "x" alone.
    SetHostSeparators({".", " ", ".", "'"});
    NumberSeparators separators;
    separators.Fix();
    EXPECT_EQ(HostSeparators(), kCourse);
    // Values the course did not change are not its to put back.
    core::NumberFormat::Host().SetDecimalSeparator("x");
    separators.Restore();
    EXPECT_EQ(HostSeparators(), (Separators{"x", " ", ".", "'"}));
}

TEST_F(NumberSeparatorsTest, RestoresWithoutTrailingBlanks) {
    SetHostSeparators({", ", ".", ",", "."});
    NumberSeparators separators;
    separators.Fix();
    separators.Restore();
    EXPECT_EQ(HostSeparators(), (Separators{",", ".", ",", "."}));
}

TEST_F(NumberSeparatorsTest, SystemThatAlreadyUsesThemIsLeftUntouched) {
    NumberSeparators separators;
    separators.Fix();
    // Fix found nothing to change, so Restore has nothing to write and these values must survive
    // it.
    SetHostSeparators({";", ";", ";", ";"});
    separators.Restore();
    EXPECT_EQ(HostSeparators(), (Separators{";", ";", ";", ";"}));
}

TEST_F(NumberSeparatorsTest, SeparatorThatCannotBeReadIsLeftAlone) {
    SetHostSeparators({"", ".", ",", "."});
    NumberSeparators separators;
    separators.Fix();
    EXPECT_EQ(HostSeparators(), (Separators{"", ",", ".", ","}));
    separators.Restore();
    EXPECT_EQ(HostSeparators(), (Separators{"", ".", ",", "."}));
}

TEST_F(NumberSeparatorsTest, RestoringTwiceChangesNothingMore) {
    SetHostSeparators({",", ".", ",", "."});
    NumberSeparators separators;
    separators.Fix();
    separators.Restore();
    // If the first Restore did not forget the saved values, the second would write "," over this
    // point.
    core::NumberFormat::Host().SetDecimalSeparator(".");
    separators.Restore();
    EXPECT_EQ(core::NumberFormat::Host().DecimalSeparator(), ".");
}

} // namespace
} // namespace host
