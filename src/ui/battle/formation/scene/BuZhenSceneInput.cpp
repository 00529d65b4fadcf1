#include "base/HotFix.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"
#include "ui/battle/formation/scene/BuZhenMoveGuide.h"
#include "ui/battle/formation/scene/BuZhenScene.h"

namespace Veyrun {

void BuZhenScene::Update() { VEYRUN_HOTFIX(&BuZhenScene::Update, this); }

void BuZhenScene::ShowTargetLine(BuZhen3DCell* cell) { VEYRUN_HOTFIX(&BuZhenScene::ShowTargetLine, this, cell); }

bool BuZhenScene::MoveGuideRunning() const {
  VEYRUN_HOTFIX(&BuZhenScene::MoveGuideRunning, this);
  const BuZhenMoveGuide* guide = buZhenMoveGuide.Get();
  return guide && guide->Running();
}

bool BuZhenScene::CheckBuZhenGuide() const {
  VEYRUN_HOTFIX(&BuZhenScene::CheckBuZhenGuide, this);
  return MoveGuideRunning();
}

bool BuZhenScene::CheckBuZhenGuidePos(std::array<int32_t, 2> start, std::array<int32_t, 2> end) const {
  VEYRUN_HOTFIX(&BuZhenScene::CheckBuZhenGuidePos, this, start, end);
  return false;
}

}  // namespace Veyrun
