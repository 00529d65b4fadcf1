/*
 * Runs the arena screen and its list of opponents. Start listens for server answers, draws what
 * the models already hold and asks for fresh arena data; the answer comes back as an event and
 * ShowView redraws the screen and rebuilds the rows from PVPModel and RoleVo. ShowTime is hooked
 * to the frame centre and keeps the two countdowns current. Button taps end in a request, a dialog
 * or another panel, and OnDestroy takes back the listeners. A row starts a battle itself, but
 * passes a tap on its body to the panel, which unfolds it.
 */
#include "features/competitive/arena/PVPPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "account/ads/TalkingDataManager.h"
#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/MyDateTime.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "exploration/ui/progress/TanSuoHuiGuTweens.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/competitive/CompetitiveCalendar.h"
#include "models/competitive/PVPModel.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/formation/BuZhenModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/BuyTimePanel.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {

// The player's score at the moment a challenge was started, written by the row's BtnClick. Being
// static, it outlives the panel.
int32_t PVPPanel::lastJiFen = 0;

namespace {

using ArenaParts::SetSprite;
using ArenaParts::SetText;
using C = PVPChallengeBar;
using P = PVPPanel;

constexpr int kSeasonCells = 4;
constexpr int kBarHeroes = 6;
constexpr int kBarSkills = 3;
constexpr int32_t kArenaCoin = 4;
constexpr int32_t kArenaCoinBonus = 103;
constexpr float kClaimDelay = 0.1f;
constexpr const char* kBoxName = "竞技宝箱";
// The 3 named in this text is the same threshold as the todayAttackTimes > 2 tests and the "/3"
// counter; they have to change together.
constexpr const char* kBoxInfo = "[FFF5B2]战斗任意[57F5BF]3[-]场即可领取奖励。[-]";
constexpr const char* kPurchaseItem = "竞技场购买次数";
// Goes into the analytics report of BuyTimes. The purchase dialog takes its price from
// kAttemptPrice instead, so a price change concerns both.
constexpr int32_t kPurchasePrice = 50;

PVPModel* Arena() { return ModelOf(&ModelSet::pvpModel); }
RoleVo* Role() { return ModelOf(&ModelSet::roleVo); }

// Server time in milliseconds, or 0 without a data pool. The refresh and settlement countdowns
// both read it, so they do not depend on the device's clock.
int64_t Now() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// Opens a dialog that runs ok when confirmed. Without a UI manager nothing opens and ok is not
// called.
void Confirm(const char* text, CallBackFunctionWithObject ok) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = text;
  request.OK = std::move(ok);
  request.exceptGuide = true;
  ui->CreateConfirmPanel(std::move(request));
}

// Takes a pointer to a PVPPanel member, so one call both places the label and names the field it
// is bound to.
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

