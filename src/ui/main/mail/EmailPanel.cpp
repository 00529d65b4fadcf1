/*
 * Lists the mails of the shared mail model and runs the claim-all and delete-all buttons. Start
 * requests the whole box, draws what the model already holds, then listens for mail answers, each
 * of which rebuilds the list through ShowView. Listed filters and sorts the box into shown, and
 * the rows fetch their mail from shown by index when they are laid out. The two buttons walk the
 * model's box instead, so the filter doesn't limit them.
 */
#include "ui/main/mail/EmailPanel.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/social/EmailModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/mail/EmailCell.h"
#include "ui/main/mail/EmailTool.h"

namespace Veyrun {
namespace {

CallBackFunctionWithObject EmailListener(EmailPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &EmailPanel::OnEmail);
}

// Without an exploration model the task counts as unfinished, so ordinary mails with attachments
// stay off the list.
bool RewardTaskDone() {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  return model && std::ranges::find(model->finishedTaskIds, EmailPanel::kRewardTask) != model->finishedTaskIds.end();
}

const std::vector<EmailModel::Mail>& Box() {
  // The static empty list gives the function something lasting to return by reference when there
  // is no mail model.
  static const std::vector<EmailModel::Mail> none;
  const EmailModel* model = ModelOf(&ModelSet::emailModel);
  return model ? model->cells : none;
}

}  // namespace

Prefab::Node EmailPanel::Describe() {
  VEYRUN_HOTFIX(&EmailPanel::Describe);
  using namespace Prefab;
  using P = EmailPanel;
  return Node("EmailPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EmailPanel";
        panel.intPanelId = PANEL_ID::EmailPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite(EmailTool::kAtlas, "bg").Size(680, 1100)),
          Node("btnClose").At(300, 520).Add(Sprite(EmailTool::kAtlas, "close").Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          EndlessListNode("scrollView", 640, 900).At(0, 470),
          EmailTool::Button("btnDelete", -160, -480, 200, 70, "一键删除").Bind(&P::btnDelete),
          EmailTool::Button("btnAllLingQu", 160, -480, 200, 70, "一键领取").Bind(&P::btnAllLingQu),
      });
}

// Each key decides only when the ones before it tie: an unread mail sent at 100 comes before a
// read one sent at 900, whatever their types. Equal mails return false both ways, as
// std::stable_sort requires of its comparison.
bool EmailPanel::Sort(const EmailVo& a, const EmailVo& b) {
  VEYRUN_HOTFIX(&EmailPanel::Sort, a, b);
  if (a.read != b.read) return !a.read;
  if (a.eType != b.eType) return a.eType > b.eType;
  return a.sendTime > b.sendTime;
}

std::vector<std::shared_ptr<EmailVo>> EmailPanel::Listed() {
  VEYRUN_HOTFIX(&EmailPanel::Listed);
  std::vector<std::shared_ptr<EmailVo>> list;
  const EmailModel* model = ModelOf(&ModelSet::emailModel);
  if (!model) return list;
  // Looked up once for the whole pass. It affects ordinary mails alone; special letters are listed
  // with or without attachments, and mails of any other type are left out.
  const bool withRewards = RewardTaskDone();
  // The ordinary mails, then the special letters, each in the box's order: one pass over the box.
  std::vector<std::shared_ptr<EmailVo>> letters;
  list.reserve(model->cells.size());
  for (const EmailModel::Mail& mail : model->cells) {
    // Empty entries must be dropped here, because the sort below dereferences each pointer.
    if (!mail) continue;
    if (mail->eType == EmailTool::kOrdinaryType && (withRewards || mail->reward.empty()))
      list.push_back(mail);
    else if (mail->eType == EmailTool::kSpecialType)
      letters.push_back(mail);
  }
  list.insert(list.end(), std::make_move_iterator(letters.begin()), std::make_move_iterator(letters.end()));
  // A stable sort keeps mails that tie on all three keys in the box's order, so redraws don't
  // shuffle them.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return Sort(*a, *b); });
  return list;
}

