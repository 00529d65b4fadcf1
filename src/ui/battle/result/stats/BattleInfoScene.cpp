/*
 * Fills a five-by-eight grid with a recorded line-up and the enemies of a level, and turns taps on
 * it into unit cards. Create copies both inputs, starts a map load when the map name has changed,
 * and calls ShowView at once, so units never wait for the map. Map loads are asynchronous and
 * numbered through mapRequest_, which decides whether an arriving map is still wanted. Start
 * connects the click listener to OnClick, which finds the tapped cell and raises the event.
 */
#include "ui/battle/result/stats/BattleInfoScene.h"

#include <algorithm>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/assets/HeldAssets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DClickListener.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/battle/result/stats/BattleInfo3DCell.h"

namespace Veyrun {

namespace {

using Engine::Debug;

// A recorded position packs both coordinates as y * 5 + x, so position 17 is x 2, y 3. Rows 0 to 3
// are the own half, rows 4 to 7 the enemy half.
constexpr int32_t kColumns = 5;
constexpr int32_t kRows = 8;
constexpr int32_t kPositions = kColumns * kRows;
// Above and behind the own half, looking over both halves, as the formation scene does.
constexpr Engine::Vector3 kCameraAt{0, 16, -24};
// An enemy's card shows it at promotion 1 and skill level 1.
constexpr int32_t kCardLevel = 1;

// The coordinates go only into the node's name here, such as "3,4" after the prefix, while CellAt
// later looks cells up by their pos.
Prefab::Node DescribeCell(int32_t x, int32_t y) {
  using namespace Prefab;
  return Node(BattleInfo3DCell::kNamePrefix + std::to_string(x) + "," + std::to_string(y))
      .Add(Script<BattleInfo3DCell>(), &BattleInfoScene::battleInfo3DCell)
      .Children({Node("tsHero").Bind(&BattleInfo3DCell::tsHero)});
}

}  // namespace

void BattleInfoScene::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BattleInfoScene::Install, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::BattleInfoScene), Describe);
}

Prefab::Node BattleInfoScene::Describe() {
  VEYRUN_HOTFIX(&BattleInfoScene::Describe);
  using namespace Prefab;
  constexpr const char* kName = "BattleInfoScene";
  std::vector<Node> own, enemy;
  for (int32_t y = 0; y < kRows; ++y)
    for (int32_t x = 0; x < kColumns; ++x) (y < kRows / 2 ? own : enemy).push_back(DescribeCell(x, y));
  return Node(kName)
      .Add(Script<BattleInfoScene>([](BattleInfoScene& scene) { scene.sceneIdString = kName; }))
      .Add(Script<_3DClickListener>(), &BattleInfoScene::clickListener)
      .Children({
          Node("OverlayCamera")
              .At(kCameraAt)
              .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                     camera.transform()->SetLocalRotation(Engine::Quaternion::Euler(35, 0, 0));
                     camera.fieldOfView = 40;
                     camera.renderType = Engine::Camera::RenderType::Overlay;
                   }),
                   &Base3DScene::overlayCamera),
          Node("tsMap").Bind(&BattleInfoScene::tsMap),
          Node("ownCells").Children(std::move(own)),
          Node("enemyCells").Children(std::move(enemy)),
      });
}

void BattleInfoScene::Start() {
  VEYRUN_HOTFIX(&BattleInfoScene::Start, this);
  Base3DScene::Start();
  _3DClickListener* listener = clickListener.Get();
  // Without a listener the line-up and map still show; only taps are lost.
  if (!listener) {
    Debug::LogError("BattleInfoScene: no click listener; taps show no card");
    return;
  }
  // The second argument is a layer mask, not a layer index: an index of 8, say, would become 1 <<
  // 8 = 256.
  listener->Init(overlayCamera.Get(), 1 << BuZhenScene::ObjectLayer(), kRayLength);
  Engine::Ref<BattleInfoScene> self(this);
  listener->onClick = [self](Engine::GameObject* clickObject, const Engine::RaycastHit& hit) {
    if (BattleInfoScene* scene = self.Get()) scene->OnClick(clickObject, hit);
  };
}

