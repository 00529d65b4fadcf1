// The exploration scene's tracking and teleports:
// empty until their issues fill them.
#include "base/HotFix.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "exploration/world/TrackingStepComponent.h"

namespace Veyrun {

// OnClick calls this after it has passed the tap on, and OnJoyStickShow after StartFocus. By then
// a tap whose walk was accepted has already set nowClickedCell to the new target, so code placed
// here sees the new target and not the old one.
void TanSuo3DScene::BreakWrap() { VEYRUN_HOTFIX(&TanSuo3DScene::BreakWrap, this); }

void TanSuo3DScene::CheckFollow() { VEYRUN_HOTFIX(&TanSuo3DScene::CheckFollow, this); }

void TanSuo3DScene::SeekTracking() { VEYRUN_HOTFIX(&TanSuo3DScene::SeekTracking, this); }

// Takes its argument as a Payload, the same shape as the scene's other event handlers, such as
// OnPnOpen.
void TanSuo3DScene::OnTanSuoTrackingTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoTrackingTask, this, obj);
}

void TanSuo3DScene::OnHideTanSuoModel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnHideTanSuoModel, this, obj);
}

void TanSuo3DScene::OnTanSuoAutoTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoAutoTracking, this, obj);
}

void TanSuo3DScene::GetTrackingRoute() { VEYRUN_HOTFIX(&TanSuo3DScene::GetTrackingRoute, this); }

void TanSuo3DScene::CheckComparePathFinish() { VEYRUN_HOTFIX(&TanSuo3DScene::CheckComparePathFinish, this); }

}  // namespace Veyrun
