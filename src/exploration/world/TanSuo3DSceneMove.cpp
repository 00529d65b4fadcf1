// The avatar's walks: taps to routes, the hand-over of routes from the path workers, node changes
// and their reports, and the nearest cell the joystick acts on.
#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuo3DScene::OnTanSuoMapClick(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoMapClick, this, pos);
}

bool TanSuo3DScene::OnTanSuoMapMove(Engine::Vector3 pos, bool checkFog) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoMapMove, this, pos, checkFog);
  return false;
}

void TanSuo3DScene::OnTanSuoItemClick(TanSuoMapCell* cell, Engine::Vector3 pos, bool checkFog) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoItemClick, this, cell, pos, checkFog);
}

void TanSuo3DScene::UpdateNowNode(AStarSpace::Node node) { VEYRUN_HOTFIX(&TanSuo3DScene::UpdateNowNode, this, node); }

void TanSuo3DScene::GetNearestCell() { VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestCell, this); }

void TanSuo3DScene::OnMainTriggerEnter(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnMainTriggerEnter, this, obj);
}

void TanSuo3DScene::OnTanSuoFinishMove(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoFinishMove, this, obj);
}

void TanSuo3DScene::CheckNowSpeed() { VEYRUN_HOTFIX(&TanSuo3DScene::CheckNowSpeed, this); }

}  // namespace Veyrun
