#include "exploration/world/TanSuo3DBaseCell.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void TanSuo3DBaseCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                              TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  aStarPath = std::move(aStarPath_);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  staticTanSuoItemVo = std::move(staticTanSuoItemVo_);
  tansuoMap = tansuoMap_;
}

bool TanSuo3DBaseCell::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckInScreen, this);
  return true;
}

void TanSuo3DBaseCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Show, this, forceShow_);
  forceShow = forceShow_;
  showed = true;
}

void TanSuo3DBaseCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Hide, this);
  showed = false;
}

void TanSuo3DBaseCell::ChooseCell(bool bl) { VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChooseCell, this, bl); }

void TanSuo3DBaseCell::ShowClickEvent() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::ShowClickEvent, this); }

void TanSuo3DBaseCell::Remove() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Remove, this);
  Engine::Object::Destroy(gameObject());
}

void TanSuo3DBaseCell::ResetPosition(float x, float y) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::ResetPosition, this, x, y);
  transform()->SetLocalPosition({x, 0, y});
}

AStarSpace::Node TanSuo3DBaseCell::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetNowNode, this);
  return nowNode;
}

void TanSuo3DBaseCell::ChangeState(AStarSpace::Node node) { VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChangeState, this, node); }

}  // namespace Veyrun
