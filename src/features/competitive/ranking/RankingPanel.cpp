/*
 * Describes the ranking screens and their base row, asks the server for one list at a time and
 * fills the rows when the answer comes. A tab or the scope checkbox leads to ChangeRank, which
 * stores the list and scope, sends a RankPacket and hides the old list. The answer raises
 * RESPONSE_RANK, and ShowView then builds the rows from the rank model. The rank id ties the parts
 * together: it selects the row asset, the unfolded height and the own-entry row. A click on a list
 * row goes through its callback back to the panel, which plays the unfolding.
 */
#include "features/competitive/ranking/RankingPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/ranking/RankingBars.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/RankModel.h"
#include "models/competitive/RankVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using ArenaParts::SetSprite;
using ArenaParts::SetText;
using B = RankingBar;
using P = RankingPanel;

// Number of skill icons asked of the detail part of a row, the same for each row class built
// through Body.
constexpr int kSkills = 3;
constexpr int32_t kBadgeDepth = 50;

// The list id travels in `rankId` and the scope in `rankType`. Nothing is returned: the entries
// arrive later through the RESPONSE_RANK event. Without an entry object the request is logged and
// dropped.
void SendRank(int32_t rankId, int32_t scope) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("RankingPanel: no entry object; list " + std::to_string(rankId) + " is not asked for");
    return;
  }
  RankPacket packet;
  packet.rankId = rankId;
  packet.rankType = scope;
  main->Send(packet);
}

