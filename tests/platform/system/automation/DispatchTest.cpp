/*
 * Checks late-bound calls by sending them through a DispatchObject to an IDispatch server. Most
 * tests use a server built from a table of lambdas that record or change what they receive; some
 * put a counting layer in between to watch name look-ups and invoke flags. Another wraps a program
 * object as an IDispatch and reads it back through a DispatchObject, so both directions are
 * crossed. The rest covers errors, arguments changed by the server and the module's in-use state.
 */
#include "core/Error.h"
#include "core/Object.h"
#include "core/Text.h"
#include "platform/system/automation/ClassFactory.h"
#include "platform/system/automation/DispatchObject.h"
#include "platform/system/automation/MemberDispatch.h"
#include "platform/system/automation/ObjectDispatch.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace platform::system {
namespace {

using core::Variant;

// Passes every call on and counts the name look-ups, which a late-bound caller should make once per name.
class CountingDispatch final : public IDispatch {
public:
    explicit CountingDispatch(ComPointer<IDispatch> inner) : m_inner(std::move(inner)) {}

    // Hands out this object and not the inner one, so a caller that asks for IDispatch again still
    // goes through the counter.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *object = this;
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // Only counts and never deletes: the tests keep this object on the stack. The count starts at
    // 1 for the test's own hold on it.
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return m_inner->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return m_inner->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        // Counts requests, not names, and does so before passing on, so failed look-ups count as
        // well.
        ++lookUps;
        return m_inner->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override {
        // Holds the flags of the latest call only, so a test must check them before making another
        // one.
        lastFlags = flags;
        return m_inner->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
    }

