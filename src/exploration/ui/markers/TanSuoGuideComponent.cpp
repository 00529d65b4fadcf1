/*
 * Keeps the guide markers in step with the guide table and the finished tasks, and drives them and
 * the title badge. UpdateGuide starts a build: it loads the marker prefab on first use, then
 * CreateGuide compares the table with the markers in cells, removes those no longer due and makes
 * the missing ones. A map change empties the list, and a later build fills it again. The
 * references in cells read empty once a marker is destroyed, so the methods that walk the list
 * test each entry before using it.
 */
#include "exploration/ui/markers/TanSuoGuideComponent.h"

#include <algorithm>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/ui/markers/TanSuoChengHaoCell.h"
#include "exploration/ui/markers/TanSuoGuideCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun {
namespace {

using C = TanSuoGuideComponent;
// The same table serves subscribing and unsubscribing, so an entry added here is also removed in
// OnDestroy.
constexpr EventSubscription<C> kSubscriptions[] = {
    {Opcodes::RESPONSE_MAINTASK, &C::UpdateGuide},
    {Opcodes::RESPONSE_WORLD, &C::OnWorld},
    {GameEventTypeDefine::PnClose, &C::OnPnClose},
};

FrameAction LateHook(C* c) { return FrameAction::Make(c, &C::OnFrame); }
FrameAction FixedHook(C* c) { return FrameAction::Make(c, &C::OnFrameMain); }

// An id that is not in the list counts as unfinished, so a row whose disappearId never turns up
// there stays due.
bool Finished(const std::vector<int32_t>& finished, int32_t taskId) {
  return std::find(finished.begin(), finished.end(), taskId) != finished.end();
}

// The cell classes each have their own type but share the field tsTaskState, so one template
// collects the anchors of all four kinds.
template <class Cell>
void AppendAnchors(const std::vector<Cell*>& found, std::vector<Engine::Transform*>& anchors) {
  for (Cell* cell : found)
    if (cell) anchors.push_back(cell->tsTaskState.Get());
}

}  // namespace

void TanSuoGuideComponent::Start() {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::Start, this);
  Subscribe(true);
}

void TanSuoGuideComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::OnDestroy, this);
  // Listeners go first, so no event or frame hook reaches the component while it gives up its
  // assets. A load still under way needs no step here: its callback finds the component gone and
  // releases the handle itself.
  Subscribe(false);
  Assets::ReleaseAll(assetHandles);
  barObj.reset();
}

void TanSuoGuideComponent::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::Subscribe, this, on);
  // A repeated call with the same value does nothing, so listeners are not added twice, and an
  // OnDestroy without a Start removes none.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
  const std::pair<FrameCenterManager*, FrameAction> hooks[] = {
      {FrameCenterManager::lateInstance, LateHook(this)},
      {FrameCenterManager::fixInstance, FixedHook(this)},
  };
  for (const auto& [frames, action] : hooks) {
    if (!frames) continue;
    if (on)
      frames->AddListener(gameObject(), action);
    else
      frames->RemoveListener(gameObject(), action);
  }
}

void TanSuoGuideComponent::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::Init, this, scene);
  // The scene must be set before the build, because CreateGuide returns at once without one. An
  // earlier UpdateGuide may already have loaded the prefab, in which case the markers are made
  // within this call.
  tansuoMap = scene;
  UpdateGuide();
}

// The payload is not read; the parameter lets the method serve both as an event handler and as a
// plain call.
void TanSuoGuideComponent::UpdateGuide(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::UpdateGuide, this, obj);
  if (barObj) {
    CreateGuide();
    return;
  }
  // The arrival builds; a second request meanwhile has nothing to add.
  if (loading_) return;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError(std::string("TanSuoGuideComponent: no asset loader; ") + TanSuoGuideCell::kPrefabPath +
                            " is not loaded and no guide marker is shown");
    return;
  }
  // Set before the request, so that a callback running inside LoadAsync can clear it. Set
  // afterwards, the flag would stay true and block later loads.
  loading_ = true;
  // The load can outlast the component, so the callback holds a tracked reference instead of this.
  Engine::Ref<C> self(this);
  assets->LoadAsync(TanSuoGuideCell::kPrefabPath, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle([self](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                      if (C* c = self.Get())
                        c->OnTemplate(asset, std::move(handle));
                      else if (handle)
                        handle->Release();
                    }));
}

