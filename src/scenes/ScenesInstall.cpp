#include "scenes/ScenesInstall.h"

#include "scenes/render/RendererInstall.h"

namespace Veyrun::Scenes {

InstallScope Install() {
  return InstallScope::Layer("Scenes::Install", "scenes", {&InstallRenderer});
}

}  // namespace Veyrun::Scenes
