/*
 * Passes a size through a by-name call as two Single values and copies the replies into the
 * caller's variables.
 */
#include "host/course/automation/ClientSize.h"

#include "host/course/automation/RemoteComponent.h"

#include <array>

namespace host {

void ResizeThrough(RemoteComponent& component, float& Width, float& Height) {
    std::array<core::Variant, 2> arguments{core::Variant::Single(Width), core::Variant::Single(Height)};
    component.CallWithReferences("ClientResized", arguments);
    // A reply of another kind is ignored, and that side keeps its former size.
    Width = arguments[0].Kind() == core::VariantKind::Single ? arguments[0].AsSingle() : Width;
    Height = arguments[1].Kind() == core::VariantKind::Single ? arguments[1].AsSingle() : Height;
}

} // namespace host
