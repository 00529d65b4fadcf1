#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/battle/BattleChatStrip.h"
#include "ui/main/chat/ChatChannelBar.h"
#include "ui/main/chat/ChatPanel.h"
#include "ui/main/chat/ChatSimpleComponent.h"

namespace Veyrun {

void MainScreens::InstallChatPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatPanel, scope);
  // Declared before the descriptions that cut sprites from it; another part may have done so.
  if (!Ui::Atlases::Known(ChatPanel::kAtlas)) {
    Ui::Atlases::Declare(ChatPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(ChatPanel::kAtlas); });
  }
  Prefab::Register(scope, ChatPanel::kPrefabPath, ChatPanel::Describe);
  Prefab::Register(scope, ChatChannelBar::kPrefabPath, ChatChannelBar::Describe);
  // The battle screen, a layer below, carries the chat strip through this hand-over; the other
  // screens that carry it nest its description themselves.
  BattleChatStrip::Set(scope, &ChatSimpleComponent::Describe);
  // The channel chooser (367) has no catalogued template: nothing opens it, so nothing is
  // registered for it (ChatChannelChoosePanel::Describe builds it for a window that wants it).
}

}  // namespace Veyrun
