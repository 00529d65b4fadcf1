/*
 * Builds the walkable hub and runs its entrances. The map controller's Start calls Init, which
 * clears the holder and loads the hub asset; OnHubLoaded keeps the asset's handle and starts the
 * hub's map data with the scene. An enter cell gets its path and map through Create, then follows
 * its type's record through ShowView, again on RESPONSE_ShenHuaBoss. A click acts on the state
 * that ShowView last stored.
 */
#include "features/pve/deification_trial/ShenHuaShiLianMap.h"

#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "features/pve/deification_trial/ShenHuaShiLianText.h"
#include "features/pve/deification_trial/ShenHuaShiLianTrackingCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/assets/HeldAssets.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalMapData.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using M = ShenHuaShiLianMap;
using E = ShenHuaShiLianEnterCell;

}  // namespace

Prefab::Node ShenHuaShiLianMap::Describe() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMap::Describe);
  return TrialMapSteps::MapScene<M>("ShenHuaShiLianScene", Scenes::ShenHuaShiLianScene);
}

Prefab::Node ShenHuaShiLianMap::DescribeHub() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMap::DescribeHub);
  using namespace Prefab;
  std::vector<Node> cells;
  for (int32_t t = 1; t <= 4; ++t) {
    // The type is captured by value, since the setup function may run after the loop variable is
    // gone.
    Node cell = Node("ShenHuaShiLianEnterCell" + std::to_string(t)).Add(Script<E>([t](E& c) { c.type = t; }));
    // The two numbers come to 16 and 8 for type 1, 24 and 16 for type 2, 32 and 8 for type 3, 40
    // and 16 for type 4: a zigzag with even steps of 8.
    cells.push_back(TrialMapSteps::HubCell(std::move(cell), 8 + 8 * t, t % 2 ? 8 : 16,
                                           ShenHuaShiLianTrackingCell::TagOf(t),
                                           {Node("groupOpen").Bind(&E::groupOpen)}));
  }
  return TrialMapSteps::Hub("ShenHuaShiLianMenu", kHubMapData, {5, 12}, std::move(cells));
}

void ShenHuaShiLianMap::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMap::Start, this);
  Init(0);
}

void ShenHuaShiLianMap::Init(int32_t type) {
  VEYRUN_HOTFIX(&ShenHuaShiLianMap::Init, this, type);
  Engine::Transform* holder = mapTrans.Get();
  if (!holder) {
    Engine::Debug::LogError("ShenHuaShiLianMap: no map holder; the hub is not built");
    return;
  }
  // Clearing comes before the type test, which is how a type other than 0 ends with an empty map.
  Tools::ClearTransFormChild(holder);
  if (type != 0) return;
  Engine::Ref<M> self(this);
  Tools::CreateGameObjectAsync2(kHubPath, holder, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject* hub, Assets::AssetHandlePtr handle) {
                                  // The load can outlive the map. In that case nobody would own
                                  // the hub or its handle, so both are dropped here.
                                  if (M* map = self.Get())
                                    map->OnHubLoaded(hub, std::move(handle));
                                  else
                                    HeldAssets::Drop(hub, handle);
                                });
}

void ShenHuaShiLianMap::OnHubLoaded(Engine::GameObject* hub, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ShenHuaShiLianMap::OnHubLoaded, this, hub, handle);
  if (!hub) {
    Engine::Debug::LogError(std::string("ShenHuaShiLianMap: ") + kHubPath + " did not load; the map stays empty");
    HeldAssets::Release(handle);
    return;
  }
  // Kept before the map data is looked up, so that the handle is released in OnDestroy even when
  // the hub turns out to have no data.
  if (handle) assetHandles.push_back(std::move(handle));
  NormalMapData* data = hub->GetComponent<NormalMapData>();
  if (!data) {
    Engine::Debug::LogError(std::string("ShenHuaShiLianMap: ") + kHubPath + " has no map data; no cells");
    return;
  }
  // The hub is already below the holder at this point; this call gives its map data the scene to
  // work with.
  data->Init(normal3DScene.Get());
}

void ShenHuaShiLianMap::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianMap::OnDestroy, this);
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  // Emptied after the release so that no handle can be released twice.
  assetHandles.clear();
}

void ShenHuaShiLianEnterCell::Start() {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterCell::Start, this);
  Normal3DBaseCell::Start();
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ShenHuaBoss, CallBackFunctionWithObject::Make(this, &E::ShowView));
  listening_ = true;
}

void ShenHuaShiLianEnterCell::OnDestroy() {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterCell::OnDestroy, this);
  Normal3DBaseCell::OnDestroy();
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ShenHuaBoss,
                                           CallBackFunctionWithObject::Make(this, &E::ShowView));
  listening_ = false;
}

void ShenHuaShiLianEnterCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* map) {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterCell::Create, this, aStarPath, map);
  // The base takes the path and the map first. aStarPath is moved from here, so it must not be
  // read after this line.
  Normal3DBaseCell::Create(std::move(aStarPath), map);
  ShowView({});
}

void ShenHuaShiLianEnterCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterCell::ShowView, this, unused);
  ShenHuaShiLianModel* model = ModelOf(&ModelSet::shenHuaShiLianModel);
  shenHuaShiLianVo = model ? model->GetShenGeShiLianVo(type) : std::make_shared<ShenHuaShiLianVo>();
  // Refreshed only while the type is closed. An open type may keep an old time, which does no harm
  // because ShowClickEvent reads it just for closed types.
  if (!shenHuaShiLianVo->open) targetTime = model ? model->GetTargetTime(type) : 0;
  ShowObject(groupOpen, shenHuaShiLianVo->open);
}

void ShenHuaShiLianEnterCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&ShenHuaShiLianEnterCell::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // A cell whose record has not been fetched yet counts as closed and tips with targetTime still
  // at 0.
  if (shenHuaShiLianVo && shenHuaShiLianVo->open) {
    // Copied so that the callback does not touch the cell, which may be destroyed before the panel
    // has loaded. The panel does not know its type until Create is called with it.
    const int32_t t = type;
    ui->CreateAsync(PANEL_ID::ShenHuaShiLianEnterPanel, [t](Engine::GameObject* go) {
      if (auto* enter = go ? go->GetComponent<ShenHuaShiLianEnterPanel>() : nullptr) enter->Create(t);
    });
    return;
  }
  ui->CreateTipsPanel(ShenHuaShiLianText::GetTargetTimeString(targetTime));
}

}  // namespace Veyrun
