#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/MainScreens.h"
#include "ui/main/chat/ChatBar.h"

namespace Veyrun {

void MainScreens::InstallChatBar(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatBar, scope);
  // Declared before the descriptions that cut sprites from it; the window may have done so.
  if (!Ui::Atlases::Known(ChatBar::kAtlas)) {
    Ui::Atlases::Declare(ChatBar::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(ChatBar::kAtlas); });
  }
  for (int type = 0; type < 4; ++type)
    Prefab::Register(scope, ChatBar::kPrefabPaths[type], [type] { return ChatBar::Describe(type); });
}

}  // namespace Veyrun
