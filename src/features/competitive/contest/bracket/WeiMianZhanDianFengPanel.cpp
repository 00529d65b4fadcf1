/*
 * Runs the bracket screen, live for this month or from the log of last season. Create fixes the
 * mode, sends the first request and subscribes; the answers lead through OnBiWu, or OnLogTime and
 * OnLog, to ShowView and ChangeSelect, which draw. The page state is shared: maxIndex is the
 * furthest round that can be reached, nowIndex the round shown, and nowSelect the tab value that
 * picks the block. Live, each bracket answer also plans the next refresh, which OnFrame sends when
 * its time comes.
 */
#include "features/competitive/contest/bracket/WeiMianZhanDianFengPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/contest/bracket/PeakParts.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengCell.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/contest/WeiMianZhanLogTimeModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanDianFengPanel;
using Round = std::vector<WeiMianZhanBiWuModel::Match>;

// Live only: this month's bracket and the contest state it is drawn against.
constexpr EventSubscription<P> kLiveEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_DATA, &P::OnData},
    {Opcodes::RESPONSE_WEIMIANZHAN_BIWU, &P::OnBiWu},
    {Opcodes::RESPONSE_WEIMIANZHAN_DATA, &P::OnBiWu},
};
// Subscribed in both modes; the two handlers return at once when the screen is live.
constexpr EventSubscription<P> kLogEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_LOG_TIME, &P::OnLogTime},
    {Opcodes::RESPONSE_WEIMIANZHAN_LOG, &P::OnLog},
};
// Bound in Start and not in Create, which is why started_ is kept apart from listening_: a panel
// destroyed before Start has only the other sets to remove.
constexpr EventSubscription<P> kStartedEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_EMAIL, &P::UpdateRedPoint},
    {Opcodes::RESPONSE_WEIMIANZHAN_LUXIANG, &P::OnBattleResult},
};

// The listener is removed by an equal action, so adding and removing both build theirs here from
// the same panel and method.
FrameAction Hook(P* panel) { return FrameAction::Make(panel, &P::OnFrame); }

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

template <class Cell>
void ShowCell(const Engine::Ref<Cell>& ref, bool shown) {
  if (Cell* c = ref.Get()) ShowObject(Engine::Ref<Engine::GameObject>(c->gameObject()), shown);
}

void SendBiWu() {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanDianFengPanel: no entry object; the bracket is not asked for");
    return;
  }
  WeiMianZhanBiWuPacket packet;
  packet.operate = WeiMianZhanBiWuPacket::GETALLDATA;
  main->Send(packet);
}

// With LOG_TIME this asks for the list of seasons and the season argument is 0; with GET_DATA it
// asks for the bracket of the one season given.
void SendLog(int32_t operate, int32_t season, int32_t zone) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanDianFengPanel: no entry object; the season log is not asked for");
    return;
  }
  WeiMianZhanMingRenTangPacket packet;
  packet.operate = operate;
  packet.index = season;
  packet.wmzId = zone;
  main->Send(packet);
}

using Bracket::FirstUndecided;
using Bracket::LastDecided;

Prefab::Node TabNode(int32_t value, float x) { return Bracket::BlockTab("tab" + std::to_string(value), x, value, 80); }

// A round heading with the tabs of its blocks, values `first` … `first` + count - 1.
Prefab::Node Heading(const char* name, Engine::Ref<Engine::GameObject> P::*field, const char* tabs = nullptr,
                     Engine::Ref<SelectGroup> P::*group = nullptr, int32_t first = 0, int32_t count = 0) {
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(std::move(Node("title").Add(Sprite().Size(300, 60))));
  if (tabs) {
    std::vector<Node> buttons;
    // Centres the row on x = 0 with 85 units between tabs. For count = 4 the positions are -127.5,
    // -42.5, 42.5 and 127.5; for count = 2 they are -42.5 and 42.5.
    for (int32_t k = 0; k < count; ++k)
      buttons.push_back(TabNode(first + k, 85.0f * (static_cast<float>(k) - static_cast<float>(count - 1) / 2)));
    children.push_back(
        std::move(Node(tabs).At(0, -120).Add(Script<SelectGroup>(), group).Children(std::move(buttons))));
  }
  // The headings all sit at the same place and start inactive; ShowView turns on the one for the
  // current round.
  return std::move(Node(name).At(0, 520).Bind(field).Inactive().Children(std::move(children)));
}

}  // namespace