Prefab::Node ScreenButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(120, 60).Depth(3))
                       .Add(BoxCollider({120, 60, 0}))
                       .Add(Button())
                       .Bind(field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// PVPChallengeBar

Prefab::Node PVPChallengeBar::Describe() {
  // The widget, the collider and the background share the folded height, so the row's tap area
  // matches its folded look. The rank icon, level and tier name all bind to fitWidget, the group
  // that ShowView lays out from the left. The win mark and the challenge button overlap at the
  // same place because ShowView shows one of them at a time.
  VEYRUN_HOTFIX(&PVPChallengeBar::Describe);
  using namespace Prefab;
  auto text = [](const char* name, float x, float y, Engine::Ref<Ui::Label> C::*field) {
    return std::move(Node(name).At(x, y).Add(Label().Size(160, 28).Depth(4), field));
  };
  return Node("PVPChallengeBar")
      .Add(Widget().Size(660, kFolded), &EndlessScrollBar::widget)
      .Add(BoxCollider({660, kFolded, 0}))
      .Add(Script<C>())
      .Children({
          TeamBar::Background(660, kFolded, kUnfolded),
          Node("iconHead").At(-270, 20).Add(Texture().Size(100, 100).Depth(3), &TeamBar::iconHead),
          text("txtName", -130, 50, &C::txtName),
          text("txtWeiJie", -130, 15, &C::txtWeiJie),
          text("txtZhanLi", -130, -20, &C::txtZhanLi),
          text("txtJiFen", 60, 50, &C::txtJiFen),
          Node("widgetRank")
              .At(60, 10)
              .Add(Widget().Size(200, 40).Pivot(Ui::Pivot::Left), &C::widgetRank)
              .Children({
                  Node("imgRank").Add(Sprite().Size(40, 40).Depth(4), &C::imgRank).Add(Widget(), &C::fitWidget),
                  Node("txtRankLevel")
                      .Add(Label().Size(30, 28).Depth(4), &C::txtRankLevel)
                      .Add(Widget(), &C::fitWidget),
                  Node("txtDuanWei").Add(Label().Size(100, 28).Depth(4), &C::txtDuanWei).Add(Widget(), &C::fitWidget),
              }),
          Node("btnChallenge")
              .At(250, 20)
              .Add(Sprite().Size(130, 60).Depth(4))
              .Add(BoxCollider({130, 60, 0}))
              .Add(Button())
              .Bind(&C::btnChallenge),
          Node("imgWin").At(250, 20).Add(Sprite().Size(100, 60).Depth(4)).Bind(&C::imgWin),
          Node("objOpen").At(250, -50).Add(Sprite().Size(30, 30).Depth(4)).Bind(&TeamBar::objOpen),
          Node("objClose").At(250, -50).Add(Sprite().Size(30, 30).Depth(4)).Bind(&TeamBar::objClose),
          TeamBar::Detail(660, kFolded, kUnfolded, kBarHeroes, kBarSkills).BindAt("widgetHero", &C::widgetHero),
      });
}

void PVPChallengeBar::Start() {
  VEYRUN_HOTFIX(&PVPChallengeBar::Start, this);
  TeamBar::Start();
  // The click handler keeps a tracked reference, so a click that arrives after the row is gone
  // finds null and does nothing.
  Engine::Ref<C> self(this);
  BindClick(btnChallenge.Get(), [self](Engine::GameObject* clicked) {
    if (C* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void PVPChallengeBar::OnDestroy() {
  VEYRUN_HOTFIX(&PVPChallengeBar::OnDestroy, this);
  TeamBar::OnDestroy();
}

void PVPChallengeBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&PVPChallengeBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<PVPChallengeBarData>();
  // The base has already received the payload by now; what stays unchanged on a wrong type is the
  // opponent, the callback and everything drawn.
  if (!row) {
    Engine::Debug::LogError("PVPChallengeBar: row data that is no opponent; the row is left as it was");
    return;
  }
  pvpRoleVo = row->pvpRoleVo;
  callback = row->callback;
  ShowView();
}

// Redraws the row from pvpRoleVo. The object may have shown another opponent before, so parts
// whose lookup fails keep their earlier content, except skill slots, which are told to hide.
void PVPChallengeBar::ShowView() {
  VEYRUN_HOTFIX(&PVPChallengeBar::ShowView, this);
  // Called ahead of the skill icon and portrait loads below, which go through the same
  // assetHandles.
  assetHandles.NewShow();
  if (!pvpRoleVo) return;
  const PVPRoleVo& role = *pvpRoleVo;
  SetText(txtJiFen, std::to_string(role.jifen));
  if (const StaticPVPVo* tier = ArenaParts::TierOf(role.jifen)) {
    SetSprite(imgRank, AITool::GetWeiJieIcon(tier->lLevel));
    SetText(txtRankLevel, std::to_string(tier->sLevel));
    SetText(txtDuanWei, "(" + tier->duanwei + ")");
  }
  std::vector<Ui::Widget*> fit;
  for (const auto& w : fitWidget)
    if (w.Get()) fit.push_back(w.Get());
  // Runs after the icon, level and tier name are set, so the layout works on this opponent's
  // content. Unbound entries were filtered out above.
  UITool::SetWidgetLeft(widgetRank.Get(), fit, 3);
  SetText(txtZhanLi, std::to_string(role.zhanli));
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJieVo* rank =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(role.level) : nullptr;
  if (rank)
    SetText(txtWeiJie, rank->weiJieName);
  else
    ArenaParts::LogOnce("PVPChallengeBar.rank." + std::to_string(role.level),
                        "PVPChallengeBar: rank level " + std::to_string(role.level) +
                            " has no Config/ZhuJueWeiJie row; its name is left as it was");
  UITool::SetPlayerText(txtName.Get(), role.roleName);
  ShowSkills(skillIcon, role.skills, true, "PVPChallengeBar");
  const std::vector<Ui::Widget*> shown = ShowHeroes(heroIcon, role.poses, role.heros, "PVPChallengeBar");
  // Centres just the icons that received a hero; the hidden ones take no part.
  if (Ui::Widget* row = widgetHero.Get()) UITool::SetWidgetCenter(row, shown, true, 0);
  ShowPortrait(role.templateId, "PVPChallengeBar");
  // An opponent counts as beaten when the role id is in winIds. Without a model nobody does, so
  // the challenge button shows.
  const PVPModel* model = Arena();
  const bool beaten =
      model && std::find(model->winIds.begin(), model->winIds.end(), role.roleId) != model->winIds.end();
  ShowObject(imgWin, beaten);
  ShowObject(btnChallenge, !beaten);
}

// Handles both the challenge button and a tap on the row. The open check comes first for either,
// because a closed arena destroys the panel this row belongs to.
void PVPChallengeBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&PVPChallengeBar::BtnClick, this, clicked);
  if (!ArenaParts::CheckOpen(true)) return;
  if (clicked && clicked == btnChallenge.Get()) {
    RoleVo* role = Role();
    // An absent role is treated like having no attempts left: the tip appears and no battle
    // starts.
    if (!role || role->jjcTime < 1) {
      Tip(kNoAttempts);
      return;
    }
    if (!pvpRoleVo) return;
    // The tool is a temporary; it lives past this statement only if something inside InitPVP keeps
    // a reference to it.
    std::make_shared<BattleStartTool>()->InitPVP(BattleTypeDefine::JJC, pvpRoleVo, nullptr);
    if (PVPModel* model = Arena()) {
      // The opponent and the score at the start of the battle are kept in the model.
      // PVPPanel::OnDestroy clears nowPVPRoleVo again but leaves the score.
      model->nowPVPRoleVo = pvpRoleVo;
      model->lastPVPJifen = role->jjJifen;
    }
    PVPPanel::lastJiFen = role->jjJifen;
    return;
  }
  // A tap on the row itself unfolds or folds it.
  if (callback) callback(index);
}

void PVPChallengeBar::OnUnFoldStart(int origin_, int target_, bool open_) {
  VEYRUN_HOTFIX(&PVPChallengeBar::OnUnFoldStart, this, origin_, target_, open_);
  TeamBar::OnUnFoldStart(origin_, target_, open_);
}

void PVPChallengeBar::ResetUnfolding() {
  VEYRUN_HOTFIX(&PVPChallengeBar::ResetUnfolding, this);
  TeamBar::ResetUnfolding();
}

// ---------------------------------------------------------------------------------------------
// PVPPanel

Prefab::Node PVPPanel::Describe() {
  // The free and the paid refresh button sit at the same position; ShowView and ShowTime show one
  // and hide the other. The settlement caption and its countdown both bind to widgetListJieSuan,
  // which ShowTime lays out side by side.
  VEYRUN_HOTFIX(&PVPPanel::Describe);
  using namespace Prefab;
  Node items = std::move(Node("widgetItems").At(120, -420).Add(Widget().Size(400, 100), &P::widgetItems));
  std::vector<Node> cells;
  for (int i = 0; i < kSeasonCells; ++i) {
    // The same name goes to the binding and to the cell, which is how the binding finds its node;
    // they must stay equal.
    const std::string name = "dropItem" + std::to_string(i);
    items.BindAt(name, &P::dropItems);
    cells.push_back(DropItem::Describe(name));
  }
  items.Children(std::move(cells));
  return Node("PVPPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "PVPPanel";
        panel.intPanelId = PANEL_ID::PVPPanel;
      }))
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgRank").At(-270, 520).Add(Sprite().Size(80, 80).Depth(3), &P::imgRank),
          Text("txtRankLevel", -270, 470, &P::txtRankLevel, 60),
          Text("txtRankName", -150, 540, &P::txtRankName),
          Text("txtJiFen", -150, 500, &P::txtJiFen),
          Text("txtZhanLi", -150, 460, &P::txtZhanLi),
          Text("txtBattleNum", 60, 540, &P::txtBattleNum),
          Text("txtWinLose", 60, 500, &P::txtWinLose),
          Text("txtWinPercent", 220, 500, &P::txtWinPercent, 100),
          Text("txtLianSheng", 60, 460, &P::txtLianSheng),
          Text("txtLianShengJiangLi", 220, 460, &P::txtLianShengJiangLi, 100),
          Text("txtChallengeTime", -200, -540, &P::txtChallengeTime, 100),
          ScreenButton("btnAdd", -100, -540, &P::btnAdd),
          ScreenButton("btnFreeFlesh", 250, -540, &P::btnFreeFlesh),
          ScreenButton("btnFlesh", 250, -540, &P::btnFlesh),
          Text("txtFleshTime", 250, -490, &P::txtFleshTime, 120),
          Node("btnBox")
              .At(-250, -420)
              .Add(BoxCollider({120, 120, 0}))
              .Add(Button())
              .Bind(&P::btnBox)
              .Children({
                  Node("imgBox").Add(Sprite().Size(100, 100).Depth(3), &P::imgBox),
                  Node("objBoxKeLingQu").Add(Sprite().Size(100, 100).Depth(3)).Bind(&P::objBoxKeLingQu),
                  Node("skeleton")
                      .Add(Script<Engine::SkeletonAnimation>([](Engine::SkeletonAnimation& box) {
                             // These are the names ShowView plays: "budong" while the box is not
                             // yet earned, "dong" when it can be claimed and "yilingqu" after the
                             // claim.
                             box.animationNames = {"budong", "dong", "yilingqu"};
                           }),
                           &P::skeletonAnimation),
                  Text("txtBoxTime", 0, -60, &P::txtBoxTime, 80),
              }),
          std::move(items),
          Node("widgetJieSuan")
              .At(0, -480)
              .Add(Widget().Size(300, 30).Pivot(Ui::Pivot::Left), &P::widgetJieSuan)
              .Children({
                  Node("lbJieSuan")
                      .Add(Label("结算倒计时:").Size(120, 30).Depth(3))
                      .Add(Widget(), &P::widgetListJieSuan),
                  Node("txtCountJieSuan")
                      .Add(Label().Size(160, 30).Depth(3), &P::txtCountJieSuan)
                      .Add(Widget(), &P::widgetListJieSuan),
              }),
          ScreenButton("btnRanking", -250, 380, &P::btnRanking),
          ScreenButton("btnDuanWei", 250, 380, &P::btnDuanWei),
          Node("topPoint").At(0, 330).Bind(&P::topPoint),
          Node("btmPoint").At(0, -350).Bind(&P::btmPoint),
          Node("scrollView")
              .At(0, 0)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // A starting region; Start replaces its height with the distance between topPoint
                // and btmPoint.
                panel.SetBaseClipRegion({0, 0, 680, 640});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Add(Script<EndlessScrollUnfoldAddon>([](EndlessScrollUnfoldAddon& addon) {
                     addon.Reset();
                     // The addon uses the same two heights as the row's background and detail, so
                     // the space it opens in the list fits what the row unfolds.
                     addon.originHeight = PVPChallengeBar::kFolded;
                     addon.targetHeight = PVPChallengeBar::kUnfolded;
                   }),
                   &P::scrollViewUnFold)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

int64_t PVPPanel::NextSettlement() {
  VEYRUN_HOTFIX(&PVPPanel::NextSettlement);
  // Taken at UTC+8 whatever the device's own zone, so every device counts to the same moment.
  const std::shared_ptr<MyDateTime> date = Models::ServerDate("PVPPanel");
  // 0 stands for an unknown date; ShowTime tests for it and leaves the settlement countdown alone.
  if (!date) return 0;
  const int32_t weekday = date->dayOfWeek();
  // Counts forward to the start of the next week: a weekday of 3 adds 5 days, and a weekday of 1
  // adds 7, so on that day the target is a week ahead and not the day itself.
  return Models::AtUtc8(Models::CivilDay(*date) + (8 - weekday), 0, 0);
}

// Looks up the bonus for a winning streak, which counts from 1 while the array counts from 0. With
// the values set in Start, a streak of 3 reads index 2 and gives 6, and a streak of 15 is held at
// 10 and gives 27. Below 1, or before the array is filled, the bonus is 0.
int32_t PVPPanel::StreakBonus(int32_t streak) const {
  VEYRUN_HOTFIX(&PVPPanel::StreakBonus, this, streak);
  if (streak < 1 || lianShengArray.empty()) return 0;
  const size_t at = static_cast<size_t>(std::min(streak, 10) - 1);
  return at < lianShengArray.size() ? lianShengArray[at] : lianShengArray.back();
}

void PVPPanel::Start() {
  VEYRUN_HOTFIX(&PVPPanel::Start, this);
  BasePanel::Start();
  EndlessScrollView* list = scrollView.Get();
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = btmPoint.Get();
  if (list && top && bottom)
    if (Ui::Panel* clip = list->panel.Get()) {
      // Adds the parent's offset to the point's own, so two points under different parents can
      // still be compared.
      const auto y = [](Engine::Transform* t) {
        Engine::Transform* parent = t->parent();
        return t->localPosition().y + (parent ? parent->localPosition().y : 0.0f);
      };
      // With the points at 330 and -350 and their parent at 0, the height is 680.
      const float height = y(top) - y(bottom);
      // The region is read, changed in height alone and written back, so its centre and width stay
      // as laid out.
      Ui::ClipRegion region = clip->baseClipRegion();
      region.height = height;
      clip->SetBaseClipRegion(region);
      Engine::Vector3 at = list->transform()->localPosition();
      // Places the list midway between the points: 680 / 2 + (-350) = -10, which is also the mean
      // of 330 and -350. Resize follows once both the region and the position are final.
      at.y = height * 0.5f + bottom->localPosition().y;
      list->transform()->SetLocalPosition(at);
      list->Resize();
    }
  Engine::Ref<P> self(this);
  const auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* btn :
       {btnRanking.Get(), btnBox.Get(), btnDuanWei.Get(), btnFreeFlesh.Get(), btnFlesh.Get(), btnAdd.Get()})
    BindClick(btn, click);
  // Listening starts before the request is sent, so its answer cannot arrive unheard.
  Listen(true);
  // Filled before ShowView, which reads it through StreakBonus; in the other order the first
  // drawing would show a bonus of 0.
  lianShengArray = {0, 3, 6, 9, 12, 15, 18, 21, 24, 27};
  // Draws from the data already in the models, so the screen has content while the request is on
  // its way.
  ShowView();
  ArenaParts::Send(PVPPacket::JJC_DATA);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // Paired with the false sent in OnDestroy; each opening has to be matched by that second call.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  CheckJieSuanTime();
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), FrameAction::Make(this, &P::ShowTime));
    // Remembers that the frame listener was really added, so OnDestroy removes it just in that
    // case.
    hooked_ = true;
  }
}

