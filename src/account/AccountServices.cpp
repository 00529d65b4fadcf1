#include "account/AccountServices.h"

#include "account/LoginService.h"
#include "account/ServerStatePanel.h"
#include "account/ads/AdsInstall.h"
#include "account/enter/EnterGameInstall.h"
#include "account/first/FirstInstall.h"
#include "account/entry/EntryInstall.h"
#include "account/loading/LoadingInstall.h"
#include "account/notice/NoticeInstall.h"
#include "account/phone/PhoneInstall.h"
#include "account/sdk/SdkInstall.h"
#include "account/servers/ServerListCell.h"
#include "account/servers/ServerSelectPanel.h"
#include "account/settings/SettingsInstall.h"
#include "framework/prefab/Prefab.h"
#include "models/services/LoginManager.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {

void Install() {
  LoginService::Instance().Reset();
  ModelServices::LoginManager::Set(&LoginService::Instance());
  Prefab::Register(kServerStatePanelPath, ServerStatePanel::Describe());
  Prefab::Register(ServerSelectPanel::kPrefabPath, ServerSelectPanel::Describe());
  Prefab::Register(ServerListCell::kPrefabPath, ServerListCell::Describe("ServerListCell"));
  Prefab::Register(ServerListCell::kMyServerPrefabPath, ServerListCell::Describe("ServerListCell2"));
  Prefab::Register(ZhanQuListCell::kPrefabPath, ZhanQuListCell::Describe());
  InstallEntry();
  InstallPhone();
  InstallEnterGame();
  InstallSettings();
  InstallLoading();
  InstallNotice();
  InstallSdk();
  InstallFirst();
  InstallAds();
}

void Uninstall() {
  UninstallAds();
  UninstallFirst();
  UninstallSdk();
  UninstallNotice();
  UninstallLoading();
  UninstallSettings();
  UninstallEnterGame();
  UninstallPhone();
  UninstallEntry();
  ModelServices::LoginManager::Set(nullptr);
  for (const char* path : {kServerStatePanelPath, ServerSelectPanel::kPrefabPath, ServerListCell::kPrefabPath,
                           ServerListCell::kMyServerPrefabPath, ZhanQuListCell::kPrefabPath})
    Assets::PrefabRegistry::Unregister(path);
}

}  // namespace Veyrun::Account
