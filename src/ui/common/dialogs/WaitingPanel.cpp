/*
 * Watches the request counters each frame and shows the player that the server is slow or the
 * connection is being restored. Two paths lead to the same quit question: `Update` timing an
 * unanswered request, and a timeline event booked by `OnStartRelink` and withdrawn when the start
 * packets have ended or the relink is reported off. `blUpdate` switches the first path on and off,
 * and `resetTime` marks that the next unanswered request starts a fresh clock.
 */
#include "ui/common/dialogs/WaitingPanel.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node WaitingPanel::Describe() {
  VEYRUN_HOTFIX(&WaitingPanel::Describe);
  using namespace Prefab;
  using P = WaitingPanel;
  return std::move(Node("WaitingPanel")
                       .Add(Panel(kDepth))
                       .Add(Script<WaitingPanel>())
                       .Children({
                           Node("objReLink").Inactive().Add(Sprite().Size(120, 120)).Bind(&P::objReLink),
                           Node("objWait").Inactive().Add(Sprite().Size(80, 80)).Bind(&P::objWait),
                       }));
}

WaitingPanel* WaitingPanel::Place(Engine::Transform* parent) {
  VEYRUN_HOTFIX(&WaitingPanel::Place, parent);
  Engine::GameObject* object = Prefab::Build::Tree(kPrefabPath, Describe(), parent);
  WaitingPanel* panel = object ? object->GetComponent<WaitingPanel>() : nullptr;
  if (!panel) Engine::Debug::LogError("WaitingPanel: the waiting indicator could not be built; this scene has none");
  return panel;
}

void WaitingPanel::Start() {
  VEYRUN_HOTFIX(&WaitingPanel::Start, this);
  ShowObject(objWait, false);
  ShowObject(objReLink, false);
  blUpdate = true;
  EventCenter& events = EventCenter::instance();
  events.AddListener(Opcodes::RESPONSE_STARTPACKET_END,
                     CallBackFunctionWithObject::Make(this, &WaitingPanel::OnResponseStartPacketEnd));
  events.AddListener(GameEventTypeDefine::StartRelink,
                     CallBackFunctionWithObject::Make(this, &WaitingPanel::OnStartRelink));
}

void WaitingPanel::Update() {
  VEYRUN_HOTFIX(&WaitingPanel::Update, this);
  GameMain* main = GameMain::instance.Get();
  DataPool* pool = DataPool::instance;
  // While disconnected the frame is skipped without touching `startTime`, so the clock is not
  // restarted when the connection returns.
  if (!blUpdate || !main || !pool || !main->GetNetConnecting()) return;
  // Nothing is outstanding once the answered index has reached the awaited one. With 7 answered
  // and 8 awaited, first seen at time 100, the default limits show the spinner after 105 and give
  // up after 160.
  if (pool->responsePktIndex >= pool->waitPktIndex) {
    resetTime = true;
    ShowObject(objWait, false);
    return;
  }
  const float now = Engine::Time::time();
  if (resetTime) {
    resetTime = false;
    startTime = now;
  }
  if (now - startTime > waitTime1) ShowObject(objWait, true);
  if (now - startTime > waitTime2) {
    // Stops the timing, so the question opens once and not on every later frame; `OnStartRelink`
    // with true turns it on again.
    blUpdate = false;
    ShowObject(objWait, false);
    if (main->platId != 0) AskQuit();
  }
}

void WaitingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WaitingPanel::OnDestroy, this);
  EventCenter& events = EventCenter::instance();
  events.RemoveListener(Opcodes::RESPONSE_STARTPACKET_END,
                        CallBackFunctionWithObject::Make(this, &WaitingPanel::OnResponseStartPacketEnd));
  events.RemoveListener(GameEventTypeDefine::StartRelink,
                        CallBackFunctionWithObject::Make(this, &WaitingPanel::OnStartRelink));
  // The call is made from the same object and method as when it was booked, which is how the
  // pending event is named for removal.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &WaitingPanel::ShowRelinkOut));
}

void WaitingPanel::OnStartRelink(const Payload& obj) {
  VEYRUN_HOTFIX(&WaitingPanel::OnStartRelink, this, obj);
  const bool relink = obj.AsBool();
  ShowObject(objReLink, relink);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (relink) {
    if (timeLine)
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &WaitingPanel::ShowRelinkOut), kRelinkTime, {}, gameObject());
    // `resetTime` is left alone, so a request still unanswered keeps its old start time.
    blUpdate = true;
  } else {
    if (timeLine) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &WaitingPanel::ShowRelinkOut));
    // Hidden here because `Update` returns early once `blUpdate` is false and would leave the
    // spinner up.
    ShowObject(objWait, false);
    blUpdate = false;
  }
}

void WaitingPanel::OnResponseStartPacketEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&WaitingPanel::OnResponseStartPacketEnd, this, obj);
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &WaitingPanel::ShowRelinkOut));
  ShowObject(objReLink, false);
}

void WaitingPanel::ShowRelinkOut(const Payload& obj) {
  VEYRUN_HOTFIX(&WaitingPanel::ShowRelinkOut, this, obj);
  AskQuit();
}

void WaitingPanel::AskQuit() {
  VEYRUN_HOTFIX(&WaitingPanel::AskQuit);
  GameMain* main = GameMain::instance.Get();
  ConfirmRequest request;
  request.desc = kNoResponse;
  if (main) {
    request.OK = CallBackFunctionWithObject::Make(main, &GameMain::Quit);
    // Either answer quits the game. Without `main` both callbacks stay unset and the question is
    // still shown.
    request.Cancel = request.OK;
  }
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

}  // namespace Veyrun
