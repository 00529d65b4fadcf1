// The steps of the phone screens on the login scene's account entry and account screen.

#include "account/LoginManager.h"
#include "account/entry/LoginPanel.h"
#include "account/entry/NewLoginPanel.h"
#include "account/phone/PhoneCode.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::PhoneCode {

// An account screen that is already open is filled at once, whatever `open` says; `open` only
// decides whether a missing one is created. The callback captures copies of both strings because
// it may run after this call has returned.
void FillAccountScreen(const std::string& name, const std::string& password, bool open) {
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  if (LoginPanel* screen = manager->GetPanelComponentById<LoginPanel>(PANEL_ID::LoginPanel)) {
    screen->ChangeUserName(name, password);
    return;
  }
  if (!open) return;
  manager->CreateAsync(PANEL_ID::LoginPanel, [name, password](Engine::GameObject* go) {
    if (LoginPanel* screen = go ? go->GetComponent<LoginPanel>() : nullptr) screen->ChangeUserName(name, password);
  });
}

// Showing goes through NewLoginPanel::Init if the entry has that component; otherwise the object
// is simply activated. Hiding always deactivates it. Without a login manager or entry nothing
// happens.
void ShowAccountEntry(bool shown) {
  LoginManager* login = LoginManager::Instance();
  Engine::GameObject* entry = login ? login->newLoginPanel.Get() : nullptr;
  if (!entry) return;
  if (!shown) {
    entry->SetActive(false);
    return;
  }
  if (NewLoginPanel* panel = entry->GetComponent<NewLoginPanel>()) {
    panel->Init();
  } else {
    entry->SetActive(true);
  }
}

}  // namespace Veyrun::PhoneCode
