#pragma once
// One grid cell of a shown line-up (the battle-info scene; the weekly arena's betting scene too):
// a hero template or an enemy attribute record standing on it, its model and the colliders a tap
// is matched against. The cell shows at most one unit; a model asked for before the cell was
// given another unit, emptied or destroyed is dropped when it arrives.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Collider;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

struct StaticEnemyShuXingVo;
struct StaticHeroVo;

class BattleInfo3DCell : public Engine::Behaviour {
 public:
  using Pos = std::array<int32_t, 2>;  // x 0–4, y 0–7

  // The asset names each cell "BuZhen3DCell" followed by "x,y".
  static constexpr const char* kNamePrefix = "BuZhen3DCell";

  Pos pos{0, 0};
  Engine::Ref<Engine::Transform> tsHero;
  int32_t heroId = 0;
  Assets::AssetHandlePtr assetHandle;
  std::shared_ptr<const StaticHeroVo> staticHeroVo;
  std::shared_ptr<const StaticEnemyShuXingVo> staticEnemyShuXingVo;
  std::vector<Engine::Ref<Engine::Collider>> colliders;

  // An id naming no row leaves the cell empty (logged).
  void InitCell(int32_t heroTemplateId);
  void InitEnemy(int32_t enemyId);
  // Empties the cell: its model and handle go and a model still on its way is dropped.
  void Clear();
  // Anchor and grid position from the object; a name that reads as no grid position keeps the
  // authored position and `pos` (logged).
  void InitPos();
  bool HasCollider(const Engine::Collider* collider) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  // `icon` null: the row named by heroId is missing (logged), the cell stays empty.
  void LoadModel(const std::string* icon, const char* unit);

  uint64_t request_ = 0;  // the load in flight is the one of this number
};

}  // namespace Veyrun
