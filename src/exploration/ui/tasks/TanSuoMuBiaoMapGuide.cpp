/*
 * Points the open exploration scene at the nearest enemy or resource of a goal step, asks it for a
 * route and plays the avatar's pointer effect. No state is kept here: the target lives in the
 * scene's trackingCell.
 */
#include "exploration/ui/tasks/TanSuoMuBiaoMapGuide.h"

#include <string>

#include "base/HotFix.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

void TanSuoMuBiaoMapGuide::TrackNearest(int32_t pos, int32_t id, int32_t itemType) {
  VEYRUN_HOTFIX(&TanSuoMuBiaoMapGuide::TrackNearest, this, pos, id, itemType);
  TanSuo3DScene* scene = TanSuoTaskTool::OpenScene();
  if (!scene) {
    Engine::Debug::Log("TanSuoMuBiaoMapGuide: no exploration scene open; the goal guide's step " +
                       std::to_string(pos) + " tracks nothing");
    return;
  }
  TanSuo3DBaseCell* cell = nullptr;
  if (pos == kNearestEnemy)
    cell = scene->GetNearestEnemyByEnemyId(id);
  else if (pos == kNearestResource)
    cell = scene->GetNearestResourceByItemId(id, itemType, true, false);
  // A pos that matches neither constant also leaves cell null, and this assignment then drops the
  // target an earlier step had set. The route is asked for after it, with the new target in place.
  scene->trackingCell = cell;
  scene->GetTrackingRoute();
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  if (TanSuo3DTrackingComponent* pointer = avatar ? avatar->trackingComponent.Get() : nullptr)
    pointer->ShowEft(kPointerType, 0, false);
}

}  // namespace Veyrun
