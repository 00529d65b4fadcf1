#include "scenes/ScenesInstall.h"

namespace Veyrun::Scenes {

InstallScope Install() {
  // Its components are plain behaviours on scene assets: nothing to register yet.
  return InstallScope::Layer("Scenes::Install", "scenes", {});
}

}  // namespace Veyrun::Scenes
