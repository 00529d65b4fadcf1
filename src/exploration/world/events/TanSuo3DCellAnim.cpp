#include "exploration/world/events/TanSuo3DCellAnim.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/events/TanSuoVirtualCameraCenter.h"
#include "platform/engine/media/Timeline.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

void TanSuo3DCellAnim::Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* tansuoMap_,
                              std::function<void()> endCallback_) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::Create, this, vo, tansuoMap_, endCallback_);
}

void TanSuo3DCellAnim::AddCell(TanSuo3DBaseCell* cell) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::AddCell, this, cell); }

void TanSuo3DCellAnim::RemoveCell(TanSuo3DBaseCell* removeCell) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::RemoveCell, this, removeCell);
}

void TanSuo3DCellAnim::RemoveTrack(const std::string& name) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::RemoveTrack, this, name); }

void TanSuo3DCellAnim::PlayAnim() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::PlayAnim, this); }

void TanSuo3DCellAnim::InitTrack() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::InitTrack, this); }

void TanSuo3DCellAnim::ChangeSpeed() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::ChangeSpeed, this); }

void TanSuo3DCellAnim::PlayBubbleAudio() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::PlayBubbleAudio, this); }

void TanSuo3DCellAnim::FitCamera() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::FitCamera, this); }

void TanSuo3DCellAnim::CheckEnd() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::CheckEnd, this); }

void TanSuo3DCellAnim::CheckBubbleAudio() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::CheckBubbleAudio, this); }

void TanSuo3DCellAnim::EndFunc() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::EndFunc, this); }

void TanSuo3DCellAnim::OnCellDestroy() { VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnCellDestroy, this); }

void TanSuo3DCellAnim::CheckFog(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::CheckFog, this, obj); }

void TanSuo3DCellAnim::OnUpdateNowNode(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnUpdateNowNode, this, obj); }

void TanSuo3DCellAnim::ChangeYinXiao(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::ChangeYinXiao, this, obj); }

void TanSuo3DCellAnim::OnTanSuoSkipEvent(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DCellAnim::OnTanSuoSkipEvent, this, obj); }

}  // namespace Veyrun