// Listen uses this one table both to subscribe and to unsubscribe, so an event added here is also
// released with the panel.
constexpr EventSubscription<RankingPanel> kEvents[] = {
    {Opcodes::RESPONSE_RANK, &P::ShowView},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// RankingBar

Prefab::Node RankingBar::Body(const std::string& name, std::vector<Prefab::Node> own, int heroes, int unfolded) {
  // Leaves out the row script on purpose: the caller adds the class that belongs to its list,
  // while the widgets here bind to the fields that class inherits from RankingBar and TeamBar.
  VEYRUN_HOTFIX(&RankingBar::Body, name, own, heroes, unfolded);
  using namespace Prefab;
  // Builds one label node bound to the given field. The deduced return type is a plain Node, so
  // the chained temporary is moved out instead of being referred to after it is gone.
  auto text = [](const char* n, float x, float y, Engine::Ref<Ui::Label> B::*field, int width = 160) {
    return std::move(Node(n).At(x, y).Add(Label().Size(width, 28).Depth(4), field));
  };
  std::vector<Node> parts;
  parts.push_back(TeamBar::Background(660, kFolded, unfolded));
  parts.push_back(std::move(Node("imgRankBg").At(-290, 20).Add(Sprite().Size(70, 70).Depth(2), &B::imgRankBg)));
  // The medal, the rank number and objWeiShangBang share the position (-290, 20). Show must
  // therefore switch them so that one is visible at a time.
  parts.push_back(std::move(Node("imgRank").At(-290, 20).Add(Sprite().Size(60, 60).Depth(3), &B::imgRank)));
  parts.push_back(text("txtRank", -290, 20, &B::txtRank, 60));
  parts.push_back(
      std::move(Node("objWeiShangBang").At(-290, 20).Add(Sprite().Size(60, 40).Depth(3)).Bind(&B::objWeiShangBang)));
  parts.push_back(std::move(Node("iconHead").At(-200, 20).Add(Texture().Size(90, 90).Depth(3), &TeamBar::iconHead)));
  parts.push_back(text("txtName", -60, 45, &B::txtName));
  parts.push_back(text("txtZhanLi", -60, 10, &B::txtZhanLi));
  parts.push_back(std::move(Node("imgWeiJie").At(-120, -25).Add(Sprite().Size(40, 40).Depth(3), &B::imgWeiJie)));
  parts.push_back(text("txtWeiJie", -80, -25, &B::txtWeiJie, 40));
  parts.push_back(std::move(Node("tsChengHao").At(60, 45).Bind(&B::tsChengHao)));
  parts.push_back(TeamBar::Detail(660, kFolded, unfolded, heroes, kSkills));
  // The mode's own nodes become siblings of the base widgets and come last among the children.
  // They are moved, so `own` holds only emptied nodes afterwards.
  for (Node& node : own) parts.push_back(std::move(node));
  // The root widget and the collider are built at the folded size, 660 by 150; the unfolded height
  // is only handed to the background and detail parts.
  return std::move(Node(name)
                       .Add(Widget().Size(660, kFolded), &EndlessScrollBar::widget)
                       .Add(BoxCollider({660, kFolded, 0}))
                       .Children(std::move(parts)));
}

Prefab::Node RankingBar::Describe() {
  VEYRUN_HOTFIX(&RankingBar::Describe);
  return std::move(Body("RankingBar").Add(Prefab::Script<B>()));
}

// Lists with a row asset of their own are matched one by one, then the two id families by range,
// and whatever is left uses the base row. A new list with its own widgets needs a case here, or
// its entries are shown with the base asset.
std::string RankingBar::PathOf(int32_t rankId) {
  VEYRUN_HOTFIX(&RankingBar::PathOf, rankId);
  switch (rankId) {
    case RankPacket::WuJing: return RankingWuJinBar::kPrefabPath;
    case RankPacket::JJCJIFEN: return RankingPVPBar::kPrefabPath;
    case RankPacket::XUEZHAN: return RankingXueZhanBar::kPrefabPath;
    case RankPacket::WUXIANBOSS: return RankingWuXianBossBar::kPrefabPath;
    case RankPacket::JINJIESHILIAN: return RankingWuJinJinJieBar::kPrefabPath;
    default: break;
  }
  // Both ends are included. The tests rely on each family's ids being consecutive, with no foreign
  // id in between; the loops in DescribeShenHua and DescribeShenGe rely on the same.
  if (rankId >= RankPacket::SHENHUA_RenZu && rankId <= RankPacket::SHENHUA_EMO) return RankingShenHuaBar::kPrefabPath;
  if (rankId >= RankPacket::SHENGE_ALL && rankId <= RankPacket::SHENGE_FEILUN) return kShenGePrefabPath;
  return kPrefabPath;
}

// ShowView hands this height to the unfold addon before it adds rows. JINJIESHILIAN gets 564,
// which is 150 more than the usual 414.
int RankingBar::UnfoldedHeightOf(int32_t rankId) {
  VEYRUN_HOTFIX(&RankingBar::UnfoldedHeightOf, rankId);
  return rankId == RankPacket::JINJIESHILIAN ? kUnfoldedTwoTeams : kUnfolded;
}

void RankingBar::Start() {
  VEYRUN_HOTFIX(&RankingBar::Start, this);
  TeamBar::Start();
}

void RankingBar::OnDestroy() {
  VEYRUN_HOTFIX(&RankingBar::OnDestroy, this);
  TeamBar::OnDestroy();
}

// The base class receives the payload before its type is checked. The entry is shared with the
// rank model rather than copied, and the three fields are replaced together before Show reads
// them.
void RankingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&RankingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<RankingBarData>();
  if (!row) {
    Engine::Debug::LogError("RankingBar: row data that is no ranking entry; the row is left as it was");
    return;
  }
  rankVo = row->rankVo;
  callBack = row->callBack;
  rankingType = row->rankId;
  Show();
}

