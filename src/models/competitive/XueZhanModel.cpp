/*
 * Stores the player's arena state from message 1100 and turns a weekly timetable into epoch times.
 * GetTargetTime picks a point from kStages and lays it on the current week of the server date.
 * CheckLockBuZhen combines two such times with the counts Update stored and the role's kaifuTime,
 * so it depends on both messages having arrived.
 */
#include "models/competitive/XueZhanModel.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "models/MessageReads.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/competitive/CompetitiveCalendar.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// A point of the week: weekday (1 Monday .. 7 Sunday), hour, minute.
struct Point {
  int32_t weekday;
  int32_t hour;
  int32_t minute;
};

struct Stage {
  int32_t index;
  // Column `type` is at position type - 1. Points a row leaves out are zero-initialised, which is
  // what gives them weekday 0.
  std::array<Point, 5> types;  // weekday 0: the type has no point
  // Types past the table take this column (1-based); 0: they give no point.
  int32_t otherTypes;
};

constexpr Stage kStages[] = {
    {-1, {{{1, 0, 0}}}, 1},
    {0, {{{3, 4, 0}, {4, 0, 0}, {5, 18, 30}, {5, 18, 30}, {6, 0, 0}}}, 0},
    {32, {{{5, 18, 30}, {5, 20, 59}, {5, 21, 0}}}, 0},
    {16, {{{5, 21, 5}, {6, 13, 59}, {6, 14, 0}}}, 3},
    {8, {{{6, 14, 5}, {6, 20, 59}, {6, 21, 0}}}, 3},
    {4, {{{6, 21, 5}, {7, 13, 59}, {7, 14, 0}}}, 3},
    {2, {{{7, 14, 5}, {7, 20, 59}, {7, 21, 0}}}, 3},
};

}  // namespace

bool XueZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanModel::Update, this, json);
  using M = XueZhanModel;
  // lastJiFen and ifLianXu have no key here, so this read leaves them alone.
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("a", &M::jifen)
                                          .Int32("b", &M::winTime)
                                          .Int32("c", &M::loseTime)
                                          .Int32("d", &M::battleTime)
                                          .Int32("e", &M::linkWinTime)
                                          .Bool("f", &M::todayReward)
                                          .Int32("g", &M::todayAttackTimes)
                                          .Int32("h", &M::saijiBattle)
                                          .Int32("i", &M::totalBattleTime)
                                          .Int32("j", &M::zhanli)
                                          .Int32("k", &M::zzzhanli)
                                          .Int32("l", &M::zzTime)
                                          .Int32("m", &M::bzTime)
                                          .Int32Slots("n", &M::zhuzhans)
                                          .Text("o", &M::saijiReward)
                                          .Int32("p", &M::index);
  return Models::ReadWhole(layout, *this, json, "XueZhanModel.Update", 1100);
}

int64_t XueZhanModel::GetTargetTime(int32_t index, int32_t type) {
  VEYRUN_HOTFIX(&XueZhanModel::GetTargetTime, this, index, type);
  const Stage* stage =
      std::find_if(std::begin(kStages), std::end(kStages), [index](const Stage& s) { return s.index == index; });
  if (stage == std::end(kStages)) return 0;
  // For index 16, type 5 falls back to column 3, Saturday 14:00. For index 32 there is no
  // fallback, so type 5 stays column 5, which is empty, and the result is 0.
  int32_t column = type;
  if (index == -1)
    column = 1;
  else if (stage->otherTypes != 0 && type != 1 && type != 2)
    column = stage->otherTypes;
  // Needed before the array access, because rows without a fallback pass the caller's type through
  // unchanged.
  if (column < 1 || column > 5) return 0;
  const Point point = stage->types[column - 1];
  if (point.weekday == 0) return 0;
  std::shared_ptr<MyDateTime> now = Models::ServerDate("XueZhanModel.GetTargetTime");
  if (!now) return 0;
  // The difference may be negative: on a Wednesday, a Friday point is 2 days ahead and a Monday
  // point 2 days back, so the result can lie in the past.
  const int64_t day = Models::CivilDay(*now) + (point.weekday - now->dayOfWeek());
  return Models::AtUtc8(day, point.hour, point.minute);
}

bool XueZhanModel::CheckLockBuZhen() {
  VEYRUN_HOTFIX(&XueZhanModel::CheckLockBuZhen, this);
  DataPool* root = DataPool::instance;
  const RoleVo* role = root && root->models ? root->models->roleVo.get() : nullptr;
  if (!role) {
    Engine::Debug::LogError("XueZhanModel.CheckLockBuZhen: no role record; the formation is not locked");
    return false;
  }
  const int64_t now = root->GetServerTime();
  // The limit is 14 days of 86,400,000 ms; exactly 14 days already passes. An opening time in the
  // future gives a negative difference and no lock.
  if (IntMath::SaturatingSub(now, role->kaifuTime) < kLockAfterOpeningMs) return false;
  if (bzTime < 1 || zzTime < 1) return false;
  // Columns 2 and 3 of row 0 bound the lock, both ends excluded. If the server date is unavailable
  // both calls give 0, and the test is false.
  return GetTargetTime(0, 2) < now && now < GetTargetTime(0, 3);
}

const std::vector<ResponseTable::Row> XueZhanModel::responseRows{
    {1100, {MSG(xueZhanModel, XueZhanModel, Update)}},  // RESPONSE_XUEZHAN
};

}  // namespace Veyrun
