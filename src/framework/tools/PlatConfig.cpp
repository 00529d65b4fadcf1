#include "framework/tools/PlatConfig.h"

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/PlatDefine.h"

namespace Veyrun {

bool PlatConfig::ShowShare() {
  VEYRUN_HOTFIX(&PlatConfig::ShowShare);
  const GameMain* main = GameMain::instance.Get();
  if (!main || main->inReview) return false;
  return main->platId == PlatDefine::Plat_Test || main->platId == PlatDefine::Plat_Android_NONE ||
         main->platId == PlatDefine::Plat_IOS_NONE;
}

}  // namespace Veyrun
