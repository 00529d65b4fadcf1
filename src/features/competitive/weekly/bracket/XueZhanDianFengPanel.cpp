/*
 * Runs the bracket screen as five pages, from the round of 32 at index 0 to the final at index 4.
 * Opening it subscribes to the answers and asks the server for the bracket; an answer sets the
 * furthest page, may raise a stage announcement and redraws the view. The same answer plans the
 * next refresh times, and the frame hook asks again when one falls due, so the screen keeps itself
 * current while open. nowIndex is the page and nowSelect the block chosen within it. Between two
 * tournaments a countdown can stand in for the bracket.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFengPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/weekly/bracket/XueZhanDianFeng2Cell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFeng32Cell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFeng4Cell.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = XueZhanDianFengPanel;

// One table serves both subscribing and unsubscribing, so an event added here is also released on
// destruction.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_XUEZHAN_BIWU, &P::OnBiWu},
    {Opcodes::RESPONSE_XUEZHAN_EMAIL, &P::UpdateRedPoint},
    {Opcodes::RESPONSE_BATTLE_RESULT, &P::OnBattleResult},
};

// Adding and removing both build their action here, so the removal names the same panel and method
// as the registration.
FrameAction Hook(P* panel) { return FrameAction::Make(panel, &P::OnFrame); }

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Only sends the request. The matches come back through the model, and OnBiWu is told by event.
void SendBiWu() {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("XueZhanDianFengPanel: no entry object; the bracket is not asked for");
    return;
  }
  XueZhanBiWuPacket packet;
  packet.operate = XueZhanBiWuPacket::GETALLDATA;
  main->Send(packet);
}

Prefab::Node TabNode(const std::string& name, float x, int32_t value) { return Bracket::BlockTab(name, x, value, 120); }

// The five headings share one position and start inactive; ShowView turns on the one for the
// current page.
Prefab::Node Heading(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(0, 520).Add(Sprite().Size(300, 60)).Bind(field).Inactive());
}

using Bracket::FirstUndecided;
using Bracket::LastDecided;

// One line per answer for what the bracket cannot draw as sent: longer rounds than the bracket
// holds and winners that are neither side (drawn undecided or past the layout's cells).
void ReportOddMatches(const XueZhanBiWuModel& model) {
  // For example, a biwu16 list of 9 matches and one match won by a stranger count as two oddities
  // but give a single log line. The final is not looked at here, as its own cell reports a foreign
  // winner.
  int odd = 0;
  std::string what;
  const std::pair<const std::vector<XueZhanBiWuModel::Match>*, std::size_t> rounds[] = {
      {&model.biwu32, 16}, {&model.biwu16, 8}, {&model.biwu8, 4}, {&model.biwu4, 2}};
  for (auto [round, size] : rounds) {
    if (round->size() > size) ++odd, what += " a round of " + std::to_string(round->size()) + " matches;";
    // Empty entries are skipped, and so are undecided matches, whose winner id is empty.
    for (const auto& m : *round)
      if (m && !m->winId.empty() && m->winId != m->roleId1 && m->winId != m->roleId2)
        ++odd, what += " match " + std::to_string(m->index) + " won by " + m->winId + ", neither side;";
  }
  if (odd > 0)
    Engine::Debug::LogWarning("XueZhanDianFengPanel: the bracket answer has" + what + " drawn as far as it reads");
}

}  // namespace

Prefab::Node XueZhanDianFengPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::Describe);
  using namespace Prefab;
  std::vector<Node> yazhu;
  // The tab values are the numbers ChangeSelect decodes: 0 to 3 are the blocks of the round of 32,
  // 4 and 5 those of the round of 16. Changing a value here means changing it there and in the
  // SetIndex calls.
  return Bracket::ScreenRoot<P>("XueZhanDianFengPanel", PANEL_ID::XueZhanDianFengPanel)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Bracket::ScreenClose(),
          Node("groupOpen")
              .Bind(&P::groupOpen)
              .Children({
                  Node("objTitleNow").At(0, 600).Add(Sprite().Size(300, 60)).Bind(&P::objTitleNow),
                  Node("objTitlePast").At(0, 600).Add(Sprite().Size(300, 60)).Bind(&P::objTitlePast).Inactive(),
                  Bracket::ScreenButton<P>("btnReward", -300, 600, &P::btnReward),
                  Node("pt").At(-270, 620).Add(Sprite().Size(16, 16)).Bind(&P::pt).Inactive(),
                  Bracket::ScreenButton<P>("btnInfo", -200, 600, &P::btnInfo),
                  Node("groupView")
                      .Bind(&P::groupView)
                      .Children({
                          Heading("group32", &P::group32),
                          Heading("group16", &P::group16),
                          Heading("group8", &P::group8),
                          Heading("group4", &P::group4),
                          Heading("group2", &P::group2),
                          Bracket::ScreenButton<P>("btnLeft", -320, 520, &P::btnLeft),
                          Bracket::ScreenButton<P>("btnRight", 320, 520, &P::btnRight),
                          Node("txtYaZhuTime").At(-150, 460).Add(Label().Size(260, 30), &P::txtYaZhuTime),
                          Node("txtStartTime").At(150, 460).Add(Label().Size(260, 30), &P::txtStartTime),
                          Node("selectGroup")
                              .At(0, 400)
                              .Add(Script<SelectGroup>(), &P::selectGroup)
                              .Children({TabNode("tab0", -270, 0), TabNode("tab1", -90, 1), TabNode("tab2", 90, 2),
                                         TabNode("tab3", 270, 3)}),
                          Node("selectGroup2")
                              .At(0, 400)
                              .Add(Script<SelectGroup>(), &P::selectGroup2)
                              .Children({TabNode("tab4", -90, 4), TabNode("tab5", 90, 5)}),
                          Node("yazhuPt").At(0, 430).Add(Sprite().Size(16, 16)).Bind(&P::yazhuPt).Inactive(),
                          std::move(XueZhanDianFeng32Cell::Describe("cell32").At(0, -100).Add(
                              Script<XueZhanDianFeng32Cell>(), &P::cell32)),
                          std::move(XueZhanDianFeng4Cell::Describe("cell4")
                                        .At(0, -100)
                                        .Add(Script<XueZhanDianFeng4Cell>(), &P::cell4)
                                        .Inactive()),
                          std::move(XueZhanDianFeng2Cell::Describe("cell2")
                                        .At(0, -100)
                                        .Add(Script<XueZhanDianFeng2Cell>(), &P::cell2)
                                        .Inactive()),
                      }),
              }),
          Node("groupClose")
              .Bind(&P::groupClose)
              .Inactive()
              .Children({
                  Node("txtOpenTime").At(0, 0).Add(Label().Size(400, 40), &P::txtOpenTime),
                  Bracket::ScreenButton<P>("btnLast", 0, -120, &P::btnLast),
              }),
      });
}

// The account and server are part of the key, so an announcement seen on one does not count for
// another.
std::string XueZhanDianFengPanel::TipKey(std::string_view stage) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::TipKey, stage);
  return Bracket::AnnouncementKey(GameMain::AccountServerKey(), stage, kKeySuffix);
}

// Each page halves the round: index 0 is 32, index 2 is 8, index 4 is 2. An index outside the
// pages falls back to 32.
int32_t XueZhanDianFengPanel::RoundOf(int32_t index) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::RoundOf, index);
  switch (index) {
    case 1: return 16;
    case 2: return 8;
    case 3: return 4;
    case 4: return 2;
    default: return 32;
  }
}

void XueZhanDianFengPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::Start, this);
  BasePanel::Start();
  // The callbacks below hold a tracked reference and test it, so a tap that comes after the panel
  // is gone does nothing.
  Engine::Ref<P> self(this);
  for (const auto& tabs : {selectGroup, selectGroup2})
    if (SelectGroup* g = tabs.Get())
      g->callBack = [self](int32_t value) {
        if (P* panel = self.Get()) panel->OnSelect(value);
      };
  if (SelectGroup* g = selectGroup.Get()) g->SetIndex(0);
  if (SelectGroup* g = selectGroup2.Get()) g->SetIndex(4);
  for (const auto& button : {btnReward, btnInfo, btnLeft, btnRight, btnLast})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Subscribing comes before the requests, so that no answer can arrive unheard.
  Listen(true);
  SendBiWu();
  if (GameMain* main = GameMain::instance.Get()) {
    XueZhanEmailPacket mail;
    mail.operate = XueZhanEmailPacket::GETALLDATA;
    main->Send(mail);
  }
  // The bracket stays hidden until OnBiWu brings an answer, so matches left from an earlier visit
  // are not shown as current.
  ShowObject(groupView, false);
  UpdateRedPoint();
  // The true sent here is matched by the false in OnDestroy; the two must stay paired.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  CheckOpen();
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), Hook(this));
    // Remembers that the hook was really added, since there may be no frame manager at this point.
    hooked_ = true;
  }
}

void XueZhanDianFengPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), Hook(this));
  hooked_ = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
}

void XueZhanDianFengPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::Listen, this, on);
  // Repeated calls with the same value do nothing, so the events are not subscribed twice or
  // released without having been subscribed.
  if (listening_ == on) return;
  listening_ = on;
  SubscribeAll(this, kEvents, on);
}

void XueZhanDianFengPanel::OnBiWu(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::OnBiWu, this, unused);
  ShowObject(groupView, true);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  if (!model) return;
  // A final never drawn has index 0 and counts as no final.
  int32_t latest = -1;
  // The rounds are tested from the final backwards, and the first one with matches wins. With
  // biwu32 and biwu16 filled and biwu8 empty, latest becomes 1.
  if (model->biwu2 && model->biwu2->index != 0)
    latest = 4;
  else if (!model->biwu4.empty())
    latest = 3;
  else if (!model->biwu8.empty())
    latest = 2;
  else if (!model->biwu16.empty())
    latest = 1;
  else if (!model->biwu32.empty())
    latest = 0;
  // An answer without matches leaves the furthest page as it was.
  if (latest >= 0) maxIndex = latest;
  ReportOddMatches(*model);
  // Only the first answer chooses the page and block. Later ones refresh the data and leave the
  // player on the page being read.
  if (firstInit) {
    // 6 is no tab's value; ChangeSelect sends it to the single block of the round of 8. 4 is the
    // first block of the round of 16. For the last two pages nowSelect is not touched, as they use
    // other cells.
    if (latest == 2)
      nowSelect = 6;
    else if (latest == 1)
      nowSelect = 4;
    else if (latest == 0)
      nowSelect = 0;
    firstInit = false;
    nowIndex = maxIndex;
  }
  // This also plans the next refresh, so it is needed even when there is nothing to announce.
  CheckTip();
  ShowView();
  ChangeSelect();
}

void XueZhanDianFengPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::ShowView, this, unused);
  // The arrows disappear at the ends: no left on page 0, no right on the furthest page reached.
  // With maxIndex 0 neither is shown.
  ShowObject(btnLeft, nowIndex != 0);
  ShowObject(btnRight, nowIndex != maxIndex);
  // Everything is switched off first and the page's own parts are switched on below, so no trace
  // of the previous page remains.
  for (const auto& g : {group32, group16, group8, group4, group2}) ShowObject(g, false);
  const auto showCell = [](auto& ref, bool shown) {
    if (auto* c = ref.Get()) ShowObject(Engine::Ref<Engine::GameObject>(c->gameObject()), shown);
  };
  showCell(cell32, false);
  showCell(cell4, false);
  showCell(cell2, false);
  switch (nowIndex) {
    case 0:
      // Pages 0 and 1 only reveal the block here. Its matches are filled in by ChangeSelect, which
      // knows the chosen tab.
      showCell(cell32, true);
      ShowObject(group32, true);
      break;
    case 1:
      showCell(cell32, true);
      ShowObject(group16, true);
      break;
    case 2:
      showCell(cell32, true);
      // The round of 8 fits into one block, so it needs no tab and is filled directly.
      if (XueZhanDianFeng32Cell* c = cell32.Get()) c->Create(0, 8);
      ShowObject(group8, true);
      break;
    case 3:
      showCell(cell4, true);
      if (XueZhanDianFeng4Cell* c = cell4.Get()) c->ShowView();
      ShowObject(group4, true);
      break;
    case 4:
      showCell(cell2, true);
      if (XueZhanDianFeng2Cell* c = cell2.Get()) c->ShowView();
      ShowObject(group2, true);
      break;
    default: break;
  }
  // The times shown belong to the page being viewed, not to the round now being played.
  const int32_t round = RoundOf(nowIndex);
  const Bracket::Calendar calendar = XueZhanDianFengCell::Calendar();
  const int64_t now = XueZhanDianFengCell::Now();
  Bracket::ShowRoundTimes(calendar, round, now, RedPointManager::Instance().blXueZhanBiWu, yazhuPt, txtYaZhuTime,
                          txtStartTime);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  // Both ends are exclusive. With the limits at 1000 and 5000, a bracket held at 3000 gets the
  // past title; at 5000 the new tournament has begun and the current title returns. CheckOpen uses
  // the same condition.
  const bool past = calendar(-1, 0) < now && now < calendar(32, 1) && model && !model->biwu32.empty();
  ShowObject(objTitlePast, past);
  ShowObject(objTitleNow, !past);
}

void XueZhanDianFengPanel::ChangeSelect() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::ChangeSelect, this);
  XueZhanDianFeng32Cell* cell = cell32.Get();
  if (!cell) return;
  // Tab 3 gives block 3 of the round of 32, matches 12 to 15. Tab 5 gives block 1 of the round of
  // 16, matches 4 to 7. Other values show the round of 8.
  if (nowSelect >= 0 && nowSelect <= 3)
    cell->Create(nowSelect, 32);
  else if (nowSelect == 4 || nowSelect == 5)
    cell->Create(nowSelect - 4, 16);
  else
    cell->Create(0, 8);
}

void XueZhanDianFengPanel::OnSelect(int32_t value) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::OnSelect, this, value);
  nowSelect = value;
  // The page is unchanged, so only the block is drawn again and ShowView is not needed.
  ChangeSelect();
}

void XueZhanDianFengPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::BtnClick, this, button);
  if (!button) return;
  UIManager* ui = UIManager::Instance();
  if (button == btnReward.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::XueZhanRewardPanel);
    return;
  }
  if (button == btnInfo.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::XueZhanDianFengRulePanel);
    return;
  }
  if (button == btnLast.Get()) {
    // Lets the player look at the last bracket during the countdown. openTime stays set, so
    // OnFrame still calls CheckOpen when the time comes.
    ShowObject(groupOpen, true);
    ShowObject(groupClose, false);
    return;
  }
  // Keeping the old page shows whether anything moved: an arrow pressed at its limit or an unknown
  // button ends below without a redraw.
  const int32_t before = nowIndex;
  if (button == btnLeft.Get() && nowIndex >= 1)
    --nowIndex;
  else if (button == btnRight.Get() && nowIndex < maxIndex)
    ++nowIndex;
  if (before == nowIndex) return;
  ShowView();
  // Entering a tabbed page starts at its first block, tab 0 or tab 4, and the tab group is set to
  // match. The other pages were already filled by ShowView.
  if (nowIndex == 0) {
    nowSelect = 0;
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(0);
    ChangeSelect();
  } else if (nowIndex == 1) {
    nowSelect = 4;
    if (SelectGroup* g = selectGroup2.Get()) g->SetIndex(4);
    ChangeSelect();
  }
}

void XueZhanDianFengPanel::CheckOpen() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::CheckOpen, this);
  const Bracket::Calendar calendar = XueZhanDianFengCell::Calendar();
  const int64_t now = XueZhanDianFengCell::Now();
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  // The screen is closed only while an earlier bracket is still held and the next tournament has
  // not started. With no matches it opens as usual.
  const bool closed = calendar(-1, 0) < now && now < calendar(32, 1) && model && !model->biwu32.empty();
  ShowObject(groupOpen, !closed);
  ShowObject(groupClose, closed);
  // 0 means no countdown is running, and OnFrame uses it as its switch.
  openTime = closed ? calendar(32, 1) : 0;
  // The text is written at once, so the label does not show its old content until the next frame.
  if (closed) SetText(txtOpenTime, AITool::GetCountDownString4(openTime));
}

void XueZhanDianFengPanel::CheckTip() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::CheckTip, this);
  // Must stay ahead of the returns below, or an answer without an announcement would leave the
  // refresh times unplanned.
  CheckReflashTime();
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  const XueZhanModel* weekly = ModelOf(&ModelSet::xueZhanModel);
  if (!model || model->biwu32.empty()) return;
  const char* stage = nullptr;
  int32_t vsRound = 0;
  int32_t panelId = PANEL_ID::XueZhanDianFengVSPanel;
  // The most advanced stage is tested first, because a decided later round implies decided earlier
  // ones. A player who missed several stages thus gets only the newest announcement.
  if (model->biwu2 && !model->biwu2->winId.empty()) {
    stage = "_XueZhanDianFengTip2_";
    panelId = PANEL_ID::XueZhanDianFengResultPanel;
  } else if (LastDecided(model->biwu4)) {
    stage = "_XueZhanDianFengTip4_", vsRound = 4;
  } else if (LastDecided(model->biwu8)) {
    stage = "_XueZhanDianFengTip8_", vsRound = 8;
  } else if (LastDecided(model->biwu16)) {
    stage = "_XueZhanDianFengTip16_", vsRound = 16;
  } else if (LastDecided(model->biwu32)) {
    stage = "_XueZhanDianFengTip32_", vsRound = 32;
  } else {
    // Matches exist but no round has a decided one, so the start of the tournament is announced.
    stage = "_XueZhanDianFengTip32_Start";
    panelId = PANEL_ID::XueZhanDianFengStartPanel;
  }
  // The season goes with the key, so the same stage can be announced again in another season.
  // Without a weekly model it is 0.
  const int32_t season = weekly ? weekly->index : 0;
  if (!Bracket::TakeAnnouncement(TipKey(stage), season)) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // A round of 0 marks the result and start panels, which are opened without being told a round.
  if (vsRound == 0) {
    ui->CreateAsync(panelId);
    return;
  }
  // The stage panel is another screen's; it is given its round once it is there.
  ui->CreateAsync(panelId, [vsRound](Engine::GameObject* go) {
    // The lookup goes through the StagePanel base, so this screen need not know the concrete
    // panel. A panel that failed to appear is passed over.
    if (auto* stagePanel = go ? go->GetComponent<Bracket::StagePanel>() : nullptr) stagePanel->Create(vsRound);
  });
}

void XueZhanDianFengPanel::CheckReflashTime() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::CheckReflashTime, this);
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  const Bracket::Calendar calendar = XueZhanDianFengCell::Calendar();
  const int64_t now = XueZhanDianFengCell::Now();
  int32_t round = 0;
  if (model) {
    // Finds the earliest round still open. An empty round of 32 counts as open, because the draw
    // itself is still awaited.
    if (model->biwu32.empty() || FirstUndecided(model->biwu32))
      round = 32;
    else if (FirstUndecided(model->biwu16))
      round = 16;
    else if (FirstUndecided(model->biwu8))
      round = 8;
    else if (FirstUndecided(model->biwu4))
      round = 4;
    else if (model->biwu2 && model->biwu2->winId.empty() && !model->biwu2->roleId1.empty())
      round = 2;
  } else {
    round = 32;
  }
  int64_t first = 0, second = 0;
  if (round != 0) {
    // If the round of 8 is the open one, the refreshes fall at calendar(8, 1), calendar(8, 2) and,
    // set below, kAfterBattlesMs after calendar(8, 3).
    first = calendar(round, 1);
    second = calendar(round, 2);
  } else {
    // The whole bracket decided: next week's starts.
    round = 32;
    // round was put back to 32 just above because the third time below is computed from it as
    // well; a 0 left there would ask the calendar for a round that does not exist.
    first = calendar(32, 1) + kDecidedFirstRefreshMs;
    second = calendar(32, 2);
  }
  reflesh.Set(first, second, calendar(round, 3) + kAfterBattlesMs, now);
}

void XueZhanDianFengPanel::OnFrame() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::OnFrame, this);
  const int64_t now = XueZhanDianFengCell::Now();
  // A due time only triggers the request. The answer runs OnBiWu, which plans the following times
  // through CheckTip.
  if (reflesh.Step(now)) SendBiWu();
  // Most of the time no countdown is running, and the label is then left alone.
  if (openTime == 0) return;
  // When the time is reached CheckOpen works out the two groups again and, once its closed
  // condition no longer holds, sets openTime to 0, which ends the countdown.
  if (now >= openTime)
    CheckOpen();
  else
    SetText(txtOpenTime, AITool::GetCountDownString4(openTime));
}

void XueZhanDianFengPanel::OnBattleResult(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::OnBattleResult, this, unused);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The battle screen is created asynchronously, so the replay can only be started in the
  // callback, once its component exists.
  ui->CreateAsync(PANEL_ID::BattlePanel, [](Engine::GameObject* go) {
    if (auto* battle = go ? go->GetComponent<BattlePanel>() : nullptr) battle->CreateDianFengXueZhan(12);
  });
}

// Called once on opening, for the flag as it already stands, and again with each mailbox answer.
// The support dot is separate and is handled in ShowView.
void XueZhanDianFengPanel::UpdateRedPoint(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::UpdateRedPoint, this, unused);
  ShowObject(pt, RedPointManager::Instance().blXueZhanEmail);
}

void XueZhanDianFengPanel::UpdateData() {
  VEYRUN_HOTFIX(&XueZhanDianFengPanel::UpdateData, this);
  SendBiWu();
  // Hides the old bracket while the new one is awaited; OnBiWu shows the view again.
  ShowObject(groupView, false);
}

}  // namespace Veyrun
