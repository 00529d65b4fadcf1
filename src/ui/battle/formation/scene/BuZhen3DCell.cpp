/*
 * Keeps one grid cell in step with the unit placed on it. InitCell, InitEnemy and InitPVP each
 * settle the unit's record and then call ShowView, which clears the old model and starts new
 * loads. Loads finish in callbacks that hold a weak reference and the view generation they were
 * asked under, so a late model cannot land on a cell that has changed. Awake must place the cell
 * before Start records that place as the one a drag returns to. Handles stay with the cell until
 * OnDestroy unless GetFinalHandle gives one away.
 */
#include "ui/battle/formation/scene/BuZhen3DCell.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "battle/space/BatTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/Tools.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun {

namespace {

constexpr const char* kModelRoot = "Model/ZhanDouHeros/";
constexpr const char* kCellPrefix = "BuZhen3DCell";

// Gives null when the tables, the pool or the row is absent. A row can only come from a pool, so a
// non-null row also proves that pool may be used for Hold.
std::shared_ptr<const StaticEnemyShuXingVo> EnemyRecord(int32_t enemyHeroId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEnemyShuXingPool* pool = tables ? tables->staticEnemyShuXingPool.get() : nullptr;
  const StaticEnemyShuXingVo* row = pool ? pool->GetStaticDataVo(enemyHeroId) : nullptr;
  return row ? pool->Hold(row) : nullptr;
}

std::shared_ptr<HeroVo> FindHero(const std::vector<std::shared_ptr<HeroVo>>& heroes, int32_t index) {
  for (const auto& hero : heroes)
    if (hero && hero->index == index) return hero;
  return nullptr;
}

// Succeeds only if the whole text is a number: "12" passes, while "", " 12" and "12a" fail. On
// "12a" the value 12 has already been written to out, so callers must check the result first.
bool ParseInt(std::string_view text, int32_t& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void BuZhen3DCell::Awake() {
  VEYRUN_HOTFIX(&BuZhen3DCell::Awake, this);
  // The asset names each cell by its grid position.
  InitPos();
  // The shadow stays hidden until LoadModel's callback has a model to put above it.
  if (ShadowPlane* shadow = shadowPlane.Get()) shadow->gameObject()->SetActive(false);
}

void BuZhen3DCell::Start() {
  VEYRUN_HOTFIX(&BuZhen3DCell::Start, this);
  if (objQuad) Choose(false);
  if (Engine::GameObject* info = quadInfo.Get()) info->SetActive(false);
  // Taken after Awake has moved the cell to its grid place; ResetPos returns here, so an earlier
  // reading would send a dragged cell to the wrong spot.
  initPos = transform()->localPosition();
  EventCenter::instance().AddListener(GameEventTypeDefine::BuZhenShowHeroInfo,
                                      CallBackFunctionWithObject::Make(this, &BuZhen3DCell::OnShowHeroInfo));
  listening_ = true;
}

void BuZhen3DCell::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhen3DCell::OnDestroy, this);
  // The listener is added in Start, so a cell destroyed before Start has none to remove.
  if (listening_)
    EventCenter::instance().RemoveListener(GameEventTypeDefine::BuZhenShowHeroInfo,
                                           CallBackFunctionWithObject::Make(this, &BuZhen3DCell::OnShowHeroInfo));
  listening_ = false;
  Assets::ReleaseAll(assetHandles);
  Assets::ReleaseAll(heroHandles);
  // Dropped without a release, because heroHandles holds the same handle and has just released it.
  finalHandle.reset();
}

// Compares by address, not by index, so two units with equal data stay distinct. A payload of
// another kind leaves mine false and hides the marker. The null checks matter because an empty
// cell's null pointer would otherwise equal a null payload.
void BuZhen3DCell::OnShowHeroInfo(const Payload& shown) {
  VEYRUN_HOTFIX(&BuZhen3DCell::OnShowHeroInfo, this, shown);
  Engine::GameObject* info = quadInfo.Get();
  if (!info) return;
  bool mine = false;
  if (const auto* hero = shown.As<Engine::Ref<HeroVo>>())
    mine = hero->Get() && hero->Get() == heroVo.get();
  else if (const auto* enemy = shown.As<std::shared_ptr<const EnemyBuZhenVo>>())
    mine = *enemy && enemy->get() == enemyBuZhenVo.get();
  info->SetActive(mine);
}

