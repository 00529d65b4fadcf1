#include "ui/battle/result/stats/BattleInfoScene.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

void BattleInfoScene::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BattleInfoScene::Install, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::BattleInfoScene), Describe());
}

Prefab::Node BattleInfoScene::Describe() {
  VEYRUN_HOTFIX(&BattleInfoScene::Describe);
  using namespace Prefab;
  constexpr const char* kName = "BattleInfoScene";
  return Node(kName)
      .Add(Script<BattleInfoScene>([](BattleInfoScene& scene) { scene.sceneIdString = kName; }))
      .Children({
          Node("OverlayCamera")
              .At(0, 8, -10)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.fieldOfView = 40;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("ownCells"),
          Node("enemyCells"),
      });
}

void BattleInfoScene::Create(const BattleInfoVo* battleInfoVo, const StaticBattleEnemyVo* staticBattleEnemyVo) {
  VEYRUN_HOTFIX(&BattleInfoScene::Create, this, battleInfoVo, staticBattleEnemyVo);
  if (!battleInfoVo) Engine::Debug::LogError("BattleInfoScene: no recorded clear; the own side is empty");
  if (!staticBattleEnemyVo) Engine::Debug::LogError("BattleInfoScene: no enemy row; the enemy side is empty");
  shownInfo.reset();
  shownEnemy.reset();
  if (battleInfoVo) shownInfo = *battleInfoVo;
  if (staticBattleEnemyVo) shownEnemy = *staticBattleEnemyVo;
}

}  // namespace Veyrun