// The tab values given to the headings form one number line without overlap: -8 to -1 for the
// round of 64, 0 to 3 for 32, 4 and 5 for 16, 6 and 7 for the final and third place. One number
// therefore names both round and block. A change here must be matched in ChangeSelect, in the
// first values set by OnBiWu, and in the tab tables of Start and BtnClick.
Prefab::Node WeiMianZhanDianFengPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::Describe);
  using namespace Prefab;
  return Bracket::ScreenRoot<P>("WeiMianZhanDianFengPanel", PANEL_ID::WeiMianZhanDianFengPanel)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Bracket::ScreenClose(),
          Node("objTitleNow").At(0, 600).Add(Sprite().Size(300, 60)).Bind(&P::objTitleNow),
          Node("objTitlePast").At(0, 600).Add(Sprite().Size(300, 60)).Bind(&P::objTitlePast).Inactive(),
          Node("txtZhanQu").At(0, 560).Add(Label().Size(300, 30), &P::txtZhanQu),
          Bracket::ScreenButton<P>("btnReward", -300, 600, &P::btnReward),
          Node("pt").At(-270, 620).Add(Sprite().Size(16, 16)).Bind(&P::pt).Inactive(),
          Bracket::ScreenButton<P>("btnInfo", -200, 600, &P::btnInfo),
          Node("objWait").At(0, 0).Add(Sprite().Size(200, 200)).Bind(&P::objWait),
          Node("objEmpty").At(0, 0).Add(Sprite().Size(400, 200)).Bind(&P::objEmpty).Inactive(),
          Node("groupView")
              .Bind(&P::groupView)
              .Inactive()
              .Children({
                  Heading("group64", &P::group64, "selectGroup1", &P::selectGroup1, -8, 8),
                  Heading("group32", &P::group32, "selectGroup2", &P::selectGroup2, 0, 4),
                  Heading("group16", &P::group16, "selectGroup3", &P::selectGroup3, 4, 2),
                  Heading("group8", &P::group8),
                  Heading("group4", &P::group4),
                  Heading("group2", &P::group2, "selectGroup4", &P::selectGroup4, 6, 2),
                  Bracket::ScreenButton<P>("btnLeft", -320, 520, &P::btnLeft),
                  Bracket::ScreenButton<P>("btnRight", 320, 520, &P::btnRight),
                  Node("groupTime")
                      .Bind(&P::groupTime)
                      .Children({
                          Node("txtYaZhuTime").At(-150, 460).Add(Label().Size(260, 30), &P::txtYaZhuTime),
                          Node("txtStartTime").At(150, 460).Add(Label().Size(260, 30), &P::txtStartTime),
                      }),
                  Node("yazhuPt0").At(-40, 430).Add(Sprite().Size(16, 16)).Bind(&P::yazhuPt).Inactive(),
                  Node("yazhuPt1").At(40, 430).Add(Sprite().Size(16, 16)).Bind(&P::yazhuPt).Inactive(),
                  std::move(WeiMianZhanDianFeng32Cell::Describe("cell32")
                                .At(0, -100)
                                .Add(Script<WeiMianZhanDianFeng32Cell>(), &P::cell32)
                                .Inactive()),
                  std::move(WeiMianZhanDianFeng4Cell::Describe("cell4")
                                .At(0, -100)
                                .Add(Script<WeiMianZhanDianFeng4Cell>(), &P::cell4)
                                .Inactive()),
                  std::move(WeiMianZhanDianFeng2Cell::Describe("cell2")
                                .At(0, -100)
                                .Add(Script<WeiMianZhanDianFeng2Cell>(), &P::cell2)
                                .Inactive()),
              }),
      });
}

// The account and server key is part of the result, so an announcement is recorded separately for
// each of them and for each stage.
std::string WeiMianZhanDianFengPanel::TipKey(std::string_view stage) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::TipKey, stage);
  return Bracket::AnnouncementKey(GameMain::AccountServerKey(), stage, "");
}