// Undoes what Start and the taps registered with objects that outlive the panel. The frame
// listener, the delayed claim and the event hooks all point at this object and would otherwise
// call into a destroyed panel.
void PVPPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PVPPanel::OnDestroy, this);
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->RemoveListener(gameObject(), FrameAction::Make(this, &P::ShowTime));
  hooked_ = false;
  // A claim still waiting for its delay is dropped here and not sent.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ClaimBox));
  BasePanel::OnDestroy();
  Listen(false);
  if (PVPModel* model = Arena()) model->nowPVPRoleVo.reset();
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

void PVPPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&PVPPanel::Listen, this, on);
  // Makes repeated calls harmless: a second Listen(true) adds no duplicate hooks, and
  // Listen(false) without a prior true does nothing.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // One table serves both adding and removing, so the two stay matched. Arena data redraws the
  // whole screen, while role info and formation answers refresh one label each.
  const std::pair<int32_t, CallBackFunctionWithObject> hooks[] = {
      {Opcodes::RESPONSE_JJC_DATA, CallBackFunctionWithObject::Make(this, &P::ShowView)},
      {Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject::Make(this, &P::ShowAttempts)},
      {Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject::Make(this, &P::ShowZhanLi)},
  };
  for (const auto& [code, hook] : hooks) {
    if (on)
      events.AddListener(code, hook);
    else
      events.RemoveListener(code, hook);
  }
}

