/*
 * Gathers the profile settings of the enabled volumes on active objects, active scene first and
 * kept scene second, so that GetComponent's first match favours the active scene.
 */
#include "platform/engine/media/VolumeStack.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"

namespace Veyrun::Engine {

VolumeStack VolumeStack::Current() {
  VolumeStack stack;
  for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::GetKeptScene()}) {
    if (!scene) continue;
    for (GameObject* root : scene->GetRootGameObjects())
      for (Volume* volume : root->GetComponentsInChildren<Volume>(false)) {
        // The search already skips inactive objects; this check drops disabled volumes.
        if (!volume->isActiveAndEnabled() || !volume->profile) continue;
        for (const auto& setting : volume->profile->components) stack.settings_.push_back(setting);
      }
  }
  return stack;
}

}  // namespace Veyrun::Engine
