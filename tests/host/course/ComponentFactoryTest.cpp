/*
 * Checks how a component factory turns a program ID into an object or into a numbered error. The
 * fixture writes registrations into a registry store kept in a file of its own; the error cases
 * then build a factory over that store and catch what Create raises. A further test registers
 * nothing and injects creators instead, to check name matching and the interface check in
 * CreateAs. The error numbers tell the outcomes apart: 429 when nothing can be made, 13 when the
 * object made lacks the interface asked for.
 */
#include "host/course/ComponentFactory.h"

#include "core/Error.h"
#include "host/course/IToolMgr.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace host {
namespace {

using ::testing::HasSubstr;

class ComponentFactoryTest : public ::testing::Test {
protected:
    // Deletes a file left behind by a run that ended before its destructor could.
    ComponentFactoryTest() : m_file(RegistryFile()), m_registry(m_file) { std::filesystem::remove(m_file); }
    ~ComponentFactoryTest() override { std::filesystem::remove(m_file); }

    // One registry file per test, so that tests running side by side do not meet.
    static std::filesystem::path RegistryFile() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have a slash in their name, which would be read as a directory:
        // ".../NotRegistered" becomes "..._NotRegistered".
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::path(TEST_BINARY_DIR) / ("factory-" + name + ".reg");
    }

    // Writes both links of the lookup: program ID to class ID, then class ID to library. The class
    // ID is the same for each call, so a second Register in one test would replace the first one's
    // library.
    void Register(const std::string& progId, const std::string& library) {
        const std::string classId = "{00000000-0000-0000-0000-0000000000AB}";
        m_registry.WriteValue("HKEY_CLASSES_ROOT\\" + progId + "\\CLSID", "", classId);
        m_registry.WriteValue("HKEY_CLASSES_ROOT\\CLSID\\" + classId + "\\InprocServer32", "", library);
    }

    // The error a creation raises; the test fails when it raises none.
    core::Error CreationError(const std::string& progId) {
        ComponentFactory factory(m_registry, ComponentContext{});
        try {
            factory.Create(progId);
        } catch (const core::Error& error) {
            return error;
        }
        // ADD_FAILURE records the failure but does not leave the function, so a dummy error must
        // still be returned.
        ADD_FAILURE() << progId << " was created";
        return core::Error(0, "");
    }

    // Must stay declared before m_registry, which is constructed from it.
    std::filesystem::path m_file;
    platform::system::RegistryStore m_registry;
};

struct FactoryErrorCase {
    const char* name;
    const char* library; // empty: not registered at all
    const char* reason;
};

class ComponentFactoryErrorTest : public ComponentFactoryTest,
                                  public ::testing::WithParamInterface<FactoryErrorCase> {};

TEST_P(ComponentFactoryErrorTest, NamesTheComponentAndWhyItCannotBeMade) {
    const FactoryErrorCase& c = GetParam();
    if (*c.library != '\0')
        Register("Test.CComponent", c.library);
    const core::Error error = CreationError("Test.CComponent");
    EXPECT_EQ(error.Number(), 429);
    EXPECT_THAT(error.Description(), HasSubstr("'Test.CComponent'"));
    EXPECT_THAT(error.Description(), HasSubstr(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ComponentFactoryErrorTest,
    ::testing::Values(FactoryErrorCase{"NotRegistered", "", "it is not registered"},
                      FactoryErrorCase{"MissingLibrary", "/nonexistent/Missing.so",
                                       "/nonexistent/Missing.so"},
                      FactoryErrorCase{"NoFactory", NO_FACTORY_PLUGIN, "has no CreateCourseComponent"},
                      FactoryErrorCase{"FactoryMakesNothing", EMPTY_FACTORY_PLUGIN, "does not provide it"}),
    [](const ::testing::TestParamInfo<FactoryErrorCase>& info) { return std::string(info.param.name); });

class NotAToolManager : public Component {};

TEST_F(ComponentFactoryTest, InjectedCreatorsComeFirstAndMustMakeTheInterfaceAsked) {
    ComponentFactory factory(m_registry, ComponentContext{});
    factory.Inject("Test.CNothing", [] { return std::unique_ptr<Component>(); });
    factory.Inject("Test.CPlain", [] { return std::make_unique<NotAToolManager>(); });

    // Injected as "Test.CPlain" and asked for in lower case, so this also shows that names match
    // regardless of case.
    EXPECT_NE(factory.Create("test.cplain"), nullptr);
    try {
        factory.Create("Test.CNothing");
        ADD_FAILURE() << "a creator that made nothing gave a component";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 429);
    }
    try {
        // Create has already succeeded for this name above, so the error must come from the
        // interface check and not from making the object.
        factory.CreateAs<IToolMgr>("Test.CPlain");
        ADD_FAILURE() << "a component without the interface was taken as a tool manager";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 13);
    }
}

} // namespace
} // namespace host