// Redraws everything from the models, both from Start and on each arena data answer. A closed
// arena ends it at once, because CheckOpen has destroyed this panel; without the model or the role
// it leaves the screen as it is.
void PVPPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&PVPPanel::ShowView, this, unused);
  if (!ArenaParts::CheckOpen()) return;
  PVPModel* model = Arena();
  const RoleVo* role = Role();
  if (!model || !role) return;
  // Rewards still held in jjcReward open the season result panel, and this happens on each redraw
  // that finds them there.
  if (!model->jjcReward.empty())
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::PVPSeasonResultPanel);
  // A refresh time at either end of the range saturates rather than overflow.
  shuaxinTime = IntMath::SaturatingAdd(model->lastFlashTime, kFreeRefreshMs);
  // The refresh is free from the exact moment shuaxinTime is reached. ShowTime repeats this test,
  // so the buttons also switch while no data arrives.
  const bool free = IntMath::SaturatingSub(shuaxinTime, Now()) <= 0;
  ShowObject(btnFreeFlesh, free);
  ShowObject(btnFlesh, !free);

  // Puts the box back to its plain state first, since an earlier redraw may have hidden the sprite
  // and lit the claim mark.
  ArenaParts::ShowWidget(imgBox.Get(), true);
  ShowObject(objBoxKeLingQu, false);
  Engine::SkeletonAnimation* chest = skeletonAnimation.Get();
  // Three states follow: claimed darkens the sprite, three or more fights swap the sprite for the
  // claim mark, and fewer show the plain box.
  if (model->todayReward) {
    if (chest) chest->SetAnimation(0, "yilingqu", true);
    if (Ui::Sprite* box = imgBox.Get()) box->color = Engine::Color{0, 0, 0, 1};
  } else {
    // Restores the colour that the claimed state turned black; without it the box would stay dark
    // when todayReward goes back to false.
    if (Ui::Sprite* box = imgBox.Get()) box->color = Engine::Color{1, 1, 1, 1};
    const char* animation = "budong";
    if (model->todayAttackTimes > 2) {
      ShowObject(objBoxKeLingQu, true);
      ArenaParts::ShowWidget(imgBox.Get(), false);
      animation = "dong";
    }
    if (chest) chest->SetAnimation(0, animation, true);
  }
  // The count is not capped, so five fights read "5/3".
  SetText(txtBoxTime, std::to_string(model->todayAttackTimes) + "/3");
  ShowAttempts();

  const StaticPVPVo* tier = ArenaParts::TierOf(role->jjJifen);
  SetText(txtJiFen, std::to_string(role->jjJifen));
  if (tier) {
    SetSprite(imgRank, AITool::GetWeiJieIcon(tier->lLevel));
    SetText(txtRankLevel, std::to_string(tier->sLevel));
    SetText(txtRankName, tier->duanwei);
  }
  ShowZhanLi();

  // Saturates instead of overflowing when the two counts are very large.
  const int32_t total = IntMath::SaturatingAdd(model->winTime, model->loseTime);
  SetText(txtBattleNum, "(共" + std::to_string(total) + "场)");
  SetText(txtWinLose, std::to_string(model->winTime) + "胜 / " + std::to_string(model->loseTime) + "败");
  // Rounds down: 2 wins and 1 loss give 66.67 and show 66%. Without any fights the divisor becomes
  // 1 and the result is 0%. The product is formed in double, so a large win count does not
  // overflow.
  const double percent = std::floor(static_cast<double>(model->winTime) * 100.0 / (total == 0 ? 1 : total));
  SetText(txtWinPercent, "(" + std::to_string(static_cast<int64_t>(percent)) + "%)");
  SetText(txtLianSheng, "( " + std::to_string(model->linkWinTime) + " 连胜中)");
  SetText(txtLianShengJiangLi, std::to_string(StreakBonus(model->linkWinTime)));

  UpdateBars();

  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  const std::vector<DropVo> none;
  // Without a tier an empty reward list is passed, so the cells are not filled from some other
  // tier.
  UITool::SetWidgetCenter(widgetItems.Get(), DropVo::InitDropItemList(tier ? tier->saijiReward : none, cells), true, 0);
  // Computes the settlement moment afresh, so data arriving in a new week moves the countdown on.
  CheckJieSuanTime();
}

