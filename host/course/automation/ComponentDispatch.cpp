/*
 * Publishes native components to automation callers as tables of named members, each a lambda that
 * converts its Variant arguments, calls the component and wraps the answer. For the three
 * components that take a listener, the lambdas share one Attached state owning both component and
 * listener, so the pair lives as long as any lambda does. Attach fills in the listener; the
 * information component has none and is shared directly.
 */
#include "host/course/automation/ComponentDispatch.h"

#include "core/Error.h"
#include "host/course/IInfoRequestor.h"
#include "host/course/IResourceMgr.h"
#include "host/course/IStudentRecords.h"
#include "host/course/IToolMgr.h"
#include "host/course_tree/MemberArguments.h"
#include "platform/system/automation/DispatchObject.h"
#include "platform/system/automation/MemberDispatch.h"

namespace host {
namespace {

using core::Variant;
using platform::system::ComPointer;
using platform::system::DispatchMember;
using Arguments = std::span<Variant>;

// Goes through RequiredArgument because indexing a span does not itself check the range.
std::string Text(Arguments arguments, size_t index) {
    return TextArgument(RequiredArgument(arguments, index));
}

// The listener an automation host passes to Attach: an object whose IDispatch we keep.
ComPointer<IDispatch> ListenerDispatchOf(const Variant& value) {
    // The cast gives null for a null pointer as well as for an object of another class, so both
    // end in the object-required error.
    const auto* remote = dynamic_cast<const platform::system::DispatchObject*>(value.AsObject().get());
    if (remote == nullptr)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return ComPointer<IDispatch>::Share(remote->Interface());
}

// A component and the listener it was attached to; the component goes first, as it may still report to the
// listener while it closes.
template <class Interface> struct Attached {
    // Empty until Attach has returned; the component only borrows it.
    std::unique_ptr<DispatchCourseMgrListen> listener;
    std::unique_ptr<Interface> component;
    DispatchCourseMgrListen::FrameOfHandle frameOfHandle;

    // Reverse member order alone would destroy frameOfHandle before the component. The explicit
    // reset closes the component while all the other members still exist, and keeps that true if
    // the members are reordered.
    ~Attached() { component.reset(); }
};

template <class Interface> DispatchMember AttachMember(const std::shared_ptr<Attached<Interface>>& state) {
    return {"Attach", [state](Arguments a) {
                // The new wrapper is stored only after the component's Attach returns, whatever
                // status it gives. On a second Attach the earlier listener thus stays alive until
                // the component has been given its successor. The frame lookup is copied, not
                // moved, so that later calls still find it in the state.
                auto listener = std::make_unique<DispatchCourseMgrListen>(
                    ListenerDispatchOf(RequiredArgument(a, 0)), state->frameOfHandle);
                const Variant status = state->component->Attach(*listener, Text(a, 1));
                state->listener = std::move(listener);
                return status;
            }};
}

// ClientResized takes the size by reference and may change it.
template <class Interface>
DispatchMember ClientResizedMember(const std::shared_ptr<Attached<Interface>>& state) {
    return {"ClientResized", [state](Arguments a) {
                // Called only for its check, with the highest index needed, before a[0] and a[1]
                // are used directly.
                RequiredArgument(a, 1);
                float width = SingleArgument(a[0]);
                float height = SingleArgument(a[1]);
                state->component->ClientResized(width, height);
                // The reply is written over the caller's arguments, as Single whatever number kind
                // came in; ResizeThrough on the calling side takes back no other kind.
                a[0] = Variant::Single(width);
                a[1] = Variant::Single(height);
                return Variant();
            }};
}

// The result of members that return no value. Having a declared type, it lets a lambda deduce
// Variant, which a bare "return {}" could not.
Variant Nothing() {
    return {};
}

} // namespace

// Several lambdas need the one component, so ownership moves from the unique_ptr to a shared_ptr
// that each of them copies; the last one destroyed deletes it. ServerMode and LocalMode can only
// be assigned: their first function, which serves reads, raises the no-such-member error, and the
// second takes the new value.
ComPointer<IDispatch> InfoRequestorDispatch(std::unique_ptr<IInfoRequestor> component) {
    std::shared_ptr<IInfoRequestor> c(std::move(component));
    return platform::system::MemberDispatch::Create(
        IInfoRequestor::kProgId,
        {
            {"GetPath", [c](Arguments a) { return Variant::Text(c->GetPath(Text(a, 0), Text(a, 1))); }},
            {"CDRoot", [c](Arguments) { return Variant::Text(c->CDRoot()); }},
            {"ServerMode",
             [](Arguments) -> Variant { throw core::Error::Standard(core::ErrorNumber::kNoSuchMember); },
             [c](const Variant& v) { c->ServerMode(BooleanArgument(v)); }},
            {"LocalMode",
             [](Arguments) -> Variant { throw core::Error::Standard(core::ErrorNumber::kNoSuchMember); },
             [c](const Variant& v) { c->LocalMode(BooleanArgument(v)); }},
            {"OpenCourse", [c](Arguments a) { return c->OpenCourse(Text(a, 0), Text(a, 1)); }},
            {"CloseCourse",
             [c](Arguments a) {
                 c->CloseCourse(Text(a, 0));
                 return Nothing();
             }},
            {"MenuConfig", [c](Arguments) { return c->MenuConfig(); }},
            {"TutorialConfig", [c](Arguments) { return c->TutorialConfig(); }},
        });
}

// CurrentStudent is the one member here with both a reading and an assigning function.
ComPointer<IDispatch> StudentRecordsDispatch(std::unique_ptr<IStudentRecords> component,
                                             DispatchCourseMgrListen::FrameOfHandle frameOfHandle) {
    auto state = std::make_shared<Attached<IStudentRecords>>();
    state->component = std::move(component);
    state->frameOfHandle = std::move(frameOfHandle);
    // A shorthand for the lambdas. It stays valid because each lambda using it also captures
    // state, and state's component is not replaced after this point; a lambda capturing c alone
    // would not keep the component alive.
    IStudentRecords* c = state->component.get();
    return platform::system::MemberDispatch::Create(
        IStudentRecords::kProgId,
        {
            AttachMember(state),
            {"GetResPos",
             [state, c](Arguments a) {
                 // Index 4 is the last of five arguments: the alias, then left, top, width and
                 // height.
                 RequiredArgument(a, 4);
                 // The component writes straight into the caller's slots 1 to 4, so no copying
                 // back is needed as it is for ClientResized.
                 c->GetResPos(Text(a, 0), a[1], a[2], a[3], a[4]);
                 return Nothing();
             }},
            {"LogResPos",
             [state, c](Arguments a) {
                 RequiredArgument(a, 4);
                 // The same five slots, but passed as const, so the caller's values stay
                 // unchanged.
                 c->LogResPos(Text(a, 0), a[1], a[2], a[3], a[4]);
                 return Nothing();
             }},
            {"CurrentStudent", [state, c](Arguments) { return Variant::Text(c->CurrentStudent()); },
             [state, c](const Variant& v) { c->SetCurrentStudent(TextArgument(v)); }},
            {"StudentFolder",
             [state, c](Arguments a) { return Variant::Text(c->StudentFolder(Text(a, 0))); }},
            {"SelectStudent",
             [state, c](Arguments a) {
                 return Variant::Boolean(c->SelectStudent(BooleanArgument(RequiredArgument(a, 0))));
             }},
            {"CloseRecords",
             [state, c](Arguments) {
                 // Ends the records session without releasing anything: component and listener
                 // remain until the last lambda holding state is gone.
                 c->CloseRecords();
                 return Nothing();
             }},
            ClientResizedMember(state),
        });
}

// Ownership works as in StudentRecordsDispatch. LoadTool's Variant result is returned to the
// caller unconverted.
ComPointer<IDispatch> ToolMgrDispatch(std::unique_ptr<IToolMgr> component,
                                      DispatchCourseMgrListen::FrameOfHandle frameOfHandle) {
    auto state = std::make_shared<Attached<IToolMgr>>();
    state->component = std::move(component);
    state->frameOfHandle = std::move(frameOfHandle);
    IToolMgr* c = state->component.get();
    return platform::system::MemberDispatch::Create(
        IToolMgr::kProgId,
        {
            AttachMember(state),
            {"LoadTool", [state, c](Arguments a) { return c->LoadTool(Text(a, 0), Text(a, 1)); }},
            {"RunLesson",
             [state, c](Arguments a) {
                 c->RunLesson(Text(a, 0));
                 return Nothing();
             }},
            {"CloseLesson",
             [state, c](Arguments) {
                 c->CloseLesson();
                 return Nothing();
             }},
            ClientResizedMember(state),
        });
}

ComPointer<IDispatch> ResourceMgrDispatch(std::unique_ptr<IResourceMgr> component,
                                          DispatchCourseMgrListen::FrameOfHandle frameOfHandle) {
    auto state = std::make_shared<Attached<IResourceMgr>>();
    state->component = std::move(component);
    state->frameOfHandle = std::move(frameOfHandle);
    IResourceMgr* c = state->component.get();
    return platform::system::MemberDispatch::Create(
        IResourceMgr::kProgId, {
                                   AttachMember(state),
                                   {"CloseAll",
                                    [state, c](Arguments) {
                                        c->CloseAll();
                                        return Nothing();
                                    }},
                                   {"ResourceRequest",
                                    [state, c](Arguments a) {
                                        // The third argument may be left out: with just an alias
                                        // and an action the component receives Variant::Missing(),
                                        // otherwise a[2] exactly as it came.
                                        c->ResourceRequest(Text(a, 0),
                                                           Integer32Argument(RequiredArgument(a, 1)),
                                                           a.size() > 2 ? a[2] : Variant::Missing());
                                        return Nothing();
                                    }},
                               });
}

} // namespace host