// Index -1 empties the hero fields. An index that is not found is logged and also leaves the cell
// without a hero, so callers should check heroVo rather than heroIndex.
void BuZhen3DCell::InitCell(int32_t index) {
  VEYRUN_HOTFIX(&BuZhen3DCell::InitCell, this, index);
  heroIndex = index;
  heroVo.reset();
  staticHeroVo.reset();
  if (index != -1) {
    if (heroList) {
      heroVo = FindHero(*heroList, index);
    } else if (HeroModel* heroes = ModelOf(&ModelSet::heroModel)) {
      if (HeroVo* found = heroes->GetHeroVoByIndex(index)) {
        // The model's lookup returns a raw pointer; this search finds the shared pointer that owns
        // the same hero, so the cell keeps it alive.
        for (const auto& hero : heroes->heros)
          if (hero.get() == found) heroVo = hero;
      }
    }
    if (heroVo)
      staticHeroVo = heroVo->HoldStaticHeroVo();
    else
      Engine::Debug::LogError("BuZhen3DCell " + gameObject()->name() + ": no hero of index " + std::to_string(index) +
                              "; the cell shows none");
  }
  if (battleType == 17)
    EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHPUpdate, Payload::Of(Engine::Ref<BuZhen3DCell>(this)));
  ShowView();
}

// A null entry clears the unit. Passing enemy as false puts a table unit on an own cell, where
// GetThisPosHeroDuty still reports its duty.
void BuZhen3DCell::InitEnemy(std::shared_ptr<const EnemyBuZhenVo> entry, bool enemy) {
  VEYRUN_HOTFIX(&BuZhen3DCell::InitEnemy, this, entry, enemy);
  blEnemy = enemy;
  if (blEnemy && objQuad) objQuad->SetActive(false);
  heroVo.reset();
  staticHeroVo.reset();
  enemyBuZhenVo = std::move(entry);
  // Reads the member because entry has been moved from by now.
  staticEnemyShuXingVo = enemyBuZhenVo ? EnemyRecord(enemyBuZhenVo->enemyHeroId) : nullptr;
  ShowView();
}

// Here index 0 means no hero, unlike InitCell, where it is -1. With 0 the previous heroIndex is
// kept, so emptiness shows in heroVo only.
void BuZhen3DCell::InitPVP(int32_t index, const std::vector<std::shared_ptr<HeroVo>>& allHeros) {
  VEYRUN_HOTFIX(&BuZhen3DCell::InitPVP, this, index, allHeros);
  heroVo.reset();
  staticHeroVo.reset();
  if (index != 0) {
    heroIndex = index;
    heroVo = FindHero(allHeros, index);
    if (heroVo) staticHeroVo = heroVo->HoldStaticHeroVo();
  }
  blEnemy = true;
  ShowView();
}

void BuZhen3DCell::ShowView() {
  VEYRUN_HOTFIX(&BuZhen3DCell::ShowView, this);
  // These colliders belong to the model that is about to be cleared, so they go first; LoadModel's
  // callback fills the list again.
  bodyCollider.clear();
  if (Engine::Transform* anchor = tsHero.Get()) Tools::ClearTransFormChild(anchor);
  finalHandle.reset();
  if (ShadowPlane* shadow = shadowPlane.Get()) shadow->gameObject()->SetActive(false);
  // Makes every load still under way stale. If generation 3 is loading and this makes it 4, the
  // arrival of 3 is destroyed and does not touch pendingLoads_, which now counts only loads of 4.
  ++viewGeneration_;
  pendingLoads_ = 0;
  // A cell with nothing to load counts as finished, otherwise AllModelsLoaded would wait for it
  // forever. LoadModel sets this back to false.
  modelLoadFinish = true;
  if (staticHeroVo) LoadModel(staticHeroVo->icon);
  if (staticEnemyShuXingVo) LoadModel(staticEnemyShuXingVo->icon);
}