void BattleInfoScene::OnDestroy() {
  VEYRUN_HOTFIX(&BattleInfoScene::OnDestroy, this);
  Base3DScene::OnDestroy();
  // Changing the number makes a load still in flight count as outdated, so its map is dropped
  // instead of being stored in a scene that has already released its handle.
  ++mapRequest_;
  HeldAssets::Release(mapHandle);
}

void BattleInfoScene::Create(const BattleInfoVo* record, const StaticBattleEnemyVo* lineUp) {
  VEYRUN_HOTFIX(&BattleInfoScene::Create, this, record, lineUp);
  if (!record) Debug::LogError("BattleInfoScene: no recorded clear; the own side is empty");
  if (!lineUp) Debug::LogError("BattleInfoScene: no enemy row; the enemy side is empty and the map stays");
  // Both copies are emptied first, so a missing input shows an empty side and not the one from the
  // previous call. The arguments must therefore not point into these copies.
  battleInfoVo.reset();
  staticBattleEnemyVo.reset();
  if (record) battleInfoVo = *record;
  if (lineUp) staticBattleEnemyVo = *lineUp;
  // An unchanged name keeps the standing map, so switching between two fights on one map reloads
  // nothing.
  if (lineUp && lineUp->mapName != lastMapName) LoadMap(lineUp->mapName);
  ShowView();
}

// The name is recorded before the load ends, so a second Create for the same map does not start
// another load meanwhile.
void BattleInfoScene::LoadMap(const std::string& mapName) {
  VEYRUN_HOTFIX(&BattleInfoScene::LoadMap, this, mapName);
  lastMapName = mapName;
  // If map A is request 1 and map B follows as request 2, a late A finds 1 != 2 and is dropped,
  // whichever of the two arrives first.
  const uint64_t request = ++mapRequest_;
  Engine::Transform* anchor = tsMap.Get();
  if (!anchor) {
    Debug::LogError("BattleInfoScene: no \"tsMap\"; the map is not shown");
    return;
  }
  Tools::ClearTransFormChild(anchor);
  Engine::Ref<BattleInfoScene> self(this);
  Tools::CreateGameObjectAsync2(
      kMapRoot + mapName, anchor, Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, request](Engine::GameObject* map, Assets::AssetHandlePtr handle) {
        BattleInfoScene* scene = self.Get();
        if (!scene || request != scene->mapRequest_) {
          // The scene went, or another map was asked for since.
          HeldAssets::Drop(map, handle);
          return;
        }
        // The map shown before is gone already; its handle goes with this arrival.
        HeldAssets::Release(scene->mapHandle);
        if (!map) {
          // Missing map (logged by the load): asked for again by the next record of that map.
          HeldAssets::Release(handle);
          scene->lastMapName.clear();
          return;
        }
        scene->mapHandle = std::move(handle);
      });
}

// Searches by stored position, not by list index, so the order in which cells were bound does not
// matter. Coordinates that no cell carries give null, which ShowView logs.
BattleInfo3DCell* BattleInfoScene::CellAt(int32_t x, int32_t y) const {
  VEYRUN_HOTFIX(&BattleInfoScene::CellAt, this, x, y);
  for (const auto& ref : battleInfo3DCell)
    if (BattleInfo3DCell* cell = ref.Get(); cell && cell->pos[0] == x && cell->pos[1] == y) return cell;
  return nullptr;
}

