#pragma once

#include "ComponentScript.h"

namespace host {

class ComponentFactory;

// Makes the factory create the scripted components for the five registered names. A name in the script's
// uncreatable set makes nothing, which the factory reports as error 429.
void InjectScriptedComponents(ComponentFactory& factory, ComponentScript& script);

} // namespace host
