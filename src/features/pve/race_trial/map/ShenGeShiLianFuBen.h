#pragma once
// One stage map of a race-trial type: the run of levels that holds the player's next level (or
// the previous map while one of its boxes is unopened), an enemy cell per uncleared level, a box
// cell per unopened box, the level blockers that open once their level's boxes are taken, and
// the boss, who appears with his animation the first time his blocker opens.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EverydayFuBenBossAnim;
class Normal3DBaseCell;
class Normal3DScene;
class NormalMapBlockers;
class ShenGeShiLianEnemyCell;
class ShenGeShiLianResourceCell;
class ShenGeShiLianVo;
class StaticShenGeShiLianMapPool;
class StaticShenGeShiLianRewardPool;
struct StaticShenGeShiLianMapVo;
struct StaticShenGeShiLianResourceVo;
struct StaticShenGeShiLianVo;

class ShenGeShiLianFuBen : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "3DScene/ShenGeShiLianScene/ShenGeShiLianFuBen";
  static Prefab::Node Describe();

  int32_t autoCollectDis = 32;
  Engine::Ref<Engine::Transform> mapTrans;   // template
  Engine::Ref<Engine::Transform> cellTrans;  // template
  Engine::Ref<EverydayFuBenBossAnim> anim;
  int32_t type = 0;
  std::shared_ptr<const StaticShenGeShiLianMapVo> staticShenGeShiLianMapVo;
  std::vector<std::shared_ptr<const StaticShenGeShiLianVo>> staticEnemyList;
  std::vector<std::shared_ptr<const StaticShenGeShiLianResourceVo>> staticResourceList;
  std::shared_ptr<ShenGeShiLianVo> shenGeShiLianVo;
  Engine::Ref<Normal3DScene> normal3DScene;
  std::vector<Engine::Ref<ShenGeShiLianEnemyCell>> enemyCells;
  std::vector<Engine::Ref<ShenGeShiLianResourceCell>> resourceCells;
  std::vector<Engine::Ref<NormalMapBlockers>> blockers;
  std::vector<Engine::Ref<Normal3DBaseCell>> cells;
  bool inited = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // The stage map shown for the record: the one holding its next level, except that the one
  // holding its last cleared level stays while one of its boxes is unopened; with every level
  // cleared, the last cleared level's. Null when the type has neither.
  static const StaticShenGeShiLianMapVo* ChooseMap(const StaticShenGeShiLianMapPool& maps,
                                                   const StaticShenGeShiLianRewardPool* boxes, int32_t type,
                                                   const ShenGeShiLianVo& record);
  // The box rows of the map's levels, level after level.
  static std::vector<const StaticShenGeShiLianResourceVo*> BoxesOf(const StaticShenGeShiLianRewardPool* boxes,
                                                                   const StaticShenGeShiLianMapVo& map);

  void Start() override;
  void OnDestroy() override;

  void Init(Normal3DScene* scene, int32_t type, bool reset);
  void InitMap();
  void ShowView(const Payload& obj = {});
  void CreateEvemy();
  void CreateResource();
  void CheckBlock();
  void OnTracking(const Payload& obj = {});
  void CheckAutoCollect();
  void OnUpdateNowNode(const Payload& obj = {});

  ShenGeShiLianEnemyCell* GetEnemyCell(int32_t id) const;
  ShenGeShiLianResourceCell* GetResourceCell(int32_t id) const;
  ShenGeShiLianEnemyCell* GetNearestEnemy(int32_t id) const;
  ShenGeShiLianResourceCell* GetNearestResource(int32_t id) const;

  // The refresh's steps after the cells: blockers and boss, the scene's cells, guidance.
  void Settle();

  // Every box of the shown map is opened (a map without boxes counts as opened).
  bool AllBoxesOpened() const;

 private:
  void Drop(Normal3DBaseCell* cell);
  void Landed();
  bool listening_ = false;
  bool refreshing_ = false;
  bool terrainLoaded_ = false;
  std::set<int32_t> loadingEnemies_;
  std::set<int32_t> loadingBoxes_;
};

}  // namespace Veyrun
