/*
 * Runs course components through Windows automation and checks that arguments, by-reference
 * results, callbacks and errors get across in both directions. A recording listener plays the
 * host: components receive it in Attach and report back through it, and the tests compare its list
 * of calls. One component is written here and wrapped in a dispatch object; the others live in
 * libraries that a fixture loads and registers before a test creates them by name, and unregisters
 * and frees afterwards.
 */
#include "core/Error.h"
#include "host/course/ComponentFactory.h"
#include "host/course/ICourseMgrListen.h"
#include "host/course/IInfoRequestor.h"
#include "host/course/IResourceMgr.h"
#include "host/course/IToolMgr.h"
#include "host/course/automation/AutomationComponent.h"
#include "host/course/automation/ComponentDispatch.h"
#include "host/course/automation/DispatchInfoRequestor.h"
#include "host/course/automation/DispatchToolMgr.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/automation/AutomationApartment.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace host {
namespace {

using core::Variant;

// The course manager's side, recording what components report.
class RecordingListener final : public ICourseMgrListen {
public:
    void Finished(const std::string& ObjID) override { calls.push_back("Finished " + ObjID); }
    void ShowMainMenu(const std::string& ObjID) override { calls.push_back("ShowMainMenu " + ObjID); }
    void ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode, const std::string& msg) override {
        calls.push_back("ErrorNotify " + ObjID + " " + std::to_string(ErrorCode) + " " + msg);
    }
    void ConnectToResource(const Variant& Tool, const std::string& resalias) override {
        calls.push_back("ConnectToResource " + Tool.ToString() + " " + resalias);
    }
    void QueryResource(const std::string& resalias, std::int32_t action, const Variant& msg) override {
        calls.push_back("QueryResource " + resalias + " " + std::to_string(action) + " " + msg.ToString());
    }
    void GetLastResPos(const std::string& resalias, Variant& Left, Variant& Top, Variant& Width,
                       Variant& Height) override {
        calls.push_back("GetLastResPos " + resalias);
        // Four different values, so that a mix-up in the order of the by-reference arguments
        // shows. The tool manager below reads back the first and the last, 15 and 3000.
        Left = Variant::Single(15.0f);
        Top = Variant::Single(30.0f);
        Width = Variant::Single(4500.0f);
        Height = Variant::Single(3000.0f);
    }
    void LogLastResPos(const std::string& resalias, const Variant& Left, const Variant&, const Variant&,
                       const Variant&) override {
        calls.push_back("LogLastResPos " + resalias + " " + Left.ToString());
    }
    // This value, the client width and the student name come back in the text that RunLesson
    // records, which proves that integers and strings both cross.
    std::int32_t MainHwnd() const override { return 4242; }
    platform::FrameWindow* MainWin() const override { return nullptr; }
    std::string ID() const override { return "2"; }
    std::int32_t ClientWidth() const override { return 640; }
    std::int32_t ClientHeight() const override { return 480; }
    std::string CourseName() const override { return "Zarvent"; }
    std::string UnitName() const override { return "Saludos"; }
    std::string ChapterName() const override { return ""; }
    std::string LessonName() const override { return "Hola"; }
    std::string UnitNum() const override { return "1"; }
    std::string ChapterNum() const override { return "1"; }
    std::string LessonNum() const override { return "2"; }
    std::string StudentName() const override { return "Ana"; }

    std::vector<std::string> calls;
};

