/*
 * Builds a mailbox row from a node tree and fills it from one shared mail record. The list hands
 * the mail to Create, which stores it and runs Show; Show sets the frame, texts, markers and
 * attachments and derives the deletion time that Update turns into the countdown text. BtnClick
 * compares that same time with the server clock before it opens EmailInfoPanel on the row's mail.
 * Show and Update return at once while no mail is stored.
 */
#include "ui/main/mail/EmailCell.h"

#include <string>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/mail/EmailInfoPanel.h"
#include "ui/main/mail/EmailTool.h"

namespace Veyrun {

Prefab::Node EmailCell::Describe() {
  VEYRUN_HOTFIX(&EmailCell::Describe);
  using namespace Prefab;
  using R = EmailCell;
  std::vector<Node> cells;
  Node container = Node("dropContainer").At(-40, -20);
  container.Add(Widget().Size(360, 70), &R::dropContainer);
  for (int i = 0; i < kDropCells; ++i) {
    // One name serves both the child node and its binding into drops, so the two must stay equal:
    // DropItem0 to DropItem3 for four cells.
    const std::string name = "DropItem" + std::to_string(i);
    Node cell = DropItem::Describe(name);
    cells.push_back(std::move(cell));
    container.BindAt(name, &R::drops);
  }
  container.Children(std::move(cells));
  return Node("EmailCell")
      .Add(Widget().Size(640, 150), &EndlessScrollBar::widget)
      .Add(Script<R>())
      .Add(BoxCollider({640, 150, 0}))
      .Children({
          Node("objNormal").Add(Sprite(EmailTool::kAtlas, "cell_normal").Size(640, 150)).Bind(&R::objNormal),
          Node("objSpecial").Add(Sprite(EmailTool::kAtlas, "cell_special").Size(640, 150)).Bind(&R::objSpecial).Inactive(),
          Node("txtTitle").At(-120, 45).Add(Label().Size(300, 36), &R::txtTitle),
          Node("txtSendName").At(-120, 10).Add(Label().Size(300, 30), &R::txtSendName),
          Node("txtTime").At(200, 45).Add(Label().Size(200, 30), &R::txtTime),
          Node("objNew").At(-300, 55).Add(Sprite(EmailTool::kAtlas, "new").Size(50, 30)).Bind(&R::objNew),
          Node("objItem").At(260, -10).Add(Sprite(EmailTool::kAtlas, "item").Size(50, 50)).Bind(&R::objItem),
          Node("objYiLingQu").At(260, -40).Add(Sprite(EmailTool::kAtlas, "yilingqu").Size(80, 40)).Bind(&R::objYiLingQu),
          std::move(container),
      });
}

void EmailCell::Create(const Payload& obj) {
  VEYRUN_HOTFIX(&EmailCell::Create, this, obj);
  EndlessScrollBar::Create(obj);
  // Two failures are caught here: a payload of another type gives no pointer, and one of the right
  // type may still hold an empty shared_ptr.
  const auto* mail = obj.As<std::shared_ptr<EmailVo>>();
  if (!mail || !*mail) {
    Engine::Debug::LogError("EmailCell: a row without a mail; it keeps what it shows");
    return;
  }
  emailVo = *mail;
  Show();
}

void EmailCell::Show() {
  VEYRUN_HOTFIX(&EmailCell::Show, this);
  if (!emailVo) return;
  const EmailVo& mail = *emailVo;
  ShowObject(objNormal, mail.eType != EmailTool::kSpecialType);
  ShowObject(objSpecial, mail.eType == EmailTool::kSpecialType);
  std::vector<IDropItem*> targets;
  for (const Engine::Ref<DropItem>& cell : drops)
    if (DropItem* item = cell.Get()) targets.push_back(item);
  const UITool::Widgets shown = DropVo::InitDropItemList(mail.reward, targets);
  UITool::SetWidgetLeft(dropContainer.Get(), shown, 0);
  if (Ui::Label* label = txtTitle.Get()) label->text = EmailTool::Shown(mail, mail.title);
  if (Ui::Label* label = txtSendName.Get()) label->text = EmailTool::Shown(mail, mail.sendName);
  // The sum saturates, so a huge send time stays at the top of the range instead of wrapping to a
  // negative time that would read as long expired.
  targetTime = IntMath::SaturatingAdd(mail.sendTime, EmailTool::kLifeMs);
  ShowObject(objNew, !mail.read);
  // A claimed mail shows both markers, an unclaimed one objItem alone, and a mail without
  // attachments neither.
  const bool hasReward = !mail.reward.empty();
  ShowObject(objItem, hasReward);
  ShowObject(objYiLingQu, hasReward && mail.getReward);
  // Fills the countdown now, so a row given another mail doesn't keep the previous mail's time
  // until the next frame.
  Update();
}

void EmailCell::Update() {
  VEYRUN_HOTFIX(&EmailCell::Update, this);
  if (!emailVo) return;
  if (Ui::Label* label = txtTime.Get()) label->text = AITool::GetCountDownString(targetTime) + kTimeSuffix;
}

void EmailCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&EmailCell::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!emailVo) return;
  // Without a DataPool the clock reads 0, so a positive deletion time never counts as expired.
  const int64_t now = DataPool::instance ? DataPool::instance->GetServerTime() : 0;
  if (targetTime < now) UIManagerSeam::Get().CreateTipsPanel(kExpiredTip);
  // The callback holds its own reference to the mail, so it opens the tapped one even if the row
  // has since been given another.
  std::shared_ptr<EmailVo> mail = emailVo;
  UIManagerSeam::Get().CreateAsync(PANEL_ID::EmailInfoPanel, [mail](Engine::GameObject* go) {
    if (EmailInfoPanel* panel = go ? go->GetComponent<EmailInfoPanel>() : nullptr) panel->Create(mail);
  });
}

}  // namespace Veyrun
