/*
 * Puts the login part in place and hands back the scope that holds it. The local install step
 * binds the login-manager seam to the shared service and each prefab path to the function that
 * describes its object. It is the first entry of an ordered list of install steps, and every step
 * works on a scope passed in by reference.
 */
#include "account/AccountServices.h"

#include "account/LoginService.h"
#include "account/ServerStatePanel.h"
#include "account/ads/AdsInstall.h"
#include "account/enter/EnterGameInstall.h"
#include "account/entry/EntryInstall.h"
#include "account/first/FirstInstall.h"
#include "account/loading/LoadingInstall.h"
#include "account/notice/NoticeInstall.h"
#include "account/phone/PhoneInstall.h"
#include "account/sdk/SdkInstall.h"
#include "account/servers/ServerListCell.h"
#include "account/servers/ServerSelectPanel.h"
#include "account/settings/SettingsInstall.h"
#include "framework/prefab/Prefab.h"
#include "models/services/ILoginManager.h"

namespace Veyrun::Account {

namespace {

void InstallLogin(InstallScope& scope) {
  // The service is one shared instance that outlives a scope, so it is reset before the seam hands
  // it out.
  LoginService::Instance().Reset();
  scope.Set<ModelServices::LoginManagerSeam>(&LoginService::Instance());
  Prefab::Register(scope, kServerStatePanelPath, ServerStatePanel::Describe);
  Prefab::Register(scope, ServerSelectPanel::kPrefabPath, ServerSelectPanel::Describe);
  // Both cell prefabs come from one describe function; the lambdas only bind a different name.
  Prefab::Register(scope, ServerListCell::kPrefabPath, [] { return ServerListCell::Describe("ServerListCell"); });
  Prefab::Register(scope, ServerListCell::kMyServerPrefabPath,
                   [] { return ServerListCell::Describe("ServerListCell2"); });
  Prefab::Register(scope, ZhanQuListCell::kPrefabPath, ZhanQuListCell::Describe);
}

}  // namespace

InstallScope Install() {
  // The advertising part wraps the entry object's factory that the earlier layers installed.
  return InstallScope::Layer("Account::Install", "account",
                             {&InstallLogin, &InstallEntry, &InstallPhone, &InstallEnterGame, &InstallSettings,
                              &InstallLoading, &InstallNotice, &InstallSdk, &InstallFirst, &InstallAds});
}

}  // namespace Veyrun::Account
