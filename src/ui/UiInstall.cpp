/*
 * Joins the installs of the common UI, battle and hero screens, listed in that order, into one
 * scope.
 */
#include "ui/UiInstall.h"

#include "ui/battle/BattleScreens.h"
#include "ui/common/UiCommon.h"
#include "ui/hero/HeroScreens.h"

namespace Veyrun::UiLayer {

InstallScope Install() { return InstallScope::Layer("UiLayer::Install", "ui", {&UiCommon::Install, &BattleScreens::Install, &HeroScreens::Install}); }

}  // namespace Veyrun::UiLayer
