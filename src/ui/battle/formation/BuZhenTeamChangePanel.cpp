/*
 * Offers to swap one hero of the edited formation for the hero handed to Create. Create stores
 * that hero and ShowView fills the icon row from the formation's poses. A tap goes through
 * BtnClick to the skip check, whose callback runs Swap; Swap changes the model, redraws the
 * formation scene if its screen is there and closes the panel. Taps have no effect until Create
 * has set `clickHero`.
 */
#include "ui/battle/formation/BuZhenTeamChangePanel.h"

#include <string>

#include "base/HotFix.h"
#include "base/Payload.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/packets/FormationPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/BuZhenPanelSteps.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {

namespace {

using Engine::Debug;
using namespace BuZhenSteps;

constexpr int32_t kTeam1 = WuJinJinJieSkipCheckComponent::kTeam1;
constexpr int32_t kTeam2 = WuJinJinJieSkipCheckComponent::kTeam2;

}  // namespace

// The icon node is repeated kIcons times into `heroIcons`; a position in that list decides both
// the icon's place in the row and the pose it shows.
Prefab::Node BuZhenTeamChangePanel::Describe() {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::Describe);
  using namespace Prefab;
  using P = BuZhenTeamChangePanel;
  return Node("BuZhenTeamChangePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BuZhenTeamChangePanel";
        panel.intPanelId = PANEL_ID::BuZhenTeamChangePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(900, 300)),
          Node("btnClose").At(420, 120).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtTip").At(0, 110).Add(Label("选择要替换的伙伴").Size(400, 36)),
          Node("heroIcon")
              .Add(Script<HeroIcon>(), &P::heroIcons)
              .Add(Widget().Size(110, 110), &HeroIcon::widget)
              .Add(Button())
              .Children({
                  Node("imgColorBg").Add(Sprite().Size(110, 110), &HeroIcon::imgColorBg),
                  Node("imgIcon").Add(Texture().Size(100, 100), &HeroIcon::imgIcon),
                  Node("txtName").At(0, -70).Add(Label().Size(110, 26), &HeroIcon::txtName),
              })
              .Repeat(kIcons),
      });
}

// Icon k stands at x = -375 + 125 * k, which centres seven icons: k = 0 gives -375, k = 3 gives 0
// and k = 6 gives 375. A different kIcons needs a different offset. Without a time line the taps
// are bound at once.
void BuZhenTeamChangePanel::Start() {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::Start, this);
  BuZhenTeamChangePanelBase::Start();
  // The icons stand in a row; their spacing is a template value.
  for (size_t k = 0; k < heroIcons.size(); ++k)
    if (HeroIcon* icon = heroIcons[k].Get())
      icon->gameObject()->transform()->SetLocalPosition({-375.0f + 125.0f * static_cast<float>(k), 0, 0});
  // A tap that opened the panel must not reach an icon: taps count from a moment later.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &BuZhenTeamChangePanel::BindTaps), kTapDelay, {}, gameObject());
  else
    BindTaps(Payload());
}

void BuZhenTeamChangePanel::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::OnDestroy, this);
  // BindTaps may still be waiting for its delay, so the timed call is dropped before the base
  // class tears down.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BuZhenTeamChangePanelBase::OnDestroy();
}

void BuZhenTeamChangePanel::BindTaps(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::BindTaps, this, obj);
  // Binding happens at most once per panel; a later call adds no further handlers.
  if (tapsBound) return;
  tapsBound = true;
  // The handlers hold a tracked reference instead of `this`, so a tap that arrives after the panel
  // is gone finds null and does nothing.
  Engine::Ref<BuZhenTeamChangePanel> self(this);
  for (const Engine::Ref<HeroIcon>& icon : heroIcons)
    if (HeroIcon* i = icon.Get())
      BindClick(i->gameObject(), [self](Engine::GameObject* clicked) {
        if (BuZhenTeamChangePanel* panel = self.Get()) panel->BtnClick(clicked);
      });
}

void BuZhenTeamChangePanel::Create(std::shared_ptr<HeroVo> hero) {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::Create, this, hero);
  clickHero = std::move(hero);
  ShowView(Payload());
}

