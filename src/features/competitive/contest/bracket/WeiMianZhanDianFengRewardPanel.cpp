/*
 * Runs the mailbox of support mails: it asks the server for them, lists them in a set order and
 * sends claims for one mail or for all claimable ones. Opening the panel subscribes to the mail
 * response and requests the data; each response leads to Show, which redraws totals, rows and the
 * claim-all button from the shared mail model. Rows and panel send claims through the same static
 * SendClaim, and one Claimable rule decides both buttons. A claim changes no mail here, so the
 * list is redrawn only when the next response arrives.
 */
#include "features/competitive/contest/bracket/WeiMianZhanDianFengRewardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/ListRows.h"
#include "features/competitive/bracket/Mailbox.h"
#include "features/competitive/weekly/bracket/XueZhanRewardPanel.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanEmailModel.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanDianFengRewardPanel;
using B = WeiMianZhanDianFengRewardBar;

// Looked up afresh on each use rather than kept by the panel; Show tests the result for null
// before reading it.
WeiMianZhanEmailModel* Mailbox() { return ModelOf(&ModelSet::weiMianZhanEmailModel); }

// The same rule as the weekly mailbox's, over the same mail record.
bool Claimable(const EmailVo& mail) { return XueZhanRewardPanel::Claimable(mail); }

// Carries both requests of this mailbox, the full fetch and a single claim. Without an entry
// object the request is logged and dropped, with no retry.
void SendMail(int32_t operate, int32_t id) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanDianFengRewardPanel: no entry object; mail operate " + std::to_string(operate) +
                            " is not sent");
    return;
  }
  WeiMianZhanEmailPacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengRewardBar

Prefab::Node WeiMianZhanDianFengRewardBar::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardBar::Describe);
  return Bracket::MailBarLayout<WeiMianZhanDianFengRewardBar>("WeiMianZhanDianFengRewardBar");
}

void WeiMianZhanDianFengRewardBar::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardBar::Start, this);
  // Only the claim button answers; a tap elsewhere on the row does nothing.
  Engine::Ref<B> self(this);
  // The handler goes through the Ref and tests it on each tap, so a tap that finds no row behind
  // it is ignored.
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void WeiMianZhanDianFengRewardBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* mail = Bracket::RowOf<std::shared_ptr<EmailVo>>(data, "WeiMianZhanDianFengRewardBar", "mail");
  if (!mail) return;
  // Kept for BtnClick, which needs the id later; set only once the payload has proved to be a
  // mail.
  emailVo = *mail;
  // The text is the server's, which may carry a peer's name.
  UITool::SetPlayerText(txtDesc.Get(), emailVo->content);
  // Set on every Create, both ways, so a row filled again with another mail doesn't keep the
  // earlier mail's button state.
  ShowObject(btnLingQu, Claimable(*emailVo));
}

void WeiMianZhanDianFengRewardBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardBar::BtnClick, this, clicked);
  if (!clicked || clicked != btnLingQu.Get()) return;
  EndlessScrollBar::BtnClick(clicked);
  if (emailVo) P::SendClaim(emailVo->id);
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanDianFengRewardPanel

Prefab::Node WeiMianZhanDianFengRewardPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardPanel::Describe);
  return Bracket::MailboxLayout<WeiMianZhanDianFengRewardPanel>("WeiMianZhanDianFengRewardPanel",
                                                                PANEL_ID::WeiMianZhanDianFengRewardPanel, true);
}

// The item count outranks the claimed state: a claimed mail with 3 reward items still goes ahead
// of an unclaimed one with 1. With 2 items each, the unclaimed one goes first. Ids are compared,
// not subtracted, so far-apart values can't overflow.
int32_t WeiMianZhanDianFengRewardPanel::Sort(const EmailVo& a, const EmailVo& b) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardPanel::Sort, a, b);
  if (a.reward.size() != b.reward.size()) return a.reward.size() > b.reward.size() ? -1 : 1;
  if (a.getReward != b.getReward) return a.getReward ? 1 : -1;
  if (a.id != b.id) return a.id < b.id ? -1 : 1;
  return 0;
}

// Static, so a row can claim without knowing its panel, and claim-all can take it as a plain
// function.
void WeiMianZhanDianFengRewardPanel::SendClaim(int32_t id) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardPanel::SendClaim, id);
  SendMail(WeiMianZhanEmailPacket::GetReward, id);
}

void WeiMianZhanDianFengRewardPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnYiJian.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // Subscribed before the request below goes out, so the answer can't arrive with nobody
  // listening.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_WEIMIANZHAN_EMAIL,
                                      CallBackFunctionWithObject::Make(this, &P::Show));
  listening_ = true;
  SendMail(WeiMianZhanEmailPacket::GETALLDATA, 0);
}

void WeiMianZhanDianFengRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The flag covers a panel destroyed before Start ran, which has nothing to remove. The object
  // and method must match those given in Start.
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_WEIMIANZHAN_EMAIL,
                                           CallBackFunctionWithObject::Make(this, &P::Show));
  listening_ = false;
}

void WeiMianZhanDianFengRewardPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardPanel::Show, this, unused);
  WeiMianZhanEmailModel* model = Mailbox();
  EndlessScrollView* list = scroller.Get();
  if (!list || !model) return;
  Bracket::ShowMailTotals(*model, txtZhiChi, txtSuccess, txtAllReward);
  // The model's own list is put in order, so claim-all walks it as shown.
  const bool claimable = Bracket::FillMails(
      *list, *model, B::kPrefabPath,
      [](std::vector<std::shared_ptr<EmailVo>>& mails) {
        std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) {
          // Null entries go last, and two nulls count as equal, which keeps the strict ordering
          // stable_sort requires.
          if (!a || !b) return static_cast<bool>(a) && !b;
          return Sort(*a, *b) < 0;
        });
      },
      &Claimable);
  ShowObject(btnYiJian, claimable);
}

void WeiMianZhanDianFengRewardPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengRewardPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnYiJian.Get()) return;
  Bracket::ClaimAll(Mailbox(), &Claimable, &P::SendClaim);
  // Hidden at once so a second tap can't send the same claims again; the next Show decides whether
  // it returns.
  ShowObject(btnYiJian, false);
}

}  // namespace Veyrun