// Repaints the row from `rankVo`. It has to set or reset each widget, since the same row can be
// given another entry by a later Create. Without an entry it returns early and the widgets keep
// what they showed.
void RankingBar::Show() {
  VEYRUN_HOTFIX(&RankingBar::Show, this);
  assetHandles.NewShow();
  if (!rankVo) return;
  const RankVo& entry = *rankVo;
  ShowPortrait(entry.templateId, "RankingBar");

  // Hidden up front because only the rank 0 branch turns it on; otherwise the mark of an earlier
  // unranked entry would stay visible.
  ShowObject(objWeiShangBang, false);
  static const char* const kBacks[] = {"PHB_06", "PHB_07", "PHB_08"};
  static const char* const kMedals[] = {"PHB_18", "PHB_19", "PHB_20"};
  // The range check keeps `rank - 1` inside the three-element arrays: rank 2 reads index 1 and
  // gets PHB_07 behind PHB_19, with the number hidden.
  if (entry.rank >= 1 && entry.rank <= 3) {
    SetSprite(imgRankBg, kBacks[entry.rank - 1], false);
    SetSprite(imgRank, kMedals[entry.rank - 1]);
    ArenaParts::ShowWidget(imgRank.Get(), true);
    ArenaParts::ShowWidget(txtRank.Get(), false);
  } else {
    // Places below the third share one background and show their number, so rank 7 reads "7". Rank
    // 0 means no place: the number is hidden and objWeiShangBang takes its spot.
    SetSprite(imgRankBg, "PHB_09", false);
    ArenaParts::ShowWidget(imgRank.Get(), false);
    ArenaParts::ShowWidget(txtRank.Get(), entry.rank != 0);
    if (entry.rank == 0) ShowObject(objWeiShangBang, true);
  }
  SetText(txtRank, std::to_string(entry.rank));
  SetText(txtZhanLi, std::to_string(entry.zhanli));
  UITool::SetPlayerText(txtName.Get(), entry.roleName);

  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJieVo* band =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(entry.level) : nullptr;
  // One table row supplies both parts of the rank display, the text from `sLevel` and the icon
  // from `lLevel`. A level without a row is logged once per level, not once per repaint.
  if (band) {
    SetText(txtWeiJie, std::to_string(band->sLevel));
    SetSprite(imgWeiJie, AITool::GetWeiJieIcon(band->lLevel));
  } else {
    ArenaParts::LogOnce("RankingBar.rank." + std::to_string(entry.level),
                        "RankingBar: rank level " + std::to_string(entry.level) +
                            " has no Config/ZhuJueWeiJie row; its rank is left as it was");
  }
  // Absent skills, positions or heroes are passed as empty collections, so both helpers still run
  // for an entry that carries none of them.
  ShowSkills(skillIcon, entry.skills.value_or(RankVo::Skills{}), false, "RankingBar");
  ShowHeroes(heroIcon, entry.poses.value_or(std::vector<int32_t>{}), entry.heros.value_or(RankVo::Heroes{}),
             "RankingBar");

  // The old badge is removed before the title id is looked at. If the id were tested first, an
  // entry without a title would keep the badge of the entry shown before it.
  Engine::Transform* anchor = tsChengHao.Get();
  if (!anchor) return;
  Tools::ClearTransFormChild(anchor);
  const int32_t titleId = entry.chengHao.id;
  if (titleId == 0) return;
  const StaticChengHaoVo* title =
      tables && tables->staticChengHaoPool ? tables->staticChengHaoPool->GetStaticDataVo(titleId) : nullptr;
  if (!title) {
    ArenaParts::LogOnce("RankingBar.title." + std::to_string(titleId),
                        "RankingBar: title " + std::to_string(titleId) + " has no Config/ChengHao row; no badge");
    return;
  }
  const int32_t level = entry.chengHao.level;
  // The callback captures the id and level by value and looks the table row up again, so it
  // depends neither on `rankVo` still being the same entry nor on a table pointer kept while the
  // asset loads.
  assetHandles.Instantiate(
      ChengHaoComponent::kTextureFolder + title->icon, anchor, [titleId, level](Engine::GameObject* badge) {
        const StaticDataPool* pool = StaticDataPool::instance;
        const StaticChengHaoVo* row =
            pool && pool->staticChengHaoPool ? pool->staticChengHaoPool->GetStaticDataVo(titleId) : nullptr;
        ITitleBadgeTarget* target = badge->GetComponentInChildren<ITitleBadgeTarget>(true);
        if (row && target) target->Create(row, Ui::Pivot::Center, level, kBadgeDepth);
      });
}

// Reports the row's index to the panel. Own-entry rows are created with an empty callback, so for
// them only the base handling runs.
void RankingBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&RankingBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (callBack) callBack(index);
}

void RankingBar::OnUnFoldStart(int origin_, int target_, bool open_) {
  VEYRUN_HOTFIX(&RankingBar::OnUnFoldStart, this, origin_, target_, open_);
  TeamBar::OnUnFoldStart(origin_, target_, open_);
}

void RankingBar::ResetUnfolding() {
  VEYRUN_HOTFIX(&RankingBar::ResetUnfolding, this);
  TeamBar::ResetUnfolding();
}

// ---------------------------------------------------------------------------------------------
// RankingPanel

