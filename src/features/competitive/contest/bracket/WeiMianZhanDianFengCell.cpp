/*
 * Draws the matches of the peak bracket from a bracket model. The block, semi-final and final
 * components pick matches by position and hand each to a match cell's Create, which stores it and
 * runs Show; Show chooses lines, background and buttons from the match and the schedule, then
 * fills both players through ShowSide. Clicks lead to a support screen or a replay, which is
 * requested from the server when live and taken from the match's own log for a past season.
 */
#include "features/competitive/contest/bracket/WeiMianZhanDianFengCell.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "features/competitive/bracket/MatchCell.h"
#include "features/competitive/contest/bracket/PeakParts.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using C = WeiMianZhanDianFengCell;

}  // namespace

// ---------------------------------------------------------------------------------------------
// One match.

Prefab::Node WeiMianZhanDianFengCell::Describe(const std::string& name, bool next) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Describe, name, next);
  return Bracket::CellLayout<C>(name, next, true);
}

void WeiMianZhanDianFengCell::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Start, this);
  Bracket::BindCellButtons(*this);
}

void WeiMianZhanDianFengCell::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::OnDestroy, this);
  // Portraits of this cell go with it.
  assetHandles.NewShow();
}

// The round given here selects the schedule row and is not always the match's own rank: next-round
// cells and the third-place match are passed another round's. A null match is allowed; Show then
// blanks the cell.
void WeiMianZhanDianFengCell::Create(std::shared_ptr<WeiMianZhanBiWuVo> vo, int32_t round, bool log) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Create, this, vo, round, log);
  weiMianZhanBiWuVo = std::move(vo);
  rank = round;
  ifLog = log;
  Show();
}

void WeiMianZhanDianFengCell::Show() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::Show, this);
  // Runs before the early return below, so a cell that is redrawn for an absent match lets go of
  // its old portraits too.
  assetHandles.NewShow();
  const WeiMianZhanBiWuVo* match = weiMianZhanBiWuVo.get();
  // The empty final and third-place records of a fresh bracket have index 0.
  const bool present = match && match->index != 0 && match->index != -1;
  Bracket::SetCellLines(*this, kLine);
  if (!present) {
    Bracket::HideCellButtons(*this);
    Bracket::ShowCellPlayers(*this, false);
    // The dot depends on whether the support button is active, so on both paths through this
    // method it is updated after the buttons have been set.
    UpdateRedpoint();
    return;
  }
  Bracket::ShowCellLines(*this, true);

  const Bracket::Calendar calendar = PeakParts::Calendar();
  const int64_t now = PeakParts::Now();
  // The order of these branches matters. A next cell is drawn plain whatever the clock says, and a
  // season log must be caught before the calendar is asked, because the calendar holds the current
  // contest's times and not those of the logged season.
  if (next) {
    Bracket::ShowCellLines(*this, false);
    Bracket::HideCellButtons(*this);
    Bracket::SetCellBackground(*this, kPlainBg);
  } else if (ifLog) {
    Bracket::ShowCellDecided(*this, *match);
  } else if (now > calendar(rank, 3) || now < calendar(64, 1)) {
    if (!match->winId.empty()) {
      Bracket::ShowCellDecided(*this, *match);
    } else {
      Bracket::HideCellButtons(*this);
      Bracket::SetCellBackground(*this, kPendingBg);
    }
  } else if (Bracket::WindowOpen(calendar, rank, now)) {
    // The round of 64 has one support list for the whole round.
    bool supported = match->ya1 != 0 || match->ya2 != 0;
    if (match->rank == 64) {
      const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
      supported = contest && !contest->ya64.empty();
    }
    Bracket::ShowCellSupport(*this, supported);
  } else {
    // Before support opens, or between its close and the battles: nothing to press yet.
    Bracket::HideCellButtons(*this);
  }
  ShowSide(0);
  ShowSide(1);
  Bracket::ShowCellPlayers(*this, true);
  UpdateRedpoint();
}

// Needs a match: Show calls this only after its presence test, so the pointer is not checked
// again. Side 0 takes roleId1 and the widgets numbered 0, side 1 roleId2 and those numbered 1. A
// portrait is asked for only when ShowCellPlayer returns true and a card is found.
void WeiMianZhanDianFengCell::ShowSide(int side) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::ShowSide, this, side);
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  const bool first = side == 0;
  const std::string& roleId = first ? match.roleId1 : match.roleId2;
  ShowObject(first ? groupBuff0 : groupBuff1, false);
  if (!Bracket::ShowCellPlayer(*this, side, roleId, roleId == PeakParts::OwnRoleId())) return;
  if (const WeiMianZhanBiWuRoleVo* card = Bracket::ShowCellCard(*this, side, match, "WeiMianZhanDianFengCell"))
    PeakParts::Portrait(assetHandles, card->templateId, first ? icon0 : icon1);
}

void WeiMianZhanDianFengCell::UpdateRedpoint() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::UpdateRedpoint, this);
  const Engine::GameObject* support = btnZhiChi.Get();
  // The flag alone is not enough: a cell whose support button is off shows no dot. activeSelf is
  // the button's own switch, so the answer is the same while a parent of the cell is hidden.
  ShowObject(redpoint, RedPointManager::Instance().blWeiMianZhanBiWu && support && support->activeSelf());
}

void WeiMianZhanDianFengCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFengCell::BtnClick, this, button);
  if (!button || !weiMianZhanBiWuVo) return;
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  if (button == btnVedio.Get()) {
    WeiMianZhanBattleModel* fight = ModelOf(&ModelSet::weiMianZhanBiWuBattleModel);
    // A logged match carries its battles, so nothing is sent. The log and the round are put into
    // the fight model first, and then the event the panel listens to for replays is raised
    // locally, because the panel reads the battle from that model.
    if (ifLog) {
      if (!fight || !match.log) {
        Engine::Debug::LogError("WeiMianZhanDianFengCell: match " + std::to_string(match.index) +
                                " has no season log; no replay is shown");
        return;
      }
      fight->videoRank = match.rank;
      fight->SetBiWuLog(*match.log);
      EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_LUXIANG, Payload());
      return;
    }
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Engine::Debug::LogError("WeiMianZhanDianFengCell: no entry object; the replay is not asked for");
      return;
    }
    // The request names the match by its own index and rank. The cell's rank field would be wrong
    // here, since it may hold another round's number for the schedule.
    WeiMianZhanBiWuPacket packet;
    packet.operate = WeiMianZhanBiWuPacket::LUXIANG;
    packet.index = match.index;
    packet.rank = match.rank;
    main->Send(packet);
    // The three-battle result after the replay names the round by it.
    if (fight) fight->videoRank = match.rank;
    return;
  }
  // Both support buttons lead to the same screens, so a match that is already supported can still
  // be opened. A round-of-64 match opens the screen for the whole round and passes no match to it.
  if (button != btnZhiChi.Get() && button != btnYiZhiChi.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (match.rank == 64) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanYaZhu64Panel);
    return;
  }
  // The callback gets its own copies of the match pointer and the round: it runs when the panel
  // has been created, and by then this cell may show another match or be gone.
  std::shared_ptr<WeiMianZhanBiWuVo> vo = weiMianZhanBiWuVo;
  const int32_t round = rank;
  ui->CreateAsync(PANEL_ID::WeiMianZhanYaZhuPanel, [vo, round](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<WeiMianZhanYaZhuPanel>() : nullptr) panel->Create(vo, round);
  });
}

// ---------------------------------------------------------------------------------------------
// A block of a round.

Prefab::Node WeiMianZhanDianFeng32Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng32Cell::Describe, name);
  using namespace Prefab;
  std::vector<Node> children;
  // Create pairs cells0[i] with the i-th match of the block, so the cells must be added from top
  // to bottom, at y = 240, 80, -80 and -240. Each next-round cell sits midway between the two
  // matches that feed it: (240 + 80) / 2 = 160 for the first, -160 for the second.
  for (int i = 0; i < 4; ++i)
    children.push_back(std::move(WeiMianZhanDianFengCell::Describe("cell" + std::to_string(i), false)
                                     .At(-200, 240 - 160 * static_cast<float>(i))
                                     .Add(Script<WeiMianZhanDianFengCell>(), &WeiMianZhanDianFeng32Cell::cells0)));
  for (int i = 0; i < 2; ++i)
    children.push_back(std::move(WeiMianZhanDianFengCell::Describe("next" + std::to_string(i), false)
                                     .At(200, 160 - 320 * static_cast<float>(i))
                                     .Add(Script<WeiMianZhanDianFengCell>(), &WeiMianZhanDianFeng32Cell::cells1)));
  return std::move(Node(name).Add(Widget().Size(680, 640)).Children(std::move(children)));
}