// Icon k shows the hero of pose k. With five poses, icons 5 and 6 are handed a null hero, and
// BtnClick ignores an icon that holds none. The payload is not read.
void BuZhenTeamChangePanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::ShowView, this, obj);
  BuZhenModel* model = Formations();
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  // Stays null without a model or an edited formation, in which case every icon is handed a null
  // hero.
  const std::vector<BuZhenPosVo>* poses = model && model->nowTempBuZhenVo ? &model->nowTempBuZhenVo->poses : nullptr;
  for (size_t k = 0; k < heroIcons.size(); ++k) {
    HeroIcon* icon = heroIcons[k].Get();
    if (!icon) continue;
    HeroVo* hero = poses && k < poses->size() && heroes ? heroes->GetHeroVoByIndex((*poses)[k].heroIndex) : nullptr;
    icon->Create(hero);
  }
}

void BuZhenTeamChangePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::BtnClick, this, btn);
  HeroIcon* icon = btn ? btn->GetComponent<HeroIcon>() : nullptr;
  HeroVo* old = icon ? icon->heroVo.Get() : nullptr;
  if (!old || !clickHero) return;
  // The callback carries the index of the outgoing hero, not a pointer to it, and Swap looks the
  // cell up again from that index.
  const int32_t oldIndex = old->index;
  Engine::Ref<BuZhenTeamChangePanel> self(this);
  // The check is given the incoming hero's index; the swap itself happens only if the check calls
  // the first callback.
  WuJinJinJieSkipCheckComponent::CheckChangePos(
      [self, oldIndex] {
        if (BuZhenTeamChangePanel* panel = self.Get()) panel->Swap(oldIndex);
      },
      nullptr, clickHero->index);
}

// Puts `clickHero` into the cell of the hero with `oldHeroIndex`. For the two trial teams it first
// takes the incoming hero out of the other team, so that one hero does not stand in both.
void BuZhenTeamChangePanel::Swap(int32_t oldHeroIndex) {
  VEYRUN_HOTFIX(&BuZhenTeamChangePanel::Swap, this, oldHeroIndex);
  BuZhenModel* model = Formations();
  if (!model || !clickHero) return;
  BuZhenVo& edited = *model->nowTempBuZhenVo;
  const int32_t heroIndex = clickHero->index;
  if (edited.index == kTeam1 || edited.index == kTeam2) {
    // The hero leaves the advance trial's other team; its local copy follows the server's reply.
    const int32_t other = edited.index == kTeam1 ? kTeam2 : kTeam1;
    // Works from the saved formation of the other team; if none is saved or the hero is not in it,
    // no packet goes out.
    if (std::shared_ptr<BuZhenVo> otherVo = model->GetSavedBuZhenVo(other))
      for (const BuZhenPosVo& pos : otherVo->poses) {
        if (pos.heroIndex != heroIndex) continue;
        BuZhenPacket packet;
        packet.operate = BuZhenPacket::XiaZhen;
        packet.sysId = other;
        // The cell is sent as one number, five to a row: x = 2, y = 1 gives 2 + 5 * 1 = 7.
        packet.pos = pos.x + 5 * pos.y;
        packet.heroIndex = heroIndex;
        packet.bzName = otherVo->name;
        packet.skills = otherVo->skills;
        packet.offlineSave = true;
        if (GameMain* main = GameMain::instance.Get())
          main->Send(packet);
        else
          Debug::LogError("BuZhenTeamChangePanel: no entry object; the removal from formation " +
                          std::to_string(other) + " is not sent");
      }
  }
  const BuZhenPosVo* there = edited.GetPosByHero(oldHeroIndex);
  if (!there) return;
  // `there` comes from the formation that is about to change, so the coordinates are copied before
  // RemoveCell.
  const int32_t x = there->x, y = there->y;
  // The old hero's cell is emptied first, then given to the new hero at the same coordinates.
  model->RemoveCell(x, y);
  model->AddCell(x, y, heroIndex);
  UIManager* ui = UIManager::Instance();
  BuZhenPanel* screen = ui ? ui->GetPanelComponentById<BuZhenPanel>(PANEL_ID::BuZhenPanel) : nullptr;
  // The scene is redrawn only when the formation screen and its scene exist; the model change
  // above stands either way.
  if (BuZhenScene* scene = screen ? screen->buZhenScene.Get() : nullptr) scene->UpdateAllCell(edited.poses);
  ClosePanel(this);
}

}  // namespace Veyrun
