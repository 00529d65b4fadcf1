/*
 * Registers the prefabs of the phone and visitor screens under their catalogue names, each with
 * the function that describes its node tree.
 */
#include "account/phone/PhoneInstall.h"

#include "account/phone/PasswordResetPanel.h"
#include "account/phone/RegisterMobilePanel.h"
#include "account/phone/VisitorConfirmPanel.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Account {

void InstallPhone(InstallScope& scope) {
  // Both registration screens come from one class; the lambda fixes the panel id, which Describe
  // takes as an argument and stores in the panel.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::RegisterMobilePanel),
                   [] { return RegisterMobilePanel::Describe(PANEL_ID::RegisterMobilePanel); });
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::RegisterMobilePanelYouKe),
                   [] { return RegisterMobilePanel::Describe(PANEL_ID::RegisterMobilePanelYouKe); });
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::PasswordResetPanel), PasswordResetPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::VisitorConfirmPanel), VisitorConfirmPanel::Describe);
}

}  // namespace Veyrun::Account