// Translates a page index into the round number used by the calendar. The pages run from -1 for
// the round of 64 to 4 for the final; index 0, the round of 32, has no case of its own and is
// answered by the default.
int32_t WeiMianZhanDianFengPanel::RoundOf(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::RoundOf, index);
  switch (index) {
    case -1: return 64;
    case 1: return 16;
    case 2: return 8;
    case 3: return 4;
    case 4: return 2;
    default: return 32;
  }
}

void WeiMianZhanDianFengPanel::Awake() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::Awake, this);
  ShowObject(objEmpty, false);
  ShowObject(groupTime, false);
  ShowObject(objWait, true);
  BasePanel::Awake();
  // Called directly, as the contest data may have arrived before this panel existed. Create reads
  // the zone row found here when it asks for last season, so Awake has to come first.
  OnData();
}

void WeiMianZhanDianFengPanel::Create(bool log) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::Create, this, log);
  // A second call would subscribe the handlers twice. The mode must not change either, since
  // StopListening uses ifLog to decide which sets to remove.
  if (created_) {
    Engine::Debug::LogWarning("WeiMianZhanDianFengPanel: configured twice; the first mode stays");
    return;
  }
  created_ = true;
  ifLog = log;
  if (!ifLog) {
    SendBiWu();
    if (GameMain* main = GameMain::instance.Get()) {
      WeiMianZhanEmailPacket mail;
      mail.operate = WeiMianZhanEmailPacket::GETALLDATA;
      main->Send(mail);
    }
    // The contest data event stands twice in this set: OnData finds the zone row again, and OnBiWu
    // redraws the bracket against the new contest state.
    SubscribeAll(this, kLiveEvents, true);
    ModelSet* models = ModelSet::Current();
    // Live, the panel shares the bracket object of the model set and redraws from it on each
    // answer. In log mode biwuModel is filled later by OnLog, and OnBiWu returns early while it is
    // null.
    biwuModel = models ? models->weiMianZhanBiWuModel : nullptr;
  } else if (staticWeiMianZhanServerVo) {
    SetText(txtZhanQu, staticWeiMianZhanServerVo->desc);
    SendLog(WeiMianZhanMingRenTangPacket::LOG_TIME, 0, staticWeiMianZhanServerVo->zhanquID);
  } else {
    Engine::Debug::LogWarning("WeiMianZhanDianFengPanel: no zone row; last season's bracket is not asked for");
  }
  SubscribeAll(this, kLogEvents, true);
  listening_ = true;
}

void WeiMianZhanDianFengPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // Pairs each tab group with its lowest tab value. BtnClick holds the same table, and the two
  // must stay equal.
  const std::pair<Engine::Ref<SelectGroup>, int32_t> tabs[] = {
      {selectGroup1, -8}, {selectGroup2, 0}, {selectGroup3, 4}, {selectGroup4, 6}};
  for (const auto& [group, initial] : tabs)
    if (SelectGroup* g = group.Get()) {
      g->callBack = [self](int32_t value) {
        if (P* panel = self.Get()) panel->OnSelect(value);
      };
      g->SetIndex(initial);
    }
  for (const auto& button : {btnReward, btnInfo, btnLeft, btnRight})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  SubscribeAll(this, kStartedEvents, true);
  started_ = true;
  // Data applied before the first frame keeps its view.
  if (firstInit) ShowObject(groupView, false);
  UpdateRedPoint();
  // OnDestroy sends the same event with false; the two calls belong together, or listeners would
  // stay in the state set here.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), Hook(this));
    // Set only when a frame manager was there to take the listener, so OnDestroy does not try to
    // remove one that was never added.
    hooked_ = true;
  }
}

void WeiMianZhanDianFengPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  StopListening();
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), Hook(this));
  hooked_ = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

// Removes just what was subscribed: the live set only outside log mode, and the started set only
// if Start has run. Both flags are cleared at the end, so a second call does nothing.
void WeiMianZhanDianFengPanel::StopListening() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::StopListening, this);
  if (listening_) {
    if (!ifLog) SubscribeAll(this, kLiveEvents, false);
    SubscribeAll(this, kLogEvents, false);
  }
  if (started_) SubscribeAll(this, kStartedEvents, false);
  listening_ = started_ = false;
}