// A tool manager of ours that uses every way back to the host when its lesson runs.
class ReportingToolMgr final : public IToolMgr {
public:
    // The vector belongs to the test, which can thus read it after ownership of the component has
    // passed to the dispatch object. It must outlive the component.
    explicit ReportingToolMgr(std::vector<std::string>& seen) : m_seen(seen) {}

    Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) override {
        // Keeps a plain pointer without owning the listener. RunLesson and CloseLesson use it
        // unchecked, so Attach has to come first.
        m_listener = &listener;
        m_seen.push_back("Attach " + ObjID);
        return Variant::Integer32(0);
    }
    Variant LoadTool(const std::string& toolClass, const std::string& toolId) override {
        m_seen.push_back("LoadTool " + toolClass + " " + toolId);
        return Variant::Boolean(true);
    }
    void RunLesson(const std::string& firstToolId) override {
        m_seen.push_back("RunLesson " + firstToolId + " for " + m_listener->StudentName() + " in " +
                         std::to_string(m_listener->ClientWidth()) + " at " +
                         std::to_string(m_listener->MainHwnd()));
        // These start empty and are filled by the host through by-reference arguments.
        Variant left, top, width, height;
        m_listener->GetLastResPos("NOTEPAD", left, top, width, height);
        m_seen.push_back("Place " + left.ToString() + " " + height.ToString());
        // An argument left out must still reach the host as left out; the listener records it as
        // "Missing".
        m_listener->QueryResource("DICTIONARY", 2, Variant::Missing());
        m_listener->ErrorNotify("TOOLMGR", 8, "LOADED");
    }
    void CloseLesson() override { m_listener->Finished("TOOLMGR"); }
    void ClientResized(float& Width, float& Height) override {
        // Records the width as it arrived before overwriting it. The test sends 9600 by 7200 and
        // must find 9000 by 6000 in its own variables afterwards.
        m_seen.push_back("ClientResized " + std::to_string(static_cast<int>(Width)));
        Width = 9000.0f;
        Height = 6000.0f;
    }

    // Lets a test call the listener after the host's wrapper is gone.
    ICourseMgrListen* Listener() const { return m_listener; }

private:
    std::vector<std::string>& m_seen;
    ICourseMgrListen* m_listener = nullptr;
};

// Runs the call and gives the number of the core::Error it raises, or 0 when it raises none, so
// that comparing with a real error number also fails if the call succeeds. The description is
// written only when an error is caught; other exception types pass through.
int32_t RaisedNumber(const std::function<void()>& call, std::string* description = nullptr) {
    try {
        call();
    } catch (const core::Error& error) {
        if (description != nullptr)
            *description = error.Description();
        return error.Number();
    }
    return 0;
}

class AutomationComponentsTest : public testing::Test {
protected:
    // As a fixture member, this exists before SetUp runs and outlives the components that test
    // bodies hold in local variables.
    platform::system::AutomationApartment apartment;
    RecordingListener host;
};

TEST_F(AutomationComponentsTest, OurToolManagerRunsALessonThroughAutomation) {
    std::vector<std::string> seen;
    // The manager is wrapped twice: ToolMgrDispatch presents the C++ object as an IDispatch, and
    // DispatchToolMgr turns that back into an IToolMgr. Calls therefore go through automation
    // although both ends are in this process.
    DispatchToolMgr toolMgr(ToolMgrDispatch(std::make_unique<ReportingToolMgr>(seen), nullptr));
    toolMgr.Attach(host, "TOOLMGR");
    EXPECT_EQ(toolMgr.LoadTool("Listen", "2.1.1.1.1"), Variant::Boolean(true));
    toolMgr.RunLesson("2.1.1.1.1");
    float width = 9600.0f;
    float height = 7200.0f;
    toolMgr.ClientResized(width, height);
    toolMgr.CloseLesson();

    EXPECT_EQ(seen, (std::vector<std::string>{"Attach TOOLMGR", "LoadTool Listen 2.1.1.1.1",
                                              "RunLesson 2.1.1.1.1 for Ana in 640 at 4242",
                                              "Place Single(15) Single(3000)", "ClientResized 9600"}));
    // The first three calls come from within RunLesson, the last from CloseLesson.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"GetLastResPos NOTEPAD", "QueryResource DICTIONARY 2 Missing",
                                        "ErrorNotify TOOLMGR 8 LOADED", "Finished TOOLMGR"}));
    EXPECT_EQ(width, 9000.0f);
    EXPECT_EQ(height, 6000.0f);
}

