#include "ui/UiInstall.h"

#include "ui/battle/BattleScreens.h"
#include "ui/common/UiCommon.h"

namespace Veyrun::UiLayer {

InstallScope Install() { return InstallScope::Layer("UiLayer::Install", "ui", {&UiCommon::Install, &BattleScreens::Install}); }

}  // namespace Veyrun::UiLayer
