/*
 * Registers the three notice screens' description functions with the prefab registry, each under
 * its asset path and bound to the caller's scope.
 */
#include "account/notice/NoticeInstall.h"

#include "account/notice/PrivateRulePanel.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/common/dialogs/RulePanel.h"

namespace Veyrun::Account {

void InstallNotice(InstallScope& scope) {
  Prefab::Register(scope, PrivateRulePanel::kPrefabPath, PrivateRulePanel::Describe);
  Prefab::Register(scope, SystemGongGaoPanel::kPrefabPath, SystemGongGaoPanel::Describe);
  // The age tip has no description of its own: the lambda supplies the panel id that
  // RulePanel::Describe needs.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::AgeTipPanel),
                   [] { return RulePanel::Describe(PANEL_ID::AgeTipPanel); });
}

}  // namespace Veyrun::Account
