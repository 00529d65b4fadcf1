/*
 * Lists the player's past three-battle fights, newest first, in rows that unfold into the
 * opponent's teams. The panel asks for the records when it starts and keeps its list hidden until
 * the answer arrives; it then sorts the model's records and hands one to each row. A row works out
 * from the first battle which camp the player fought in, and takes the result, the points and the
 * opponent's name and portrait from that. The teams come with the record, so opening a row needs
 * no further request.
 */
#include "features/competitive/contest/preliminary/WeiMianZhanZhanJiPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanZhanJiModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using ArenaParts::SetText;
using B = WeiMianZhanZhanJiBar;
using P = WeiMianZhanZhanJiPanel;

// Milliseconds, the unit in which TimeText takes a record's age.
constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 86'400'000;

// The side's battle heroes as hero records; the replay itself is only read.
std::vector<std::shared_ptr<HeroVo>> SideHeroes(const BatVideoRoleVo& side) {
  std::vector<std::shared_ptr<HeroVo>> out;
  for (const auto& fighter : side.heros) {
    std::shared_ptr<BattleRoleVo> record = ReplayFighter::RecordOf(fighter);
    // Fighters without a record are left out, so the team may hold fewer heroes than the side has
    // fighters.
    if (!record) continue;
    // Each fighter gets a new hero object with just these four fields filled; the others keep
    // their defaults, so code using the result must not rely on them.
    auto hero = std::make_shared<HeroVo>();
    hero->index = record->index;
    hero->templateId = record->templateId;
    hero->level = record->heroLv;
    hero->xing = record->star;
    out.push_back(std::move(hero));
  }
  return out;
}

// The detail area: the opponent's team of each of the three battles.
Prefab::Node DetailNode() {
  std::vector<Prefab::Node> parts;
  const char* const names[] = {"bar0", "bar1", "bar2"};
  Engine::Ref<WeiMianZhanCommonTeamBar> B::*const fields[] = {&B::bar0, &B::bar1, &B::bar2};
  // Names and fields are paired by index, and the bars stand 160 apart: k = 0, 1, 2 gives heights
  // 160, 0 and -160.
  for (int k = 0; k < 3; ++k)
    parts.push_back(std::move(WeiMianZhanCommonTeamBar::Describe(names[k])
                                  .At(0, 160 - 160 * static_cast<float>(k))
                                  .Add(Prefab::Script<WeiMianZhanCommonTeamBar>(), fields[k])));
  return TeamBar::DetailArea(660, B::kFolded, B::kUnfolded, std::move(parts));
}

constexpr EventSubscription<WeiMianZhanZhanJiPanel> kEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_ZHANJI, &P::ShowView},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanZhanJiBar

Prefab::Node WeiMianZhanZhanJiBar::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::Describe);
  using namespace Prefab;
  auto text = [](const char* n, float x, float y, Engine::Ref<Ui::Label> B::*field, int width = 160) {
    return std::move(Node(n).At(x, y).Add(Label().Size(width, 28).Depth(4), field));
  };
  // objWin and objLose lie on the same spot and ShowView shows one of them. Each has its own
  // points label, because a child label is hidden together with its parent.
  return std::move(
      Node("WeiMianZhanZhanJiBar")
          .Add(Widget().Size(660, kFolded), &EndlessScrollBar::widget)
          .Add(BoxCollider({660, kFolded, 0}))
          .Add(Script<B>())
          .Children({
              Node("bg").Add(Sprite().Size(660, kFolded)),
              Node("imgIcon").At(-250, 0).Add(Texture().Size(90, 90).Depth(3), &B::imgIcon),
              text("txtName", -100, 30, &B::txtName),
              text("txtTime", -100, -30, &B::txtTime),
              Node("objWin").At(180, 0).Add(Sprite().Size(200, 100).Depth(2)).Bind(&B::objWin).Children({
                  text("txtJiFen", 0, -20, &B::txtJiFen, 100),
              }),
              Node("objLose").At(180, 0).Add(Sprite().Size(200, 100).Depth(2)).Bind(&B::objLose).Children({
                  text("txtJiFen2", 0, -20, &B::txtJiFen2, 100),
              }),
              DetailNode(),
          }));
}