void PVPPanel::ShowAttempts(const Payload& unused) {
  VEYRUN_HOTFIX(&PVPPanel::ShowAttempts, this, unused);
  if (const RoleVo* role = Role()) SetText(txtChallengeTime, std::to_string(role->jjcTime) + "/5");
}

void PVPPanel::ShowZhanLi(const Payload& unused) {
  VEYRUN_HOTFIX(&PVPPanel::ShowZhanLi, this, unused);
  // The power shown is that of the default main formation, or 0 without the formation model. It is
  // separate from ShowView so a formation answer can update it alone.
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  SetText(txtZhanLi, std::to_string(formations ? formations->GetZhanLi(formations->defaultMainIndex) : 0));
}

void PVPPanel::UpdateBars() {
  VEYRUN_HOTFIX(&PVPPanel::UpdateBars, this);
  EndlessScrollView* list = scrollView.Get();
  const PVPModel* model = Arena();
  if (!list || !model) return;
  const Ui::Panel* clip = list->panel.Get();
  // The scroll position is read before Remove and restored after the rows are added, so a data
  // answer does not throw the player back to the top. Without a clip panel the list returns to
  // offset zero.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  Engine::Ref<P> self(this);
  // Each row gets a copy of this callback along with its opponent. It looks the panel up on each
  // call, so a row outlasting the panel does nothing.
  const auto onClick = [self](int32_t index) {
    if (P* panel = self.Get()) panel->OnClickBar(index);
  };
  for (const auto& role : model->roleList)
    list->AddChild(PVPChallengeBar::kPrefabPath, Payload::Of(PVPChallengeBarData{role, onClick}));
  list->MoveToOffset(offset);
}

