#include "scenes/ScenesInstall.h"

namespace Veyrun::Scenes {

InstallScope Install() {
  // Its components are parts of scene assets that the layers opening them register (the
  // walkable scenes 10, 11 and 13 with the modes' map controllers): nothing of its own.
  return InstallScope::Layer("Scenes::Install", "scenes", {});
}

}  // namespace Veyrun::Scenes