std::string WeiMianZhanZhanJiBar::TimeText(int64_t d) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::TimeText, d);
  // Ages under a minute read as one minute, and so do negative ages, which arise when the record's
  // time is ahead of the clock used.
  if (d < kMinute) return "1分钟前";
  // Division rounds down: 150,000 ms reads as 2 minutes, and 7,500,000 ms, in the next step, as 2
  // hours.
  if (d < kHour) return std::to_string(d / kMinute) + "分钟前";
  if (d < kDay) return std::to_string(d / kHour) + "小时前";
  // From a full day on, the text no longer grows: a record three days old also reads as 24 hours.
  return "24小时前";
}

const BatVideoRoleVo* WeiMianZhanZhanJiBar::Opponent(const BattleVideoModel* battle, const std::string& me, int32_t* camp) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::Opponent, battle, me, camp);
  // The value reported is the player's own camp, not that of the side returned: 1 for side A, 2
  // for side B. It stays 1 when no battle or no opponent is found.
  if (camp) *camp = 1;
  if (!battle) return nullptr;
  // If side A is someone else, the player is taken to be side B. With A = "x" and B = the player,
  // A is returned and the camp is 2; with the two swapped, B is returned and the camp is 1. The
  // pointer belongs to the battle and lasts no longer than it.
  if (battle->roleVo_A && battle->roleVo_A->roleId != me) {
    if (camp) *camp = 2;
    return battle->roleVo_A.get();
  }
  if (battle->roleVo_B && battle->roleVo_B->roleId != me) return battle->roleVo_B.get();
  return nullptr;
}

void WeiMianZhanZhanJiBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::Create, this, data);
  const auto* row = data.As<WeiMianZhanZhanJiBarData>();
  if (!row) {
    Engine::Debug::LogError("WeiMianZhanZhanJiBar: row data that is no fight record; the row is left as it was");
    // The base class still receives the payload here, while the record and callback of the row
    // stay unchanged.
    EndlessScrollBar::Create(data);
    return;
  }
  // Record and callback are in place before the base class runs and before ShowView reads them.
  // The row shares ownership of the record, so the battles it points into stay alive.
  weiMianZhanZhanJiVo = row->record;
  callBack = row->callBack;
  EndlessScrollBar::Create(data);
  ShowView();
}

void WeiMianZhanZhanJiBar::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::ShowView, this);
  if (!weiMianZhanZhanJiVo) return;
  const WeiMianZhanZhanJiVo& record = *weiMianZhanZhanJiVo;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const std::string me = role ? role->roleId : std::string();
  int32_t camp = 1;
  // The first battle alone settles the camp, and that camp then decides result and points for the
  // whole record.
  const BatVideoRoleVo* opponent = Opponent(record.battle1.get(), me, &camp);
  const BattleVideoModel* battles[] = {record.battle1.get(), record.battle2.get(), record.battle3.get()};
  WeiMianZhanCommonTeamBar* bars[] = {bar0.Get(), bar1.Get(), bar2.Get()};
  for (int k = 0; k < 3; ++k) {
    // The opponent is looked up again for each battle, because every battle carries its own
    // heroes, skills and power.
    const BatVideoRoleVo* side = Opponent(battles[k], me);
    // Without an opponent the bar stays as it was laid out.
    if (!side || !bars[k]) continue;
    bars[k]->Create(SideHeroes(*side), WeiMianZhanYaZhuPanel::Skills(side->skills), side->zhanli);
  }
  // A player in camp 2 with winCamp 2 sees objWin; with winCamp 1 the same player sees objLose.
  ShowObject(objWin, camp == record.winCamp);
  ShowObject(objLose, camp != record.winCamp);
  // Camp 1 is the attacking side, so a player found as side B gets defenceGetJiFen.
  const std::string points = std::to_string(camp == 1 ? record.attackGetJiFen : record.defenceGetJiFen);
  // Both labels are written, whichever is visible, so a reused row holds no old points in the
  // hidden one.
  SetText(txtJiFen, points);
  SetText(txtJiFen2, points);
  UITool::SetPlayerText(txtName.Get(), opponent ? opponent->roleName : "");
  assetHandles.NewShow();
  if (opponent) assetHandles.LoadHeroPortrait(opponent->templateId, imgIcon);
  ShowTime();
}

void WeiMianZhanZhanJiBar::ShowTime() {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::ShowTime, this);
  if (!weiMianZhanZhanJiVo) return;
  // Without a data pool the clock counts as 0. A record time above 0 then gives a negative age,
  // which TimeText turns into one minute.
  const int64_t now = DataPool::instance ? DataPool::instance->GetServerTime() : 0;
  // The saturating subtraction stops at the limits of the type, so an extreme record time cannot
  // overflow into a misleading age.
  SetText(txtTime, TimeText(IntMath::SaturatingSub(now, weiMianZhanZhanJiVo->time)));
}

void WeiMianZhanZhanJiBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (callBack) callBack(index);
}

void WeiMianZhanZhanJiBar::OnUnFoldStart(int origin_, int target_, bool open_) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::OnUnFoldStart, this, origin_, target_, open_);
  // Nothing is requested here, unlike in the ranking row, because ShowView has already filled the
  // three bars.
  TeamBar::OnUnFoldStart(origin_, target_, open_);
}

void WeiMianZhanZhanJiBar::ResetUnfolding() {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiBar::ResetUnfolding, this);
  TeamBar::ResetUnfolding();
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanZhanJiPanel

Prefab::Node WeiMianZhanZhanJiPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiPanel::Describe);
  using namespace Prefab;
  return Bracket::ScreenRoot<P>("WeiMianZhanZhanJiPanel", PANEL_ID::WeiMianZhanZhanJiPanel)
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(BoxCollider({60, 60, 0})).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          std::move(CompetitiveParts::ClippedList(-20, 1000)
                        .Add(Script<EndlessScrollView>(), &P::scrollView)
                        .Add(Script<EndlessScrollUnfoldAddon>([](EndlessScrollUnfoldAddon& addon) {
                               // The addon takes the same two heights the row and its detail area
                               // are built with; they have to change together.
                               CompetitiveParts::SetUnfold(addon, B::kFolded, B::kUnfolded);
                             }),
                             &P::scrollViewUnFold)),
      });
}

int32_t WeiMianZhanZhanJiPanel::Sort(const WeiMianZhanZhanJiVo& a, const WeiMianZhanZhanJiVo& b) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiPanel::Sort, a, b);
  // Negative puts a first, so the later time leads: times 200 and 100 give -1. Equal times give 0,
  // and the stable sort keeps their order.
  if (a.time > b.time) return -1;
  if (a.time < b.time) return 1;
  return 0;
}

void WeiMianZhanZhanJiPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiPanel::Start, this);
  BasePanel::Start();
  if (GameMain* main = GameMain::instance.Get()) {
    WeiMianZhanZhanJiPacket packet;
    main->Send(packet);
  } else {
    Engine::Debug::LogError("WeiMianZhanZhanJiPanel: no entry object; the records are not asked for");
  }
  Listen(true);
  // The list stays out of sight until ShowView runs on the answer; if no request could be sent, it
  // remains hidden.
  if (EndlessScrollView* list = scrollView.Get()) list->gameObject()->SetActive(false);
}

void WeiMianZhanZhanJiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiPanel::OnDestroy, this);
  Listen(false);
  BasePanel::OnDestroy();
}

void WeiMianZhanZhanJiPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiPanel::Listen, this, on);
  // Keeps the subscription single and makes a second removal harmless.
  if (on == listening_) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

void WeiMianZhanZhanJiPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  WeiMianZhanZhanJiModel* model = ModelOf(&ModelSet::weiMianZhanZhanJiModel);
  if (!list || !model) return;
  list->gameObject()->SetActive(true);
  // The scroll offset is read before the rows are removed and given back at the end, so new data
  // does not throw the player back to the top. Without a clip panel the offset is zero.
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  // This reorders the model's own list in place, not a copy, so other readers of the model see the
  // new order too.
  std::stable_sort(model->logs.begin(), model->logs.end(), [](const auto& a, const auto& b) {
    // Missing records sort behind present ones, and two missing ones count as equal. That keeps
    // the ordering consistent, as the sort requires, and Sort never receives a null.
    if (!a || !b) return a != nullptr && b == nullptr;
    return Sort(*a, *b) < 0;
  });
  Engine::Ref<P> self(this);
  const auto onClick = [self](int32_t index) {
    if (P* panel = self.Get()) panel->OnClickBar(index);
  };
  for (const auto& record : model->logs)
    if (record) list->AddChild(B::kPrefabPath, Payload::Of(WeiMianZhanZhanJiBarData{record, onClick}));
  // Has to follow the last AddChild, since the offset applies to the rebuilt list.
  list->MoveToOffset(offset);
}

void WeiMianZhanZhanJiPanel::OnClickBar(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiPanel::OnClickBar, this, index);
  // Takes the index passed up by the row's BtnClick; without the addon a click has no effect here.
  if (EndlessScrollUnfoldAddon* unfold = scrollViewUnFold.Get()) unfold->Play(index);
}

}  // namespace Veyrun