void PVPPanel::OnClickBar(int32_t index) {
  VEYRUN_HOTFIX(&PVPPanel::OnClickBar, this, index);
  if (EndlessScrollUnfoldAddon* unfold = scrollViewUnFold.Get()) unfold->Play(index);
}

void PVPPanel::CheckJieSuanTime() {
  VEYRUN_HOTFIX(&PVPPanel::CheckJieSuanTime, this);
  jieSuanTime = NextSettlement();
}

// Runs from the frame centre and updates the refresh countdown, the two refresh buttons and the
// settlement countdown. It reads the fields stored by ShowView and CheckJieSuanTime and sends no
// request.
void PVPPanel::ShowTime() {
  VEYRUN_HOTFIX(&PVPPanel::ShowTime, this);
  const int64_t now = Now();
  const int64_t remaining = IntMath::SaturatingSub(shuaxinTime, now);
  // Whole seconds, not below 0: 125,000 ms gives 125 seconds, split into 2 minutes and 5 seconds.
  // With 1 to 999 ms left the label already reads zero although the refresh is not free yet.
  const int64_t seconds = remaining < 1000 ? 0 : remaining / 1000;
  SetText(txtFleshTime, AITool::SetNumTo2Lenth(seconds / 60) + "：" + AITool::SetNumTo2Lenth(seconds % 60));
  const bool free = remaining < 1;
  ShowObject(btnFreeFlesh, free);
  ShowObject(btnFlesh, !free);
  if (jieSuanTime == 0) return;  // no server date to count to
  if (jieSuanTime >= now) {
    SetText(txtCountJieSuan, AITool::GetCountDownString4(jieSuanTime));
    std::vector<Ui::Widget*> parts;
    for (const auto& w : widgetListJieSuan)
      if (w.Get()) parts.push_back(w.Get());
    // Laid out again after the text changes, so the caption and the countdown keep together.
    UITool::SetWidgetLeft(widgetJieSuan.Get(), parts, 0);
  } else if (!checkedJieSuan) {
    CheckJieSuanTime();
    // Set before the UI manager is looked up, so the closing step is tried once and not again on
    // the following frames.
    checkedJieSuan = true;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->Destroy(PANEL_ID::PVPPanel);
    ConfirmRequest request;
    request.desc = ArenaParts::kClosed;
    request.exceptGuide = true;
    ui->CreateConfirmPanel(std::move(request));
  }
}

