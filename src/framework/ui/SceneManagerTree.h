#pragma once
// The 3D scene manager's object as every scene that opens 3D scenes builds it: the manager with
// its main 3D camera ("3DCamera"), whose overlay stack holds the markers "UICamera" and
// "UICamera2" that the scenes' cameras are stacked before, and "Scenes", where scenes open.

#include <string>

namespace Veyrun {

class _3DSceneManager;

// A new root object `name` with the manager, enabled once its children are in place.
_3DSceneManager* Build3DSceneManager(const std::string& name = "3DSceneManager");

}  // namespace Veyrun
