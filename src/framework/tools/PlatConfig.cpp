/*
 * Combines the entry object's platId and inReview with the native layer's installed-app answers to
 * choose which entries and which settings variant the screens show. Nothing is cached, so each
 * call reflects the state at that moment.
 */
#include "framework/tools/PlatConfig.h"

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IMobileMessageTool.h"

namespace Veyrun {
namespace {

// The builds without a channel SDK of their own.
bool PlainPlatform(const GameMain& main) {
  return main.platId == PlatDefine::Plat_Test || main.platId == PlatDefine::Plat_Android_NONE ||
         main.platId == PlatDefine::Plat_IOS_NONE;
}

}  // namespace

bool PlatConfig::ShowQQ() {
  VEYRUN_HOTFIX(&PlatConfig::ShowQQ);
  const GameMain* main = GameMain::instance.Get();
  // The null test has to stay first, because PlainPlatform dereferences main; without an entry
  // object the native layer is not asked either.
  return main && MobileMessageSeam::Get().QQInstalled() && PlainPlatform(*main);
}

bool PlatConfig::ShowWeiXin() {
  VEYRUN_HOTFIX(&PlatConfig::ShowWeiXin);
  const GameMain* main = GameMain::instance.Get();
  return main && MobileMessageSeam::Get().WeiXinInstalled() && PlainPlatform(*main);
}

bool PlatConfig::ShowShare() {
  VEYRUN_HOTFIX(&PlatConfig::ShowShare);
  const GameMain* main = GameMain::instance.Get();
  return main && !main->inReview && PlainPlatform(*main);
}

std::string PlatConfig::LoadSetPanelIndex() {
  VEYRUN_HOTFIX(&PlatConfig::LoadSetPanelIndex);
  const GameMain* main = GameMain::instance.Get();
  if (!main) return "";
  // Review is tested before the platform, so a build on platform 0 in review gets "2" and not "".
  if (main->inReview) return "2";
  return PlainPlatform(*main) ? "" : "3";
}

}  // namespace Veyrun
