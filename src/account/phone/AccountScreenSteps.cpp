// The steps of the phone screens on the login scene's account entry and account screen.

#include "account/LoginManager.h"
#include "account/phone/PhoneCode.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Veyrun::PhoneCode {

void FillAccountScreen(const std::string& name, const std::string& password, bool open) {
  // The account screen's own class (its ChangeUserName) is not in this library yet: the issued
  // account is not put into its inputs. The line names neither the account nor its password.
  (void)name;
  (void)password;
  (void)open;
  Engine::Debug::LogWarning("the account screen cannot take the account yet; the player types it");
}

void ShowAccountEntry(bool shown) {
  LoginManager* login = LoginManager::Instance();
  Engine::GameObject* entry = login ? login->newLoginPanel.Get() : nullptr;
  if (entry) entry->SetActive(shown);
}

}  // namespace Veyrun::PhoneCode
