/*
 * Builds the battle's 3D scene as a prefab tree and registers the builder under the scene's asset
 * path. The root holds the view centre and the controller, and the child nodes are bound to the
 * centre's fields, so code that uses the centre needs no lookup by node name.
 */
#include "battle/view/BattleScene.h"

#include "base/InstallScope.h"
#include "battle/core/BattleControl.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/CameraShake.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun::BattleView {

Prefab::Node DescribeBattleScene() {
  using namespace Prefab;
  // Names both the root node and the centre's sceneIdString, which keeps the two equal.
  constexpr const char* kName = "BattleScene";
  // Above and behind the grid (cells run from x -5 and z -10), looking down on it.
  constexpr Engine::Vector3 kCameraAt{0, 14, -22};
  return Node(kName)
      .Add(Script<BattleFxCenter>([](BattleFxCenter& scene) { scene.sceneIdString = kName; }))
      .Add(Script<BattleControl>())
      .Children({
          Node("BattleCamera")
              .At(kCameraAt)
              .Add(Script<SC_shakeCamera>())
              .Add(Script<ShakeCamera2>())
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     // From height 14, a 35 degree pitch meets the ground about 20 units ahead (14
                     // / tan 35), near z -2.
                     camera.transform()->SetLocalRotation(Engine::Quaternion::Euler(35, 0, 0));
                     camera.fieldOfView = 40;
                   }),
                   &BattleFxCenter::mainCamera, &Base3DScene::overlayCamera, &SC_shakeCamera::cam, &ShakeCamera2::cam)
              .Bind(&BattleFxCenter::mainCameraTransform),
          Node("MainFx").Bind(&BattleFxCenter::mainFxTrs),
          Node("ShipParent").Bind(&BattleFxCenter::tsShipParent),
          Node("Trail").Bind(&BattleFxCenter::tsTrail),
      });
}

void InstallBattleScene(InstallScope& scope) {
  // The function itself is passed, so no node is built here.
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::BattleScene), DescribeBattleScene);
}

}  // namespace Veyrun::BattleView