TEST_F(AutomationComponentsTest, AComponentThatOutlivesItsHostIsRefusedInsteadOfCallingIt) {
    std::vector<std::string> seen;
    auto component = std::make_unique<ReportingToolMgr>(seen);
    // Ownership moves into the dispatch object on the next line. Because dispatch lives to the end
    // of the test, this pointer stays valid.
    ReportingToolMgr* kept = component.get();
    const platform::system::ComPointer<IDispatch> dispatch = ToolMgrDispatch(std::move(component), nullptr);
    {
        // Leaving this scope destroys the host's side while the component still holds the listener
        // it was given.
        DispatchToolMgr toolMgr(dispatch);
        toolMgr.Attach(host, "TOOLMGR");
    }
    // The late call ends in error 91, and the empty list below shows that it never reached the
    // host.
    EXPECT_EQ(RaisedNumber([&] { kept->Listener()->Finished("TOOLMGR"); }), 91);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(AutomationComponentsTest, AnUnregisteredNameCannotBeCreated) {
    std::string description;
    EXPECT_EQ(
        RaisedNumber([&] { CreateAutomationComponent("Nobody.CNothing", typeid(IToolMgr)); }, &description),
        429);
    EXPECT_EQ(description, "Component 'Nobody.CNothing' cannot be created: it is not registered");
}

// A component we did not write: plain C, its own IDispatch and registration.
class ThirdPartyComponentTest : public AutomationComponentsTest {
protected:
    void SetUp() override {
        // Loading comes first because the registration function is an export of the library
        // itself.
        m_library = LoadLibraryA(THIRD_PARTY_TOOLMGR);
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(Export("DllRegisterServer")(), S_OK);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, so the library may never have been
        // loaded.
        if (m_library == nullptr)
            return;
        // Has to happen before FreeLibrary, since the code being called lies in the library.
        Export("DllUnregisterServer")();
        FreeLibrary(m_library);
    }

    using ServerFunction = HRESULT(WINAPI*)();
    ServerFunction Export(const char* name) const {
        // The name must be one the library exports, because callers invoke the result at once.
        return reinterpret_cast<ServerFunction>(reinterpret_cast<void*>(GetProcAddress(m_library, name)));
    }

    HMODULE m_library = nullptr;
};

TEST_F(ThirdPartyComponentTest, TheHostRunsALessonThroughIt) {
    const std::unique_ptr<Component> made =
        CreateAutomationComponent("ThirdParty.CToolMgr", typeid(IToolMgr));
    // The creating function returns the base type, so the interface named by the typeid is reached
    // by a cast. Ownership stays with made, and toolMgr is valid only as long as it is.
    auto* toolMgr = dynamic_cast<IToolMgr*>(made.get());
    ASSERT_NE(toolMgr, nullptr);
    toolMgr->Attach(host, "TOOLMGR");
    toolMgr->LoadTool("Listen", "2.1.1.1.1");
    toolMgr->LoadTool("Quiz", "2.1.1.1.2");
    toolMgr->RunLesson("2.1.1.1.1");
    toolMgr->CloseLesson();
    // Loading the two tools reports nothing. RunLesson gives the first entry, and CloseLesson
    // gives the other two in this order.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ErrorNotify TOOLMGR 8 LOADED", "ShowMainMenu TOOLMGR",
                                                    "Finished TOOLMGR"}));
}

TEST_F(ThirdPartyComponentTest, ItsExceptionsAndMissingMembersBecomeErrors) {
    const std::unique_ptr<Component> made =
        CreateAutomationComponent("ThirdParty.CToolMgr", typeid(IToolMgr));
    auto* toolMgr = dynamic_cast<IToolMgr*>(made.get());
    ASSERT_NE(toolMgr, nullptr);
    toolMgr->Attach(host, "TOOLMGR");
    std::string description;
    // No LoadTool came before, so the component's tool count is 0 and it answers with an
    // automation exception. Its code 1001 and its text must come out unchanged.
    EXPECT_EQ(RaisedNumber([&] { toolMgr->RunLesson("2.1.1.1.1"); }, &description), 1001);
    EXPECT_EQ(description, "No tools were loaded");

    // A resource manager's member that this object lacks.
    const std::unique_ptr<Component> asResources =
        CreateAutomationComponent("ThirdParty.CToolMgr", typeid(IResourceMgr));
    auto* resources = dynamic_cast<IResourceMgr*>(asResources.get());
    ASSERT_NE(resources, nullptr);
    // Asking for the wrong interface goes unnoticed at creation, and the cast succeeds too. The
    // mismatch appears when a member is called and its name cannot be found, which is why the
    // error names CloseAll.
    EXPECT_EQ(RaisedNumber([&] { resources->CloseAll(); }, &description), core::ErrorNumber::kNoSuchMember);
    EXPECT_NE(description.find("CloseAll"), std::string::npos);
}

