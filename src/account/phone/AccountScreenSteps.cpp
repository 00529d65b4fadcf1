// The steps of the phone screens on the login scene's account entry and account screen.

#include "account/LoginManager.h"
#include "account/phone/PhoneCode.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Veyrun::PhoneCode {

void FillAccountScreen(const std::string& name, const std::string& password, bool open) {
  (void)name;
  (void)password;
  (void)open;
}

void ShowAccountEntry(bool shown) {
  LoginManager* login = LoginManager::Instance();
  Engine::GameObject* entry = login ? login->newLoginPanel.Get() : nullptr;
  if (!entry) return;
  if (!shown) {
    entry->SetActive(false);
    return;
  }
  entry->SetActive(true);
}

}  // namespace Veyrun::PhoneCode