Prefab::Node RankingPanel::Layout(const std::string& name, int32_t panelId, std::vector<int32_t> tabs,
                                  std::vector<Prefab::Node> ownRows) {
  // Shared by the three ranking screens. The order of `tabs` sets both the tab positions and the
  // list opened first, while the order of `ownRows` has no effect on which one is shown.
  VEYRUN_HOTFIX(&RankingPanel::Layout, name, panelId, tabs, ownRows);
  // Without a caller a layout shows its first tab's list (the arena list on the ranking screen).
  const int32_t first = tabs.empty() ? RankPacket::JJCJIFEN : tabs.front();
  using namespace Prefab;
  std::vector<Node> tabNodes;
  for (size_t i = 0; i < tabs.size(); ++i) {
    // Tabs are spaced 110 apart from x = -270, so the third (i = 2) sits at -50 and a sixth at
    // 280.
    tabNodes.push_back(CompetitiveParts::RankTab(tabs[i], -270 + 110 * static_cast<float>(i)));
  }
  Node own = std::move(Node("groupMe").At(0, -520));
  own.Children(std::move(ownRows));
  return std::move(
      Node(name)
          .Add(Panel(0))
          .Add(Script<P>([name, panelId, first](P& panel) {
            // `name`, `panelId` and `first` are captured by value because this setup can run after
            // Layout has returned.
            panel.panelIdString = name;
            panel.intPanelId = panelId;
            panel.nowType = first;
          }))
          .Children({
              Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
              Node("selectGroup").At(0, 520).Add(Script<SelectGroup>(), &P::selectGroup).Children(std::move(tabNodes)),
              Node("checkWorld")
                  .At(-250, 440)
                  .Add(Sprite().Size(50, 50))
                  .Add(BoxCollider({50, 50, 0}))
                  .Add(Button())
                  .Add(Script<SelfCheckBox>(), &P::checkWorld)
                  .Children({
                      Node("select").Add(Sprite().Size(40, 40).Depth(2)).Bind(&SelfCheckBox::select),
                      Node("noSelect").Add(Sprite().Size(40, 40).Depth(2)).Bind(&SelfCheckBox::noSelect),
                  }),
              Node("txtWeiJie1").At(-100, 440).Add(Label().Size(200, 30), &P::txtWeiJie1),
              Node("txtWeiJie2").At(150, 440).Add(Label().Size(200, 30), &P::txtWeiJie2),
              Node("groupRank")
                  .Bind(&P::groupRank)
                  .Children({
                      std::move(CompetitiveParts::ClippedList(-20, 760)
                                    .Add(Script<EndlessScrollView>(), &P::scrollView)
                                    .Add(Script<EndlessScrollUnfoldAddon>([](EndlessScrollUnfoldAddon& addon) {
                                           // Only a starting height: ShowView overwrites the
                                           // target for each list it shows.
                                           CompetitiveParts::SetUnfold(addon, RankingBar::kFolded, RankingBar::kUnfolded);
                                         }),
                                         &P::scrollViewUnFold)),
                  }),
              std::move(own),
          }));
}

namespace {

// An own-entry row of list `rankId` with the row class of that list.
template <class Bar>
Prefab::Node Own(int32_t rankId) {
  // Each call binds its row to the same `rankingBarMe` vector. The id in the node name keeps the
  // rows distinct, and `rankingType` is what ShowView compares with the current list to pick one.
  return std::move(
      Bar::Body("rankingBarMe" + std::to_string(rankId))
          .Add(Prefab::Script<Bar>([rankId](Bar& bar) { bar.rankingType = rankId; }), &RankingPanel::rankingBarMe));
}

}  // namespace

