#include "battle/view/effects/LineEffects.h"

#include "base/HotFix.h"

namespace Veyrun {

void LineEffect::Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo) {
  VEYRUN_HOTFIX(&LineEffect::Create, this, startGo, endGo);
  startGameObject = std::move(startGo);
  target = std::move(endGo);
}

void LineTunShiEffect::Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo) {
  VEYRUN_HOTFIX(&LineTunShiEffect::Create, this, startGo, endGo);
  startGameObject = std::move(startGo);
  target = std::move(endGo);
}

void LineShaShaEffect::Create(std::weak_ptr<BaseActive> startGo, std::vector<std::weak_ptr<BaseActive>> endList) {
  VEYRUN_HOTFIX(&LineShaShaEffect::Create, this, startGo, endList);
  startGameObject = std::move(startGo);
  targetList = std::move(endList);
}

}  // namespace Veyrun
