/*
 * Draws one bracket match and handles its buttons. Create stores the match and its round, and Show
 * picks the cell's state from the calendar, the server time and the recorded winner before drawing
 * both sides. The red dot comes last, since it reads the button state left by the earlier steps.
 * Replay taps send a request, while support taps open the betting panel with this match. The
 * calendar and clock defined here also serve the screens around the cell.
 */
#include "features/competitive/weekly/bracket/XueZhanDianFengCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/MatchCell.h"
#include "features/competitive/weekly/bracket/XueZhanBiWuResultPanel.h"
#include "features/competitive/weekly/bracket/XueZhanYaZhuPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using C = XueZhanDianFengCell;

}  // namespace

int32_t XueZhanDianFengCell::replayRank = 0;

Prefab::Node XueZhanDianFengCell::Describe(const std::string& name, bool next) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Describe, name, next);
  return Bracket::CellLayout<C>(name, next, false);
}

Bracket::Calendar XueZhanDianFengCell::Calendar() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Calendar);
  // The model is looked up at each call instead of being captured, so a calendar that is kept does
  // not hold an old pointer. Without a model the times are 0.
  return [](int32_t round, int32_t phase) -> int64_t {
    XueZhanModel* model = ModelOf(&ModelSet::xueZhanModel);
    return model ? model->GetTargetTime(round, phase) : 0;
  };
}

int64_t XueZhanDianFengCell::Now() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Now);
  return DataPool::instance ? DataPool::instance->GetServerTime() : 0;
}

void XueZhanDianFengCell::Start() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Start, this);
  Bracket::BindCellButtons(*this);
}

void XueZhanDianFengCell::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::OnDestroy, this);
  // Portraits of this cell go with it.
  assetHandles.NewShow();
}

void XueZhanDianFengCell::Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Create, this, vo, round);
  xueZhanBiWuVo = std::move(vo);
  // The round must be stored before Show, which uses it to ask the calendar for this round's
  // times.
  rank = round;
  Show();
}

void XueZhanDianFengCell::Show() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::Show, this);
  assetHandles.NewShow();
  const XueZhanBiWuVo* match = xueZhanBiWuVo.get();
  // A match object can exist without a real match in it: index 0 and index -1 are treated like a
  // null pointer.
  const bool present = match && match->index != 0 && match->index != -1;
  Bracket::SetCellLines(*this, kLine);
  if (!present) {
    Bracket::HideCellButtons(*this);
    Bracket::ShowCellPlayers(*this, false);
    // The buttons were just hidden, so this also removes a dot left from the match the cell showed
    // before.
    UpdateRedpoint();
    return;
  }
  Bracket::ShowCellLines(*this, true);
  Bracket::ShowCellPlayers(*this, true);

  const Bracket::Calendar calendar = Calendar();
  const int64_t now = Now();
  // A preview cell ignores the clock and the result, but its two players are still drawn below.
  if (next) {
    Bracket::ShowCellLines(*this, false);
    Bracket::HideCellButtons(*this);
    Bracket::SetCellBackground(*this, kPlainBg);
  } else if (calendar(32, 1) <= now && now <= calendar(rank, 3)) {
    // Say the tournament starts at 1000 and calendar(rank, 3) is 5000. At 4000 the cell is in this
    // branch, where the round's window decides about support; at 5001 only winId counts.
    if (Bracket::WindowOpen(calendar, rank, now)) {
      // A non-zero ya1 or ya2 means support was already given, which selects the other button.
      Bracket::ShowCellSupport(*this, match->ya1 != 0 || match->ya2 != 0);
    } else {
      // Between the tournament's start and this round's window: nothing to press yet.
      Bracket::HideCellButtons(*this);
    }
  } else if (match->winId.empty()) {
    // The round's time has passed but no winner has arrived, so there is neither support nor a
    // replay to offer.
    Bracket::HideCellButtons(*this);
    Bracket::SetCellBackground(*this, kPendingBg);
  } else {
    Bracket::ShowCellDecided(*this, *match);
  }
  ShowSide(0);
  ShowSide(1);
  UpdateRedpoint();
}

// Needs a match, as it reads xueZhanBiWuVo without a test; Show calls it only after finding one
// present.
void XueZhanDianFengCell::ShowSide(int side) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::ShowSide, this, side);
  const XueZhanBiWuVo& match = *xueZhanBiWuVo;
  const bool first = side == 0;
  const std::string& roleId = first ? match.roleId1 : match.roleId2;
  const Engine::Ref<Engine::GameObject>& buff = first ? groupBuff0 : groupBuff1;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // False means there is no player to draw on this side, so the weakening mark goes too and no
  // portrait is looked for.
  if (!Bracket::ShowCellPlayer(*this, side, roleId, role && role->roleId == roleId)) {
    ShowObject(buff, false);
    return;
  }
  const XueZhanBiWuModel* model = ModelOf(&ModelSet::xueZhanBiWuModel);
  const int32_t run = model ? model->GetLastWinNum(roleId) : 0;
  ShowObject(buff, run != 0);
  // A run other than 0 implies a model, because run is 0 without one; that is why model is used
  // here untested.
  if (run != 0)
    Bracket::SetText(first ? txtBuff0 : txtBuff1,
                     Bracket::WeakeningText(run, model->xueruoPercent, XueZhanBiWuModel::kMaxLastWins));
  const XueZhanBiWuRoleVo* card = Bracket::ShowCellCard(*this, side, match, "XueZhanDianFengCell");
  // No card means nothing to load and nothing to log here.
  if (card && !assetHandles.LoadHeroPortrait(card->templateId, first ? icon0 : icon1))
    Engine::Debug::LogWarning("XueZhanDianFengCell: portrait hero " + std::to_string(card->templateId) +
                              " has no Config/Hero row; only the name is shown");
}

// Call this after any change to the support button: the dot needs both the global flag and the
// button's own active state.
void XueZhanDianFengCell::UpdateRedpoint() {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::UpdateRedpoint, this);
  const Engine::GameObject* support = btnZhiChi.Get();
  ShowObject(redpoint, RedPointManager::Instance().blXueZhanBiWu && support && support->activeSelf());
}

void XueZhanDianFengCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&XueZhanDianFengCell::BtnClick, this, button);
  if (!button || !xueZhanBiWuVo) return;
  if (button == btnVedio.Get()) {
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Engine::Debug::LogError("XueZhanDianFengCell: no entry object; the replay is not asked for");
      return;
    }
    XueZhanBiWuPacket packet;
    packet.operate = XueZhanBiWuPacket::LUXIANG;
    packet.index = xueZhanBiWuVo->index;
    packet.rank = rank;
    // Both statics are set before the request goes out, so the round is in place whenever the
    // replay's result is shown.
    replayRank = rank;
    XueZhanBiWuResultPanel::nowRank = rank;  // the replay result names the round it was
    main->Send(packet);
    return;
  }
  // The support and already-supported buttons open the same panel; other objects are ignored.
  if (button != btnZhiChi.Get() && button != btnYiZhiChi.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel may arrive after this cell has been given another match or destroyed. The callback
  // therefore holds its own copies of the match pointer and round and does not touch the cell.
  std::shared_ptr<XueZhanBiWuVo> match = xueZhanBiWuVo;
  const int32_t round = rank;
  ui->CreateAsync(PANEL_ID::XueZhanYaZhuPanel, [match, round](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<XueZhanYaZhuPanel>() : nullptr) panel->Create(match, round);
  });
}

}  // namespace Veyrun
