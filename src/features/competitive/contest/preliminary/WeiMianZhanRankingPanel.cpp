/*
 * Describes the ranking screen and its rows as prefab nodes, then fills them from the rank model
 * when the server answers. Choosing a list sends a rank request and hides the old rows; the answer
 * rebuilds the list and the player's own fixed row. Opening a row sends a second request, for that
 * player's card, and the answering event runs ShowTeam on the listening rows. The newData flag,
 * the row's own entry and its open state decide whether a row then fills its three teams. Rows are
 * reused for other entries, so Show has to undo what the previous entry left behind.
 */
#include "features/competitive/contest/preliminary/WeiMianZhanRankingPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "exploration/ui/progress/TanSuoHuiGuTweens.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/RankModel.h"
#include "models/competitive/RankVo.h"
#include "models/contest/WeiMianZhanOtherDataModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

using ArenaParts::SetSprite;
using ArenaParts::SetText;
using B = WeiMianZhanRankingBar;
using P = WeiMianZhanRankingPanel;

// Shared by the slide and the fade of the detail area, so that both end together.
constexpr float kUnfoldTime = 0.3f;

// The card's heroes of one team in cell order; cells naming no hero are skipped.
std::vector<std::shared_ptr<HeroVo>> CellHeroes(const WeiMianZhanRoleVo& card, const std::vector<int32_t>& cells) {
  std::vector<std::shared_ptr<HeroVo>> out;
  for (int32_t cell : cells) {
    // Zero marks an empty cell. The result may be shorter than the cell list: cells 3, 0, 5 with
    // heroes at 3 and 5 give two heroes, and a cell number that matches no hero is dropped as
    // well.
    if (cell == 0) continue;
    for (const auto& hero : card.heros)
      if (hero && hero->index == cell) {
        out.push_back(hero);
        // The first hero with a matching index wins, so one cell adds at most one hero.
        break;
      }
  }
  return out;
}

Prefab::Node DetailNode() {
  using namespace Prefab;
  // The detail's centre moves from the folded row's lower edge to the unfolded row's: with heights
  // 150 and 640 that is from -75 to -320. Changing either height moves the tween with it.
  const Engine::Vector3 from{0, -static_cast<float>(B::kFolded) / 2, 0};
  const Engine::Vector3 to{0, -static_cast<float>(B::kUnfolded) / 2, 0};
  auto team = [](const char* name, float y, Engine::Ref<WeiMianZhanCommonTeamBar> B::*field) {
    return std::move(WeiMianZhanCommonTeamBar::Describe(name).At(0, y).Add(Script<WeiMianZhanCommonTeamBar>(), field));
  };
  return std::move(Node("objDetail")
                       .At(from)
                       .Add(TweenPosition(from, to).Duration(kUnfoldTime).Paused(), &TeamBar::tp)
                       .Add(Widget().Size(660, B::kUnfolded - B::kFolded).Alpha(0), &TeamBar::widgetTween)
                       .Add(Script<TanSuoTweenAlpha>([](TanSuoTweenAlpha& tween) {
                              tween.from = 0;
                              tween.to = 1;
                              tween.duration = kUnfoldTime;
                              // Starts disabled, as the position tween starts paused, so a row
                              // that has just been built stays folded and still.
                              tween.SetEnabled(false);
                            }),
                            &TeamBar::ta)
                       .Inactive()
                       .Children({
                           Node("objWait").Add(Sprite().Size(80, 80).Depth(6)).Bind(&B::objWait),
                           Node("objTeam").Bind(&B::objTeam).Inactive().Children({
                               team("team1", 160, &B::team1),
                               team("team2", 0, &B::team2),
                               team("team3", -160, &B::team3),
                           }),
                       }));
}

void SendRank(int32_t rankId) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    // Without the entry object nothing is sent, so no answer comes and the list stays hidden after
    // ChangeRank2.
    Engine::Debug::LogError("WeiMianZhanRankingPanel: no entry object; list " + std::to_string(rankId) +
                            " is not asked for");
    return;
  }
  RankPacket packet;
  packet.rankId = rankId;
  // Neither named scope: the contest list has none, and the server answers this value.
  packet.rankType = 0;
  main->Send(packet);
}

