/*
 * Tests how the library expands the $name$ references of a search path, observed through whether a
 * file is found. Each case sets its variables, loads a script with one item and processes it.
 * CHK_OK means that some folder of the expanded line held f.so, and CHK_UNDEFINED_VARIABLE that
 * the line could not be expanded.
 */
#include "CheckLibraryFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace checklib {
namespace {

constexpr ErrorRecord kPassed{CHK_OK, -1, -1};

// Every case looks for f.so, which lies only in <folder>/a/b; "root" is the test's folder.
struct VariableCase {
    std::string name;
    // A list and not a map, because the order counts: "sub" set to "x" and then "SUB" set to "a"
    // must end as "a".
    std::vector<std::pair<std::string, std::string>> variables;
    std::string searchPath;
    int32_t code;
};

void PrintTo(const VariableCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Repeated(std::string_view text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Variables that each name the next twice: level n puts 2^n copies of the innermost into the line.
std::vector<std::pair<std::string, std::string>> DoublingLevels(int levels) {
    std::vector<std::pair<std::string, std::string>> variables{{"v0", "a"}};
    // For two levels this gives v0 = "a", v1 = "$v0$$v0$" and v2 = "$v1$$v1$", which expands to
    // four copies of v0.
    for (int level = 1; level <= levels; ++level) {
        const std::string inner = "$v" + std::to_string(level - 1) + "$";
        variables.emplace_back("v" + std::to_string(level), inner + inner);
    }
    return variables;
}

class PathVariableTest : public CheckLibraryFixture, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(PathVariableTest, ExpandsTheSearchPath) {
    const auto& c = GetParam();
    WriteVersioned("a/b/f.so", {1, 0, 0, 0});
    SetVar("root", Folder().string());
    for (const auto& [name, value] : c.variables) {
        SetVar(name, value);
    }
    ASSERT_TRUE(Load("[1]\nf.so\n1.0\n" + c.searchPath + "\n"));
    EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), c.code == CHK_OK ? 1 : 0);
    // The item is the first of section 1, so a failure is recorded as section 1, item 0.
    EXPECT_EQ(LastError(), (c.code == CHK_OK ? kPassed : ErrorRecord{c.code, 1, 0}));
}

// A value gets a separator at its end, so with sub = "a" the path "$root$$sub$b" becomes
// <folder>/a/b. References that lead back to themselves fail, but 20000 uses of one variable do
// not. Size is bounded too: 600 * 1024 = 614400 letters pass once, while twice that, 1228800,
// fails, as do the 2^24 = 16777216 copies from 24 doubling levels. Those failing lines begin with
// the folder that holds f.so, so the whole line is expanded before any folder is searched.
INSTANTIATE_TEST_SUITE_P(
    Variables, PathVariableTest,
    ::testing::Values(
        VariableCase{"NameTrimmedAndLowered", {{"  Sub\t", "a"}}, "$root$$sub$b", CHK_OK},
        VariableCase{
            "CapitalisedReferenceIsNotFound", {{"Sub", "a"}}, "$root$$Sub$b", CHK_UNDEFINED_VARIABLE},
        VariableCase{"ValueTrimmedAndEndedWithTheSeparator", {{"sub", "  a  "}}, "$root$$sub$b", CHK_OK},
        VariableCase{"EmptyValueIsOneSeparator", {{"empty", ""}}, "$root$a$empty$b", CHK_OK},
        VariableCase{"LaterValueReplacesEarlier", {{"sub", "x"}, {"SUB", "a"}}, "$root$$sub$b", CHK_OK},
        VariableCase{
            "ValueReferringToOthers", {{"inner", "$root$a"}, {"outer", "$inner$b"}}, "$outer$", CHK_OK},
        VariableCase{
            "SameVariableTwiceIsNoLoop", {{"sub", "a"}}, "$root$x|$root$$sub$$sub$|$root$$sub$b", CHK_OK},
        VariableCase{"SelfReference", {{"loop", "$loop$a"}}, "$loop$b", CHK_UNDEFINED_VARIABLE},
        VariableCase{"ReferenceThroughOthers",
                     {{"one", "$two$"}, {"two", "$three$"}, {"three", "$one$"}},
                     "$one$",
                     CHK_UNDEFINED_VARIABLE},
        VariableCase{
            "ManyReferencesInOneLine", {{"sub", "a"}}, "$root$$sub$b|" + Repeated("$sub$", 20000), CHK_OK},
        VariableCase{"ReferencesDoublingAtEachLevel", DoublingLevels(24), "$root$a/b|$v24$",
                     CHK_UNDEFINED_VARIABLE},
        VariableCase{"ExpansionPastTheBound",
                     {{"big", std::string(600 * 1024, 'x')}},
                     "$root$a/b|$big$$big$",
                     CHK_UNDEFINED_VARIABLE},
        VariableCase{
            "ExpansionWithinTheBound", {{"big", std::string(600 * 1024, 'x')}}, "$root$a/b|$big$", CHK_OK}),
    [](const auto& info) { return info.param.name; });

// The built-in variables $windows$ and $system$ name folders of each system: see the tests of each.

} // namespace
} // namespace checklib