void BuZhen3DCell::LoadModel(const std::string& icon) {
  VEYRUN_HOTFIX(&BuZhen3DCell::LoadModel, this, icon);
  Engine::Transform* anchor = tsHero.Get();
  if (!anchor) return;
  // The load is counted before it is requested, so a callback that ran at once would still find a
  // correct count.
  modelLoadFinish = false;
  ++pendingLoads_;
  const uint32_t generation = viewGeneration_;
  Engine::Ref<BuZhen3DCell> self(this);
  Tools::CreateGameObjectAsync2(
      kModelRoot + icon, anchor, {}, Engine::Vector3::one(),
      [self, generation](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
        BuZhen3DCell* cell = self.Get();
        if (!cell || generation != cell->viewGeneration_) {
          // The cell went, or it was shown again since: this model is no longer wanted.
          if (model) Engine::Object::Destroy(model);
          if (handle) handle->Release();
          return;
        }
        if (--cell->pendingLoads_ <= 0) cell->modelLoadFinish = true;
        if (!model) {
          // Missing model: logged by the load; the cell counts as loaded so the battle may start.
          if (handle) handle->Release();
          return;
        }
        // One handle is kept in two places: heroHandles for the release in OnDestroy, and
        // finalHandle so that GetFinalHandle knows which one belongs to the latest model.
        cell->heroHandles.push_back(handle);
        cell->finalHandle = handle;
        for (Engine::Collider* collider : model->GetComponentsInChildren<Engine::Collider>(true))
          cell->bodyCollider.emplace_back(collider);
        if (ShadowPlane* shadow = cell->shadowPlane.Get()) {
          shadow->gameObject()->SetActive(true);
          shadow->Init();
          // A child named "shadow" in the model sets the size of the blob; without one the scale
          // is 1.
          Engine::Transform* marker = Tools::FindChild(model->transform(), "shadow");
          shadow->transform()->SetLocalScale(marker ? marker->localScale() : Engine::Vector3::one());
        }
      },
      true);
}

// Needs InitCell to have set staticHeroVo, and does nothing for table units. The sound comes
// before the grade is checked, so it also plays for grades without an effect.
void BuZhen3DCell::PlayUpEft() {
  VEYRUN_HOTFIX(&BuZhen3DCell::PlayUpEft, this);
  if (!staticHeroVo) return;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/11-bdzz", 1);
  const char* effect = nullptr;
  switch (staticHeroVo->color) {
    case 1:
      effect = "Effects/3DEft/BuZhenScene/Fx_shangzhenBlue";
      break;
    case 2:
      effect = "Effects/3DEft/BuZhenScene/Fx_shangzhenPurple";
      break;
    case 3:
    case 4:
      effect = "Effects/3DEft/BuZhenScene/Fx_shangzhenOrange";
      break;
    default:
      return;  // other grades have the sound only
  }
  Engine::Transform* anchor = tsEft.Get();
  if (!anchor) return;
  Engine::Ref<BuZhen3DCell> self(this);
  Tools::CreateGameObjectAsync2(effect, anchor, {}, Engine::Vector3::one(),
                                [self](Engine::GameObject* copy, Assets::AssetHandlePtr handle) {
                                  if (!handle) return;
                                  // While the cell lives, it keeps the handle until OnDestroy; if
                                  // it has gone, nobody else would release it, so the callback
                                  // does.
                                  if (BuZhen3DCell* cell = self.Get()) {
                                    cell->assetHandles.push_back(std::move(handle));
                                    return;
                                  }
                                  if (copy) Engine::Object::Destroy(copy);
                                  handle->Release();
                                });
}

void BuZhen3DCell::Choose(bool chosen) {
  VEYRUN_HOTFIX(&BuZhen3DCell::Choose, this, chosen);
  if (Engine::GameObject* normal = quad.Get()) normal->SetActive(!chosen);
  if (Engine::GameObject* active = quadActive.Get()) active->SetActive(chosen);
}

// Must be paired with EndDrag. With the cell's own floor and body colliders off, a pick under the
// pointer reaches what lies beneath instead of the dragged unit.
void BuZhen3DCell::StartDrag() {
  VEYRUN_HOTFIX(&BuZhen3DCell::StartDrag, this);
  if (Engine::Collider* floor = planeCollider.Get()) floor->enabled = false;
  for (const auto& collider : bodyCollider)
    if (collider) collider->enabled = false;
  // The markers stay on the cell's place while the cell follows the pointer.
  if (Engine::GameObject* markers = objQuad.Get()) markers->transform()->SetParent(transform()->parent());
  Choose(false);
}