void TanSuoGuideComponent::OnTemplate(const Assets::Asset* asset, std::shared_ptr<Assets::AssetHandle> handle) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::OnTemplate, this, asset, handle);
  // Cleared before the result is checked, so a failed load can be tried again by the next
  // UpdateGuide.
  loading_ = false;
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  if (!prefab) {
    Engine::Debug::LogError(std::string("TanSuoGuideComponent: ") + TanSuoGuideCell::kPrefabPath +
                            " could not be loaded; no guide marker is shown");
    if (handle) handle->Release();
    return;
  }
  barObj = *prefab;
  // The handle is kept for as long as the component may instantiate the prefab, and is released in
  // OnDestroy.
  if (handle) assetHandles.push_back(std::move(handle));
  CreateGuide();
}

void TanSuoGuideComponent::CreateGuide() {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::CreateGuide, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  const StaticDataPool* tables = StaticDataPool::instance;
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  if (!scene || !tables || !tables->staticTanSuoGuidePool || !model) return;
  std::erase_if(cells, [](const Engine::Ref<TanSuoGuideCell>& ref) { return !ref; });
  std::vector<const StaticTanSuoGuideVo*> rows;
  for (const StaticTanSuoGuideVo& row : tables->staticTanSuoGuidePool->datapool) rows.push_back(&row);
  const std::vector<int32_t>& finished = model->finishedTaskIds;
  // Going backwards keeps the lower indexes valid when row i is erased. What is left after the
  // loop are the rows that are due and have no marker.
  for (size_t i = rows.size(); i-- > 0;) {
    const StaticTanSuoGuideVo& row = *rows[i];
    // A showId of 0 needs no finished task. With showId 12 and disappearId 15, the row is due
    // while 12 is finished and 15 is not; once both are finished it is no longer due.
    const bool due = (row.showId == 0 || Finished(finished, row.showId)) && !Finished(finished, row.disappearId);
    const std::vector<TanSuoGuideCell*> present = GetCell(row.id);
    // Presence is judged per row, not per cell: one live marker with the row's id is enough to
    // leave the row alone.
    if (due && present.empty()) continue;
    // GetCell returned a separate list, so RemoveCell can shrink cells while this loop runs.
    if (!due)
      for (TanSuoGuideCell* marker : present) RemoveCell(marker);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (const StaticTanSuoGuideVo* row : rows) {
    std::vector<Engine::Transform*> anchors;
    // A type outside these four kinds gives no anchors and therefore no marker.
    switch (row->type) {
      case kTypeNPC: AppendAnchors(scene->GetNPCByID(row->cellId), anchors); break;
      case kTypeEnemy: AppendAnchors(scene->GetEnemyByID(row->cellId), anchors); break;
      case kTypeResource: AppendAnchors(scene->GetResourceByID(row->cellId), anchors); break;
      case kTypeBuilding: AppendAnchors(scene->GetBuildingByID(row->cellId), anchors); break;
      default: break;
    }
    // A row whose cells are not on the map yet is tried again at the next build.
    for (Engine::Transform* anchor : anchors) MakeMarker(*row, anchor);
  }
}

Engine::Transform* TanSuoGuideComponent::MarkerParent() {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::MarkerParent, this);
  // Markers live where the map change clears them.
  Engine::Transform* parent = tsGuide.Get();
  return parent ? parent : transform();
}

