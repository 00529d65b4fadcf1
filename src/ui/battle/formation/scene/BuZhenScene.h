#pragma once
// The 3D formation scene (scene id 3) over the battle map: the own grid (rows 0–3) and the enemy
// grid (rows 4–7) of BuZhen3DCell, drags that move, swap or remove heroes, the target line of a
// tapped unit, the drag tutorial's overlay, and the hand-over of the loaded models and handles to
// the battle. It never writes formations: changes go out through `changePosCallBack` and events.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BuZhen3DCell;
class BuZhenMoveGuide;
class BuZhenPosVo;
class BuZhenTargetLine;
class HeroVo;
class InstallScope;
class PVPRoleVo;
class TweenCameraView;
struct StaticBattleEnemyVo;

class BuZhenScene : public Base3DScene {
 public:
  using ChangePosCallBack = std::function<void(int32_t x1, int32_t y1, int32_t x2, int32_t y2)>;
  using MapFinish = std::function<void(Engine::GameObject* map)>;
  // Grid position to the model detached from that cell, in cell-list order.
  using ModelsByCell = std::vector<std::pair<std::array<int32_t, 2>, Engine::GameObject*>>;
  using HeroList = std::vector<std::shared_ptr<HeroVo>>;

  // ---- Authored.
  Engine::Ref<TweenCameraView> tweenCameraView;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::Transform> mapTrans;
  std::vector<Engine::Ref<BuZhen3DCell>> buZhen3DCells;
  std::vector<Engine::Ref<BuZhen3DCell>> enemy3DCells;
  Engine::Ref<Engine::Collider> planeCollider;
  Engine::Ref<BuZhenMoveGuide> buZhenMoveGuide;

  ChangePosCallBack changePosCallBack;

  static Prefab::Node Describe();
  // Registers the scene at its asset path (SceneIds::GetSceneString of the formation scene).
  static void Install(InstallScope& scope);

  void InitMap(const std::string& mapPath, MapFinish onFinish);
  // `heroList` only for lent heroes (the limited-recruitment dungeon); null otherwise.
  void InitBattle(int32_t battleType, std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo,
                  std::shared_ptr<const HeroList> heroList);
  void InitAlly(std::shared_ptr<const StaticBattleEnemyVo> allyVo);
  void InitBattlePVP(int32_t battleType, std::shared_ptr<PVPRoleVo> pvpRoleVo);
  void InitXueZhan(int32_t battleType);
  void InitWeiMianZhan(int32_t battleType);
  void UpdateAllCell(const std::vector<BuZhenPosVo>& poses);
  void AddCell(int32_t x, int32_t y, int32_t index);
  void PlayAnim();
  void DestroyTargetLine();
  void HandleClearAllModel();
  ModelsByCell RestoreMyModel();
  ModelsByCell RestoreEnemyModel();
  HeroList RestoreForOurHeroList();
  // Handles taken over by the caller.
  std::vector<Assets::AssetHandlePtr> GetHeroHandle();
  Assets::AssetHandlePtr GetMapHandle();
  void ShowTargetLine(BuZhen3DCell* cell);
  bool CheckBuZhenGuide() const;
  bool CheckBuZhenGuidePos(std::array<int32_t, 2> start, std::array<int32_t, 2> end) const;

  // True while every cell of both grids has its model (BuZhen3DCell::modelLoadFinish).
  bool AllModelsLoaded() const;
};

}  // namespace Veyrun