// Can be run again at any time: it clears the whole grid, then places both sides from the stored
// copies.
void BattleInfoScene::ShowView() {
  VEYRUN_HOTFIX(&BattleInfoScene::ShowView, this);
  for (const auto& ref : battleInfo3DCell)
    if (BattleInfo3DCell* cell = ref.Get()) cell->Clear();
  if (battleInfoVo) {
    const std::vector<int32_t>& poses = battleInfoVo->poses;
    const std::vector<int32_t>& heroIds = battleInfoVo->heroIds;
    if (poses.size() != heroIds.size())
      Debug::LogError("BattleInfoScene: the record has " + std::to_string(poses.size()) + " positions and " +
                      std::to_string(heroIds.size()) + " heroes; only the pairs of both are shown");
    // Positions and hero ids are parallel lists matched by index; with 6 positions and 5 heroes,
    // the sixth position is ignored.
    for (size_t i = 0; i < std::min(poses.size(), heroIds.size()); ++i) {
      const int32_t p = poses[i];
      if (p < 0 || p >= kPositions) {
        Debug::LogError("BattleInfoScene: hero " + std::to_string(heroIds[i]) + " at position " + std::to_string(p) +
                        " is off the grid (0-39); not shown");
        continue;
      }
      // Position 13 gives x 13 % 5 = 3 and y 13 / 5 = 2. Positions from 20 up are accepted too and
      // fall on the rows of the enemy half.
      if (BattleInfo3DCell* cell = CellAt(p % kColumns, p / kColumns))
        cell->InitCell(heroIds[i]);
      else
        Debug::LogError("BattleInfoScene: no cell at position " + std::to_string(p) + "; hero " +
                        std::to_string(heroIds[i]) + " not shown");
    }
  }
  if (staticBattleEnemyVo) {
    // Enemy entries carry x and y directly, so there is no unpacking or range test; the null from
    // CellAt catches coordinates off the grid.
    for (const EnemyBuZhenVo& entry : staticBattleEnemyVo->buZhenVos) {
      if (BattleInfo3DCell* cell = CellAt(entry.x, entry.y))
        cell->InitEnemy(entry.enemyHeroId);
      else
        Debug::LogError("BattleInfoScene: no cell at " + std::to_string(entry.x) + "," + std::to_string(entry.y) +
                        "; enemy " + std::to_string(entry.enemyHeroId) + " not shown");
    }
  }
}

void BattleInfoScene::OnClick(Engine::GameObject* clickObject, const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX(&BattleInfoScene::OnClick, this, clickObject, hit);
  const Engine::Collider* tapped = hit.collider;
  // The collider of the hit is preferred; the clicked object's own collider is the fallback, and
  // it may be missing as well.
  if (!tapped && clickObject) tapped = clickObject->GetComponent<Engine::Collider>();
  BattleInfo3DCell* found = nullptr;
  for (const auto& ref : battleInfo3DCell)
    if (BattleInfo3DCell* cell = ref.Get(); cell && cell->HasCollider(tapped)) {
      found = cell;
      break;
    }
  // Each card is new; the one raised before may go once this one is made.
  Payload card;
  // The table row a cell holds decides the kind of card, with a hero row checked first. A cell
  // with neither row leaves the card empty, just like a tap beside the units.
  if (found && found->staticHeroVo) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = found->heroId;
    // The payload carries only an Engine::Ref to the hero, so cardHero_ is what keeps the object
    // alive after this method returns. The enemy card differs: its payload shares ownership
    // itself.
    cardHero_ = hero;
    card = Payload::Of(Engine::Ref<HeroVo>(hero.get()));
  } else if (found && found->staticEnemyShuXingVo) {
    auto enemy = std::make_shared<EnemyBuZhenVo>();
    enemy->enemyHeroId = found->staticEnemyShuXingVo->id;
    enemy->weijie = kCardLevel;
    enemy->jiNengLv = kCardLevel;
    cardEnemy_ = enemy;
    card = Payload::Of(std::shared_ptr<const EnemyBuZhenVo>(std::move(enemy)));
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenShowHeroInfo, card);
}

}  // namespace Veyrun