    int lookUps = 0;
    WORD lastFlags = 0;

private:
    ComPointer<IDispatch> m_inner;
    ULONG m_references = 1;
};

// The server's lambdas hold a reference to this, so it must outlive the server; the tests declare
// it first for that reason.
struct Recorded {
    std::vector<std::vector<Variant>> calls;
    Variant property = Variant::Text("Anna");
};

// Each entry has a name and a function to call or read it; CurrentStudent adds a second function
// that takes writes. LoadTool has none, which is why writing to it is refused.
ComPointer<IDispatch> RecordingObject(Recorded& recorded) {
    return MemberDispatch::Create(
        "Test.CRecorder",
        {
            {"LoadTool",
             [&recorded](std::span<Variant> arguments) {
                 // Copies the arguments, because the span only refers to storage that belongs to
                 // the call.
                 recorded.calls.emplace_back(arguments.begin(), arguments.end());
                 return Variant::Boolean(true);
             }},
            {"CurrentStudent", [&recorded](std::span<Variant>) { return recorded.property; },
             [&recorded](const Variant& value) { recorded.property = value; }},
            {"ClientResized",
             [](std::span<Variant> arguments) {
                 // The first argument is computed from what came in and the second is replaced
                 // outright, so the test sees values travel both ways and notices if the two are
                 // swapped.
                 arguments[0] = Variant::Single(arguments[0].AsSingle() / 2);
                 arguments[1] = Variant::Single(123.0f);
                 return Variant();
             }},
            {"OpenCourse",
             [](std::span<Variant>) -> Variant { throw core::Error(53, "File not found: course.lst"); }},
            {"Crash", [](std::span<Variant>) -> Variant { throw std::runtime_error("inner"); }},
        });
}

// Runs the call and returns the number of the core::Error it raised, or 0 if it raised none, in
// which case the description stays untouched. Exceptions of other types pass through and fail the
// test.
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

TEST(DispatchTest, MethodsAndPropertiesReachTheServerByName) {
    Recorded recorded;
    DispatchObject object(RecordingObject(recorded));
    const std::array arguments{Variant::Text("Quiz"), Variant::Text("2.1.1.1.3")};
    EXPECT_EQ(object.CallMember("loadtool", arguments), Variant::Boolean(true));
    ASSERT_EQ(recorded.calls.size(), 1u);
    // The order matters: automation passes arguments last to first, so the server must see them
    // turned back.
    EXPECT_EQ(recorded.calls[0], (std::vector<Variant>{Variant::Text("Quiz"), Variant::Text("2.1.1.1.3")}));

    EXPECT_EQ(object.GetMember("CurrentStudent"), Variant::Text("Anna"));
    object.SetMember("CurrentStudent", Variant::Text("Ben"));
    EXPECT_EQ(recorded.property, Variant::Text("Ben"));
}

TEST(DispatchTest, ReferencesComeBackChanged) {
    Recorded recorded;
    DispatchObject object(RecordingObject(recorded));
    std::array arguments{Variant::Single(9600.0f), Variant::Single(7200.0f)};
    object.CallWithReferences("ClientResized", arguments);
    // 9600 is halved by the server to 4800, and the results land in the caller's own array.
    EXPECT_EQ(arguments[0], Variant::Single(4800.0f));
    EXPECT_EQ(arguments[1], Variant::Single(123.0f));
}

TEST(DispatchTest, ErrorsKeepTheServersNumberAndDescription) {
    Recorded recorded;
    DispatchObject object(RecordingObject(recorded));
    std::string description;
    EXPECT_EQ(RaisedNumber([&] { object.CallMember("OpenCourse", {}); }, &description), 53);
    EXPECT_EQ(description, "File not found: course.lst");
    // An exception that is not a core::Error has no number of its own, so it arrives as an
    // internal error.
    EXPECT_EQ(RaisedNumber([&] { object.CallMember("Crash", {}); }), core::ErrorNumber::kInternalError);
    EXPECT_EQ(RaisedNumber([&] { object.CallMember("NoSuchThing", {}); }, &description),
              core::ErrorNumber::kNoSuchMember);
    EXPECT_NE(description.find("NoSuchThing"), std::string::npos);
    // A read-only member refuses a write.
    EXPECT_EQ(RaisedNumber([&] { object.SetMember("LoadTool", Variant::Integer32(1)); }),
              core::ErrorNumber::kNoSuchMember);
}

TEST(DispatchTest, EachNameIsLookedUpOnce) {
    Recorded recorded;
    CountingDispatch counting(RecordingObject(recorded));
    // The counter is declared before the object that uses it, so it is still alive when that
    // object lets go of its reference.
    DispatchObject object(ComPointer<IDispatch>::Share(&counting));
    for (int i = 0; i < 3; ++i) {
        object.CallMember("LoadTool", {});
        object.GetMember("CurrentStudent");
    }
    // Seven uses of two names need two look-ups. This last one differs only in case, so remembered
    // names must be compared without regard to it.
    object.GetMember("currentstudent");
    EXPECT_EQ(counting.lookUps, 2);
}

TEST(DispatchTest, CallsAndReadsUseTheirOwnFlags) {
    Recorded recorded;
    CountingDispatch counting(RecordingObject(recorded));
    DispatchObject object(ComPointer<IDispatch>::Share(&counting));
    object.GetMember("CurrentStudent");
    EXPECT_EQ(counting.lastFlags, DISPATCH_PROPERTYGET);
    object.SetMember("CurrentStudent", Variant::Text("Ben"));
    EXPECT_EQ(counting.lastFlags, DISPATCH_PROPERTYPUT);
    object.CallMember("LoadTool", {});
    // Only the method bit is tested, so a call may carry other flags beside it.
    EXPECT_NE(counting.lastFlags & DISPATCH_METHOD, 0);
}

// A program object shown to automation callers and read back through them, as a component reads the course
// items the host lends it.
class ScoredItem : public core::Object {
public:
    std::string TypeName() const override { return "CToolItem"; }
    Variant GetMember(std::string_view name) const override {
        if (core::EqualsNoCase(name, "Title"))
            return Variant::Text(m_title);
        return Object::GetMember(name);
    }
    // Score answers only when given exactly one argument, which it multiplies by 10; anything else
    // goes to the base class.
    Variant CallMember(std::string_view name, std::span<const Variant> arguments) override {
        if (core::EqualsNoCase(name, "Score") && arguments.size() == 1)
            return Variant::Integer16(static_cast<int16_t>(10 * arguments[0].AsInteger32()));
        return Object::CallMember(name, arguments);
    }
    void SetMember(std::string_view name, const Variant& value) override {
        if (!core::EqualsNoCase(name, "Title"))
            return Object::SetMember(name, value);
        m_title = value.AsText();
    }

private:
    std::string m_title = "Listening";
};

TEST(DispatchTest, ProgramObjectsAnswerAutomationCallers) {
    // Each call passes from the DispatchObject through the automation interface to the ScoredItem,
    // and the result returns the same way.
    DispatchObject item(ObjectDispatch::Create(std::make_shared<ScoredItem>()));
    EXPECT_EQ(item.GetMember("Title"), Variant::Text("Listening"));
    EXPECT_EQ(item.CallMember("Score", std::array{Variant::Integer32(2)}), Variant::Integer16(20));
    item.SetMember("title", Variant::Text("Quiz"));
    EXPECT_EQ(item.GetMember("Title"), Variant::Text("Quiz"));
    // The error comes from the base class and must keep its number across the automation
    // interface.
    EXPECT_EQ(RaisedNumber([&] { item.GetMember("Nothing"); }), core::ErrorNumber::kNoSuchMember);
}

TEST(DispatchTest, LiveObjectsKeepTheirModuleInUse) {
    // The earlier state is compared at the end instead of assuming false, since other live objects
    // may already keep the module in use.
    const bool before = ClassFactory::ModuleInUse();
    {
        Recorded recorded;
        const ComPointer<IDispatch> object = RecordingObject(recorded);
        EXPECT_TRUE(ClassFactory::ModuleInUse());
    }
    EXPECT_EQ(ClassFactory::ModuleInUse(), before);
}

} // namespace
} // namespace platform::system
