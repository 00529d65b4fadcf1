#pragma once
// One daily-dungeon level on its map: enemies placed once their prerequisites are beaten,
// chests and pickups (the pickups summon the boss), the blocker before the boss, the boss's
// appearance once every pickup is taken, guidance to the next goal and self-collection of
// pickups near the avatar.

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

class EverydayFuBenBlocker;
class EverydayFuBenBossAnim;
class EverydayFuBenEnemyCell;
class EverydayFuBenResourceCell;
class EverydayFuBenVo;
class Normal3DBaseCell;
class Normal3DScene;
struct StaticEverydayFuBenEnemyVo;
struct StaticEverydayFuBenResourceVo;
struct StaticEverydayFuBenVo;

class EverydayFuBenLevel : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "3DScene/EverydayFuBenScene/EverydayFuBenLevel";
  static constexpr const char* kTerrainRoot = "3DScene/EverydayFuBenScene/";
  static Prefab::Node Describe();

  int32_t autoCollectDis = 32;
  Engine::Ref<Engine::Transform> mapTrans;   // template
  Engine::Ref<Engine::Transform> cellTrans;  // template
  Engine::Ref<EverydayFuBenBossAnim> anim;
  Engine::Ref<EverydayFuBenBlocker> blocker;
  int32_t type = 0;
  std::shared_ptr<const StaticEverydayFuBenVo> staticEverydayFuBenVo;
  std::vector<std::shared_ptr<const StaticEverydayFuBenEnemyVo>> staticEnemyList;
  std::vector<std::shared_ptr<const StaticEverydayFuBenResourceVo>> staticResourceList;
  std::shared_ptr<EverydayFuBenVo> everydayFuBenVo;
  Engine::Ref<Normal3DScene> normal3DScene;
  std::vector<Engine::Ref<EverydayFuBenEnemyCell>> enemyCells;
  std::vector<Engine::Ref<EverydayFuBenResourceCell>> resourceCells;
  std::vector<Engine::Ref<Normal3DBaseCell>> cells;
  bool inited = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Start() override;
  void OnDestroy() override;

  void Init(Normal3DScene* scene, int32_t type);
  void InitMap();
  void ShowView(const Payload& obj = {});
  void CreateEvemy();
  void CreateResource();
  void CheckAnim();
  void PlayAnim();
  void OnTracking(const Payload& obj = {});
  void CheckAutoCollect();
  void OnUpdateNowNode(const Payload& obj = {});

  // The refresh's steps after the cells: boss, the scene's cells, guidance.
  void Settle();

  EverydayFuBenEnemyCell* GetEnemyCell(int32_t id) const;
  EverydayFuBenResourceCell* GetResourceCell(int32_t id) const;
  EverydayFuBenEnemyCell* GetNearestEnemy(int32_t id) const;
  EverydayFuBenResourceCell* GetNearestResource(int32_t id) const;

 private:
  bool Killed(int32_t id) const;
  bool Opened(int32_t id) const;
  void Drop(Normal3DBaseCell* cell);
  void Landed();
  bool listening_ = false;
  bool refreshing_ = false;
  bool built_ = false;
  std::set<int32_t> loadingEnemies_;
  std::set<int32_t> loadingBoxes_;
};

}  // namespace Veyrun
