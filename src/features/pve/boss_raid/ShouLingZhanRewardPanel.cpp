/*
 * Lists the raid mails held in the shared model and requests their rewards, singly from the rows
 * or all at once from here. Start subscribes to the mail response and asks for the full list; each
 * response runs Show, which sorts the model's own vector, rebuilds the rows and decides whether
 * the claim-all button appears. OnDestroy ends the subscription.
 */
#include "features/pve/boss_raid/ShouLingZhanRewardPanel.h"

#include <algorithm>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/boss_raid/ShouLingZhanRewardBar.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanEmailModel.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = ShouLingZhanRewardPanel;

// Without an entry object the request is logged and dropped, and the caller gets no result. The
// full-list request passes 0 as id, a claim passes the mail's own.
void SendMail(int32_t operate, int32_t id) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ShouLingZhanRewardPanel: no entry object; the mail request is not sent");
    return;
  }
  ShouLingZhanEmailPacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
}

}  // namespace

Prefab::Node ShouLingZhanRewardPanel::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanRewardPanel::Describe);
  using namespace Prefab;
  // The scroller field is bound by path, so the name given to BindAt must match the one given to
  // EndlessListNode.
  return Node("ShouLingZhanRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShouLingZhanRewardPanel";
        panel.intPanelId = PANEL_ID::ShouLingZhanRewardPanel;
        panel.useDestroyTween = false;
      }))
      .BindAt("scroller", &P::scroller)
      .Children({
          Node("BtnClose").At(320, 460).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 1000)),
          EndlessListNode("scroller", 660, 780),
          Node("btnYiJian")
              .At(0, -440)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnYiJian),
      });
}

// Item count decides first: a claimed mail with 3 items comes before an unclaimed one with 2.
// Between equal counts the unclaimed mail leads, then the lower id. Equal mails give false both
// ways, as the standard sort requires. Neither pointer may be null.
bool ShouLingZhanRewardPanel::Sort(const std::shared_ptr<EmailVo>& a, const std::shared_ptr<EmailVo>& b) {
  VEYRUN_HOTFIX(&ShouLingZhanRewardPanel::Sort, a, b);
  if (a->reward.size() != b->reward.size()) return a->reward.size() > b->reward.size();
  if (a->getReward != b->getReward) return !a->getReward;
  return a->id < b->id;
}

void ShouLingZhanRewardPanel::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanRewardPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnYiJian.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // Subscribing comes before the request, so the reply cannot arrive without a listener. The
  // claim-all button stays hidden until Show has found something to claim.
  Listen(true);
  ShowObject(btnYiJian, false);
  SendMail(ShouLingZhanEmailPacket::GETALLDATA, 0);
}

void ShouLingZhanRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShouLingZhanRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
}

void ShouLingZhanRewardPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ShouLingZhanRewardPanel::Listen, this, on);
  // A repeated call with the same state does nothing, so the panel is subscribed at most once.
  if (on == listening_) return;
  listening_ = on;
  auto listener = CallBackFunctionWithObject::Make(this, &P::Show);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_BOSSRAID_EMAIL, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_BOSSRAID_EMAIL, listener);
}

void ShouLingZhanRewardPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanRewardPanel::Show, this, unused);
  EndlessScrollView* list = scroller.Get();
  ShouLingZhanEmailModel* model = ModelOf(&ModelSet::shouLingZhanEmailModel);
  if (!list || !model) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove clears the list and restored after the rows are added, so a refresh keeps
  // the player's scroll position. Without a clip panel the list goes to offset zero.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  auto& mails = model->cells;
  // Null entries must go first, because Sort and the loop below dereference every mail. This edits
  // the model's vector, not a copy.
  mails.erase(std::remove(mails.begin(), mails.end(), nullptr), mails.end());
  std::stable_sort(mails.begin(), mails.end(), &P::Sort);
  bool anyClaimable = false;
  for (const auto& mail : mails) {
    list->AddChild(ShouLingZhanRewardBar::kPrefabPath, Payload::Of(mail));
    anyClaimable = anyClaimable || ShouLingZhanRewardBar::Claimable(*mail);
  }
  list->MoveToOffset(offset);
  ShowObject(btnYiJian, anyClaimable);
}

void ShouLingZhanRewardPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanRewardPanel::BtnClick, this, button);
  if (!button || button != btnYiJian.Get()) return;
  // One packet goes out for each claimable mail: of five mails with two claimable, two are sent.
  // This reads the model directly, not the rows, so null entries are tested again.
  if (const ShouLingZhanEmailModel* model = ModelOf(&ModelSet::shouLingZhanEmailModel))
    for (const auto& mail : model->cells)
      if (mail && ShouLingZhanRewardBar::Claimable(*mail)) SendMail(ShouLingZhanEmailPacket::GetReward, mail->id);
  // Hidden at once, so a second tap cannot repeat the batch; the next Show brings it back if a
  // mail is still claimable.
  ShowObject(btnYiJian, false);
}

}  // namespace Veyrun
