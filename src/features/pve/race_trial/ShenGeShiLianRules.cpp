/*
 * Answers the questions the race-trial screens share, from the static stage table, the player's
 * model and the server time, and keeps no state of its own. The stage lookups go through Row, and
 * the reward functions combine it with the progress in the model. Missing tables, models or rows
 * lead to null, empty or zero results, so callers have to check the pointers they get.
 */
#include "features/pve/race_trial/ShenGeShiLianRules.h"

#include <cmath>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/tools/text/AITool.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"

namespace Veyrun {
namespace {

using R = ShenGeShiLianRules;

struct TypeTexts {
  const char* title;
  const char* race;
};
// Indexed by type - 1, so the order is that of the race types, and there must be kTypes entries
// for the range checks below to hold.
constexpr TypeTexts kTexts[] = {
    {"人族试炼", "人族盟约"}, {"兽族试炼", "兽族帝国"}, {"遗忘试炼", "遗忘国度"}, {"费伦试炼", "费伦子嗣"}};

const StaticShenGeShiLianPool* Stages() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticShenGeShiLianPool.get() : nullptr;
}

}  // namespace

const StaticShenGeShiLianVo* ShenGeShiLianRules::Row(int32_t type, int32_t level) {
  VEYRUN_HOTFIX(&R::Row, type, level);
  const StaticShenGeShiLianPool* pool = Stages();
  return pool ? pool->GetStaticDataVoByLevel(type, level) : nullptr;
}

// With progress 7 this returns row 8 and sets max to false; if the table has no row 8 it returns
// row 7 and sets max to true. Without a table the result is null and max is also true.
const StaticShenGeShiLianVo* ShenGeShiLianRules::StageToShow(int32_t type, int32_t progress, bool* max) {
  VEYRUN_HOTFIX(&R::StageToShow, type, progress, max);
  // The stage after the top of the range wraps to one no table holds: the top is shown.
  const StaticShenGeShiLianVo* next = Row(type, IntMath::WrappingAdd(progress, 1));
  if (max) *max = next == nullptr;
  return next ? next : Row(type, progress);
}

// Turns a plain row pointer into shared ownership through the pool, for a caller that keeps the
// row beyond the current call.
std::shared_ptr<const StaticShenGeShiLianVo> ShenGeShiLianRules::Hold(const StaticShenGeShiLianVo* row) {
  VEYRUN_HOTFIX(&R::Hold, row);
  const StaticShenGeShiLianPool* pool = Stages();
  return pool && row ? pool->Hold(row) : nullptr;
}

std::string ShenGeShiLianRules::Title(int32_t type) {
  VEYRUN_HOTFIX(&R::Title, type);
  return type >= 1 && type <= kTypes ? kTexts[type - 1].title : "";
}

std::string ShenGeShiLianRules::LimitText(int32_t type) {
  VEYRUN_HOTFIX(&R::LimitText, type);
  return type >= 1 && type <= kTypes ? std::string("仅限") + kTexts[type - 1].race + "伙伴上场" : "";
}

// 90061 s is one day and one hour, so it reads 01天01小时后开启, with the minutes dropped. 3661 s leaves
// 61 s after the hour, which rounds up to two minutes: 01小时02分后开启.
std::string ShenGeShiLianRules::CountdownText(int32_t t) {
  VEYRUN_HOTFIX(&R::CountdownText, t);
  constexpr int32_t kDay = 86400;
  const int32_t days = t / kDay;
  const int32_t hours = (t % kDay) / 3600;
  if (days != 0) return AITool::SetNumTo2Lenth(days) + "天" + AITool::SetNumTo2Lenth(hours) + "小时后开启";
  const double minutes = std::ceil(static_cast<double>(t % kDay % 3600) / 60.0);
  return AITool::SetNumTo2Lenth(hours) + "小时" + AITool::SetNumTo2Lenth(static_cast<int64_t>(minutes)) + "分后开启";
}

int64_t ShenGeShiLianRules::NowSeconds() {
  VEYRUN_HOTFIX(&R::NowSeconds);
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() / 1000 : 0;
}

std::string ShenGeShiLianRules::GetTargetTimeString(int32_t targetTime) {
  VEYRUN_HOTFIX(&R::GetTargetTimeString, targetTime);
  // The difference is taken in 64 bits and narrowed only afterwards, because NowSeconds is 64-bit.
  return CountdownText(static_cast<int32_t>(static_cast<int64_t>(targetTime) - NowSeconds()));
}