void WeiMianZhanDianFengPanel::OnData(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnData, this, unused);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWeiMianZhanServerPool* zones = tables ? tables->staticWeiMianZhanServerPool.get() : nullptr;
  // Cleared before the lookup, so when the contest model or the table is missing no row from an
  // earlier call remains and the zone label becomes empty.
  staticWeiMianZhanServerVo = nullptr;
  if (contest && zones) {
    // An id below 1 counts as no zone assigned. The row is then looked up by server id and role
    // level, each taken as 0 when its source is missing.
    if (contest->zhanquID >= 1) {
      staticWeiMianZhanServerVo = zones->GetStaticDataVoById(contest->zhanquID);
    } else {
      const GameMain* main = GameMain::instance.Get();
      const RoleVo* role = ModelOf(&ModelSet::roleVo);
      const int32_t serverId = main && main->serverVo ? main->serverVo->serverId : 0;
      staticWeiMianZhanServerVo = zones->GetStaticDataVoById(serverId, role ? role->level : 0);
    }
  }
  SetText(txtZhanQu, staticWeiMianZhanServerVo ? staticWeiMianZhanServerVo->desc : std::string());
}

// Entry point for a new bracket in both modes, since OnLog calls it too. It first works out how
// far the bracket has come, then sets the page on the first call, and draws last, because ShowView
// and ChangeSelect read the indices set here.
void WeiMianZhanDianFengPanel::OnBiWu(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnBiWu, this, unused);
  if (!biwuModel) return;
  ShowObject(objWait, false);
  ShowObject(groupView, true);
  const WeiMianZhanBiWuModel& model = *biwuModel;
  // A final never drawn is the fresh empty record, round 0.
  const bool final = model.biwu2 && model.biwu2->rank != 0;
  // The furthest round that has matches, tested from the final backwards; -2 means none has, and
  // maxIndex then stays as it was. With the rounds of 64, 32 and 16 filled and the round of 8
  // empty, latest is 1, so the first draw opens the round of 16 at tab 4, its first block.
  int32_t latest = -2;
  if (final)
    latest = 4;
  else if (!model.biwu4.empty())
    latest = 3;
  else if (!model.biwu8.empty())
    latest = 2;
  else if (!model.biwu16.empty())
    latest = 1;
  else if (!model.biwu32.empty())
    latest = 0;
  else if (!model.biwu64.empty())
    latest = -1;
  if (latest != -2) maxIndex = latest;
  // Only the first bracket moves the player to the newest round. Later answers can raise maxIndex,
  // which brings the right arrow into view, but they leave the page and tab the player is on.
  if (firstInit) {
    if (latest == 4 || latest == 2)
      nowSelect = 6;
    else if (latest == 1)
      nowSelect = 4;
    else if (latest == 0)
      nowSelect = 0;
    else if (latest == -1)
      nowSelect = -8;
    firstInit = false;
    nowIndex = maxIndex;
  }
  if (!ifLog) CheckTip();
  ShowView();
  // The round of 8 is drawn by its view alone; a block would draw over it.
  if (nowIndex != 2) ChangeSelect();
}

void WeiMianZhanDianFengPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::ShowView, this, unused);
  // The arrows vanish at the ends of the range: -1 is the round of 64, and maxIndex keeps the
  // player from paging into a round that has no matches yet.
  ShowObject(btnLeft, nowIndex != -1);
  ShowObject(btnRight, nowIndex != maxIndex);
  for (const auto& g : {group64, group32, group16, group8, group4, group2}) ShowObject(g, false);
  ShowCell(cell32, false);
  ShowCell(cell4, false);
  ShowCell(cell2, false);
  // For pages -1, 0, 1 and 4 this only makes the right component visible; its matches come from
  // ChangeSelect, by tab value. Pages 2 and 3 have no tabs and are filled here.
  switch (nowIndex) {
    case -1:
      ShowCell(cell32, true);
      ShowObject(group64, true);
      break;
    case 0:
      ShowCell(cell32, true);
      ShowObject(group32, true);
      break;
    case 1:
      ShowCell(cell32, true);
      ShowObject(group16, true);
      break;
    case 2:
      ShowCell(cell32, true);
      // The round of 8 has four matches, exactly one block, so block 0 shows the whole round
      // together with both semi-finals.
      if (WeiMianZhanDianFeng32Cell* c = cell32.Get()) c->Create(0, 8, ifLog, biwuModel);
      ShowObject(group8, true);
      break;
    case 3:
      ShowCell(cell4, true);
      if (WeiMianZhanDianFeng4Cell* c = cell4.Get()) c->ShowView(biwuModel, ifLog);
      ShowObject(group4, true);
      break;
    case 4:
      ShowCell(cell2, true);
      ShowObject(group2, true);
      break;
    default: break;
  }
  const int32_t round = RoundOf(nowIndex);
  const Bracket::Calendar calendar = PeakParts::Calendar();
  const int64_t now = PeakParts::Now();
  Bracket::ShowRoundTimes(calendar, round, now, RedPointManager::Instance().blWeiMianZhanBiWu, yazhuPt, txtYaZhuTime,
                          txtStartTime);
  ShowObject(objTitlePast, ifLog);
  ShowObject(objTitleNow, !ifLog);
  ShowObject(groupTime, !ifLog);
}

