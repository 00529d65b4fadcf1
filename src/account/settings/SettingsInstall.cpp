#include "account/settings/SettingsInstall.h"

#include "account/settings/AudioSettingPanel.h"
#include "account/settings/CityDropMenu.h"
#include "account/settings/HeadSelectPanel.h"
#include "account/settings/MusicSelect.h"
#include "account/settings/QualitySettingPanel.h"
#include "account/settings/RenamePanel.h"
#include "account/settings/SettingPanel.h"
#include "account/settings/SharePanel.h"
#include "framework/effects/QualityConfig.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {
namespace {

constexpr const char* kPaths[] = {
    SettingPanel::kPrefabPath,    SettingPanel::kReviewPrefabPath,  SettingPanel::kChannelPrefabPath,
    RenamePanel::kPrefabPath,     SharePanel::kPrefabPath,          CityDropMenuPanel::kPrefabPath,
    CityDropMenuBar::kPrefabPath, QualitySettingPanel::kPrefabPath, AudioSettingPanel::kPrefabPath,
    HeadSelectPanel::kPrefabPath, HeadIconBar::kPrefabPath,         MusicSelectPanel::kPrefabPath,
    MusicSelectBar::kPrefabPath};

}  // namespace

void InstallSettings() {
  Prefab::Register(SettingPanel::kPrefabPath, SettingPanel::Describe("SettingPanel", true));
  Prefab::Register(SettingPanel::kReviewPrefabPath, SettingPanel::Describe("SettingPanelIOSInReview", true));
  // Channel accounts are never visitor accounts: that layout has no bind button.
  Prefab::Register(SettingPanel::kChannelPrefabPath, SettingPanel::Describe("SettingPanelQuDao", false));
  Prefab::Register(RenamePanel::kPrefabPath, RenamePanel::Describe());
  Prefab::Register(SharePanel::kPrefabPath, SharePanel::Describe());
  Prefab::Register(CityDropMenuPanel::kPrefabPath, CityDropMenuPanel::Describe());
  Prefab::Register(CityDropMenuBar::kPrefabPath, CityDropMenuBar::Describe());
  Prefab::Register(QualitySettingPanel::kPrefabPath, QualitySettingPanel::Describe());
  Prefab::Register(AudioSettingPanel::kPrefabPath, AudioSettingPanel::Describe());
  Prefab::Register(HeadSelectPanel::kPrefabPath, HeadSelectPanel::Describe());
  Prefab::Register(HeadIconBar::kPrefabPath, HeadIconBar::Describe());
  Prefab::Register(MusicSelectPanel::kPrefabPath, MusicSelectPanel::Describe());
  Prefab::Register(MusicSelectBar::kPrefabPath, MusicSelectBar::Describe());
  // The graphics settings this screen edits are the ones the entry object loads at start.
  QualityConfig::Install();
}

void UninstallSettings() {
  for (const char* path : kPaths) Assets::PrefabRegistry::Unregister(path);
  QualityConfig::Uninstall();
}

}  // namespace Veyrun::Account
