/*
 * Implements small engine components whose methods mostly just open with a hot-fix hook and then
 * do little or nothing. ChatLog is the one with a life cycle: Awake registers two listeners with
 * the shared EventCenter, and OnDestroy must remove the same two, or the centre would still hold
 * callbacks into a destroyed object. The others fill in one field, name one sprite or write one
 * log line when called.
 */
#include "framework/ui/LeftoverComponents.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// The hot-fix hook comes first, so a script can take over the call before the body below touches
// any field.
void RandomTalk::PlaySound() {
  VEYRUN_HOTFIX(&RandomTalk::PlaySound, this);
  // Looked up once and then kept. A source set beforehand wins, and an object without one leaves
  // the field empty, so the next call looks again.
  if (!audioSource) audioSource = gameObject()->GetComponent<Engine::AudioSource>();
}

// Registers both listeners as soon as the object exists. Keep this list in step with OnDestroy: a
// listener added here needs its counterpart there.
void ChatLog::Awake() {
  VEYRUN_HOTFIX(&ChatLog::Awake, this);
  // The whole object survives a scene change, so OnDestroy does not run on a normal scene load and
  // the listeners stay registered across scenes.
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  EventCenter::instance().AddListener(GameEventTypeDefine::SaveChatLog,
                                      CallBackFunctionWithObject::Make(this, &ChatLog::OnSaveChatLog));
  EventCenter::instance().AddListener(Opcodes::RESPONSE_CHAT, CallBackFunctionWithObject::Make(this, &ChatLog::OnChat));
}

// Undoes Awake. Each removal builds a new callback from the same object and method, which is what
// identifies the registration, so both must name exactly what Awake named.
void ChatLog::OnDestroy() {
  VEYRUN_HOTFIX(&ChatLog::OnDestroy, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::SaveChatLog,
                                         CallBackFunctionWithObject::Make(this, &ChatLog::OnSaveChatLog));
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHAT,
                                         CallBackFunctionWithObject::Make(this, &ChatLog::OnChat));
}

void ChatLog::OnSaveChatLog(const Payload& obj) {
  VEYRUN_HOTFIX(&ChatLog::OnSaveChatLog, this, obj);
  // Looked up and left unused: nothing is saved.
  if (UIManager* ui = UIManager::Instance()) (void)ui->GetPanelById(PANEL_ID::HomeCityPanel);
}

// The hook is the only statement, so a chat response has no effect here unless a script replaces
// the method.
void ChatLog::OnChat(const Payload& obj) { VEYRUN_HOTFIX(&ChatLog::OnChat, this, obj); }

// Gives an empty string on each call, whatever chat has arrived, because neither handler stores
// anything.
std::string ChatLog::GetChatString() {
  VEYRUN_HOTFIX(&ChatLog::GetChatString, this);
  return "";
}

void TestCs::Start() {
  VEYRUN_HOTFIX(&TestCs::Start, this);
  // A missing sprite reference is skipped, so the component can sit on an object without one.
  if (Ui::Sprite* sprite = sp.Get()) sprite->spriteName = "duishouxinxitiao";
}

// The instance is a function-local static: it is built on the first call, the language makes that
// first construction thread-safe, and callers get a reference they must not delete.
TestInstance& TestInstance::GetInstance() {
  static TestInstance instance;
  return instance;
}

void TestInstance::CallData() {
  VEYRUN_HOTFIX(&TestInstance::CallData, this);
  Engine::Debug::Log("sasdas");
}

}  // namespace Veyrun