// Turns the tab value into a block. Tab -3 gives block 5 of the round of 64 (positions 20 to 23),
// tab 2 gives block 2 of the round of 32 (8 to 11), and tab 5 gives block 1 of the round of 16 (4
// to 7). Tabs 6 and 7 are the final and the third-place match. A value outside -8 to 7 draws
// nothing.
void WeiMianZhanDianFengPanel::ChangeSelect() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::ChangeSelect, this);
  WeiMianZhanDianFeng32Cell* block = cell32.Get();
  WeiMianZhanDianFeng2Cell* final = cell2.Get();
  if (nowSelect >= -8 && nowSelect <= -1) {
    if (block) block->Create(nowSelect + 8, 64, ifLog, biwuModel);
  } else if (nowSelect >= 0 && nowSelect <= 3) {
    if (block) block->Create(nowSelect, 32, ifLog, biwuModel);
  } else if (nowSelect == 4 || nowSelect == 5) {
    if (block) block->Create(nowSelect - 4, 16, ifLog, biwuModel);
  } else if (nowSelect == 6 || nowSelect == 7) {
    if (final) final->Create(nowSelect == 6 ? 2 : 3, biwuModel, ifLog);
  }
}

void WeiMianZhanDianFengPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnSelect, this, index);
  nowSelect = index;
  ChangeSelect();
}

void WeiMianZhanDianFengPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::BtnClick, this, button);
  if (!button) return;
  UIManager* ui = UIManager::Instance();
  if (button == btnReward.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::WeiMianZhanDianFengRewardPanel);
    return;
  }
  if (button == btnInfo.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::WeiMianZhanRulePanel);
    return;
  }
  // Remembered so that an arrow pressed at the end of its range, or a button that is neither
  // arrow, returns below without a redraw.
  const int32_t before = nowIndex;
  if (button == btnLeft.Get() && nowIndex >= 0)
    --nowIndex;
  else if (button == btnRight.Get() && nowIndex < maxIndex)
    ++nowIndex;
  if (before == nowIndex) return;
  ShowView();
  const std::pair<Engine::Ref<SelectGroup>, int32_t>* tab = nullptr;
  const std::pair<Engine::Ref<SelectGroup>, int32_t> tabs[] = {
      {selectGroup1, -8}, {selectGroup2, 0}, {selectGroup3, 4}, {selectGroup4, 6}};
  // Paging to a round with tabs starts at its first tab, so a block chosen there earlier is not
  // kept.
  switch (nowIndex) {
    case -1: tab = &tabs[0]; break;
    case 0: tab = &tabs[1]; break;
    case 1: tab = &tabs[2]; break;
    case 4: tab = &tabs[3]; break;
    default: return;  // the round of 8 and the semi-finals have a single view
  }
  nowSelect = tab->second;
  if (SelectGroup* g = tab->first.Get()) g->SetIndex(tab->second);
  // Draws from the nowSelect set above, so the block is right whatever SetIndex does with the tab
  // buttons.
  ChangeSelect();
}