// Each tab id also needs an own-entry row in `own`, or the viewer's entry would not appear for
// that list. The row class should match the asset PathOf returns for the id.
Prefab::Node RankingPanel::Describe() {
  VEYRUN_HOTFIX(&RankingPanel::Describe);
  std::vector<Prefab::Node> own;
  own.push_back(Own<RankingBar>(RankPacket::GameLevel));
  own.push_back(Own<RankingBar>(RankPacket::MainRoleZhanLi));
  own.push_back(Own<RankingWuJinBar>(RankPacket::WuJing));
  own.push_back(Own<RankingPVPBar>(RankPacket::JJCJIFEN));
  own.push_back(Own<RankingXueZhanBar>(RankPacket::XUEZHAN));
  own.push_back(Own<RankingWuJinJinJieBar>(RankPacket::JINJIESHILIAN));
  return Layout("RankingPanel", PANEL_ID::RankingPanel,
                {RankPacket::JJCJIFEN, RankPacket::GameLevel, RankPacket::MainRoleZhanLi, RankPacket::WuJing,
                 RankPacket::JINJIESHILIAN, RankPacket::XUEZHAN},
                std::move(own));
}

// Tabs and own rows come from one loop, so they can't drift apart. The rows use the base class, as
// these lists differ from it only in their asset.
Prefab::Node RankingPanel::DescribeShenGe() {
  VEYRUN_HOTFIX(&RankingPanel::DescribeShenGe);
  std::vector<int32_t> tabs;
  std::vector<Prefab::Node> own;
  for (int32_t id = RankPacket::SHENGE_ALL; id <= RankPacket::SHENGE_FEILUN; ++id) {
    tabs.push_back(id);
    own.push_back(Own<RankingBar>(id));
  }
  return Layout("RankingShenGePanel", PANEL_ID::RankingShenGePanel, std::move(tabs), std::move(own));
}

// Built like DescribeShenGe, but the own rows need RankingShenHuaBar because this family has its
// own row class.
Prefab::Node RankingPanel::DescribeShenHua() {
  VEYRUN_HOTFIX(&RankingPanel::DescribeShenHua);
  std::vector<int32_t> tabs;
  std::vector<Prefab::Node> own;
  for (int32_t id = RankPacket::SHENHUA_RenZu; id <= RankPacket::SHENHUA_EMO; ++id) {
    tabs.push_back(id);
    own.push_back(Own<RankingShenHuaBar>(id));
  }
  return Layout("RankingShenHuaPanel", PANEL_ID::RankingShenHuaPanel, std::move(tabs), std::move(own));
}

// The key is the prefix plus the list id, for example "worldRank7" for id 7, so each list
// remembers its scope separately. A list with nothing stored counts as whole-server.
int32_t RankingPanel::StoredScope(int32_t rankId) {
  VEYRUN_HOTFIX(&RankingPanel::StoredScope, rankId);
  return Store::PlayerPrefs::GetString(kScopeKey + std::to_string(rankId), "") == "2" ? RankPacket::RANKTYPE_NOW_LEVEL
                                                                                      : RankPacket::RANKTYPE_ALL;
}

void RankingPanel::Start() {
  VEYRUN_HOTFIX(&RankingPanel::Start, this);
  // The screen's own start: the base panel's is not run.
  Engine::Ref<P> self(this);
  // The callbacks hold a Ref and resolve it on each call, so a click that arrives after the panel
  // is gone does nothing.
  if (SelfCheckBox* box = checkWorld.Get())
    box->callback = [self](SelfCheckBox* clicked) {
      if (P* panel = self.Get()) panel->OnCheck(clicked);
    };
  if (SelectGroup* tabs = selectGroup.Get())
    tabs->callBack = [self](int32_t value) {
      if (P* panel = self.Get()) panel->OnTab(value);
    };
  // Subscribes before anything below can send a request, so the answer finds a listener.
  Listen(true);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowType);
  if (SelfCheckBox* box = checkWorld.Get()) box->SetSelected(true);
  // A caller may have chosen a list through ChangeRank before Start ran. `inited` is then already
  // set, and the default list isn't requested on top of it.
  if (!inited) ChangeRank(nowType);
}

void RankingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&RankingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  EventCenter::instance().CallEvent(GameEventTypeDefine::CloseMainBtns, Payload::Of(Engine::Ref<BasePanel>(this)));
  Listen(false);
}

// The flag makes repeated calls harmless: a second Listen(true) adds no second subscription, and
// OnDestroy may call Listen(false) even if Start never ran.
void RankingPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&RankingPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

// Entry point for opening a list from outside: it marks the panel as initialised and uses the
// scope remembered for that list.
void RankingPanel::ChangeRank(int32_t rank) {
  VEYRUN_HOTFIX_AS(static_cast<void (RankingPanel::*)(int32_t)>(&RankingPanel::ChangeRank), "RankingPanel.ChangeRank",
                   this, rank);
  inited = true;
  ChangeRank(rank, StoredScope(rank));
}

