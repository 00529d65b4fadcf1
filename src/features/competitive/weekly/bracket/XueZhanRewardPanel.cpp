/*
 * Requests the support mails, shows them as rows and sends the claims. Start subscribes and asks
 * for the data; each response runs Show, which reads the mailbox model rather than the payload. A
 * row's button and the claim-all button both end in SendClaim, and from there in SendMail, the one
 * place here that builds a packet. Claimable decides both which rows offer a claim and which mails
 * the claim-all covers, so the two cannot disagree.
 */
#include "features/competitive/weekly/bracket/XueZhanRewardPanel.h"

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
#include "features/competitive/weekly/WeeklyParts.h"
#include "features/competitive/weekly/bracket/BracketParts.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = XueZhanRewardPanel;
using B = XueZhanRewardBar;

// Without the entry object the request is logged and dropped; it is not queued for later.
void SendMail(int32_t operate, int32_t id) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("XueZhanRewardPanel: no entry object; mail operate " + std::to_string(operate) +
                            " is not sent");
    return;
  }
  XueZhanEmailPacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanRewardBar

Prefab::Node XueZhanRewardBar::Describe() {
  VEYRUN_HOTFIX(&XueZhanRewardBar::Describe);
  return Bracket::MailBarLayout<XueZhanRewardBar>("XueZhanRewardBar");
}

void XueZhanRewardBar::Start() {
  VEYRUN_HOTFIX(&XueZhanRewardBar::Start, this);
  // Only the claim button answers: the base row's own click on the whole row is not bound.
  Engine::Ref<B> self(this);
  // The handler holds a tracked reference rather than a raw this, and does nothing once the bar is
  // gone.
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void XueZhanRewardBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XueZhanRewardBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* mail = Bracket::RowOf<std::shared_ptr<EmailVo>>(data, "XueZhanRewardBar", "mail");
  if (!mail) return;
  emailVo = *mail;
  UITool::SetPlayerText(txtDesc.Get(), emailVo->content);
  // Decided again for each mail, because a row that showed a claimable mail may be given a claimed
  // one next.
  ShowObject(btnLingQu, P::Claimable(*emailVo));
}

void XueZhanRewardBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanRewardBar::BtnClick, this, clicked);
  // This overrides the list's row click, so the clicked object is checked: only the claim button
  // may send a claim.
  if (!clicked || clicked != btnLingQu.Get()) return;
  EndlessScrollBar::BtnClick(clicked);
  if (emailVo) P::SendClaim(emailVo->id);
}

// ---------------------------------------------------------------------------------------------
// XueZhanRewardPanel

Prefab::Node XueZhanRewardPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::Describe);
  return Bracket::MailboxLayout<XueZhanRewardPanel>("XueZhanRewardPanel", PANEL_ID::XueZhanRewardPanel, false);
}

bool XueZhanRewardPanel::Claimable(const EmailVo& mail) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::Claimable, mail);
  // A mail without rewards is not claimable, whatever its getReward flag says.
  return !mail.reward.empty() && !mail.getReward;
}

void XueZhanRewardPanel::SortMails(std::vector<std::shared_ptr<EmailVo>>& mails) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::SortMails, mails);
  // With A (2 rewards, claimed, id 5), B (2 rewards, unclaimed, id 9) and C (1 reward, unclaimed,
  // id 1), the order is B, A, C: the reward count outranks the claim state, and the id only breaks
  // ties. Null mails go last.
  std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) {
    if (!a || !b) return static_cast<bool>(a) && !b;
    if (a->reward.size() != b->reward.size()) return a->reward.size() > b->reward.size();
    if (a->getReward != b->getReward) return !a->getReward;
    return a->id < b->id;
  });
}

void XueZhanRewardPanel::SendClaim(int32_t id) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::SendClaim, id);
  SendMail(XueZhanEmailPacket::GetReward, id);
}

void XueZhanRewardPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnYiJian.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The listener is added before the request is sent, so the reply cannot arrive while nobody
  // listens.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_XUEZHAN_EMAIL,
                                      CallBackFunctionWithObject::Make(this, &P::Show));
  listening_ = true;
  SendMail(XueZhanEmailPacket::GETALLDATA, 0);
}

void XueZhanRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The flag limits removal to a panel whose Start did subscribe. The callback is made from the
  // same object and method as in Start, so the two calls must be changed together.
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_XUEZHAN_EMAIL,
                                           CallBackFunctionWithObject::Make(this, &P::Show));
  listening_ = false;
}

void XueZhanRewardPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::Show, this, unused);
  XueZhanEmailModel* model = BracketParts::Mailbox();
  EndlessScrollView* list = scroller.Get();
  // Without a list or a model the screen keeps what it already shows.
  if (!list || !model) return;
  Bracket::ShowMailTotals(*model, txtZhiChi, txtSuccess, txtAllReward);
  const bool claimable = Bracket::FillMails(*list, *model, B::kPrefabPath, &P::SortMails, &P::Claimable);
  ShowObject(btnYiJian, claimable);
}

void XueZhanRewardPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnYiJian.Get()) return;
  Bracket::ClaimAll(BracketParts::Mailbox(), &P::Claimable, &P::SendClaim);
  // Hidden at once so that a second press cannot send the same claims again before the reply. The
  // next Show brings the button back if something is still claimable.
  ShowObject(btnYiJian, false);
}

}  // namespace Veyrun