void WeiMianZhanDianFengPanel::CheckTip() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::CheckTip, this);
  // Stands before the early returns, so the next refresh is planned even while the bracket is
  // empty or when this stage's announcement has already been taken.
  CheckReflashTime();
  if (!biwuModel || biwuModel->biwu64.empty()) return;
  const WeiMianZhanBiWuModel& model = *biwuModel;
  const char* stage = nullptr;
  int32_t panelId = PANEL_ID::WeiMianZhanDianFengVSPanel;
  int32_t vsRound = 0;
  // Tested from the final back to the start, so only the newest stage is offered. When LastDecided
  // holds for the rounds of 32 and 16 alike, the round of 16 is announced and the round of 32 is
  // passed over.
  if (model.biwu2 && !model.biwu2->winId.empty()) {
    stage = "_WeiMianZhanDianFengTip2", panelId = PANEL_ID::WeiMianZhanDianFengSeasonResultPanel;
  } else if (LastDecided(model.biwu4)) {
    stage = "_WeiMianZhanDianFengTip4", vsRound = 4;
  } else if (LastDecided(model.biwu8)) {
    stage = "_WeiMianZhanDianFengTip8", vsRound = 8;
  } else if (LastDecided(model.biwu16)) {
    stage = "_WeiMianZhanDianFengTip16", vsRound = 16;
  } else if (LastDecided(model.biwu32)) {
    stage = "_WeiMianZhanDianFengTip32", vsRound = 32;
  } else if (LastDecided(model.biwu64)) {
    stage = "_WeiMianZhanDianFengTip64", vsRound = 64;
  } else {
    stage = "_WeiMianZhanDianFengTip64_Start", panelId = PANEL_ID::WeiMianZhanDianFengStartPanel;
  }
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  const int32_t season = contest ? contest->index : 0;
  if (!Bracket::TakeAnnouncement(TipKey(stage), season)) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // A vsRound of 0 marks the two screens that need no round, the season result and the start
  // screen; the others get theirs through StagePanel.
  if (vsRound == 0) {
    ui->CreateAsync(panelId);
    return;
  }
  // The stage panel is another screen's; it is given its round once it is there.
  ui->CreateAsync(panelId, [vsRound](Engine::GameObject* go) {
    if (auto* stagePanel = go ? go->GetComponent<Bracket::StagePanel>() : nullptr) stagePanel->Create(vsRound);
  });
}

// Plans the refreshes around one round. It is called through CheckTip for each live bracket
// answer, so the plan moves on to the next round as soon as the current one is decided in the
// data.
void WeiMianZhanDianFengPanel::CheckReflashTime() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::CheckReflashTime, this);
  const Bracket::Calendar calendar = PeakParts::Calendar();
  const int64_t now = PeakParts::Now();
  int32_t round = 0;
  if (const WeiMianZhanBiWuModel* model = biwuModel.get()) {
    // The first round in playing order with an undecided match sets the times. The rounds of 64
    // and 32 also count while their lists are empty, so a bracket that has not been drawn yet is
    // planned on the round of 64.
    if (model->biwu64.empty() || FirstUndecided(model->biwu64))
      round = 64;
    else if (model->biwu32.empty() || FirstUndecided(model->biwu32))
      round = 32;
    else if (FirstUndecided(model->biwu16))
      round = 16;
    else if (FirstUndecided(model->biwu8))
      round = 8;
    else if (FirstUndecided(model->biwu4))
      round = 4;
    else if (model->biwu2 && !model->biwu2->roleId1.empty() && model->biwu2->winId.empty())
      round = 2;
  } else {
    round = 64;
  }
  int64_t first = 0;
  // A round of 0 is left only when a model is there and none of the tests above matched. It is
  // then set back to 64, because the two later times below are read from the calendar by round as
  // well.
  if (round != 0) {
    first = calendar(round, 1);
  } else {
    // The whole bracket decided: the next month's round of 64.
    round = 64;
    first = calendar(64, 1) + kDecidedFirstRefreshMs;
  }
  // Three moments are handed over. With the round's points at 1000, 2000 and 3000 they are 1000,
  // 2000 and 3000 + kAfterBattlesMs; the last is put off so that the request goes out some time
  // after the battles start.
  reflesh.Set(first, calendar(round, 2), calendar(round, 3) + kAfterBattlesMs, now);
}

void WeiMianZhanDianFengPanel::OnFrame() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnFrame, this);
  // Step is asked every frame, but a request goes out only when it returns true. The answer comes
  // back through OnBiWu, which plans the times anew. In log mode CheckTip is not called from
  // OnBiWu, so a past season's bracket does not set times this way.
  if (reflesh.Step(PeakParts::Now())) SendBiWu();
}

