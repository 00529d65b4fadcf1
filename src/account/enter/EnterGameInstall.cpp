/*
 * Registers the login and real-name panels and offers the minors' limits service through its seam
 * for the life of the scope. The service is a singleton that outlives the scope, so its state is
 * reset at both ends.
 */
#include "account/enter/EnterGameInstall.h"

#include "account/enter/FangChenMiHelper.h"
#include "account/enter/LoginPanel2.h"
#include "account/enter/ShiMingRenZhengPanel.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun::Account {

void InstallEnterGame(InstallScope& scope) {
  Prefab::Register(scope, LoginPanel2::kPrefabPath, LoginPanel2::Describe);
  Prefab::Register(scope, ShiMingRenZhengPanel::kPrefabPath, ShiMingRenZhengPanel::Describe);
  FangChenMiHelper& service = FangChenMiHelper::instance();
  service.Reset();
  service.Listen();
  scope.OnEnd([] {
    FangChenMiHelper& service = FangChenMiHelper::instance();
    // Unsubscribed first, so no real-name answer reaches the service once its state is cleared.
    service.StopListening();
    service.Reset();
  });
  scope.Set<ModelServices::FangChenMiHelperSeam>(&service);
}

}  // namespace Veyrun::Account