// Listen hands this one table to SubscribeAll for both adding and removing, so a handler entered
// here is covered in both directions.
constexpr EventSubscription<WeiMianZhanRankingPanel> kEvents[] = {
    {Opcodes::RESPONSE_RANK, &P::ShowView},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanRankingBar

Prefab::Node WeiMianZhanRankingBar::Body(const std::string& name) {
  // The row script is left to the callers, because the field bindings below need it but its setup
  // differs: Describe adds it plain, while the panel adds it with a ranking id already set.
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::Body, name);
  using namespace Prefab;
  auto text = [](const char* n, float x, float y, Engine::Ref<Ui::Label> B::*field, int width = 160) {
    return std::move(Node(n).At(x, y).Add(Label().Size(width, 28).Depth(4), field));
  };
  // The rank number, the medal and the not-ranked mark share one spot, and Show makes at most one
  // of them visible.
  return std::move(
      Node(name)
          .Add(Widget().Size(660, kFolded), &EndlessScrollBar::widget)
          .Add(BoxCollider({660, kFolded, 0}))
          .Children({
              TeamBar::Background(660, kFolded, kUnfolded),
              Node("imgRankBg").At(-290, 20).Add(Sprite().Size(70, 70).Depth(2), &B::imgRankBg),
              Node("imgRank").At(-290, 20).Add(Sprite().Size(60, 60).Depth(3), &B::imgRank),
              text("txtRank", -290, 20, &B::txtRank, 60),
              Node("objWeiShangBang").At(-290, 20).Add(Sprite().Size(60, 40).Depth(3)).Bind(&B::objWeiShangBang),
              Node("iconHead").At(-200, 20).Add(Texture().Size(90, 90).Depth(3), &TeamBar::iconHead),
              text("txtName", -60, 45, &B::txtName),
              Node("imgWeiJie").At(-120, -25).Add(Sprite().Size(40, 40).Depth(3), &B::imgWeiJie),
              text("txtWeiJie", -80, -25, &B::txtWeiJie, 40),
              text("txtJiFen", 120, 10, &B::txtJiFen, 120),
              Node("imgDuanWeiIcon").At(250, 10).Add(Sprite().Size(70, 70).Depth(3), &B::imgDuanWeiIcon),
              Node("tsChengHao").At(60, 45).Bind(&B::tsChengHao),
              DetailNode(),
          }));
}

Prefab::Node WeiMianZhanRankingBar::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::Describe);
  return std::move(Body("WeiMianZhanRankingBar").Add(Prefab::Script<B>()));
}

void WeiMianZhanRankingBar::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::Start, this);
  TeamBar::Start();
  Listen(true);
}

void WeiMianZhanRankingBar::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::OnDestroy, this);
  TeamBar::OnDestroy();
  Listen(false);
}

void WeiMianZhanRankingBar::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::Listen, this, on);
  // Repeated calls with the same state do nothing, so a row is registered at most once and removal
  // stays paired with it.
  if (listening_ == on) return;
  listening_ = on;
  // The hook is built afresh for removal too, so adding and removing must go on naming the same
  // object and method.
  const auto hook = CallBackFunctionWithObject::Make(this, &B::ShowTeam);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_WEIMIANZHAN_OTHER_DATA, hook);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_WEIMIANZHAN_OTHER_DATA, hook);
}

void WeiMianZhanRankingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<WeiMianZhanRankingBarData>();
  // A wrong payload returns before any field is touched, so entry, callback and ranking id still
  // belong together.
  if (!row) {
    Engine::Debug::LogError("WeiMianZhanRankingBar: row data that is no ranking entry; the row is left as it was");
    return;
  }
  // The three fields are stored before Show, which reads the entry straight from the row instead
  // of taking it as an argument.
  rankVo = row->rankVo;
  callBack = row->callBack;
  rankingType = row->rankingType;
  Show();
}

