/*
 * Runs a two-step exchange with the native layer about pending orders. A tap on OK registers a
 * listener and a timer, then sends the request; whichever comes first of reply, timeout or
 * destruction ends the wait through StopWaiting. A reply also closes the confirm screen, after
 * handing non-empty text to an info screen created asynchronously. That second screen cuts the
 * text to a byte limit, then sends one form to its label and another to the clipboard. The flag
 * waiting_ ties listener and timer together: both are set up when it turns true and taken down
 * when it turns false.
 */
#include "features/economy/pay/CheckPaymentPanels.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P5003 = CheckPaymentConfirmPanel;

Prefab::Node Backdrop() {
  using namespace Prefab;
  return std::move(
      Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs));
}

// Adding and removing each build this callback anew, so both go through here to name the same
// panel and method. The timer's helper below serves the same purpose.
CallBackFunctionWithObject ReplyListener(P5003* panel) {
  return CallBackFunctionWithObject::Make(panel, &P5003::OnCheckPaymentQueueThenFinish);
}

TimeLineCall ReplyTimeout(P5003* panel) { return TimeLineCall::Make(panel, &P5003::OnReplyTimeout); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// CheckPaymentConfirmPanel

Prefab::Node CheckPaymentConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&CheckPaymentConfirmPanel::Describe);
  using namespace Prefab;
  return Node("CheckPaymentConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P5003>([](P5003& panel) {
        panel.panelIdString = "CheckPaymentConfirmPanel";
        panel.intPanelId = PANEL_ID::CheckPaymentConfirmPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Backdrop(),
          Node("bg").Add(Sprite().Size(560, 320)),
          Node("btnOK")
              .At(0, -90)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Prefab::Button())
              .Bind(&P5003::btnOK)
              .Children({Node("Label").Add(Label("确认").Size(180, 40))}),
      });
}

void CheckPaymentConfirmPanel::Start() {
  VEYRUN_HOTFIX(&CheckPaymentConfirmPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a checked reference instead of a bare this, so a tap delivered after
  // the panel is gone does nothing.
  Engine::Ref<P5003> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (P5003* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void CheckPaymentConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&CheckPaymentConfirmPanel::OnDestroy, this);
  // A reply after the screen closed finds no listener.
  StopWaiting();
  BasePanel::OnDestroy();
}

void CheckPaymentConfirmPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&CheckPaymentConfirmPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnOK.Get() || waiting_) return;
  // Set before the request goes out: StopWaiting returns early while this is false, so a reply
  // arriving during SendMessage would otherwise leave the listener and timer in place.
  waiting_ = true;
  EventCenter::instance().AddListener(GameEventTypeDefine::CheckPaymentQueue, ReplyListener(this));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(ReplyTimeout(this), kReplyWaitSeconds, {}, gameObject());
  MobileMessageTool::SendMessage(MobileMessageTool::Request_CheckPaymentQueue, "");
}

void CheckPaymentConfirmPanel::OnCheckPaymentQueueThenFinish(const Payload& text) {
  VEYRUN_HOTFIX(&CheckPaymentConfirmPanel::OnCheckPaymentQueueThenFinish, this, text);
  // Ends the wait first, so the timer cannot report a missing reply once one has come, and
  // OnDestroy later finds nothing left to remove.
  StopWaiting();
  const std::string info = text.AsString();
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("CheckPaymentConfirmPanel: no panel manager to show the pending-order reply");
  } else if (info.empty()) {
    ui->CreateTipsPanel(kNoOrderTip);
  } else {
    // The lambda keeps its own copy of the text, because the info screen may be ready only after
    // this method has returned and this panel has closed. A failed creation arrives as a null
    // panel and is ignored.
    ui->CreateAsync(PANEL_ID::CheckPaymentPanel, [info](Engine::GameObject* panel) {
      if (CheckPaymentPanel* shown = panel ? panel->GetComponent<CheckPaymentPanel>() : nullptr) shown->Create(info);
    });
  }
  // Reached on all three branches, so the confirm screen closes even when no manager could show
  // the result.
  ClosePanel(this);
}

void CheckPaymentConfirmPanel::OnReplyTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&CheckPaymentConfirmPanel::OnReplyTimeout, this, unused);
  if (!waiting_) return;
  StopWaiting();
  // The message spells out the seconds as plain text, so it has to change together with
  // kReplyWaitSeconds.
  Debug::LogWarning("CheckPaymentConfirmPanel: the native layer gave no pending-order reply in 30 s; the wait ends");
}

void CheckPaymentConfirmPanel::StopWaiting() {
  VEYRUN_HOTFIX(&CheckPaymentConfirmPanel::StopWaiting, this);
  // Makes repeated calls harmless: the reply, the timeout and OnDestroy can each call this, and
  // just the first one after a request does the removal.
  if (!waiting_) return;
  waiting_ = false;
  EventCenter::instance().RemoveListener(GameEventTypeDefine::CheckPaymentQueue, ReplyListener(this));
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(ReplyTimeout(this));
}

// ---------------------------------------------------------------------------------------------
// CheckPaymentPanel

Prefab::Node CheckPaymentPanel::Describe() {
  VEYRUN_HOTFIX(&CheckPaymentPanel::Describe);
  using namespace Prefab;
  using P = CheckPaymentPanel;
  return Node("CheckPaymentPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CheckPaymentPanel";
        panel.intPanelId = PANEL_ID::CheckPaymentPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Backdrop(),
          Node("bg").Add(Sprite().Size(620, 760)),
          Node("txtInfo").At(0, 20).Add(Label().Size(560, 640), &P::txtInfo),
      });
}

std::string_view CheckPaymentPanel::Cut(std::string_view text) {
  if (text.size() <= kMaxInfoBytes) return text;
  // Reading text[end] is in range because the text is longer than the limit here. Example: a
  // three-byte character at bytes 4095 to 4097 puts a continuation byte at 4096; the loop steps
  // back to its first byte at 4095, and 4095 bytes are kept.
  size_t end = kMaxInfoBytes;
  // Back to the first byte of the character the limit falls in.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void CheckPaymentPanel::Create(const std::string& jsonStr) {
  VEYRUN_HOTFIX(&CheckPaymentPanel::Create, this, jsonStr);
  // A view into jsonStr, valid only while this call runs. The cut comes before the escaping, so it
  // cannot split an escape sequence; the escaped label text may therefore be longer than the
  // limit.
  const std::string_view shown = Cut(jsonStr);
  if (Ui::Label* label = txtInfo.Get()) label->text = UITool::EscapeMarkup(shown);
  // The clipboard gets the cut text without escaping, so what the player pastes has no added
  // escape characters.
  MobileMessageTool::SendMessage(kClipboardCommand, shown);
}

}  // namespace Veyrun
