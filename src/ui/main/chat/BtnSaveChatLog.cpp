/*
 * Shows a chat-log button on the desktop platform and turns a tap on it into a SaveChatLog event;
 * on other platforms Start hides it.
 */
#include "ui/main/chat/BtnSaveChatLog.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun {

void BtnSaveChatLog::Start() {
  VEYRUN_HOTFIX(&BtnSaveChatLog::Start, this);
  // Returning here also skips BindClick, so the object has no tap handler from this script even if
  // something shows it again.
  if (Engine::Application::platform() != Engine::RuntimePlatform::Desktop) {
    gameObject()->SetActive(false);
    return;
  }
  Engine::Ref<BtnSaveChatLog> self(this);
  BindClick(gameObject(), [self](Engine::GameObject*) {
    if (BtnSaveChatLog* button = self.Get()) button->BtnClick({});
  });
}

void BtnSaveChatLog::BtnClick(const Payload& obj) {
  VEYRUN_HOTFIX(&BtnSaveChatLog::BtnClick, this, obj);
  // Listeners get an empty Payload whatever the caller passed in, so they cannot learn from it
  // which button was tapped.
  EventCenter::instance().CallEvent(GameEventTypeDefine::SaveChatLog, Payload());
}

Prefab::Node BtnSaveChatLog::Describe() {
  VEYRUN_HOTFIX(&BtnSaveChatLog::Describe);
  using namespace Prefab;
  return Node("BtnSaveChatLog")
      .Add(Sprite(ChatPanel::kAtlas, "btnSaveChatLog").Size(100, 40))
      .Add(BoxCollider({100, 40, 0}))
      .Add(Button())
      .Add(Script<BtnSaveChatLog>());
}

}  // namespace Veyrun
