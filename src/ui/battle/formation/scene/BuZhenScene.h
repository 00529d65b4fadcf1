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

  // The physics layer of the cells' floors, the ground plane and the models' pick boxes; named
  // "3DObject_1" (layer kObjectLayer) when no layer has that name yet.
  static constexpr int32_t kObjectLayer = 10;
  static int32_t ObjectLayer();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  using Pos = std::array<int32_t, 2>;

  void UpdateEnemy();
  void UpdateEnemyPVP();
  // The world point of a grid position through the heroes' root.
  Engine::Vector3 GridPoint(Pos cell) const;
  BuZhen3DCell* OwnCellAt(Pos cell) const;
  BuZhen3DCell* EnemyCellAt(Pos cell) const;
  bool MoveGuideRunning() const;

  // Pointer input.
  void OnPress(Engine::Vector3 point);
  void OnHold();
  void OnRelease(Engine::Vector3 point);
  void DragFollow(Engine::Vector3 point);
  void ReleaseDragged(BuZhen3DCell* dragged, float distance);
  void Exchange(BuZhen3DCell* dragged, BuZhen3DCell* target);
  float PointerDistance(Engine::Vector3 from, Engine::Vector3 to) const;

  Engine::Ref<BuZhen3DCell> nowDragCell;
  Engine::Ref<BuZhen3DCell> nowClickEnemy;
  float screenRate = 1;
  Engine::Vector3 startMousePosition;
  Engine::Ref<BuZhenTargetLine> targetLine;
  int32_t battleType = 0;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;
  std::shared_ptr<PVPRoleVo> pvpRoleVo;
  struct UnitEntry {
    int32_t x = 0;
    int32_t y = 0;
    int32_t duty = 0;
  };
  std::vector<UnitEntry> enemyPoses;
  std::string remMapPath;
  Engine::Ref<Engine::GameObject> remMapObj;
  Assets::AssetHandlePtr mapHandle;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  bool isOverUI = false;
  // Target-line loads asked for; an arrival of an older one than the last is dropped.
  uint32_t lineGeneration_ = 0;
};

}  // namespace Veyrun