void EmailPanel::Start() {
  VEYRUN_HOTFIX(&EmailPanel::Start, this);
  BasePanel::Start();
  EmailTool::Send(EmailTool::kWholeBox, 0);
  Engine::Ref<EmailPanel> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (EmailPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnAllLingQu.Get(), onClick);
  BindClick(btnDelete.Get(), onClick);
  // Shows the mails already in the model at once rather than leaving the list empty until the
  // answer comes.
  ShowView();
  EventCenter::instance().AddListener(Opcodes::RESPONSE_EMAIL, EmailListener(this));
  listening_ = true;
}

void EmailPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EmailPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Raised ahead of the listening_ check, so the event goes out even if Start never ran.
  EventCenter::instance().CallEvent(GameEventTypeDefine::CloseMainBtns, Payload::Of(Engine::Ref<BasePanel>(this)));
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_EMAIL, EmailListener(this));
}

void EmailPanel::OnEmail(const Payload& obj) {
  VEYRUN_HOTFIX(&EmailPanel::OnEmail, this, obj);
  ShowView();
}

void EmailPanel::ShowView() {
  VEYRUN_HOTFIX(&EmailPanel::ShowView, this);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // The scroll position is read before Remove clears the rows and put back once the new ones are
  // added, so a mail answer doesn't throw the player back to the top.
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2();
  list->Remove();
  // Must be filled before AddRows, which takes its row count from it and whose callback reads it.
  shown = Listed();
  // The rows ask for their mails as they are laid out.
  list->AddRows(EmailCell::kPrefabPath, static_cast<int>(shown.size()), [self = Engine::Ref<EmailPanel>(this)](int row) {
    const EmailPanel* box = self.Get();
    // A row may ask after the panel is gone or after shown has become shorter. The empty payload
    // makes EmailCell::Create log an error and keep what the row shows.
    if (!box || row < 0 || static_cast<size_t>(row) >= box->shown.size()) return Payload();
    return Payload::Of(box->shown[static_cast<size_t>(row)]);
  });
  list->MoveToOffset(offset);
}

void EmailPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&EmailPanel::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnAllLingQu.Get()) {
    // Sends one claim request for each unclaimed mail, including those Listed holds back until the
    // reward task is finished.
    for (const EmailModel::Mail& mail : Box())
      if (mail && !mail->reward.empty() && !mail->getReward) EmailTool::Send(EmailPacket::GetReward, mail->id);
  } else if (btn == btnDelete.Get()) {
    ConfirmRequest request;
    request.desc = kDeleteAllQuestion;
    // The answer comes later, so the callback checks through the Ref that the panel still exists
    // before it deletes.
    request.OK = CallBackFunctionWithObject::Named(this, "EmailPanel.DeleteAll", [self = Engine::Ref<EmailPanel>(this)](
                                                                                  const Payload&) {
      if (EmailPanel* panel = self.Get()) panel->DeleteAll();
    });
    request.Cancel = CallBackFunctionWithObject::Named(this, "EmailPanel.KeepAll", [](const Payload&) {});
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  }
}

// Sends one DELETE for each matching mail and leaves the model alone; the list changes when an
// answer redraws it. A read mail with unclaimed attachments is kept, while a claimed one goes even
// if it is still marked unread.
void EmailPanel::DeleteAll() {
  VEYRUN_HOTFIX(&EmailPanel::DeleteAll, this);
  for (const EmailModel::Mail& mail : Box()) {
    if (!mail) continue;
    const bool plainRead = mail->read && mail->reward.empty();
    const bool claimed = !mail->reward.empty() && mail->getReward;
    if (plainRead || claimed) EmailTool::Send(EmailPacket::DELETE, mail->id);
  }
}

}  // namespace Veyrun