TanSuoGuideCell* TanSuoGuideComponent::MakeMarker(const StaticTanSuoGuideVo& row, Engine::Transform* followTrans) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::MakeMarker, this, row, followTrans);
  Engine::GameObject* go = nullptr;
  // AddCell can get here before the prefab has arrived. The marker is then a bare object with the
  // script on it: it follows its anchor, but its txtDesc is unset, so ShowView writes nothing.
  if (barObj) {
    go = barObj->Instantiate(MarkerParent());
  } else {
    Engine::Debug::LogError(std::string("TanSuoGuideComponent: ") + TanSuoGuideCell::kPrefabPath +
                            " is not loaded yet; the marker \"" + row.desc + "\" shows no text");
    go = Engine::GameObject::Create("TanSuoGuideCell", MarkerParent());
    go->AddComponent<TanSuoGuideCell>();
  }
  TanSuoGuideCell* marker = go ? go->GetComponent<TanSuoGuideCell>() : nullptr;
  if (!marker) {
    Engine::Debug::LogError(std::string("TanSuoGuideComponent: ") + TanSuoGuideCell::kPrefabPath +
                            " has no TanSuoGuideCell; no marker");
    if (go) Engine::Object::Destroy(go);
    return nullptr;
  }
  go->transform()->SetLocalPosition(Engine::Vector3::zero());
  go->transform()->SetLocalScale(Engine::Vector3::one());
  TanSuo3DScene* scene = tansuoMap.Get();
  // The camera has to be set before Create, which already places the marker. Left empty, it makes
  // the cell use the scene manager's 3D camera.
  marker->followedCamera = scene ? scene->overlayCamera.Get() : nullptr;
  marker->Create(row, followTrans);
  cells.emplace_back(marker);
  return marker;
}

TanSuoGuideCell* TanSuoGuideComponent::AddCell(const std::string& tip, Engine::Transform* followTrans) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::AddCell, this, tip, followTrans);
  // Only the text is filled in; the other fields keep the defaults of the row type.
  StaticTanSuoGuideVo row;
  row.desc = tip;
  return MakeMarker(row, followTrans);
}

void TanSuoGuideComponent::RemoveCell(TanSuoGuideCell* cell) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::RemoveCell, this, cell);
  if (!cell) return;
  // The entry leaves the list before its object is destroyed, and entries that already read empty
  // are swept out in the same pass.
  std::erase_if(cells, [cell](const Engine::Ref<TanSuoGuideCell>& ref) { return !ref || ref.Get() == cell; });
  Engine::Object::Destroy(cell->gameObject());
}

std::vector<TanSuoGuideCell*> TanSuoGuideComponent::GetCell(int32_t id) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::GetCell, this, id);
  std::vector<TanSuoGuideCell*> found;
  for (const Engine::Ref<TanSuoGuideCell>& ref : cells)
    if (TanSuoGuideCell* cell = ref.Get(); cell && cell->staticTanSuoGuideVo.id == id) found.push_back(cell);
  return found;
}

void TanSuoGuideComponent::OnWorld(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::OnWorld, this, obj);
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  const int32_t mapId = model ? model->nowMapId : 0;
  // Repeated world messages for the same map keep the markers. Starting from 0, a message with map
  // 7 clears them, and a second one with 7 changes nothing. A missing model counts as map 0.
  if (mapId == lastMapId) return;
  lastMapId = mapId;
  // This destroys every child of the parent, listed in cells or not, so nothing that must outlive
  // a map change may be placed under it. New markers come with the next UpdateGuide.
  for (const auto& child : MarkerParent()->gameObject()->children()) Engine::Object::Destroy(child.get());
  cells.clear();
}

void TanSuoGuideComponent::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* panel = ref ? ref->Get() : nullptr;
  if (!panel) return;
  // Closing one of these two panels triggers a new build and sets the title up again with the
  // current scene; other panels are ignored.
  if (panel->intPanelId != PANEL_ID::TanSuoMapLoadingPanel && panel->intPanelId != PANEL_ID::StartJuQingPanel) return;
  UpdateGuide();
  if (TanSuoChengHaoCell* title = chengHaoCell.Get()) title->InitMainCell(tansuoMap.Get());
}

void TanSuoGuideComponent::OnFrame() {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::OnFrame, this);
  // After an erase the next marker slides into slot i, so the index advances only when a marker is
  // kept. A marker whose OnFrame returned false has already destroyed its own object.
  for (size_t i = 0; i < cells.size();) {
    TanSuoGuideCell* cell = cells[i].Get();
    if (cell && cell->OnFrame())
      ++i;
    else
      cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void TanSuoGuideComponent::OnFrameMain() {
  VEYRUN_HOTFIX(&TanSuoGuideComponent::OnFrameMain, this);
  if (TanSuoChengHaoCell* title = chengHaoCell.Get()) title->OnFrame();
}

}  // namespace Veyrun
