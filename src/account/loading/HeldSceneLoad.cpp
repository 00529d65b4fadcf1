/*
 * Starts a scene load that waits for its owner: Begin hands out the load, from the set starter or
 * the base class, and AllowActivation then asks the scene manager for the scene.
 */
#include "account/loading/HeldSceneLoad.h"

#include "base/HotFix.h"
#include "platform/engine/objects/Scene.h"

namespace Veyrun {
namespace {

HeldSceneLoad::Starter& CurrentStarter() {
  static HeldSceneLoad::Starter starter;
  return starter;
}

}  // namespace

std::unique_ptr<HeldSceneLoad> HeldSceneLoad::Begin(const std::string& scene) {
  if (const Starter& starter = CurrentStarter()) return starter(scene);
  return std::make_unique<HeldSceneLoad>(scene);
}

void HeldSceneLoad::SetStarter(Starter starter) { CurrentStarter() = std::move(starter); }

void HeldSceneLoad::AllowActivation() {
  VEYRUN_HOTFIX(&HeldSceneLoad::AllowActivation, this);
  // A repeated call must not request the scene again.
  if (activationAllowed_) return;
  activationAllowed_ = true;
  Engine::SceneManager::LoadScene(scene_);
}

}  // namespace Veyrun