// Sends each button to its action by comparing the clicked object with the bound ones. The open
// check runs before the model, role and UI manager are needed, as a closed arena ends the panel.
void PVPPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&PVPPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (!ArenaParts::CheckOpen()) return;
  PVPModel* model = Arena();
  RoleVo* role = Role();
  UIManager* ui = UIManager::Instance();
  if (!model || !role || !ui) return;
  if (clicked == btnBox.Get()) {
    if (model->todayReward) {
      Tip(kClaimed);
    } else if (model->todayAttackTimes > 2) {
      if (TimeLine* timeLine = TimeLine::GetInstance()) {
        const TimeLineCall call = TimeLineCall::Make(this, &P::ClaimBox);
        // Removing the same call before adding it means quick repeated taps leave one pending
        // claim and not several.
        timeLine->RemoveTimeEvent(call);
        timeLine->AddTimeEvent(call, kClaimDelay, {}, gameObject());
      }
    } else {
      std::vector<DropVo> preview;
      // Copies the tier's reward list, so the bonus below changes the preview and not the shared
      // table. Without a tier the preview is empty.
      if (const StaticPVPVo* tier = ArenaParts::TierOf(role->jjJifen)) preview = tier->todayReward;
      const float bonus = ChenLiePinAttTool::GetPercent(kArenaCoinBonus);
      // Multiplies the amount of arena coins by the bonus and drops the fraction: 15 with a factor
      // of 1.1 would be shown as 16. Other item types keep their amount.
      for (DropVo& item : preview)
        if (item.itemType == kArenaCoin) item.itemNum = static_cast<int64_t>(static_cast<float>(item.itemNum) * bonus);
      // The position is read now and captured by value, because the info panel is created
      // asynchronously and the box may be gone by then.
      const Engine::Vector3 at = clicked->transform()->position();
      ui->CreateAsync(PANEL_ID::BoxInfoPanel, [preview, at](Engine::GameObject* go) {
        BoxInfoPanel* info = go ? go->GetComponent<BoxInfoPanel>() : nullptr;
        if (!info) return;
        info->Create(preview, kBoxName, kBoxInfo);
        go->transform()->SetPosition(at);
      });
    }
  } else if (clicked == btnAdd.Get()) {
    if (role->buyJjcTimes > 4) {
      Tip(kNoBuys);
      return;
    }
    // What is left of five purchases: after 3 the dialog offers at most 2. The check above keeps
    // this at 1 or more.
    const int32_t most = 5 - role->buyJjcTimes;
    Engine::Ref<P> self(this);
    ui->CreateAsync(PANEL_ID::BuyTimePanel, [self, most](Engine::GameObject* go) {
      // Both ends are checked once the dialog exists: if the arena panel was closed meanwhile, no
      // purchase callback is attached.
      P* panel = self.Get();
      BuyTimePanel* buy = go ? go->GetComponent<BuyTimePanel>() : nullptr;
      if (panel && buy)
        buy->CreateConfirm(kAttemptPrice, CallBackFunctionWithObject::Make(panel, &P::BuyTimes), most, "");
    });
  } else if (clicked == btnDuanWei.Get()) {
    ui->CreateAsync(PANEL_ID::PVPDuanWeiInfoPanel);
  } else if (clicked == btnFreeFlesh.Get()) {
    Confirm(kAskFree, CallBackFunctionWithObject::Make(this, &P::Refresh));
  } else if (clicked == btnFlesh.Get()) {
    // The price is checked before asking, so a player who cannot pay sees the tip and no dialog.
    // Both refresh buttons lead to the same Refresh request after confirmation.
    if (role->zuanshi < kRefreshPrice) {
      Tip(kNoDiamonds);
      return;
    }
    Confirm(kAskPaid, CallBackFunctionWithObject::Make(this, &P::Refresh));
  } else if (clicked == btnRanking.Get()) {
    ui->CreateAsync(PANEL_ID::RankingPanel, [](Engine::GameObject* go) {
      // The tab is chosen in the callback because the ranking panel does not exist before then.
      if (RankingPanel* ranking = go ? go->GetComponent<RankingPanel>() : nullptr)
        ranking->ChangeRank(RankPacket::JJCJIFEN);
    });
  }
}

