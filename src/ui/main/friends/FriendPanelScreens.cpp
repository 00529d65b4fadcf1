#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/friends/BaseFriendBar.h"
#include "ui/main/friends/FriendApplyCell.h"
#include "ui/main/friends/FriendListCell.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun {

void MainScreens::InstallFriendPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallFriendPanel, scope);
  // Declared before the descriptions that cut sprites from it; the search rows may have done so.
  if (!Ui::Atlases::Known(BaseFriendBar::kAtlas)) {
    Ui::Atlases::Declare(BaseFriendBar::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(BaseFriendBar::kAtlas); });
  }
  Prefab::Register(scope, FriendPanel::kPrefabPath, FriendPanel::Describe);
  Prefab::Register(scope, FriendListCell::kPrefabPath, FriendListCell::Describe);
  Prefab::Register(scope, FriendApplyCell::kPrefabPath, FriendApplyCell::Describe);
}

}  // namespace Veyrun