void RankingPanel::ChangeRank(int32_t rank, int32_t worldRank) {
  // ChangeRank is overloaded, so the cast selects the overload and each one is registered under
  // its own name.
  VEYRUN_HOTFIX_AS(static_cast<void (RankingPanel::*)(int32_t, int32_t)>(&RankingPanel::ChangeRank),
                   "RankingPanel.ChangeRankScope", this, rank, worldRank);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // Without a role or rank band the caption falls back to the bare word.
  const std::string caption = role && role->weijie ? AITool::GetWeiJie(role->weijie->lLevel) + "排行" : "排行";
  SetText(txtWeiJie1, caption);
  SetText(txtWeiJie2, caption);
  // The list and scope are stored before the request goes out, because ShowView reads `nowType` to
  // choose the asset, height and own row for the answer.
  nowType = rank;
  nowWorldRank = worldRank;
  SendRank(rank, worldRank);
  // The old list and all own rows stay hidden until ShowView runs, so entries of the previous list
  // are never seen under the new tab.
  ShowObject(groupRank, false);
  for (const auto& bar : rankingBarMe)
    if (RankingBar* row = bar.Get()) row->gameObject()->SetActive(false);
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
}

void RankingPanel::OnTab(int32_t value) {
  VEYRUN_HOTFIX(&RankingPanel::OnTab, this, value);
  ChangeRank(value, nowWorldRank);
}

// A null box counts as unselected. The choice is saved before the request because ShowView sets
// the checkbox again from the stored scope.
void RankingPanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&RankingPanel::OnCheck, this, box);
  const bool world = box && box->Selected();
  Store::PlayerPrefs::SetString(kScopeKey + std::to_string(nowType), world ? "" : "2");
  ChangeRank(nowType, world ? RankPacket::RANKTYPE_ALL : RankPacket::RANKTYPE_NOW_LEVEL);
}

// Handles RESPONSE_RANK. The payload is ignored and the entries are read from the rank model.
// Without a model the method stops early and `groupRank` stays hidden.
void RankingPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&RankingPanel::ShowView, this, unused);
  if (SelfCheckBox* box = checkWorld.Get()) box->SetSelected(StoredScope(nowType) == RankPacket::RANKTYPE_ALL);
  const RankModel* model = ModelOf(&ModelSet::rankModel);
  if (!model) return;
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(model->rankType);
  EndlessScrollView* list = scrollView.Get();
  if (list) {
    // The order matters: old rows are removed, the unfolded height is set, the entries are added,
    // and Init comes last, once the list is complete.
    list->Remove();
    if (EndlessScrollUnfoldAddon* unfold = scrollViewUnFold.Get())
      unfold->targetHeight = RankingBar::UnfoldedHeightOf(nowType);
    Engine::Ref<P> self(this);
    const auto onClick = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnClickBar(index);
    };
    const std::string path = RankingBar::PathOf(nowType);
    // Empty entries are skipped. All rows of one list share the asset path and the click callback.
    for (const auto& entry : model->ranks)
      if (entry) list->AddChild(path, Payload::Of(RankingBarData{entry, onClick, nowType}));
    list->Init();
  }
  ShowObject(groupRank, true);
  // Only the row built for the current list is switched on; ChangeRank has hidden the others. It
  // gets no callback, so clicking it unfolds nothing in the list.
  for (const auto& bar : rankingBarMe) {
    RankingBar* row = bar.Get();
    if (!row || row->rankingType != nowType) continue;
    row->gameObject()->SetActive(true);
    row->Create(Payload::Of(RankingBarData{model->meRank, nullptr, nowType}));
  }
}

// Receives the index that RankingBar::BtnClick passes to the row callback and lets the addon do
// the unfolding.
void RankingPanel::OnClickBar(int32_t index) {
  VEYRUN_HOTFIX(&RankingPanel::OnClickBar, this, index);
  if (EndlessScrollUnfoldAddon* unfold = scrollViewUnFold.Get()) unfold->Play(index);
}

}  // namespace Veyrun