// Receives the count chosen in the purchase dialog and sends one request per attempt, so 3 means
// three packets; the packet itself carries no count. Values below 1 send and report nothing.
void PVPPanel::BuyTimes(const Payload& count) {
  VEYRUN_HOTFIX(&PVPPanel::BuyTimes, this, count);
  const int64_t n = count.AsInt();
  if (n < 1) return;
  for (int64_t i = 0; i < n; ++i) ArenaParts::Send(PVPPacket::BUY_JJCTIME);
  // Reported right after the requests are sent, without waiting for an answer, as one entry with
  // the count and the unit price.
  if (TalkingDataManager* analytics = TalkingDataManager::instance)
    analytics->OnPurchase(kPurchaseItem, static_cast<int32_t>(n), kPurchasePrice);
}

// Sends the same request for the free and the paid refresh, with nothing in it to tell them apart.
// New opponents appear when an arena data answer reaches ShowView.
void PVPPanel::Refresh(const Payload& unused) {
  VEYRUN_HOTFIX(&PVPPanel::Refresh, this, unused);
  ArenaParts::Send(PVPPacket::JJC_FORCE_FLASH);
}

// Called by the time line after the delay set in BtnClick. It changes nothing on screen; the box
// turns to its claimed look when ShowView next finds todayReward set.
void PVPPanel::ClaimBox(const Payload& unused) {
  VEYRUN_HOTFIX(&PVPPanel::ClaimBox, this, unused);
  ArenaParts::Send(PVPPacket::JJC_DAILY_REWARD);
}

}  // namespace Veyrun
