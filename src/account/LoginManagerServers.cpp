#include "account/LoginManager.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

void LoginManager::SaveServerInfoFromLoginServer(const Json&, const Json&, const Json&) {
  Engine::Debug::LogWarning("LoginManager.SaveServerInfoFromLoginServer: not built yet");
}

void LoginManager::SetDefaultServer(int32_t) {
  Engine::Debug::LogWarning("LoginManager.SetDefaultServer: not built yet");
}

}  // namespace Veyrun
