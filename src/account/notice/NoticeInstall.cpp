#include "account/notice/NoticeInstall.h"

#include "account/notice/PrivateRulePanel.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun::Account {

void InstallNotice(InstallScope& scope) {
  Prefab::Register(scope, PrivateRulePanel::kPrefabPath, PrivateRulePanel::Describe());
  Prefab::Register(scope, SystemGongGaoPanel::kPrefabPath, SystemGongGaoPanel::Describe());
}

}  // namespace Veyrun::Account
