#include "account/notice/NoticeInstall.h"

#include "account/notice/PrivateRulePanel.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {

void InstallNotice() {
  Prefab::Register(PrivateRulePanel::kPrefabPath, PrivateRulePanel::Describe());
  Prefab::Register(SystemGongGaoPanel::kPrefabPath, SystemGongGaoPanel::Describe());
}

void UninstallNotice() {
  for (const char* path : {PrivateRulePanel::kPrefabPath, SystemGongGaoPanel::kPrefabPath})
    Assets::PrefabRegistry::Unregister(path);
}

}  // namespace Veyrun::Account
