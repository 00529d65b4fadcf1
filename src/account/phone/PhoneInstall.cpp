#include "account/phone/PhoneInstall.h"

#include "account/phone/PasswordResetPanel.h"
#include "account/phone/RegisterMobilePanel.h"
#include "account/phone/VisitorConfirmPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {

namespace {

constexpr int32_t kScreens[] = {PANEL_ID::RegisterMobilePanel, PANEL_ID::RegisterMobilePanelYouKe,
                                PANEL_ID::PasswordResetPanel, PANEL_ID::VisitorConfirmPanel};

}  // namespace

void InstallPhone() {
  Prefab::Register(PanelCatalogue::GetPanelString(PANEL_ID::RegisterMobilePanel),
                   RegisterMobilePanel::Describe(PANEL_ID::RegisterMobilePanel));
  Prefab::Register(PanelCatalogue::GetPanelString(PANEL_ID::RegisterMobilePanelYouKe),
                   RegisterMobilePanel::Describe(PANEL_ID::RegisterMobilePanelYouKe));
  Prefab::Register(PanelCatalogue::GetPanelString(PANEL_ID::PasswordResetPanel), PasswordResetPanel::Describe());
  Prefab::Register(PanelCatalogue::GetPanelString(PANEL_ID::VisitorConfirmPanel), VisitorConfirmPanel::Describe());
}

void UninstallPhone() {
  for (int32_t id : kScreens) Assets::PrefabRegistry::Unregister(PanelCatalogue::GetPanelString(id));
}

}  // namespace Veyrun::Account