void BuZhen3DCell::EndDrag() {
  VEYRUN_HOTFIX(&BuZhen3DCell::EndDrag, this);
  if (Engine::Collider* floor = planeCollider.Get()) floor->enabled = true;
  for (const auto& collider : bodyCollider)
    if (collider) collider->enabled = true;
  ResetPos();
  if (Engine::GameObject* markers = objQuad.Get()) {
    markers->transform()->SetParent(transform());
    // Puts the markers back on the cell's origin, wherever they stood under the other parent.
    markers->transform()->SetLocalPosition({});
  }
}

void BuZhen3DCell::ResetPos() {
  VEYRUN_HOTFIX(&BuZhen3DCell::ResetPos, this);
  transform()->SetLocalPosition(initPos);
}

bool BuZhen3DCell::CheckCollider(const Engine::Collider* collider) const {
  VEYRUN_HOTFIX(&BuZhen3DCell::CheckCollider, this, collider);
  // Without this check, null would match a planeCollider that is not set.
  if (!collider) return false;
  if (collider == planeCollider.Get()) return true;
  for (const auto& body : bodyCollider)
    if (body.Get() == collider) return true;
  return false;
}

// Falls back to duty 1 without an enemy record, whereas GetThisPosHeroDuty answers -1 when it has
// no duty to give.
int32_t BuZhen3DCell::GetDuty() {
  VEYRUN_HOTFIX(&BuZhen3DCell::GetDuty, this);
  return staticEnemyShuXingVo ? staticEnemyShuXingVo->duty : 1;
}

int32_t BuZhen3DCell::GetThisPosHeroDuty() {
  VEYRUN_HOTFIX(&BuZhen3DCell::GetThisPosHeroDuty, this);
  if (blEnemy) return -1;
  if (heroVo) return staticHeroVo ? staticHeroVo->duty : -1;
  if (enemyBuZhenVo) {
    // Tries the tables again if InitEnemy found no row.
    if (!staticEnemyShuXingVo) staticEnemyShuXingVo = EnemyRecord(enemyBuZhenVo->enemyHeroId);
    return staticEnemyShuXingVo ? staticEnemyShuXingVo->duty : -1;
  }
  return -1;
}

Assets::AssetHandlePtr BuZhen3DCell::GetFinalHandle() {
  VEYRUN_HOTFIX(&BuZhen3DCell::GetFinalHandle, this);
  Assets::AssetHandlePtr taken = std::move(finalHandle);
  finalHandle.reset();
  // Ownership passes to the caller: once the handle is out of heroHandles, OnDestroy no longer
  // releases it. A second call returns null until another model arrives.
  if (taken) std::erase(heroHandles, taken);
  return taken;
}

// "BuZhen3DCell3,5" gives {3, 5}. A missing comma, a space after it or trailing text gives none,
// since both halves must parse completely.
std::optional<std::array<int32_t, 2>> BuZhen3DCell::GridOfName(std::string_view name) {
  if (!name.starts_with(kCellPrefix)) return std::nullopt;
  name.remove_prefix(std::string_view(kCellPrefix).size());
  const size_t comma = name.find(',');
  int32_t x = 0, y = 0;
  if (comma == std::string_view::npos || !ParseInt(name.substr(0, comma), x) || !ParseInt(name.substr(comma + 1), y))
    return std::nullopt;
  return std::array<int32_t, 2>{x, y};
}

// Reads the position from the object's name, so renaming a cell moves it. With an unreadable name
// both pos and the transform stay as they were.
void BuZhen3DCell::InitPos() {
  VEYRUN_HOTFIX(&BuZhen3DCell::InitPos, this);
  if (Engine::Transform* anchor = transform()->Find("tsHero")) tsHero = anchor;
  const std::optional<std::array<int32_t, 2>> grid = GridOfName(gameObject()->name());
  if (!grid) {
    Engine::Debug::LogError("BuZhen3DCell: \"" + gameObject()->name() +
                            "\" names no grid position (\"BuZhen3DCellx,y\"); the cell keeps " +
                            std::to_string(pos[0]) + "," + std::to_string(pos[1]));
    return;
  }
  pos = *grid;
  transform()->SetLocalPosition(
      BatTool::GetVector3ByV2Int(Engine::Vector2{static_cast<float>(pos[0]), static_cast<float>(pos[1])}));
}

}  // namespace Veyrun