bool ShenGeShiLianRules::InCutOff(int64_t epochSeconds) {
  VEYRUN_HOTFIX(&R::InCutOff, epochSeconds);
  constexpr int64_t kDay = 86400;
  // Shifts to UTC+8 before taking the time of day; the second modulo keeps times before the epoch
  // in range. 57480 becomes 86280, exactly 23:58, and is inside; 57600 wraps to 0, midnight, and
  // is outside.
  const int64_t ofDay = ((epochSeconds + 8 * 3600) % kDay + kDay) % kDay;
  return ofDay >= 23 * 3600 + 58 * 60;
}

// The choice is kept per account, server and race type; type 2 ends in _SkipBuZhenBattleType19_2.
// Changing the format would orphan settings already stored.
std::string ShenGeShiLianRules::SkipBuZhenKey(int32_t type) {
  VEYRUN_HOTFIX(&R::SkipBuZhenKey, type);
  return GameMain::AccountServerKey() + "_SkipBuZhenBattleType" + std::to_string(kBattleType) + "_" +
         std::to_string(type);
}

std::string ShenGeShiLianRules::SkipAnimKey() {
  VEYRUN_HOTFIX(&R::SkipAnimKey);
  return GameMain::AccountServerKey() + kSkipAnimSuffix;
}

// Type 3 gives 483; a type outside the range gives the bare base, 480.
int32_t ShenGeShiLianRules::RankingId(int32_t type) {
  VEYRUN_HOTFIX(&R::RankingId, type);
  return type >= 1 && type <= kTypes ? kRankingBase + type : kRankingBase;
}

// Counts 30 frames to a second and 1800 to a minute, dropping the rest: 2730 frames are 1 minute
// and 91 - 60 = 31 seconds, so 01:31.
std::string ShenGeShiLianRules::ClearTimeText(int64_t frames) {
  VEYRUN_HOTFIX(&R::ClearTimeText, frames);
  const int64_t minutes = frames / 1800;
  return AITool::SetNumTo2Lenth(minutes) + ":" + AITool::SetNumTo2Lenth(frames / 30 - minutes * 60);
}

DropVo ShenGeShiLianRules::GetDrop(const ShenGeShiLianModel* model, int32_t type) {
  VEYRUN_HOTFIX(&R::GetDrop, model, type);
  const int32_t progress = model ? model->GetShenGeShiLianVo(type)->progress : 0;
  const StaticShenGeShiLianVo* row = Row(type, progress);
  if (row && !row->boxReward.empty()) return row->boxReward.front();
  // The zero-count item still gives the caller something to draw: type 3 yields item 10026 with
  // count 0.
  return DropVo(kCommonItem, kTuPoItem + (type >= 1 && type <= kTypes ? type : 1), 0);
}

DropVo ShenGeShiLianRules::TuPoTotal(const ShenGeShiLianModel* model, int32_t loweredType) {
  VEYRUN_HOTFIX(&R::TuPoTotal, model, loweredType);
  int64_t total = 0;
  if (model)
    for (const auto& vo : model->vos) {
      if (!vo) continue;
      // Each type adds only the row it stands on, not the rows below it. With loweredType 2 and
      // type 2 at progress 5, row 4 is counted instead.
      const int32_t level = vo->type == loweredType ? vo->progress - 1 : vo->progress;
      const StaticShenGeShiLianVo* row = Row(vo->type, level);
      if (row && row->boxReward.size() > 1) total += row->boxReward[1].itemNum;
    }
  return DropVo(kCommonItem, kTuPoItem, total);
}

// Table order decides which box is next, and opened ids are matched against clearNum. For rows 10,
// 20, 30 with 10 opened it returns 20; with all opened it returns 30 and allOpened stays true. The
// result points into rows, so rows must outlive it; empty rows give null.
const StaticShenGeShiLianBoxVo* ShenGeShiLianRules::NextBox(const std::vector<StaticShenGeShiLianBoxVo>& rows,
                                                            const std::vector<int32_t>& opened, bool* allOpened) {
  VEYRUN_HOTFIX(&R::NextBox, rows, opened, allOpened);
  if (allOpened) *allOpened = true;
  for (const StaticShenGeShiLianBoxVo& row : rows) {
    bool done = false;
    for (int32_t id : opened) done = done || id == row.clearNum;
    if (!done) {
      if (allOpened) *allOpened = false;
      return &row;
    }
  }
  return rows.empty() ? nullptr : &rows.back();
}

}  // namespace Veyrun
