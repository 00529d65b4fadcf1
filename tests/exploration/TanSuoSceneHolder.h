#pragma once
// Scene 6 as a holder for the exploration screen's tests: the scene script (its own start, the
// map load, switched off by the test), its overlay camera and an avatar.

#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun::Testing {

inline Prefab::Node TanSuoSceneHolderDescription() {
  using namespace Prefab;
  return Node("TanSuo3DScene")
      .Add(Script<TanSuo3DScene>([](TanSuo3DScene& scene) {
        scene.sceneIdString = "TanSuo3DScene";
        scene.intSceneId = Scenes::TanSuo3DScene;
      }))
      .Children({
          Node("overlayCamera").Add(Script<Engine::Camera>(), &TanSuo3DScene::overlayCamera),
          Node("mainCharactor").Add(Script<TanSuo3DMainCharactorCell>(), &TanSuo3DScene::mainCharactor),
      });
}

}  // namespace Veyrun::Testing