void WeiMianZhanDianFeng32Cell::Create(int32_t index, int32_t round, bool log,
                                       std::shared_ptr<WeiMianZhanBiWuModel> model) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng32Cell::Create, this, index, round, log, model);
  ifLog = log;
  rank = round;
  biwuModel = std::move(model);
  // A negative index would become a huge position in the size_t casts below, so it ends here, as
  // does a missing model. The cells then keep what they last showed.
  if (!biwuModel || index < 0) return;
  const WeiMianZhanBiWuModel& bracket = *biwuModel;
  const std::vector<WeiMianZhanBiWuModel::Match>* list = nullptr;
  const std::vector<WeiMianZhanBiWuModel::Match>* following = nullptr;
  // Each round is paired with the list its winners move on to. The semi-finals and the final have
  // components of their own, so their rounds end in the default branch.
  switch (rank) {
    case 64: list = &bracket.biwu64, following = &bracket.biwu32; break;
    case 32: list = &bracket.biwu32, following = &bracket.biwu16; break;
    case 16: list = &bracket.biwu16, following = &bracket.biwu8; break;
    case 8: list = &bracket.biwu8, following = &bracket.biwu4; break;
    default:
      Engine::Debug::LogWarning("WeiMianZhanDianFeng32Cell: no block for round " + std::to_string(rank) +
                                "; nothing drawn");
      return;
  }
  // Four matches feed two. Block 3 of the round of 64 takes positions 12 to 15, and their winners
  // meet at positions 6 and 7 of the round of 32.
  const auto a = static_cast<std::size_t>(4 * index);
  const auto b = static_cast<std::size_t>(2 * index);
  for (std::size_t i = 0; i < cells0.size(); ++i)
    if (WeiMianZhanDianFengCell* cell = cells0[i].Get()) cell->Create(Bracket::At(*list, a + i), rank, ifLog);
  for (std::size_t j = 0; j < cells1.size(); ++j)
    if (WeiMianZhanDianFengCell* cell = cells1[j].Get()) {
      // Create runs Show, which may switch these buttons on, so they can be hidden only after it.
      // The same order is kept for the final in the semi-final view.
      cell->Create(Bracket::At(*following, b + j), rank, ifLog);
      ShowObject(cell->btnVedio, false);
      ShowObject(cell->btnZhiChi, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Semi-finals and final.

Prefab::Node WeiMianZhanDianFeng4Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng4Cell::Describe, name);
  using namespace Prefab;
  using F = WeiMianZhanDianFeng4Cell;
  return std::move(Node(name)
                       .Add(Widget().Size(680, 640))
                       .Children({
                           std::move(WeiMianZhanDianFengCell::Describe("cell0", false)
                                         .At(-200, 160)
                                         .Add(Script<WeiMianZhanDianFengCell>(), &F::cell0)),
                           std::move(WeiMianZhanDianFengCell::Describe("cell1", false)
                                         .At(-200, -160)
                                         .Add(Script<WeiMianZhanDianFengCell>(), &F::cell1)),
                           std::move(WeiMianZhanDianFengCell::Describe("cell2", false)
                                         .At(200, 0)
                                         .Add(Script<WeiMianZhanDianFengCell>(), &F::cell2)),
                       }));
}

void WeiMianZhanDianFeng4Cell::ShowView(const std::shared_ptr<WeiMianZhanBiWuModel>& model, bool log) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng4Cell::ShowView, this, model, log);
  // Without a model an empty list stands in, so the two semi-final cells still go through Create,
  // as the final does with a null match.
  const std::vector<WeiMianZhanBiWuModel::Match> none;
  const std::vector<WeiMianZhanBiWuModel::Match>& semis = model ? model->biwu4 : none;
  if (WeiMianZhanDianFengCell* c = cell0.Get()) c->Create(Bracket::At(semis, 0), 4, log);
  if (WeiMianZhanDianFengCell* c = cell1.Get()) c->Create(Bracket::At(semis, 1), 4, log);
  if (WeiMianZhanDianFengCell* c = cell2.Get()) {
    c->Create(model ? model->biwu2 : nullptr, 2, log);
    ShowObject(c->btnVedio, false);
    ShowObject(c->btnZhiChi, false);
  }
}

// ---------------------------------------------------------------------------------------------
// Final or third place with its winner.

Prefab::Node WeiMianZhanDianFeng2Cell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng2Cell::Describe, name);
  return Bracket::WinnerCellLayout<WeiMianZhanDianFeng2Cell, WeiMianZhanDianFengCell>(name);
}

void WeiMianZhanDianFeng2Cell::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng2Cell::OnDestroy, this);
  assetHandles.NewShow();
}

// Round 2 selects the final and any other value the third-place match. The match cell is fed in
// every case, even with null; the checks after it decide only whether the winner group is visible.
void WeiMianZhanDianFeng2Cell::Create(int32_t round, std::shared_ptr<WeiMianZhanBiWuModel> model, bool log) {
  VEYRUN_HOTFIX(&WeiMianZhanDianFeng2Cell::Create, this, round, model, log);
  biwuModel = std::move(model);
  ifLog = log;
  xuezhanVo = biwuModel ? (round == 2 ? biwuModel->biwu2 : biwuModel->biwu3) : nullptr;
  // The third-place match follows the final's schedule.
  if (WeiMianZhanDianFengCell* c = cell0.Get()) c->Create(xuezhanVo, 2, ifLog);
  const auto hide = [this] { Bracket::ShowWinnerGroup(*this, false); };
  if (!xuezhanVo) return hide();
  const WeiMianZhanBiWuRoleVo* winner = Bracket::WinnerOf(*xuezhanVo);
  if (!winner) return hide();
  const Bracket::Calendar calendar = PeakParts::Calendar();
  const int64_t now = PeakParts::Now();
  // Both ends of the span are still secret. With calendar(32, 1) = 1000, calendar(2, 3) = 9000 and
  // a delay of 500, the winner is hidden from 1000 to 9500 and shown from 9501. A season log skips
  // the test.
  const bool secret = !ifLog && calendar(32, 1) <= now && now <= calendar(2, 3) + kChampionDelayMs;
  if (secret) return hide();
  assetHandles.NewShow();
  PeakParts::Portrait(assetHandles, winner->templateId, icon1);
  UITool::SetPlayerText(txtName1.Get(), winner->roleName);
  Bracket::ShowWinnerGroup(*this, true);
}

}  // namespace Veyrun
