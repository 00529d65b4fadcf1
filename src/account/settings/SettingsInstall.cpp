#include "account/settings/SettingsInstall.h"

#include "account/settings/AudioSettingPanel.h"
#include "account/settings/CityDropMenu.h"
#include "account/settings/HeadSelectPanel.h"
#include "account/settings/MusicSelect.h"
#include "account/settings/QualitySettingPanel.h"
#include "account/settings/QualityTestCheckConfirmPanel.h"
#include "account/settings/RenamePanel.h"
#include "account/settings/SettingPanel.h"
#include "account/settings/SharePanel.h"
#include "account/settings/dev/QualityToolsInstall.h"
#include "base/InstallScope.h"
#include "framework/effects/QualityConfig.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun::Account {
void InstallSettings(InstallScope& scope) {
  Prefab::Register(scope, SettingPanel::kPrefabPath, [] { return SettingPanel::Describe("SettingPanel", true); });
  Prefab::Register(scope, SettingPanel::kReviewPrefabPath,
                   [] { return SettingPanel::Describe("SettingPanelIOSInReview", true); });
  // Channel accounts are never visitor accounts: that layout has no bind button.
  Prefab::Register(scope, SettingPanel::kChannelPrefabPath,
                   [] { return SettingPanel::Describe("SettingPanelQuDao", false); });
  Prefab::Register(scope, RenamePanel::kPrefabPath, RenamePanel::Describe);
  Prefab::Register(scope, SharePanel::kPrefabPath, SharePanel::Describe);
  Prefab::Register(scope, CityDropMenuPanel::kPrefabPath, CityDropMenuPanel::Describe);
  Prefab::Register(scope, CityDropMenuBar::kPrefabPath, CityDropMenuBar::Describe);
  Prefab::Register(scope, QualitySettingPanel::kPrefabPath, QualitySettingPanel::Describe);
  Prefab::Register(scope, QualityTestCheckConfirmPanel::kPrefabPath, QualityTestCheckConfirmPanel::Describe);
  Prefab::Register(scope, AudioSettingPanel::kPrefabPath, AudioSettingPanel::Describe);
  Prefab::Register(scope, HeadSelectPanel::kPrefabPath, HeadSelectPanel::Describe);
  Prefab::Register(scope, HeadIconBar::kPrefabPath, HeadIconBar::Describe);
  Prefab::Register(scope, MusicSelectPanel::kPrefabPath, MusicSelectPanel::Describe);
  Prefab::Register(scope, MusicSelectBar::kPrefabPath, MusicSelectBar::Describe);
#if VEYRUN_DEV_TOOLS
  InstallQualityTools(scope);
#endif
  // The graphics settings this screen edits are the ones the entry object loads at start (the
  // framework's install puts the same ones in place: a host of the account road alone has them too).
  QualityConfig::Install(scope);
}

}  // namespace Veyrun::Account
