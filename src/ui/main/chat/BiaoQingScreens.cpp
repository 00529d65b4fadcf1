#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/chat/BiaoQingPanel.h"

namespace Veyrun {

void MainScreens::InstallBiaoQing(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallBiaoQing, scope);
  // Declared before the descriptions that cut sprites from it; the chat window may have done so.
  if (!Ui::Atlases::Known(BiaoQingPanel::kAtlas)) {
    Ui::Atlases::Declare(BiaoQingPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(BiaoQingPanel::kAtlas); });
  }
  // The simple chat strip and the chat-log button are nested by the screens that carry them
  // (ChatSimpleComponent::Describe, BtnSaveChatLog::Describe; the battle screen's strip is handed
  // over with the chat window).
  Prefab::Register(scope, BiaoQingPanel::kPrefabPath, BiaoQingPanel::Describe);
  Prefab::Register(scope, BiaoQingBar::kPrefabPath, BiaoQingBar::Describe);
}

}  // namespace Veyrun
