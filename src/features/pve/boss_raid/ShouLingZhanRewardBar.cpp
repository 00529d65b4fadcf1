/*
 * Draws one raid mail as a list row and sends the claim request for its reward. Create takes the
 * mail out of the payload and hands over to Show, which fills the text and decides whether the
 * claim button is visible. A tap on that button goes through BtnClick, which sends the mail's id
 * and changes nothing in the row or the mail itself.
 */
#include "features/pve/boss_raid/ShouLingZhanRewardBar.h"

#include <utility>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using B = ShouLingZhanRewardBar;

Prefab::Node ShouLingZhanRewardBar::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanRewardBar::Describe);
  using namespace Prefab;
  return Node("ShouLingZhanRewardBar")
      .Add(Widget().Size(640, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("txtDesc").At(-80, 0).Add(Label().Size(440, 100).Depth(3), &B::txtDesc),
          Node("btnLingQu")
              .At(230, 0)
              .Add(Sprite().Size(140, 60).Depth(3))
              .Add(BoxCollider({140, 60, 0}))
              .Add(Button())
              .Bind(&B::btnLingQu),
      });
}

bool ShouLingZhanRewardBar::Claimable(const EmailVo& mail) {
  VEYRUN_HOTFIX(&ShouLingZhanRewardBar::Claimable, mail);
  // Both parts are needed: two reward items with getReward false can be claimed, while a mail
  // without items never can, whatever its flag says.
  return !mail.reward.empty() && !mail.getReward;
}

void ShouLingZhanRewardBar::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanRewardBar::Start, this);
  // Not the base start: a tap on the row itself does nothing.
  Engine::Ref<B> self(this);
  // The handler holds a tracked reference and tests it on each tap, so a tap that finds the row
  // gone does nothing.
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void ShouLingZhanRewardBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShouLingZhanRewardBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* mail = data.As<std::shared_ptr<EmailVo>>();
  // A payload without a mail leaves this null, and Show then blanks the text and hides the button
  // instead of keeping the previous mail's.
  emailVo = mail ? *mail : nullptr;
  Show();
}

void ShouLingZhanRewardBar::Show() {
  VEYRUN_HOTFIX(&ShouLingZhanRewardBar::Show, this);
  // The text comes from the server and reaches a label that reads markup.
  UITool::SetPlayerText(txtDesc.Get(), emailVo ? emailVo->content : "");
  ShowObject(btnLingQu, emailVo && Claimable(*emailVo));
}

void ShouLingZhanRewardBar::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanRewardBar::BtnClick, this, button);
  EndlessScrollBar::BtnClick(button);
  if (!button || button != btnLingQu.Get() || !emailVo) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ShouLingZhanRewardBar: no entry object; the mail claim is not sent");
    return;
  }
  // The button stays visible after sending; it goes when Show next runs on a mail that is no
  // longer Claimable.
  ShouLingZhanEmailPacket packet;
  packet.operate = ShouLingZhanEmailPacket::GetReward;
  packet.id = emailVo->id;
  main->Send(packet);
}

}  // namespace Veyrun
