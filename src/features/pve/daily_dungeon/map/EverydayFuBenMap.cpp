/*
 * Shows one daily-dungeon map at a time under mapTrans: the hub for type 0, a level map for
 * another type. A map change event reaches OnMapChange, which clears the task state and passes the
 * type to Init. Init empties the parent and starts a load whose callback binds the new map to the
 * walkable scene. EverydayFuBenPanel also calls Init directly, once the 3D scene has loaded.
 */
#include "features/pve/daily_dungeon/map/EverydayFuBenMap.h"

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalMapData.h"

namespace Veyrun {
namespace {

using M = EverydayFuBenMap;
constexpr const char* kWho = "EverydayFuBenMap";

constexpr EventSubscription<M> kListeners[] = {
    {GameEventTypeDefine::EverydayFubenMapChange, &M::OnMapChange},
};

}  // namespace

Prefab::Node EverydayFuBenMap::Describe() {
  VEYRUN_HOTFIX(&EverydayFuBenMap::Describe);
  return TrialMapSteps::MapScene<M>("EverydayFuBenScene", Scenes::EverydayFuBenScene);
}

// Type 1 becomes EverydayFuBenEnterCell1 at 20, 8 and type 2 EverydayFuBenEnterCell2 at 20, 16.
// The script setup captures t by value, so each cell keeps its own type after the loop has moved
// on.
Prefab::Node EverydayFuBenMap::DescribeMenu() {
  VEYRUN_HOTFIX(&EverydayFuBenMap::DescribeMenu);
  using namespace Prefab;
  using C = EverydayFuBenEnterCell;
  std::vector<Node> cells;
  for (int32_t t = 1; t <= kMenuTypes; ++t) {
    Node cell = Node("EverydayFuBenEnterCell" + std::to_string(t)).Add(Script<C>([t](C& c) { c.type = t; }));
    cells.push_back(TrialMapSteps::HubCell(std::move(cell), 20, 8 * t, {},
                                           {Node("objActive").Bind(&C::objActive),
                                            Node("objInactive").Inactive().Bind(&C::objInactive)}));
  }
  return TrialMapSteps::Hub("EverydayFuBenMenu", kMenuMapData, {5, 12}, std::move(cells));
}

void EverydayFuBenMap::Awake() {
  VEYRUN_HOTFIX(&EverydayFuBenMap::Awake, this);
  SubscribeAll(this, kListeners, true);
  listening_ = true;
}

void EverydayFuBenMap::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenMap::OnDestroy, this);
  // Takes back the subscription only if Awake made one.
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  assetHandles.clear();
}

void EverydayFuBenMap::OnMapChange(const Payload& type) {
  VEYRUN_HOTFIX(&EverydayFuBenMap::OnMapChange, this, type);
  // Type 0 is a real request for the hub, so a payload without an integer is refused rather than
  // read as 0, and the map shown stays.
  if (!type.IsInt()) {
    Engine::Debug::LogError(std::string(kWho) + ": a map change without a dungeon type is ignored");
    return;
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalClearTaskState, Payload());
  Init(static_cast<int32_t>(type.AsInt()));
}

void EverydayFuBenMap::Init(int32_t type) {
  VEYRUN_HOTFIX(&EverydayFuBenMap::Init, this, type);
  TrialMapSteps::ClearChildren(mapTrans.Get());
  // Stays null on the hub, and on a level map until its load completes.
  level = nullptr;
  // A load may finish after this map is gone, so the callbacks hold this reference and check it
  // before touching the map.
  Engine::Ref<M> self(this);
  if (type == 0) {
    TrialMapSteps::LoadUnder(*this, assetHandles, kWho, kMenuPath, mapTrans.Get(), Engine::Vector3::zero(),
                             [self](Engine::GameObject* menu) {
                               M* map = self.Get();
                               if (!map) return;
                               if (NormalMapData* data = menu->GetComponentInChildren<NormalMapData>(true))
                                 data->Init(map->normal3DScene.Get());
                               else
                                 Engine::Debug::LogError(std::string(kWho) + ": the hub has no map data");
                             });
    return;
  }
  TrialMapSteps::LoadCell<EverydayFuBenLevel>(*this, assetHandles, kWho, EverydayFuBenLevel::kPrefabPath,
                                              mapTrans.Get(), [self, type](EverydayFuBenLevel* level) {
                                                M* map = self.Get();
                                                if (!map) return;
                                                map->level = level;
                                                level->Init(map->normal3DScene.Get(), type);
                                              });
}

}  // namespace Veyrun
