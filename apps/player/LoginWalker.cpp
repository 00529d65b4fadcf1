/*
 * Runs a check after every frame that does nothing until the first screen, its buttons, the server
 * list and the saved-account record are all there, then puts the name into the record and clicks
 * start.
 */
#include "player/LoginWalker.h"

#if VEYRUN_DEV_TOOLS

#include "account/first/FirstPanel.h"
#include "account/first/FirstPanelUI.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/EventListener.h"

namespace Veyrun::PlayerHost {

LoginWalker::LoginWalker(std::string name) : name_(std::move(name)) {
  hook_ = Engine::Player::AddEndOfFrameHook([this] { Check(); });
}

// The hook's lambda holds this, so it must be gone before the object is.
LoginWalker::~LoginWalker() { Engine::Player::RemoveEndOfFrameHook(hook_); }

void LoginWalker::Check() {
  if (tapped_) return;
  Engine::GameObject* object = Engine::GameObject::Find("FirstPanel");
  FirstPanel* first = object ? object->GetComponent<FirstPanel>() : nullptr;
  FirstPanelUI* ui = first ? first->firstPanelUI.Get() : nullptr;
  if (!ui || !first->updateOk || !first->staticServerListPool) return;
  auto* record = DataPool::instance ? dynamic_cast<ConfigVo*>(DataPool::instance->configVo.get()) : nullptr;
  if (!record) return;
  // Set before the click is tried, so a click that fails is logged once and not repeated on the
  // next frame.
  tapped_ = true;
  // When the name is already the saved one, its openId and password stay as they are.
  if (record->userName != name_) {
    record->userName = name_;
    record->openId.clear();
    record->loginPassword = Settings::Current().Get("login.platformPassword");
    ui->UpdateFinish();  // the buttons of a saved account
  }
  const bool tapped = Ui::Events::Click(ui->btnStart.Get());
  if (tapped)
    Engine::Debug::Log(kStartTappedLine);
  else
    Engine::Debug::LogError("[walk] the first screen's start button cannot be tapped; the walk stops");
}

}  // namespace Veyrun::PlayerHost

#endif
