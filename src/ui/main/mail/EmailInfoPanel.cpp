/*
 * Shows one mail with its attachments and sends the read, claim and delete requests for it. Create
 * stores the shared record, sends READ and draws; Start wires the buttons and listens for mail
 * answers, each of which runs ShowView again on the same record. ShowView starts the loading of
 * one cell for each attachment, and those cells arrive later through callbacks that place them and
 * lay the group out anew. RewardPending is the common rule behind hiding the close and delete
 * controls and refusing a delete.
 */
#include "ui/main/mail/EmailInfoPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/social/EmailVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/mail/EmailSpecialInfoPanel.h"
#include "ui/main/mail/EmailTool.h"

namespace Veyrun {
namespace {

// Start and OnDestroy both build their callback here, so removal names the same panel and method
// that were registered.
CallBackFunctionWithObject EmailListener(EmailInfoPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &EmailInfoPanel::OnEmail);
}

}  // namespace

Prefab::Node EmailInfoPanel::Describe() {
  VEYRUN_HOTFIX(&EmailInfoPanel::Describe);
  using namespace Prefab;
  using P = EmailInfoPanel;
  return Node("EmailInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EmailInfoPanel";
        panel.intPanelId = PANEL_ID::EmailInfoPanel;
      }))
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite(EmailTool::kAtlas, "info_bg").Size(620, 900)),
          Node("objSpecial").Add(Sprite(EmailTool::kAtlas, "info_special").Size(620, 900)).Bind(&P::objSpecial).Inactive(),
          Node("btnClose").At(280, 420).Add(Sprite(EmailTool::kAtlas, "close").Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtTitle").At(0, 380).Add(Label().Size(500, 40), &P::txtTitle),
          Node("txtSendName").At(-120, 330).Add(Label().Size(260, 30), &P::txtSendName),
          Node("txtTime").At(140, 330).Add(Label().Size(260, 30), &P::txtTime),
          Node("widget").At(0, 280).Add(Widget().Size(540, 300).Pivot(Ui::Pivot::Top), &P::widget).Children({
              Node("txtContent").Add(Label().Size(540, 300).Pivot(Ui::Pivot::Top), &P::txtContent),
          }),
          Node("objReward").At(0, -150).Bind(&P::objReward).Children({
              Node("rewardGroup").At(-150, 0).Add(Widget().Size(400, 100), &P::rewardGroup),
          }),
          Node("lbYlq").At(0, -360).Add(Label("已领取").Size(160, 40)).Bind(&P::lbYlq),
          EmailTool::Button("btnGetReward", 0, -360, 180, 64, "领取").Bind(&P::btnGetReward),
          EmailTool::Button("btnDelete", -150, -360, 180, 64, "删除").Bind(&P::btnDelete),
          EmailTool::Button("btnKeFu", 150, -360, 180, 64, "联系客服").Bind(&P::btnKeFu),
      });
}

// A null mail leaves the panel open but idle: nothing is sent, and ShowView and BtnClick return
// early because emailVo is empty.
void EmailInfoPanel::Create(std::shared_ptr<EmailVo> vo) {
  VEYRUN_HOTFIX(&EmailInfoPanel::Create, this, vo);
  emailVo = std::move(vo);
  if (!emailVo) return;
  EmailTool::Send(EmailPacket::READ, emailVo->id);
  ShowView();
}

void EmailInfoPanel::Start() {
  VEYRUN_HOTFIX(&EmailInfoPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a Ref and checks it at each tap, so a tap arriving after the panel is
  // gone does nothing.
  Engine::Ref<EmailInfoPanel> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (EmailInfoPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (const auto* button : {&btnGetReward, &btnDelete, &btnKeFu}) BindClick(button->Get(), onClick);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_EMAIL, EmailListener(this));
  listening_ = true;
  // The body shows again when the answer to READ redraws the screen.
  if (Ui::Label* label = txtContent.Get()) label->text.clear();
  // ShowView turns this frame on for a special mail but never off, so the hidden state has to be
  // set here; the next redraw brings the frame back where it applies.
  ShowObject(objSpecial, false);
}

void EmailInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EmailInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Start may not have run before the panel is destroyed; the flag keeps removal paired with a
  // registration that really happened.
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_EMAIL, EmailListener(this));
}

void EmailInfoPanel::OnEmail(const Payload& obj) {
  VEYRUN_HOTFIX(&EmailInfoPanel::OnEmail, this, obj);
  ShowView();
}

bool EmailInfoPanel::RewardPending() const {
  VEYRUN_HOTFIX(&EmailInfoPanel::RewardPending, this);
  return emailVo && !emailVo->reward.empty() && !emailVo->getReward;
}

void EmailInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&EmailInfoPanel::ShowView, this);
  if (!emailVo) return;
  EmailVo& mail = *emailVo;
  if (mail.eType == EmailTool::kSpecialType) ShowObject(objSpecial, true);
  // Each redraw rebuilds the cells from nothing, so the old children must go first or a second
  // answer would add a second set beside them.
  if (Ui::Widget* group = rewardGroup.Get()) Tools::ClearTransFormChild(group->transform());
  // Makes one empty slot for each attachment before loading starts; the callbacks below write to
  // their slot by index, in whatever order they arrive.
  rewardCells.assign(mail.reward.size(), {});
  cellAssets.NewShow();
  // Marks the shared record at once, without waiting for the server, so a mailbox holding the same
  // record sorts it among the read mails at its next redraw.
  mail.read = true;
  EmailTool::ShowTexts(mail, txtTitle.Get(), txtSendName.Get(), txtTime.Get(), txtContent.Get(), widget.Get());
  if (mail.reward.empty()) {
    ShowObject(lbYlq, false);
    ShowObject(btnGetReward, false);
  } else {
    Engine::Ref<EmailInfoPanel> self(this);
    for (size_t i = 0; i < mail.reward.size(); ++i) {
      // The entry is copied into the callback because the mail's reward list may change before the
      // cell arrives.
      const DropVo entry = mail.reward[i];
      cellAssets.Instantiate(kDropItemPath, rewardGroup ? rewardGroup->transform() : nullptr,
                             [self, i, entry](Engine::GameObject* cell) {
                               EmailInfoPanel* panel = self.Get();
                               // A later redraw with fewer attachments shrinks rewardCells, so an
                               // index from an earlier show may be out of range.
                               if (!panel || !cell || i >= panel->rewardCells.size()) return;
                               const float x = static_cast<float>(i % kCellsPerLine) * kCellStep;
                               const float y = -static_cast<float>(i / kCellsPerLine) * kCellStep;
                               cell->transform()->SetLocalPosition({x, y, 0});
                               DropItem* item = cell->GetComponent<DropItem>();
                               if (item) item->Create(&entry);
                               panel->rewardCells[i] = Engine::Ref<DropItem>(item);
                               // Runs after each arrival, since no callback knows whether it is
                               // the last one.
                               panel->LayoutRewards();
                             });
    }
    ShowObject(lbYlq, mail.getReward);
    ShowObject(btnGetReward, !mail.getReward);
  }
  // A mail without attachments or with claimed ones is closable; one with unclaimed attachments
  // hides the delete button and the close control below.
  const bool closable = !RewardPending();
  // Index 1 is btnClose, the second node Describe binds to btnCloseBgs, so reordering those nodes
  // would hide the wrong control. The size check covers a panel with fewer controls bound.
  if (btnCloseBgs.size() > 1) ShowObject(btnCloseBgs[1], closable);
  ShowObject(btnDelete, closable);
  const bool keFu = EmailSpecialInfoPanel::CheckKeFu(mail);
  ShowObject(btnKeFu, keFu);
  ShowObject(objReward, !keFu);
}

// Collects the widgets of the cells that have arrived, in attachment order, and skips the slots
// still empty, so it can run while loading is under way.
void EmailInfoPanel::LayoutRewards() {
  VEYRUN_HOTFIX(&EmailInfoPanel::LayoutRewards, this);
  UITool::Widgets cells;
  for (const Engine::Ref<DropItem>& cell : rewardCells)
    if (DropItem* item = cell.Get())
      if (Ui::Widget* w = item->widget()) cells.push_back(w);
  UITool::SortLinePos(rewardGroup.Get(), cells, 0, 0);
}

void EmailInfoPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&EmailInfoPanel::BtnClick, this, btn);
  if (!btn || !emailVo) return;
  if (btn == btnDelete.Get()) {
    // Repeats the rule ShowView applies to the button, so a click that still gets here can't
    // delete unclaimed attachments.
    if (RewardPending()) return;
    EmailTool::Send(EmailPacket::DELETE, emailVo->id);
    ClosePanel(this);
  } else if (btn == btnGetReward.Get()) {
    // With nothing to claim, the click sends no request and leaves the screen open.
    if (emailVo->reward.empty()) return;
    // A claimed mail's claim button deletes it, without asking.
    EmailTool::Send(emailVo->getReward ? EmailPacket::DELETE : EmailPacket::GetReward, emailVo->id);
    // Closes without waiting for the answer; the record itself isn't changed here.
    ClosePanel(this);
  } else if (btn == btnKeFu.Get()) {
    EmailTool::OpenKeFu();
  }
}

}  // namespace Veyrun