void WeiMianZhanDianFengPanel::OnLogTime(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnLogTime, this, unused);
  // The season list is for last season's bracket only; live, another screen's answers pass by.
  if (!ifLog) return;
  const WeiMianZhanLogTimeModel* seasons = ModelOf(&ModelSet::weiMianZhanLogTimeModel);
  // With no season to show, the empty picture replaces the waiting one and nothing more is
  // requested.
  if (!seasons || seasons->logs.empty() || !seasons->logs.back()) {
    ShowObject(objEmpty, true);
    ShowObject(objWait, false);
    return;
  }
  // The last entry is taken as the latest season. If its log is already held, OnLog draws it at
  // once and no request is sent.
  const int32_t jie = seasons->logs.back()->jie;
  const WeiMianZhanLogModel* logs = ModelOf(&ModelSet::weiMianZhanLogModel);
  if (logs && logs->GetLog(jie)) {
    OnLog();
    return;
  }
  if (!staticWeiMianZhanServerVo) {
    Engine::Debug::LogWarning("WeiMianZhanDianFengPanel: no zone row; season " + std::to_string(jie) +
                              " is not asked for");
    return;
  }
  SendLog(WeiMianZhanMingRenTangPacket::GET_DATA, jie, staticWeiMianZhanServerVo->zhanquID);
}

void WeiMianZhanDianFengPanel::OnLog(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnLog, this, unused);
  if (!ifLog) return;
  // Always the latest season, whichever season's log arrived; until that one is held, the
  // screen keeps waiting.
  const WeiMianZhanLogTimeModel* seasons = ModelOf(&ModelSet::weiMianZhanLogTimeModel);
  const WeiMianZhanLogModel* logs = ModelOf(&ModelSet::weiMianZhanLogModel);
  if (!seasons || seasons->logs.empty() || !seasons->logs.back() || !logs) return;
  const std::shared_ptr<WeiMianZhanLogVo> latest = logs->GetLog(seasons->logs.back()->jie);
  if (!latest || !latest->biwuModel) return;
  // Switched before OnBiWu, which draws from this field. The shared pointer keeps the season's
  // bracket alive for as long as the panel shows it.
  biwuModel = latest->biwuModel;
  OnBiWu();
}

// Both ways to a replay end here: the server's answer to a live request, and the event a match
// cell raises itself for a logged match. In each case the battles must already be in the fight
// model.
void WeiMianZhanDianFengPanel::OnBattleResult(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::OnBattleResult, this, unused);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback captures nothing and looks the models up again, so it does not depend on this
  // panel still being open when the battle screen is ready.
  ui->CreateAsync(PANEL_ID::BattlePanel, [](Engine::GameObject* go) {
    ModelSet* models = ModelSet::Current();
    WeiMianZhanBattleModel* fight = models ? models->weiMianZhanBiWuBattleModel.get() : nullptr;
    // The order counts: the first battle is handed to the model set before the battle screen is
    // started, and the fight model is reset only at the very end.
    if (models && fight) models->battleVideoModel = fight->battle1;
    if (auto* battle = go ? go->GetComponent<BattlePanel>() : nullptr)
      battle->CreatePiPeiWeiMianZhan(1, kReplayType);
    else
      Engine::Debug::LogError("WeiMianZhanDianFengPanel: the battle screen did not open; the replay does not start");
    if (AudioManager* audio = AudioManager::instance.Get()) {
      // Saved before the battle music starts, while the progress is still that of the music
      // playing until now.
      audio->SaveNowProgress();
      audio->PlayYinYue(kMusic);
    }
    if (fight) fight->ResetBattleModel();
  });
}

void WeiMianZhanDianFengPanel::UpdateRedPoint(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::UpdateRedPoint, this, unused);
  ShowObject(pt, RedPointManager::Instance().blWeiMianZhanEmail);
}

// Hides the view until the new bracket is in; OnBiWu switches groupView on again when it draws.
void WeiMianZhanDianFengPanel::UpdateData() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengPanel::UpdateData, this);
  SendBiWu();
  ShowObject(groupView, false);
}

}  // namespace Veyrun
