#pragma once

namespace host {

class RemoteComponent;

// Hands the main window's inner size to a component's ClientResized by reference and takes back what it
// changed.
void ResizeThrough(RemoteComponent& component, float& Width, float& Height);

} // namespace host
