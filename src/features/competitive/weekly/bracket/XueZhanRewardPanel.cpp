#include "features/competitive/weekly/bracket/XueZhanRewardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "features/competitive/weekly/bracket/BracketParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/social/EmailVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = XueZhanRewardPanel;
using B = XueZhanRewardBar;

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

template <class Owner>
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> Owner::*field, int width = 160) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanRewardBar

Prefab::Node XueZhanRewardBar::Describe() {
  VEYRUN_HOTFIX(&XueZhanRewardBar::Describe);
  using namespace Prefab;
  return Node("XueZhanRewardBar")
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 120)),
          Text<B>("txtDesc", -90, 0, &B::txtDesc, 440),
          Node("btnLingQu")
              .At(240, 0)
              .Inactive()
              .Add(Sprite().Size(140, 60).Depth(3))
              .Add(BoxCollider({140, 60, 0}))
              .Add(Button())
              .Bind(&B::btnLingQu),
      });
}

void XueZhanRewardBar::Start() {
  VEYRUN_HOTFIX(&XueZhanRewardBar::Start, this);
  // Only the claim button answers: the base row's own click on the whole row is not bound.
  Engine::Ref<B> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void XueZhanRewardBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XueZhanRewardBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* mail = data.As<std::shared_ptr<EmailVo>>();
  if (!mail || !*mail) {
    Engine::Debug::LogError("XueZhanRewardBar: row data that is no mail; the row is left as it was");
    return;
  }
  emailVo = *mail;
  WeeklyParts::SetText(txtDesc, UITool::EscapeMarkup(emailVo->content));
  ShowObject(btnLingQu, P::Claimable(*emailVo));
}

void XueZhanRewardBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanRewardBar::BtnClick, this, clicked);
  if (!clicked || clicked != btnLingQu.Get()) return;
  EndlessScrollBar::BtnClick(clicked);
  if (emailVo) P::SendClaim(emailVo->id);
}

// ---------------------------------------------------------------------------------------------
// XueZhanRewardPanel

Prefab::Node XueZhanRewardPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::Describe);
  using namespace Prefab;
  return Node("XueZhanRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanRewardPanel";
        panel.intPanelId = PANEL_ID::XueZhanRewardPanel;
      }))
      .BindAt("scroller", &P::scroller)
      .Children({
          Node("BtnClose")
              .At(300, 560)
              .Add(Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Text<P>("txtZhiChi", -200, 480, &P::txtZhiChi),
          Text<P>("txtSuccess", 0, 480, &P::txtSuccess),
          Text<P>("txtAllReward", 200, 480, &P::txtAllReward),
          EndlessListNode("scroller", 680, 800),
          Node("btnYiJian")
              .At(0, -500)
              .Add(Sprite().Size(200, 70).Depth(3))
              .Add(BoxCollider({200, 70, 0}))
              .Add(Button())
              .Bind(&P::btnYiJian),
      });
}

bool XueZhanRewardPanel::Claimable(const EmailVo& mail) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::Claimable, mail);
  return !mail.reward.empty() && !mail.getReward;
}

void XueZhanRewardPanel::SortMails(std::vector<std::shared_ptr<EmailVo>>& mails) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::SortMails, mails);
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
  EventCenter::instance().AddListener(Opcodes::RESPONSE_XUEZHAN_EMAIL, CallBackFunctionWithObject::Make(this, &P::Show));
  listening_ = true;
  SendMail(XueZhanEmailPacket::GETALLDATA, 0);
}

void XueZhanRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_XUEZHAN_EMAIL,
                                           CallBackFunctionWithObject::Make(this, &P::Show));
  listening_ = false;
}

void XueZhanRewardPanel::Show(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::Show, this, unused);
  XueZhanEmailModel* model = BracketParts::Mailbox();
  EndlessScrollView* list = scroller.Get();
  if (!list || !model) return;
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  WeeklyParts::SetText(txtAllReward, std::to_string(model->jianglizuanshi));
  WeeklyParts::SetText(txtZhiChi, std::to_string(model->yazhuTime));
  WeeklyParts::SetText(txtSuccess, std::to_string(model->yazhuSuccess));
  SortMails(model->cells);
  bool claimable = false;
  for (const auto& mail : model->cells) {
    if (!mail) continue;
    list->AddChild(B::kPrefabPath, Payload::Of(mail));
    claimable = claimable || Claimable(*mail);
  }
  list->MoveToOffset(offset);
  ShowObject(btnYiJian, claimable);
}

void XueZhanRewardPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanRewardPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnYiJian.Get()) return;
  if (XueZhanEmailModel* model = BracketParts::Mailbox())
    for (const auto& mail : model->cells)
      if (mail && Claimable(*mail)) SendClaim(mail->id);
  ShowObject(btnYiJian, false);
}

}  // namespace Veyrun
