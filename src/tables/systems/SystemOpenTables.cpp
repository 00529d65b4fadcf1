/*
 * Fills the rows of the unlock table and decides from them whether a feature is open. Plain
 * columns go straight from the layout into fields, while ReadConditions turns columns 1 and 2
 * together into one list of kind and id pairs. CheckOpen later compares that list with the live
 * player progress and stops at the first pair that fails. The message helpers look into the task
 * and rank tables at that moment, so those tables have to be loaded by the time a check fails, not
 * when this table is read.
 */
#include "tables/systems/SystemOpenTables.h"

#include <optional>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "core/services/IUIManager.h"
#include "platform/engine/Debug.h"
#include "tables/IPlayerProgress.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/CellReaders.h"

namespace Veyrun {

using Tables::RowCells;
using Tables::SplitCell;
using Tables::TableLayout;

namespace {

// Column 1 kinds, column 2 one id per kind.
bool ReadConditions(StaticSystemOpenVo& vo, const RowCells& cells) {
  if (!cells.Need(1) || !cells.Need(2)) return false;
  std::vector<std::string_view> kinds = SplitCell(cells[1], '#', true);
  std::vector<std::string_view> ids = SplitCell(cells[2], '#', true);
  if (kinds.empty()) {
    cells.Error(1, "needs at least one condition");
    return false;
  }
  // Extra ids are accepted and never read: kinds "1#2" with ids "10#205#7" give the pairs (1, 10)
  // and (2, 205). Too few ids must stop here, because the loop below indexes `ids` by the position
  // of the kind.
  if (ids.size() < kinds.size()) {
    cells.Error(2, "has " + std::to_string(ids.size()) + " ids for " + std::to_string(kinds.size()) + " conditions");
    return false;
  }
  vo.condition.clear();
  for (size_t i = 0; i < kinds.size(); ++i) {
    // The pair is added before its numbers are parsed, so after a failure the row holds a partial
    // list; the false result is what marks it as unusable.
    StaticTanSuoTaskCondition& c = vo.condition.emplace_back();
    if (!NumberParse::Int32(kinds[i], c.type)) {
      cells.Error(1, "condition kind \"" + std::string(kinds[i]) + "\" is not a whole number");
      return false;
    }
    if (!NumberParse::Int32(ids[i], c.id)) {
      cells.Error(2, "condition id \"" + std::string(ids[i]) + "\" is not a whole number");
      return false;
    }
  }
  return true;
}

// The tip names the floor before `id`: an id of 31 reads "通过蛮荒试炼第30关后解锁". The subtraction is done
// in 64 bits so that the lowest int32 value does not overflow.
std::string TowerMessage(int32_t id) {
  return "通过蛮荒试炼第" + std::to_string(static_cast<int64_t>(id) - 1) + "关后解锁";
}

void Tip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

void NoMessage(int32_t row, int32_t kind, int32_t id, const char* what) {
  Engine::Debug::LogError("StaticSystemOpenVo.CheckOpen: row " + std::to_string(row) + " condition kind " +
                          std::to_string(kind) + " names " + what + " " + std::to_string(id) +
                          ", which the tables lack; the feature stays closed");
}

// "完成任务：" + the task's first text without "。" + "后解锁。"; nullopt without the task.
std::optional<std::string> TaskMessage(int32_t taskId) {
  // A store or pool that is not there yet gives the same nullopt as an unknown task, which the
  // caller logs and treats as closed.
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticTanSuoTaskVo* task =
      store && store->staticTanSuoTaskPool ? store->staticTanSuoTaskPool->GetStaticDataVo(taskId) : nullptr;
  if (!task || task->desc.empty()) return std::nullopt;
  std::string name = task->desc.front();
  static constexpr std::string_view kStop = "。";
  // The full stop takes several bytes, so its whole length is erased at each hit. A first text of
  // "击败首领。" becomes "完成任务：击败首领后解锁。", with a single stop at the end.
  for (size_t at; (at = name.find(kStop)) != std::string::npos;) name.erase(at, kStop.size());
  return "完成任务：" + name + "后解锁。";
}

std::optional<std::string> RankMessage(int32_t level) {
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticZhuJueWeiJieVo* rank =
      store && store->staticZhuJueWeiJiePool ? store->staticZhuJueWeiJiePool->GetStaticDataVo(level) : nullptr;
  if (!rank) return std::nullopt;
  return "主角位阶达到" + rank->weiJieName + "后解锁。";
}

}  // namespace

const TableLayout<StaticSystemOpenVo>& StaticSystemOpenVo::Layout() {
  using V = StaticSystemOpenVo;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Columns 1 and 2 are absent from the plain fields because the "conditions" reader takes
  // both.
  static const TableLayout<V> layout = TableLayout<V>()
                                           .Int32(0, &V::id)
                                           .Int32(3, &V::panelId)
                                           .Text(4, &V::name)
                                           .Text(5, &V::icon)
                                           .Text(6, &V::desc)
                                           .Int32(7, &V::flyId)
                                           .FlagOne(8, &V::showPreview)
                                           .Int32(9, &V::jumpId)
                                           .FlagOne(10, &V::showTip)
                                           .With("conditions", ReadConditions);
  return layout;
}

bool StaticSystemOpenVo::CheckOpen(bool showTip) const {
  VEYRUN_HOTFIX(&StaticSystemOpenVo::CheckOpen, this, showTip);
  IPlayerProgress& progress = PlayerProgressSeam::Get();
  // Inside the switch, `continue` belongs to this loop and means the condition holds, while
  // `break` leads to the failure code below it. A row without conditions never enters the loop and
  // is open.
  for (const StaticTanSuoTaskCondition& c : condition) {
    std::optional<std::string> message;
    switch (c.type) {
      case kRoleLevel:
        if (progress.RoleLevel() >= c.id) continue;
        message = RankMessage(c.id);
        if (!message) NoMessage(id, c.type, c.id, "rank");
        break;
      case kTaskFinished:
        if (progress.IsTaskFinished(c.id)) continue;
        message = TaskMessage(c.id);
        if (!message) NoMessage(id, c.type, c.id, "task");
        break;
      case kTowerFloor:
        if (progress.TowerLevel() >= c.id) continue;
        message = TowerMessage(c.id);
        break;
      // Returns at once, so conditions after a kind-6 one are not looked at. With (1, 10), (6, 5)
      // and role level 12, the first pair holds and the second closes the feature, naming floor 4
      // in the tip.
      case kWuXianBoss: return MakeJudgeWuXianBoss(showTip, c);
      default: continue;
    }
    // The message is built even when `showTip` is false, so a missing rank or task row is logged
    // on silent checks too.
    if (showTip && message) Tip(*message);
    return false;
  }
  return true;
}

bool StaticSystemOpenVo::MakeJudgeWuXianBoss(bool showTip, const StaticTanSuoTaskCondition& condit) const {
  VEYRUN_HOTFIX(&StaticSystemOpenVo::MakeJudgeWuXianBoss, this, showTip, condit);
  if (showTip) Tip(TowerMessage(condit.id));
  return false;
}

const StaticSystemOpenVo* StaticSystemOpenPool::GetStaticDataVo(int32_t id) const {
  VEYRUN_HOTFIX(&StaticSystemOpenPool::GetStaticDataVo, this, id);
  return First([id](const StaticSystemOpenVo& vo) { return vo.id == id; });
}

const StaticSystemOpenVo* StaticSystemOpenPool::GetStaticDataVoByPanel(int32_t panelId) const {
  VEYRUN_HOTFIX(&StaticSystemOpenPool::GetStaticDataVoByPanel, this, panelId);
  return First([panelId](const StaticSystemOpenVo& vo) { return vo.panelId == panelId; });
}

// The pointers lead into `datapool` itself and are good only while its rows stay in place.
std::vector<const StaticSystemOpenVo*> StaticSystemOpenPool::GetStaticDataVoList(int32_t level) const {
  VEYRUN_HOTFIX(&StaticSystemOpenPool::GetStaticDataVoList, this, level);
  std::vector<const StaticSystemOpenVo*> rows;
  for (const StaticSystemOpenVo& vo : datapool)
    for (const StaticTanSuoTaskCondition& c : vo.condition)
      if (c.type == StaticSystemOpenVo::kRoleLevel && c.id == level) rows.push_back(&vo);
  return rows;
}

// The readers and makers of this file's pools compile here, once.
template class Tables::ListPool<StaticSystemOpenVo, StaticSystemOpenPool>;
template struct Tables::PoolMaker<StaticSystemOpenPool>;

}  // namespace Veyrun
