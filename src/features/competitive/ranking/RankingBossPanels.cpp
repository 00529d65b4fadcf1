/*
 * Shows a boss event's ranking as a scrolling list with the player's own entry below it.
 * ChangeRankType stores the list type, asks the server for it and hides the list; the
 * RESPONSE_RANK event then runs ShowView, which rebuilds the rows from RankModel. The derived
 * panels supply the row prefab, the layout and the choice of list. Listening has to begin before a
 * list is requested and ends in OnDestroy.
 */
#include "features/competitive/ranking/RankingBossPanels.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/ranking/RankingBars.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "models/competitive/RankModel.h"
#include "models/competitive/RankVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using B = RankingBossPanel;

// The last day, inclusive, on which the two-faced boss panel opens the WUMIANBOSS list.
constexpr int32_t kLastFirstFaceDay = 3;

}  // namespace

// A template because the script attached to the root must be the derived panel. The caller builds
// the own-entry row, as its type differs per panel.
template <class Panel>
Prefab::Node RankingBossPanel::Layout(const std::string& name, int32_t panelId, Prefab::Node me, bool titled) {
  using namespace Prefab;
  std::vector<Node> parts;
  parts.push_back(
      std::move(Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs)));
  // The compile-time test keeps txLabelType out of the other instantiations, so those panels need
  // no such member; titled then decides at run time.
  if constexpr (std::is_same_v<Panel, RankingWuXianBossPanel>)
    if (titled)
      parts.push_back(std::move(Node("txLabelType").At(0, 560).Add(Label().Size(300, 40), &Panel::txLabelType)));
  parts.push_back(std::move(Node("groupRank")
                                .Bind(&B::groupRank)
                                .Children({
                                    Node("scrollView")
                                        .At(0, 20)
                                        .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                                          panel.SetAuthoredDepth(1);
                                          panel.clipping = Ui::Panel::Clipping::SoftClip;
                                          panel.SetBaseClipRegion({0, 0, 680, 860});
                                        }))
                                        .Add(ScrollView())
                                        .Add(Script<EndlessScrollView>(), &B::scrollView)
                                        .Add(Script<EndlessScrollUnfoldAddon>([](EndlessScrollUnfoldAddon& addon) {
                                               // Reset comes before the two heights, so the row's
                                               // folded and unfolded sizes are what the addon ends
                                               // up with.
                                               addon.Reset();
                                               addon.originHeight = RankingBar::kFolded;
                                               addon.targetHeight = RankingBar::kUnfolded;
                                             }),
                                             &B::scrollViewUnFold)
                                        .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
                                })));
  // A sibling of groupRank, not a child: hiding the list during a request leaves the own entry
  // alone.
  parts.push_back(std::move(Node("groupMe").At(0, -520).Children({std::move(me)})));
  return std::move(Node(name)
                       .Add(Prefab::Panel(0))
                       .Add(Script<Panel>([name, panelId](Panel& panel) {
                         panel.panelIdString = name;
                         panel.intPanelId = panelId;
                       }))
                       .Children(std::move(parts)));
}

// The derived panels' OnDestroy all lead here. Listen(false) does nothing if the panel never began
// to listen, so a panel destroyed before Start passes through as well.
void RankingBossPanel::OnDestroy() {
  VEYRUN_HOTFIX(&RankingBossPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  EventCenter::instance().CallEvent(GameEventTypeDefine::CloseMainBtns, Payload::Of(Engine::Ref<BasePanel>(this)));
  Listen(false);
}

void RankingBossPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&RankingBossPanel::Listen, this, on);
  // Makes repeated calls harmless: a second registration would run ShowView twice for each answer.
  if (on == listening_) return;
  listening_ = on;
  // Made anew on each call, so adding and removing must name the same object and method for the
  // removal to find its listener.
  const auto hook = CallBackFunctionWithObject::Make(this, &B::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_RANK, hook);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_RANK, hook);
}

