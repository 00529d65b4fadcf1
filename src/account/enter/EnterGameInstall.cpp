#include "account/enter/EnterGameInstall.h"

#include "account/enter/FangChenMiHelper.h"
#include "account/enter/LoginPanel2.h"
#include "account/enter/ShiMingRenZhengPanel.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {

void InstallEnterGame() {
  Prefab::Register(LoginPanel2::kPrefabPath, LoginPanel2::Describe());
  Prefab::Register(ShiMingRenZhengPanel::kPrefabPath, ShiMingRenZhengPanel::Describe());
  FangChenMiHelper& service = FangChenMiHelper::instance();
  service.Reset();
  service.Listen();
  ModelServices::FangChenMiHelper::Set(&service);
}

void UninstallEnterGame() {
  FangChenMiHelper& service = FangChenMiHelper::instance();
  service.StopListening();
  service.Reset();
  ModelServices::FangChenMiHelper::Set(nullptr);
  for (const char* path : {LoginPanel2::kPrefabPath, ShiMingRenZhengPanel::kPrefabPath})
    Assets::PrefabRegistry::Unregister(path);
}

}  // namespace Veyrun::Account
