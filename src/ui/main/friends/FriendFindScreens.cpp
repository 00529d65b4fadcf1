#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/friends/BaseFriendBar.h"
#include "ui/main/friends/FriendBeiZhuPanel.h"
#include "ui/main/friends/FriendBlackListCell.h"
#include "ui/main/friends/FriendFindCell.h"

namespace Veyrun {

void MainScreens::InstallFriendFind(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallFriendFind, scope);
  // Declared before the descriptions that cut sprites from it; the friends window may have done so.
  if (!Ui::Atlases::Known(BaseFriendBar::kAtlas)) {
    Ui::Atlases::Declare(BaseFriendBar::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(BaseFriendBar::kAtlas); });
  }
  Prefab::Register(scope, FriendFindCell::kPrefabPath, FriendFindCell::Describe);
  Prefab::Register(scope, FriendBlackListCell::kPrefabPath, FriendBlackListCell::Describe);
  // Nothing opens the remark screen yet; it is registered so that its id opens it.
  Prefab::Register(scope, FriendBeiZhuPanel::kPrefabPath, FriendBeiZhuPanel::Describe);
}

}  // namespace Veyrun