void RankingBossPanel::ChangeRankType(int32_t rankType) {
  VEYRUN_HOTFIX(&RankingBossPanel::ChangeRankType, this, rankType);
  // Stored before the request goes out, because ShowView picks the row prefab and fills the row
  // data from it when the answer arrives.
  nowType = rankType;
  GameMain* main = GameMain::instance.Get();
  if (main) {
    RankPacket packet;
    packet.rankId = rankType;
    packet.rankType = RankPacket::RANKTYPE_ALL;
    packet.showWaitingPanel = Waits();
    main->Send(packet);
  } else {
    Engine::Debug::LogError("RankingBossPanel: no entry object; list " + std::to_string(rankType) +
                            " is not asked for");
  }
  // Hidden even when nothing could be sent; ShowView is what brings the list back.
  ShowObject(groupRank, false);
  if (EndlessScrollView* list = scrollView.Get()) list->ResetTween();
}

std::string RankingBossPanel::RowPath() const {
  VEYRUN_HOTFIX(&RankingBossPanel::RowPath, this);
  return RankingBar::PathOf(nowType);
}

void RankingBossPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&RankingBossPanel::ShowView, this, unused);
  const RankModel* model = ModelOf(&ModelSet::rankModel);
  if (!model) return;
  // The old rows are removed before new ones are added, as each answer would otherwise append its
  // entries to the previous ones. Init follows once all rows are in.
  if (EndlessScrollView* list = scrollView.Get()) {
    list->Remove();
    // The rows hold on to the click handler, so it captures a Ref and checks it instead of using a
    // bare this; a click after the panel is gone then does nothing.
    Engine::Ref<B> self(this);
    const auto onClick = [self](int32_t index) {
      if (B* panel = self.Get()) panel->OnClickBar(index);
    };
    const std::string path = RowPath();
    // Leaves out entries with nothing achieved. On the boss ladders, jifen 1 with bossDmg 0 is
    // skipped, while jifen 1 with bossDmg 500 or jifen 2 with bossDmg 0 is listed.
    for (const auto& entry : model->ranks)
      if (entry && (entry->jifen > 1 || entry->bossDmg > 0))
        list->AddChild(path, Payload::Of(RankingBarData{entry, onClick, nowType}));
    list->Init();
  }
  ShowObject(groupRank, true);
  // The own entry bypasses the filter above, so it appears even without a result. Its click
  // handler is null, which means it does not unfold through this panel.
  if (RankingBar* me = rankingBarMe.Get()) {
    me->gameObject()->SetActive(true);
    me->Create(Payload::Of(RankingBarData{model->meRank, nullptr, nowType}));
  }
}

void RankingBossPanel::OnClickBar(int32_t index) {
  VEYRUN_HOTFIX(&RankingBossPanel::OnClickBar, this, index);
  if (EndlessScrollUnfoldAddon* unfold = scrollViewUnFold.Get()) unfold->Play(index);
}

// ---------------------------------------------------------------------------------------------
// RankingWuXianBossPanel

Prefab::Node RankingWuXianBossPanel::Describe() {
  VEYRUN_HOTFIX(&RankingWuXianBossPanel::Describe);
  // The script is bound to the base panel's rankingBarMe, which is how the shared ShowView can
  // fill a row of this type.
  Prefab::Node me = std::move(
      RankingWuXianBossBar::Body("rankingBarMe").Add(Prefab::Script<RankingWuXianBossBar>(), &B::rankingBarMe));
  return Layout<RankingWuXianBossPanel>("RankingWuXianBossPanel", PANEL_ID::RankingWuXianBossPanel, std::move(me),
                                        true);
}

void RankingWuXianBossPanel::Start() {
  VEYRUN_HOTFIX(&RankingWuXianBossPanel::Start, this);
  // Only the listener: the ladder screen chooses the list.
  Listen(true);
}

void RankingWuXianBossPanel::OnDestroy() {
  VEYRUN_HOTFIX(&RankingWuXianBossPanel::OnDestroy, this);
  RankingBossPanel::OnDestroy();
}

