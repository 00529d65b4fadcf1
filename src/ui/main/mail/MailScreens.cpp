/*
 * Registers the prefab descriptions of the mailbox, its cell and the two letter screens within the
 * given install scope, after making sure their shared atlas is declared.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/main/MainScreens.h"

#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "ui/main/mail/EmailCell.h"
#include "ui/main/mail/EmailInfoPanel.h"
#include "ui/main/mail/EmailPanel.h"
#include "ui/main/mail/EmailSpecialInfoPanel.h"
#include "ui/main/mail/EmailTool.h"

namespace Veyrun {

void MainScreens::InstallMail(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMail, scope);
  // Declared before the descriptions that cut sprites from it; another part may have done so.
  if (!Ui::Atlases::Known(EmailTool::kAtlas)) {
    // The scope forgets the atlas only if it was declared here; a declaration made elsewhere is
    // left to its owner.
    Ui::Atlases::Declare(EmailTool::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(EmailTool::kAtlas); });
  }
  Prefab::Register(scope, EmailPanel::kPrefabPath, EmailPanel::Describe);
  Prefab::Register(scope, EmailCell::kPrefabPath, EmailCell::Describe);
  Prefab::Register(scope, EmailInfoPanel::kPrefabPath, EmailInfoPanel::Describe);
  Prefab::Register(scope, EmailSpecialInfoPanel::kPrefabPath, EmailSpecialInfoPanel::Describe);
}

}  // namespace Veyrun
