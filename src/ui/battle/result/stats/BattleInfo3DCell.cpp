/*
 * Fills one grid cell with a hero's or an enemy's model. InitCell and InitEnemy both empty the
 * cell, hold the table row for the id and pass its icon to LoadModel, which loads the model under
 * tsHero and then collects the colliders that HasCollider compares with. Clear, OnDestroy and the
 * load share the counter request_: a load remembers the number it started with, and its result is
 * used only while that number is current. Awake runs InitPos, which looks up the anchor a load
 * needs.
 */
#include "ui/battle/result/stats/BattleInfo3DCell.h"

#include <optional>
#include <string_view>
#include <utility>

#include "base/HotFix.h"
#include "battle/space/BatTool.h"
#include "framework/assets/HeldAssets.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"

namespace Veyrun {

namespace {

constexpr const char* kModelRoot = "Model/ZhanDouHeros/";
constexpr int32_t kColumns = 5;
constexpr int32_t kRows = 8;

// The table's row, shared so a table reload under the cell keeps it.
template <class Pool>
auto HeldRow(const std::shared_ptr<Pool>& pool, int32_t id) -> decltype(pool->Hold(pool->GetStaticDataVo(id))) {
  const auto* row = pool ? pool->GetStaticDataVo(id) : nullptr;
  // A missing pool and a missing row both come back as null, which the callers pass on to
  // LoadModel as a null icon.
  return row ? pool->Hold(row) : nullptr;
}

}  // namespace

void BattleInfo3DCell::Awake() {
  VEYRUN_HOTFIX(&BattleInfo3DCell::Awake, this);
  InitPos();
}

void BattleInfo3DCell::OnDestroy() {
  VEYRUN_HOTFIX(&BattleInfo3DCell::OnDestroy, this);
  ++request_;
  HeldAssets::Release(assetHandle);
}

void BattleInfo3DCell::InitCell(int32_t heroTemplateId) {
  VEYRUN_HOTFIX(&BattleInfo3DCell::InitCell, this, heroTemplateId);
  // Has to run before the new row is stored, because it resets both row pointers; afterwards at
  // most one of the two is set.
  Clear();
  heroId = heroTemplateId;
  const StaticDataPool* tables = StaticDataPool::instance;
  staticHeroVo = tables ? HeldRow(tables->staticHeroPool, heroTemplateId) : nullptr;
  LoadModel(staticHeroVo ? &staticHeroVo->icon : nullptr, "hero template");
}

void BattleInfo3DCell::InitEnemy(int32_t enemyId) {
  VEYRUN_HOTFIX(&BattleInfo3DCell::InitEnemy, this, enemyId);
  Clear();
  heroId = enemyId;
  const StaticDataPool* tables = StaticDataPool::instance;
  staticEnemyShuXingVo = tables ? HeldRow(tables->staticEnemyShuXingPool, enemyId) : nullptr;
  LoadModel(staticEnemyShuXingVo ? &staticEnemyShuXingVo->icon : nullptr, "enemy record");
}

void BattleInfo3DCell::Clear() {
  VEYRUN_HOTFIX(&BattleInfo3DCell::Clear, this);
  ++request_;
  if (Engine::Transform* anchor = tsHero.Get()) Tools::ClearTransFormChild(anchor);
  HeldAssets::Release(assetHandle);
  // An emptied cell answers a tap as empty, also before its model's objects are gone.
  staticHeroVo.reset();
  staticEnemyShuXingVo.reset();
  colliders.clear();
}

void BattleInfo3DCell::LoadModel(const std::string* icon, const char* unit) {
  VEYRUN_HOTFIX(&BattleInfo3DCell::LoadModel, this, icon, unit);
  if (!icon) {
    Engine::Debug::LogError("BattleInfo3DCell " + gameObject()->name() + ": no " + unit + " " + std::to_string(heroId) +
                            "; the cell stays empty");
    return;
  }
  Engine::Transform* anchor = tsHero.Get();
  if (!anchor) {
    Engine::Debug::LogError("BattleInfo3DCell " + gameObject()->name() + ": no \"tsHero\"; the model is not shown");
    return;
  }
  // Read after Clear has moved the counter on. If Clear made it 8, this load keeps 8; the next
  // Clear makes it 9, and the model that arrives for 8 is dropped.
  const uint64_t request = request_;
  Engine::Ref<BattleInfo3DCell> self(this);
  Tools::CreateGameObjectAsync2(
      kModelRoot + *icon, anchor, Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, request](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
        BattleInfo3DCell* cell = self.Get();
        if (!cell || request != cell->request_ || !model) {
          // The cell went or moved on, or the model is missing (logged by the load).
          HeldAssets::Drop(model, handle);
          return;
        }
        HeldAssets::Release(cell->assetHandle);  // the one it replaces; none after Clear
        cell->assetHandle = std::move(handle);
        // The colliders come with the model, so from Clear until this point the list is empty and
        // HasCollider answers false.
        cell->colliders.clear();
        for (Engine::Collider* collider : cell->gameObject()->GetComponentsInChildren<Engine::Collider>(true))
          cell->colliders.emplace_back(collider);
      });
}

bool BattleInfo3DCell::HasCollider(const Engine::Collider* collider) const {
  VEYRUN_HOTFIX(&BattleInfo3DCell::HasCollider, this, collider);
  // An entry whose collider is gone also gives null, so without this test a null argument could
  // match it.
  if (!collider) return false;
  for (const auto& own : colliders)
    if (own.Get() == collider) return true;
  return false;
}

void BattleInfo3DCell::InitPos() {
  VEYRUN_HOTFIX(&BattleInfo3DCell::InitPos, this);
  // Without such a child tsHero stays as it was, and LoadModel reports a missing anchor once a
  // model is asked for.
  if (Engine::Transform* anchor = transform()->Find("tsHero")) tsHero = anchor;
  const std::optional<Pos> grid = BuZhen3DCell::GridOfName(gameObject()->name());
  // The upper bounds are exclusive: 4,7 is the last position accepted, while 5,0 fails on x and
  // 0,8 on y.
  if (!grid || (*grid)[0] < 0 || (*grid)[0] >= kColumns || (*grid)[1] < 0 || (*grid)[1] >= kRows) {
    Engine::Debug::LogError("BattleInfo3DCell: \"" + gameObject()->name() + "\" names no grid position (\"" +
                            kNamePrefix + "x,y\", x 0-4, y 0-7); the cell keeps " + std::to_string(pos[0]) + "," +
                            std::to_string(pos[1]) + " and its place");
    return;
  }
  pos = *grid;
  transform()->SetLocalPosition(
      BatTool::GetVector3ByV2Int(Engine::Vector2{static_cast<float>(pos[0]), static_cast<float>(pos[1])}));
}

}  // namespace Veyrun
