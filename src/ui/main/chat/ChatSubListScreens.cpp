#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/MainScreens.h"
#include "ui/main/chat/ChatBar.h"
#include "ui/main/chat/ChatSubListPanel.h"
#include "ui/main/chat/PersonalInfoPanel.h"

namespace Veyrun {

void MainScreens::InstallChatSubList(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatSubList, scope);
  // Declared before the descriptions that cut sprites from it; the window may have done so.
  if (!Ui::Atlases::Known(ChatBar::kAtlas)) {
    Ui::Atlases::Declare(ChatBar::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(ChatBar::kAtlas); });
  }
  Prefab::Register(scope, ChatSubListPanel::kPrefabPath, ChatSubListPanel::Describe);
  Prefab::Register(scope, PersonalInfoPanel::kPrefabPath, PersonalInfoPanel::Describe);
}

}  // namespace Veyrun