TEST_F(ThirdPartyComponentTest, UnregisteringRemovesIt) {
    // The library is still loaded here, so it is the missing registration that makes creation
    // fail. TearDown unregisters again, and the component's function returns S_OK even when no
    // keys are left.
    Export("DllUnregisterServer")();
    EXPECT_EQ(RaisedNumber([&] { CreateAutomationComponent("ThirdParty.CToolMgr", typeid(IToolMgr)); }), 429);
}

// Our own course-information library, registered as an installer registers it and made as the Windows program
// makes it.
class OurComponentLibraryTest : public AutomationComponentsTest {
protected:
    void SetUp() override {
        m_library = LoadLibraryW(LibraryPath().c_str());
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(Export<HRESULT(WINAPI*)()>("DllRegisterServer")(), S_OK);
    }
    void TearDown() override {
        if (m_library == nullptr)
            return;
        Export<HRESULT(WINAPI*)()>("DllUnregisterServer")();
        FreeLibrary(m_library);
    }

    static std::filesystem::path LibraryPath() {
        return std::filesystem::path(TEST_BINARY_DIR) / "InfoRequest.dll";
    }
    // The signature is a template parameter because DllGetClassObject takes three arguments and
    // the other exports used here take none.
    template <class Function> Function Export(const char* name) const {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(m_library, name)));
    }

    HMODULE m_library = nullptr;
};

TEST_F(OurComponentLibraryTest, TheFactoryMakesItThroughTheSystemAndCallsItByName) {
    // The factory has to search the registry in which the library registered itself, hence the
    // default store and not a private file.
    ComponentFactory factory(platform::system::RegistryStore::Default(), ComponentContext{});

    const std::unique_ptr<IInfoRequestor> info = factory.CreateAs<IInfoRequestor>(IInfoRequestor::kProgId);

    // The wrapper type proves that the object was reached through automation and not made directly
    // as a C++ object.
    EXPECT_NE(dynamic_cast<DispatchInfoRequestor*>(info.get()), nullptr);
    // The course beside the library, as the build lays it out.
    EXPECT_EQ(std::filesystem::path(info->GetPath("MENU", "")),
              LibraryPath().parent_path() / "course" / "menu" / "");
}

TEST_F(OurComponentLibraryTest, ServesOnlyItsOwnClassAndStaysLoadedWhileItsObjectsLive) {
    using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
    CLSID toolMgr{};
    // The empty wide literal joins with the narrow one after it, which makes the whole class ID a
    // wide string, as CLSIDFromString requires.
    ASSERT_EQ(CLSIDFromString(L"" TOOLMGR_CLSID, &toolMgr), S_OK);
    void* object = nullptr;
    EXPECT_EQ(Export<GetClassObject>("DllGetClassObject")(toolMgr, IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);

    const auto canUnloadNow = Export<HRESULT(WINAPI*)()>("DllCanUnloadNow");
    {
        // Holds one live object for the length of this scope. Its release at the closing brace is
        // what lets the answer change from S_FALSE to S_OK.
        const std::unique_ptr<Component> made =
            CreateAutomationComponent(IInfoRequestor::kProgId, typeid(IInfoRequestor));
        EXPECT_EQ(canUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(canUnloadNow(), S_OK);
}

} // namespace
} // namespace host
