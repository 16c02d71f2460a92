/*
 * Runs steps through Guard and looks at its two results, the returned flag and the Error handed to
 * the callback. RunGuarded gathers both in a GuardOutcome, so a test only supplies a step that
 * returns or throws. An Error arrives as it was thrown, std::bad_alloc becomes the out-of-memory
 * error, and a std::runtime_error becomes an internal error carrying its text. The last test pins
 * the descriptions that Error::Standard gives for a number.
 */
#include "core/Guard.h"

#include "core/Error.h"

#include <gtest/gtest.h>
#include <new>
#include <optional>
#include <stdexcept>

namespace core {
namespace {

struct GuardOutcome {
    bool completed;
    // Stays empty when Guard does not call back, so a failure that goes unreported shows up as
    // well.
    std::optional<Error> reported;
};

template <class Step> GuardOutcome RunGuarded(Step&& step) {
    std::optional<Error> reported;
    // The Error is copied out, so that a test can read it after Guard has returned and the
    // exception is gone.
    const bool completed = Guard(step, [&](const Error& error) { reported = error; });
    return {completed, reported};
}

TEST(GuardTest, CompletedStepReportsNothing) {
    int runs = 0;
    const GuardOutcome outcome = RunGuarded([&] { ++runs; });
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.reported);
    EXPECT_EQ(runs, 1);
}

TEST(GuardTest, ErrorIsHandedOnUnchanged) {
    const GuardOutcome outcome = RunGuarded([] { throw Error(53, "File not found"); });
    EXPECT_FALSE(outcome.completed);
    // ASSERT ends the test here, because the lines below dereference the optional.
    ASSERT_TRUE(outcome.reported);
    EXPECT_EQ(outcome.reported->Number(), 53);
    EXPECT_EQ(outcome.reported->Description(), "File not found");
}

TEST(GuardTest, OutOfMemoryBecomesError7) {
    const GuardOutcome outcome = RunGuarded([] { throw std::bad_alloc(); });
    EXPECT_FALSE(outcome.completed);
    ASSERT_TRUE(outcome.reported);
    EXPECT_EQ(outcome.reported->Number(), ErrorNumber::kOutOfMemory);
    EXPECT_EQ(outcome.reported->Description(), "Out of memory");
}

TEST(GuardTest, OtherFailureBecomesInternalErrorWithItsText) {
    const GuardOutcome outcome = RunGuarded([] { throw std::runtime_error("disk on fire"); });
    EXPECT_FALSE(outcome.completed);
    ASSERT_TRUE(outcome.reported);
    EXPECT_EQ(outcome.reported->Number(), ErrorNumber::kInternalError);
    EXPECT_EQ(outcome.reported->Description(), "disk on fire");
}

TEST(ErrorTest, StandardDescriptions) {
    const std::pair<int32_t, const char*> cases[] = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {62, "Input past end of file"},
        {76, "Path not found"},
        {424, "Object required"},
        {438, "Object doesn't support this property or method"},
        {1000, "Application-defined or object-defined error"},
    };
    for (const auto& [number, description] : cases) {
        const Error error = Error::Standard(number);
        EXPECT_EQ(error.Number(), number);
        EXPECT_EQ(error.Description(), description);
        // what() gives a C string, and EXPECT_EQ on two char pointers would compare their
        // addresses.
        EXPECT_STREQ(error.what(), description);
    }
}

} // namespace
} // namespace core
