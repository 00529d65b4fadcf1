#include "account/LoginManager.h"

namespace Veyrun {

Engine::Ref<LoginManager> LoginManager::loginInstance;
bool LoginManager::ReLogin = false;

void LoginManager::StartUIManager() {
  UIManager::StartUIManager();
  loginInstance = Engine::Ref<LoginManager>(this);
}

void LoginManager::OnDestroy() {
  if (loginInstance.Get() == this) loginInstance = {};
  UIManager::OnDestroy();
}

}  // namespace Veyrun