void RankingWuXianBossPanel::ChangeRankType(int32_t rankType) {
  VEYRUN_HOTFIX(&RankingWuXianBossPanel::ChangeRankType, this, rankType);
  // The base call sends the request and sets nowType; only the title is added here. A type that is
  // neither ladder leaves the title's text as it was.
  RankingBossPanel::ChangeRankType(rankType);
  if (Ui::Label* title = txLabelType.Get()) {
    if (rankType == RankPacket::WUXIANBOSS) title->text = "新手无限BOSS排行";
    if (rankType == RankPacket::ZHONGJI_WUXIANBOSS) title->text = "终极无限BOSS排行";
  }
}

std::string RankingWuXianBossPanel::RowPath() const {
  VEYRUN_HOTFIX(&RankingWuXianBossPanel::RowPath, this);
  // Both ladders share one row prefab, which tells them apart by the model's list type. Other
  // types fall back to the general choice of row.
  if (nowType == RankPacket::WUXIANBOSS || nowType == RankPacket::ZHONGJI_WUXIANBOSS)
    return RankingWuXianBossBar::kPrefabPath;
  return RankingBar::PathOf(nowType);
}

// ---------------------------------------------------------------------------------------------
// RankingShuangMianBossPanel

Prefab::Node RankingShuangMianBossPanel::Describe() {
  VEYRUN_HOTFIX(&RankingShuangMianBossPanel::Describe);
  Prefab::Node me = std::move(
      RankingShuangMianBossBar::Body("rankingBarMe").Add(Prefab::Script<RankingShuangMianBossBar>(), &B::rankingBarMe));
  return Layout<RankingShuangMianBossPanel>("RankingShuangMianBossPanel", PANEL_ID::RankingShuangMianBossPanel,
                                            std::move(me), false);
}

void RankingShuangMianBossPanel::Start() {
  VEYRUN_HOTFIX(&RankingShuangMianBossPanel::Start, this);
  BasePanel::Start();
  // Registered ahead of the request below, so its answer cannot arrive unheard.
  Listen(true);
  const ShuangMianBossModel* boss = ModelOf(&ModelSet::shuangMianBossModel);
  // Day 3 still opens WUMIANBOSS and day 4 opens MOMIANBOSS. Without the boss model the choice is
  // MOMIANBOSS too.
  ChangeRankType(boss && boss->day <= kLastFirstFaceDay ? RankPacket::WUMIANBOSS : RankPacket::MOMIANBOSS);
}

void RankingShuangMianBossPanel::OnDestroy() {
  VEYRUN_HOTFIX(&RankingShuangMianBossPanel::OnDestroy, this);
  RankingBossPanel::OnDestroy();
}

std::string RankingShuangMianBossPanel::RowPath() const {
  VEYRUN_HOTFIX(&RankingShuangMianBossPanel::RowPath, this);
  // One row serves both faces, since it switches its icon by the list on screen.
  return RankingShuangMianBossBar::kPrefabPath;
}

// ---------------------------------------------------------------------------------------------
// RankingShouLingZhanPanel

Prefab::Node RankingShouLingZhanPanel::Describe() {
  VEYRUN_HOTFIX(&RankingShouLingZhanPanel::Describe);
  Prefab::Node me = std::move(
      RankingShouLingZhanBar::Body("rankingBarMe").Add(Prefab::Script<RankingShouLingZhanBar>(), &B::rankingBarMe));
  return Layout<RankingShouLingZhanPanel>("RankingShouLingZhanPanel", PANEL_ID::RankingShouLingZhanPanel, std::move(me),
                                          false);
}

void RankingShouLingZhanPanel::Start() {
  VEYRUN_HOTFIX(&RankingShouLingZhanPanel::Start, this);
  BasePanel::Start();
  Listen(true);
  // This panel has a single list, so it is requested once at the start, again after the listener
  // is in place.
  ChangeRankType(RankPacket::BOSSRAID);
}

void RankingShouLingZhanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&RankingShouLingZhanPanel::OnDestroy, this);
  RankingBossPanel::OnDestroy();
}

std::string RankingShouLingZhanPanel::RowPath() const {
  VEYRUN_HOTFIX(&RankingShouLingZhanPanel::RowPath, this);
  // The raid's own row for its list too, so the list and the own entry read alike.
  return RankingShouLingZhanBar::kPrefabPath;
}

}  // namespace Veyrun
