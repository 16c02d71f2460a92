// The dynamic loader's own words, and its binding of every reference at the opening.

#include "DynamicLibraryTest.h"

namespace {

TEST(DynamicLibraryTest, AMissingFileIsReportedInTheLoadersWords) {
    ExpectLoadError("/nonexistent/folder/libnothing.so", "No such file");
}

// Every reference is bound when the library opens, so a missing one fails here and not at a later call.
TEST(DynamicLibraryTest, AnUnresolvedReferenceFailsTheOpening) {
    ExpectLoadError(UNRESOLVED_MODULE, "coursehost_test_nowhere_defined");
}

} // namespace
