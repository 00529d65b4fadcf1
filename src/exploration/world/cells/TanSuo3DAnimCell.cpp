/*
 * Loads a timeline prefab asynchronously, places it under the holder and connects its controller
 * to the cells taking part. Create starts the load, its callback instantiates the prefab, and
 * TakeTimeline sets `anim`, the field that decides whether AddCell forwards a cell or queues it.
 * The callbacks hold a Ref to the holder and check it first, since the holder can be destroyed
 * before they run. Loaded handles stay in `assetHandles` until OnDestroy.
 */
#include "exploration/world/cells/TanSuo3DAnimCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"

// Until the timeline has loaded, every cell added waits in `storedNpc`, in order; a timeline
// without a controller keeps them there (logged).

namespace Veyrun {

void TanSuo3DAnimCell::Create(std::shared_ptr<const StaticTanSuoMapEventVo> staticTanSuoMapEventVo_,
                              TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DAnimCell::Create, this, staticTanSuoMapEventVo_, tansuoMap_);
  // The row and scene are kept before any check can return, because TakeTimeline later passes both
  // to the controller and reads the row's id for its log.
  staticTanSuoMapEventVo = std::move(staticTanSuoMapEventVo_);
  tansuoMap = tansuoMap_;
  const StaticTanSuoMapEventVo* row = staticTanSuoMapEventVo.get();
  if (!row) return;
  // Row names are manifest keys below the timeline folder, never paths as given.
  if (row->animPath.empty() || !Assets::IsSafeLocation(row->animPath)) {
    Engine::Debug::LogError("TanSuo3DAnimCell: map event " + std::to_string(row->id) + " names no usable timeline (\"" +
                            row->animPath + "\"); its cells wait");
    return;
  }
  const std::string key = kTimelinePrefix + row->animPath;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("TanSuo3DAnimCell: no asset loader; " + key + " is not loaded and its cells wait");
    return;
  }
  Engine::Ref<TanSuo3DAnimCell> self(this);
  assets->LoadAsync(key, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle([self, key](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                      TanSuo3DAnimCell* holder = self.Get();
                      if (!holder) {
                        // With the holder gone, its OnDestroy can no longer free this handle, so
                        // it is released here.
                        if (handle) handle->Release();
                        return;
                      }
                      // Stored before the prefab is checked, so the handle is also released in
                      // OnDestroy when instantiation fails.
                      if (handle) holder->assetHandles.push_back(std::move(handle));
                      const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
                      Engine::GameObject* timeline = prefab ? prefab->Instantiate(holder->transform()) : nullptr;
                      if (!timeline) {
                        Engine::Debug::LogError("TanSuo3DAnimCell: timeline " + key +
                                                " could not be loaded; its cells wait");
                        return;
                      }
                      timeline->transform()->SetLocalPosition(Engine::Vector3::zero());
                      timeline->transform()->SetLocalScale(Engine::Vector3::one());
                      holder->TakeTimeline(timeline);
                    }));
}

void TanSuo3DAnimCell::TakeTimeline(Engine::GameObject* timeline) {
  VEYRUN_HOTFIX(&TanSuo3DAnimCell::TakeTimeline, this, timeline);
  // Set before the queue is handed over: from here on AddCell goes straight to the controller, so
  // a cell added during the loop below does not touch the queue.
  anim = timeline->GetComponent<TanSuo3DCellAnim>();
  TanSuo3DCellAnim* controller = anim.Get();
  if (!controller) {
    Engine::Debug::LogError("TanSuo3DAnimCell: the timeline of map event " +
                            std::to_string(staticTanSuoMapEventVo ? staticTanSuoMapEventVo->id : 0) +
                            " has no controller; its cells wait");
    return;
  }
  Engine::Ref<TanSuo3DAnimCell> self(this);
  // The controller gets its row, scene and end callback before its first cell.
  controller->Create(staticTanSuoMapEventVo, tansuoMap.Get(), [self] {
    if (TanSuo3DAnimCell* holder = self.Get()) holder->OnFinish();
  });
  // The queue is moved into a local, which leaves the member empty and the loop independent of it.
  // Cells destroyed while they waited resolve to null and are skipped.
  std::vector<Engine::Ref<TanSuo3DBaseCell>> stored = std::move(storedNpc);
  storedNpc.clear();
  for (const Engine::Ref<TanSuo3DBaseCell>& cell : stored)
    if (TanSuo3DBaseCell* c = cell.Get()) controller->AddCell(c);
}

void TanSuo3DAnimCell::AddCell(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DAnimCell::AddCell, this, cell);
  if (!cell) return;
  if (TanSuo3DCellAnim* controller = anim.Get())
    controller->AddCell(cell);
  else
    storedNpc.emplace_back(cell);
}

void TanSuo3DAnimCell::OnFinish() {
  VEYRUN_HOTFIX(&TanSuo3DAnimCell::OnFinish, this);
  const TanSuo3DCellAnim* controller = anim.Get();
  // The timeline was instantiated under this object's transform, so destroying the holder removes
  // it too. Without the flag both stay.
  if (controller && controller->destroyOnFinish) Engine::Object::Destroy(gameObject());
}

void TanSuo3DAnimCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DAnimCell::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

}  // namespace Veyrun