void WeiMianZhanRankingBar::Show() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::Show, this);
  assetHandles.NewShow();
  // A reused row never keeps the title of its previous entry.
  if (Engine::Transform* anchor = tsChengHao.Get()) Tools::ClearTransFormChild(anchor);
  // The own-entry row can arrive here with no entry. By then the title is cleared, and the other
  // parts keep what they showed.
  if (!rankVo) return;
  const RankVo& entry = *rankVo;
  ShowPortrait(entry.templateId, "WeiMianZhanRankingBar");

  static const char* const kBacks[] = {"PHB_06", "PHB_07", "PHB_08"};
  static const char* const kMedals[] = {"PHB_18", "PHB_19", "PHB_20"};
  // The range test also guards the two arrays, which are indexed by rank minus one. Rank 2 takes
  // PHB_07 and PHB_19 and hides the number; rank 4 takes PHB_09 and shows the number; rank 0 means
  // unranked and shows objWeiShangBang instead.
  const bool medal = entry.rank >= 1 && entry.rank <= 3;
  SetSprite(imgRankBg, medal ? kBacks[entry.rank - 1] : "PHB_09", false);
  if (medal) SetSprite(imgRank, kMedals[entry.rank - 1]);
  ArenaParts::ShowWidget(imgRank.Get(), medal);
  ArenaParts::ShowWidget(txtRank.Get(), !medal && entry.rank != 0);
  ShowObject(objWeiShangBang, entry.rank == 0);
  SetText(txtRank, std::to_string(entry.rank));
  UITool::SetPlayerText(txtName.Get(), entry.roleName);

  const StaticDataPool* tables = StaticDataPool::instance;
  // A missing table set, a missing pool and a missing row all end as a null band and so take the
  // same logging branch.
  const StaticZhuJueWeiJieVo* band =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(entry.level) : nullptr;
  if (band) {
    SetText(txtWeiJie, std::to_string(band->sLevel));
    SetSprite(imgWeiJie, AITool::GetWeiJieIcon(band->lLevel));
  } else {
    // The key contains the level, so each unknown level is logged on its own instead of the first
    // one silencing the rest.
    ArenaParts::LogOnce("WeiMianZhanRankingBar.rank." + std::to_string(entry.level),
                        "WeiMianZhanRankingBar: rank level " + std::to_string(entry.level) +
                            " has no Config/ZhuJueWeiJie row; its rank is left as it was");
  }
  SetText(txtJiFen, std::to_string(entry.jifen));
  // The tier is looked up by the points themselves, not by an id held in the entry.
  const StaticWeiMianZhanJiFenVo* tier =
      tables && tables->staticWeiMianZhanJiFenPool
          ? tables->staticWeiMianZhanJiFenPool->GetStaticDataVo(static_cast<int32_t>(entry.jifen))
          : nullptr;
  if (tier) SetSprite(imgDuanWeiIcon, tier->icon + "_0");
  // Raised so that the ShowTeam call at the end looks at the new entry. A card the model already
  // holds can then be shown in an open row without waiting for an event.
  newData = true;

  Engine::Transform* anchor = tsChengHao.Get();
  const int32_t titleId = entry.chengHao.id;
  // Title id 0 means the player wears none, and the anchor cleared above stays empty.
  if (anchor && titleId != 0) {
    const StaticChengHaoVo* title =
        tables && tables->staticChengHaoPool ? tables->staticChengHaoPool->GetStaticDataVo(titleId) : nullptr;
    if (title) {
      const int32_t level = entry.chengHao.level;
      // The callback carries the title's id and level and looks the table row up again when the
      // badge is there, so it keeps no pointer into the tables.
      assetHandles.Instantiate(
          ChengHaoComponent::kTextureFolder + title->icon, anchor, [titleId, level](Engine::GameObject* badge) {
            const StaticDataPool* pool = StaticDataPool::instance;
            const StaticChengHaoVo* row =
                pool && pool->staticChengHaoPool ? pool->staticChengHaoPool->GetStaticDataVo(titleId) : nullptr;
            ITitleBadgeTarget* target = badge ? badge->GetComponentInChildren<ITitleBadgeTarget>(true) : nullptr;
            // A badge without the target component, or a title whose row is no longer found, is
            // left as it was instantiated.
            if (row && target) target->Create(row, Ui::Pivot::Center, level, kTitleDepth);
          });
    } else {
      ArenaParts::LogOnce("WeiMianZhanRankingBar.title." + std::to_string(titleId),
                          "WeiMianZhanRankingBar: title " + std::to_string(titleId) +
                              " has no Config/ChengHao row; no title is shown");
    }
  }
  ShowTeam();
}

void WeiMianZhanRankingBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // In a list row this leads to the panel's OnClickBar, which plays the unfolding at this index.
  // The own-entry row is given no callback, so its click ends with the base class.
  if (callBack) callBack(index);
}

void WeiMianZhanRankingBar::OnUnFoldStart(int origin_, int target_, bool open_) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::OnUnFoldStart, this, origin_, target_, open_);
  TeamBar::OnUnFoldStart(origin_, target_, open_);
  // Opening asks for the card even when the model already holds one, so the teams shown are
  // refreshed; closing sends nothing.
  if (open_) RequestNewData();
}

void WeiMianZhanRankingBar::ResetUnfolding() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::ResetUnfolding, this);
  TeamBar::ResetUnfolding();
}

void WeiMianZhanRankingBar::RequestNewData() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::RequestNewData, this);
  // Raised before the request goes out, because ShowTeam ignores the answering event while the
  // flag is down.
  newData = true;
  // The waiting sign replaces the teams until ShowTeam has filled them, so teams from an earlier
  // opening or entry are not seen meanwhile.
  ShowObject(objWait, true);
  ShowObject(objTeam, false);
  if (!rankVo) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanRankingBar: no entry object; the player's card is not asked for");
    return;
  }
  WeiMianZhanOtherDataPacket packet;
  packet.roleId = rankVo->roleId;
  main->Send(packet);
}

void WeiMianZhanRankingBar::ShowTeam(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingBar::ShowTeam, this, unused);
  // The event is not addressed to a particular row, so without this flag an answer for one player
  // would make other rows rebuild their teams as well.
  if (!newData) return;
  // Lowered before the checks below, so the flag is used up even if the card is missing or the row
  // is folded. Opening the row raises it again through RequestNewData.
  newData = false;
  const WeiMianZhanOtherDataModel* cards = ModelOf(&ModelSet::weiMianZhanOtherDataModel);
  const std::shared_ptr<WeiMianZhanRoleVo> card = cards && rankVo ? cards->GetRoleVo(rankVo->roleId) : nullptr;
  if (!card) return;
  // Folded rows are left alone; their teams are filled once they open and a card arrives.
  if (!vo || !vo->open) return;
  ShowObject(objWait, true);
  ShowObject(objTeam, false);
  // The three arrays run in parallel: slot t must name the cells, the skills and the bar of the
  // same team.
  const std::vector<int32_t>* cells[] = {&card->pos1, &card->pos2, &card->pos3};
  const std::vector<SkillMainLevelVo>* skills[] = {&card->skill1, &card->skill2, &card->skill3};
  WeiMianZhanCommonTeamBar* bars[] = {team1.Get(), team2.Get(), team3.Get()};
  // The last argument is 0 here, whereas the fight-record row passes the side's power in that
  // place.
  for (int t = 0; t < 3; ++t)
    if (bars[t]) bars[t]->Create(CellHeroes(*card, *cells[t]), WeiMianZhanYaZhuPanel::Skills(*skills[t]), 0);
  ShowObject(objWait, false);
  ShowObject(objTeam, true);
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanRankingPanel

Prefab::Node WeiMianZhanRankingPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::Describe);
  using namespace Prefab;
  // The fixed own-entry row gets its ranking id while it is being described, because ShowMeRank
  // finds the right row by comparing that id with nowType. Another list would need its own tab and
  // its own fixed row.
  return Node("WeiMianZhanRankingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanRankingPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanRankingPanel;
      }))
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(BoxCollider({60, 60, 0})).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup")
              .At(0, 520)
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({
                  CompetitiveParts::RankTab(kContestRank, 0),
              }),
          Node("groupRank")
              .Bind(&P::groupRank)
              .Children({
                  std::move(CompetitiveParts::ClippedList(-20, 860)
                                .Add(Script<EndlessScrollView>(), &P::scrollView)
                                .Add(Script<EndlessScrollUnfoldAddon>([](EndlessScrollUnfoldAddon& addon) {
                                       // These are the row's own height constants, so the space
                                       // the list opens matches the detail area the row slides
                                       // out.
                                       CompetitiveParts::SetUnfold(addon, B::kFolded, B::kUnfolded);
                                     }),
                                     &P::scrollViewUnFold)),
              }),
          Node("groupMe").At(0, -540).Children({
              B::Body("rankingBarMe13")
                  .Add(Script<B>([](B& bar) { bar.rankingType = kContestRank; }), &P::rankingBarMe),
          }),
      });
}

void WeiMianZhanRankingPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::Start, this);
  BasePanel::Start();
  // The tab callback holds this reference instead of a bare pointer and checks it before calling,
  // so it does nothing once the panel no longer exists.
  Engine::Ref<P> self(this);
  if (SelectGroup* tabs = selectGroup.Get())
    tabs->callBack = [self](int32_t value) {
      if (P* panel = self.Get()) panel->OnSelect(value);
    };
  // Listening begins before the request below, so that its answer finds a handler.
  Listen(true);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowType);
  // An opener that called ChangeRank beforehand has already chosen the list and sent its request;
  // inited keeps Start from asking a second time.
  if (!inited) ChangeRank(nowType);
}

void WeiMianZhanRankingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  EventCenter::instance().CallEvent(GameEventTypeDefine::CloseMainBtns, Payload::Of(Engine::Ref<BasePanel>(this)));
  Listen(false);
}

void WeiMianZhanRankingPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

void WeiMianZhanRankingPanel::ChangeRank(int32_t rank) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::ChangeRank, this, rank);
  // Marks that a list was chosen explicitly. OnSelect skips this step and goes straight to
  // ChangeRank2.
  inited = true;
  ChangeRank2(rank);
}

void WeiMianZhanRankingPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::OnSelect, this, index);
  ChangeRank2(index);
}

void WeiMianZhanRankingPanel::ChangeRank2(int32_t rank) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::ChangeRank2, this, rank);
  // Stored before the request, because ShowView and ShowMeRank read it later to label the rows and
  // pick the own-entry row.
  nowType = rank;
  SendRank(rank);
  // The list and the own-entry rows disappear until the answer comes, so the old list is never
  // shown under the newly chosen tab. ShowView brings them back.
  ShowObject(groupRank, false);
  for (const auto& bar : rankingBarMe)
    if (B* row = bar.Get()) row->gameObject()->SetActive(false);
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
}

void WeiMianZhanRankingPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::ShowView, this, unused);
  const RankModel* model = ModelOf(&ModelSet::rankModel);
  if (!model) return;
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(model->rankType);
  if (EndlessScrollView* list = scrollView.Get()) {
    // The old rows go first, since AddChild only adds; without this a second answer would append
    // its rows to the first answer's.
    list->Remove();
    Engine::Ref<P> self(this);
    const auto onClick = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnClickBar(index);
    };
    for (const auto& entry : model->ranks)
      if (entry) list->AddChild(B::kPrefabPath, Payload::Of(WeiMianZhanRankingBarData{entry, onClick, nowType}));
    // Runs once, after the last row has been added, and not per row.
    list->Init();
  }
  ShowObject(groupRank, true);
  ShowMeRank();
}

void WeiMianZhanRankingPanel::ShowMeRank() {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::ShowMeRank, this);
  const RankModel* model = ModelOf(&ModelSet::rankModel);
  for (const auto& bar : rankingBarMe) {
    B* row = bar.Get();
    if (!row) continue;
    // With nowType 13 the row described with kContestRank is shown, and a row set up for another
    // id is hidden.
    const bool mine = row->rankingType == nowType;
    row->gameObject()->SetActive(mine);
    // Passes no callback, so clicking the own entry does not unfold a list row. A missing model or
    // own entry is passed on as null, which Show accepts.
    if (mine) row->Create(Payload::Of(WeiMianZhanRankingBarData{model ? model->meRank : nullptr, nullptr, nowType}));
  }
}

void WeiMianZhanRankingPanel::OnClickBar(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanRankingPanel::OnClickBar, this, index);
  // The index is the one the clicked row reported from its BtnClick, so it counts list rows, not
  // ranks.
  if (EndlessScrollUnfoldAddon* unfold = scrollViewUnFold.Get()) unfold->Play(index);
}

}  // namespace Veyrun
