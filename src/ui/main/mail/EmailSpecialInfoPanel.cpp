/*
 * Shows one mail as a letter with a button that leads on to the mailbox. Create stores the shared
 * record, sends READ and draws; Start wires the buttons and the mail listener, whose answers
 * redraw the same record through ShowView. Attachments go into cells that Describe builds in
 * advance, and CheckKeFu decides whether that area or the service button is visible. The btnGo
 * button closes this panel, opens the mailbox and then opens the same mail in EmailInfoPanel.
 */
#include "ui/main/mail/EmailSpecialInfoPanel.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/mail/EmailInfoPanel.h"
#include "ui/main/mail/EmailTool.h"

namespace Veyrun {
namespace {

// Used for both adding and removing the listener, so the two calls name the same panel and method.
CallBackFunctionWithObject EmailListener(EmailSpecialInfoPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &EmailSpecialInfoPanel::OnEmail);
}

}  // namespace

Prefab::Node EmailSpecialInfoPanel::Describe() {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::Describe);
  using namespace Prefab;
  using P = EmailSpecialInfoPanel;
  std::vector<Node> cells;
  Node rewards = Node("rewardWidget").At(0, -180);
  rewards.Add(Widget().Size(600, 110), &P::rewardWidget);
  for (int i = 0; i < kDropCells; ++i) {
    // The binding finds its cell by this name, so the child node and the BindAt call must share
    // it.
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    rewards.BindAt(name, &P::dropItems);
  }
  rewards.Children(std::move(cells));
  return Node("EmailSpecialInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EmailSpecialInfoPanel";
        panel.intPanelId = PANEL_ID::EmailSpecialInfoPanel;
      }))
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite(EmailTool::kAtlas, "letter_bg").Size(660, 960)),
          Node("txtTitle").At(0, 400).Add(Label().Size(520, 40), &P::txtTitle),
          Node("txtSendName").At(-120, 350).Add(Label().Size(260, 30), &P::txtSendName),
          Node("txtTime").At(140, 350).Add(Label().Size(260, 30), &P::txtTime),
          Node("widget").At(0, 300).Add(Widget().Size(560, 400).Pivot(Ui::Pivot::Top), &P::widget).Children({
              Node("txtContent").Add(Label().Size(560, 400).Pivot(Ui::Pivot::Top), &P::txtContent),
          }),
          std::move(rewards),
          EmailTool::Button("btnGo", 0, -380, 180, 64, "前往邮箱").Bind(&P::btnGo),
          EmailTool::Button("btnKeFu", 0, -300, 180, 64, "联系客服").Bind(&P::btnKeFu),
      });
}

// Both tests must hold: the title has to match exactly, while the word may stand anywhere in the
// body. EmailInfoPanel uses the same test, so a change here alters which mails show the service
// button on both screens.
bool EmailSpecialInfoPanel::CheckKeFu(const EmailVo& vo) {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::CheckKeFu, vo);
  return vo.title == kKeFuTitle && vo.content.find(kKeFuWord) != std::string::npos;
}

// With a null mail nothing is sent or drawn, and later answers and clicks are ignored because
// emailVo stays empty.
void EmailSpecialInfoPanel::Create(std::shared_ptr<EmailVo> vo) {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::Create, this, vo);
  emailVo = std::move(vo);
  if (!emailVo) return;
  EmailTool::Send(EmailPacket::READ, emailVo->id);
  ShowView();
}

void EmailSpecialInfoPanel::Start() {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::Start, this);
  BasePanel::Start();
  // The handler goes through a Ref, so a tap delivered after the panel is gone finds nothing to
  // call.
  Engine::Ref<EmailSpecialInfoPanel> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (EmailSpecialInfoPanel* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnGo.Get(), onClick);
  BindClick(btnKeFu.Get(), onClick);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_EMAIL, EmailListener(this));
  listening_ = true;
  // The body shows again when the answer to READ redraws the letter.
  if (Ui::Label* label = txtContent.Get()) label->text.clear();
}

void EmailSpecialInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Skips the removal when Start never registered the listener.
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_EMAIL, EmailListener(this));
}

void EmailSpecialInfoPanel::OnEmail(const Payload& obj) {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::OnEmail, this, obj);
  ShowView();
}

void EmailSpecialInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::ShowView, this);
  if (!emailVo) return;
  EmailVo& mail = *emailVo;
  // Set on the shared record before the server answers, so other screens holding the same mail see
  // it as read from now on.
  mail.read = true;
  EmailTool::ShowTexts(mail, txtTitle.Get(), txtSendName.Get(), txtTime.Get(), txtContent.Get(), widget.Get());
  // Only cells that still resolve are offered as targets, so the list passed on holds no null
  // pointers.
  std::vector<IDropItem*> targets;
  for (const Engine::Ref<DropItem>& cell : dropItems)
    if (DropItem* item = cell.Get()) targets.push_back(item);
  UITool::SetWidgetCenter(rewardWidget.Get(), DropVo::InitDropItemList(mail.reward, targets), true, kDropSpace);
  const bool keFu = CheckKeFu(mail);
  ShowObject(btnKeFu, keFu);
  // Hides the whole attachment area for a service letter and shows it again otherwise, so a redraw
  // is right in both directions.
  if (Ui::Widget* area = rewardWidget.Get()) area->gameObject()->SetActive(!keFu);
}

void EmailSpecialInfoPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&EmailSpecialInfoPanel::BtnClick, this, btn);
  if (!btn || !emailVo) return;
  if (btn == btnGo.Get()) {
    // Takes its own reference before ClosePanel, and the callbacks capture this copy rather than
    // the panel, which may be gone when they run.
    std::shared_ptr<EmailVo> mail = emailVo;
    ClosePanel(this);
    // The calls are nested so that the mail screen is requested only once the mailbox has opened.
    // If the mailbox fails to open, the chain ends with a logged error.
    UIManagerSeam::Get().CreateAsync(PANEL_ID::EmailPanel, [mail](Engine::GameObject* box) {
      if (!box) {
        Engine::Debug::LogError("EmailSpecialInfoPanel: the mailbox did not open; the mail is not shown");
        return;
      }
      UIManagerSeam::Get().CreateAsync(PANEL_ID::EmailInfoPanel, [mail](Engine::GameObject* go) {
        // Handles both a screen that failed to open and one without the expected component; in
        // either case the mail isn't handed over.
        if (EmailInfoPanel* panel = go ? go->GetComponent<EmailInfoPanel>() : nullptr) panel->Create(mail);
      });
    });
  } else if (btn == btnKeFu.Get()) {
    // Unlike btnGo, this leaves the letter open.
    EmailTool::OpenKeFu();
  }
}

}  // namespace Veyrun
