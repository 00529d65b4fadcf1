/*
 * Holds the player's own contest state, works out the month's schedule and sends the three contest
 * teams. Update fills the state from two JSON levels and does not touch the schedule.
 * SetTargetTime fills the stored times by calling _GetTargetTime for each point, which combines
 * the fixed stage table with the server date; GetTargetTime only reads what was stored, so it
 * gives 0 until SetTargetTime has run. InitBuZhen sends the teams as they stand in the model.
 */
#include "models/contest/WeiMianZhanModel.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/packets/FormationPackets.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/competitive/CompetitiveCalendar.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr int32_t kCode = 1134;
constexpr const char* kWhere = "WeiMianZhanModel.Update";

// A point of the month: day, hour, minute.
struct Point {
  int32_t day;
  int32_t hour;
  int32_t minute;
};

// One row of the schedule, found by index; type t sits at types[t - 1]. For example, index 32 with
// type 2 is the 23rd at 20:55. In the knockout rounds after the first, type 1 equals type 4 of the
// round before, so a change to one point needs the other changed too.
struct Stage {
  int32_t index;
  std::array<Point, 5> types;  // day 0: the type has no point
};

// The contest month, at UTC+8.
constexpr Stage kStages[] = {
    {-1, {{{13, 0, 0}, {15, 0, 0}}}},
    {0, {{{15, 0, 0}, {22, 0, 0}}}},
    {64, {{{22, 0, 0}, {22, 20, 55}, {22, 21, 0}, {22, 21, 10}}}},
    {32, {{{22, 21, 10}, {23, 20, 55}, {23, 21, 0}, {23, 21, 10}}}},
    {16, {{{23, 21, 10}, {24, 20, 55}, {24, 21, 0}, {24, 21, 10}}}},
    {8, {{{24, 21, 10}, {25, 20, 55}, {25, 21, 0}, {25, 21, 10}}}},
    {4, {{{25, 21, 10}, {26, 20, 55}, {26, 21, 0}, {26, 21, 10}}}},
    {2, {{{26, 21, 10}, {27, 20, 55}, {27, 21, 0}, {27, 21, 10}, {28, 0, 0}}}},
};
// From this day of the month on the schedule shown is next month's.
constexpr int32_t kLastDayOfMonth = 27;

// Keys of the outer object. Its "d" is left out because it holds the nested record that OwnLayout
// reads.
const JsonLayout<WeiMianZhanModel>& TopLayout() {
  using M = WeiMianZhanModel;
  static const JsonLayout<M> layout =
      JsonLayout<M>().Int32("a", &M::index).Int32("b", &M::day).Bool("c", &M::open).Int32("e", &M::rank);
  return layout;
}

// Keys of the nested record. The letters are reused with other meanings: "a" is index outside and
// baoming here, and "d" is the rewards list here.
const JsonLayout<WeiMianZhanModel>& OwnLayout() {
  using M = WeiMianZhanModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Bool("a", &M::baoming)
                                          .Int32("b", &M::saijiJiFen)
                                          .Int32("c", &M::todayTimes)
                                          .Int32List("d", &M::rewards)
                                          .Bool("f", &M::todayReward)
                                          .Int32("g", &M::zhanquID)
                                          .Int32List("h", &M::ya64)
                                          .Int32("i", &M::saijiMaxJiFen, JsonPresence::Optional);
  return layout;
}

}  // namespace

// Before any message each team has 20 zero cells, so InitBuZhen has a list of that length to send.
WeiMianZhanModel::WeiMianZhanModel() {
  pos1.assign(20, 0);
  pos2.assign(20, 0);
  pos3.assign(20, 0);
}

bool WeiMianZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanModel::Update, this, json);
  if (!Models::ReadWhole(TopLayout(), *this, json, kWhere, kCode)) return false;
  std::string notes;
  Models::ReadNested(json, "d", JsonPresence::Required, &notes, [this](const Json& own, std::string* why) {
    // The teams are read only once the plain fields of the same record have been read
    // successfully.
    return OwnLayout().Read(*this, own, why) && ReadTeams(own, why);
  });
  Models::LogKept(kWhere, kCode, notes);
  return true;
}

// Each point is computed afresh from the current server date, so this has to run again for the
// stored times to move to the next month. If no server date is available, every lookup gives 0 and
// the earlier times are overwritten with it.
void WeiMianZhanModel::SetTargetTime() {
  VEYRUN_HOTFIX(&WeiMianZhanModel::SetTargetTime, this);
  baomingStartTime = _GetTargetTime(-1, 1);
  baomingEndTime = _GetTargetTime(-1, 2);
  yuxuanStartTime = _GetTargetTime(0, 1);
  yuxuanEndTime = _GetTargetTime(0, 2);
  struct Round {
    int32_t index;
    int64_t* fields[4];
  };
  const Round rounds[] = {
      {64, {&_64Time1, &_64Time2, &_64Time3, &_64Time4}}, {32, {&_32Time1, &_32Time2, &_32Time3, &_32Time4}},
      {16, {&_16Time1, &_16Time2, &_16Time3, &_16Time4}}, {8, {&_8Time1, &_8Time2, &_8Time3, &_8Time4}},
      {4, {&_4Time1, &_4Time2, &_4Time3, &_4Time4}},
  };
  // Types count from 1 and the pointer arrays from 0, hence type - 1. The final is handled apart
  // because it has a fifth point.
  for (const Round& round : rounds)
    for (int32_t type = 1; type <= 4; ++type) *round.fields[type - 1] = _GetTargetTime(round.index, type);
  int64_t* finals[] = {&_2Time1, &_2Time2, &_2Time3, &_2Time4, &_2Time5};
  for (int32_t type = 1; type <= 5; ++type) *finals[type - 1] = _GetTargetTime(2, type);
}

// Looks up the table point first, then places it in this month or the next. Index 64 with type 3
// on 10 May gives 22 May 21:00 at UTC+8; on 28 May it gives 22 June.
int64_t WeiMianZhanModel::_GetTargetTime(int32_t index, int32_t type) {
  VEYRUN_HOTFIX(&WeiMianZhanModel::_GetTargetTime, this, index, type);
  const Stage* stage =
      std::find_if(std::begin(kStages), std::end(kStages), [index](const Stage& s) { return s.index == index; });
  if (stage == std::end(kStages)) return 0;
  // Every type of the final past the table is the month's end.
  const int32_t column = index == 2 && (type < 1 || type > 4) ? 5 : type;
  // Guards the subscript below. A column that is in range but unused by the stage, such as type 3
  // of index -1, has day 0 and also gives 0.
  if (column < 1 || column > 5) return 0;
  const Point point = stage->types[column - 1];
  if (point.day == 0) return 0;
  std::shared_ptr<MyDateTime> now = Models::ServerDate("WeiMianZhanModel._GetTargetTime");
  if (!now) return 0;
  int32_t year = now->_year;
  int32_t month = now->_month;
  // The 27th still counts as this month and the 28th is the first day to move on. The month is
  // raised only when the day test holds: on 28 December it becomes 13, then January of the next
  // year.
  if (now->_day > kLastDayOfMonth && ++month > 12) {
    month = 1;
    ++year;
  }
  return Models::AtUtc8(Models::CivilDay(year, month, point.day), point.hour, point.minute);
}

// Falls back differently from _GetTargetTime for an unlisted type: a round from 64 to 4 gives its
// fourth time, and index -1 or 0 its end time, where the table lookup gives 0. For the final both
// take the fifth point.
int64_t WeiMianZhanModel::GetTargetTime(int32_t index, int32_t type) const {
  VEYRUN_HOTFIX(&WeiMianZhanModel::GetTargetTime, this, index, type);
  auto round = [type](int64_t t1, int64_t t2, int64_t t3, int64_t t4) {
    return type == 1 ? t1 : type == 2 ? t2 : type == 3 ? t3 : t4;
  };
  switch (index) {
    case -1: return type == 1 ? baomingStartTime : baomingEndTime;
    case 0: return type == 1 ? yuxuanStartTime : yuxuanEndTime;
    case 64: return round(_64Time1, _64Time2, _64Time3, _64Time4);
    case 32: return round(_32Time1, _32Time2, _32Time3, _32Time4);
    case 16: return round(_16Time1, _16Time2, _16Time3, _16Time4);
    case 8: return round(_8Time1, _8Time2, _8Time3, _8Time4);
    case 4: return round(_4Time1, _4Time2, _4Time3, _4Time4);
    case 2: return type >= 1 && type <= 4 ? round(_2Time1, _2Time2, _2Time3, _2Time4) : _2Time5;
    default: return 0;
  }
}

// Only sends; the model itself is not changed.
void WeiMianZhanModel::InitBuZhen() {
  VEYRUN_HOTFIX(&WeiMianZhanModel::InitBuZhen, this);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanModel.InitBuZhen: no entry object; the contest teams are not sent");
    return;
  }
  const std::vector<int32_t>* cells[3] = {&pos1, &pos2, &pos3};
  const std::vector<SkillMainLevelVo>* skills[3] = {&skill1, &skill2, &skill3};
  for (int team = 0; team < 3; ++team) {
    // A new packet for each team, so a team with fewer skills does not inherit those of the team
    // before.
    BuZhenYiJianPacket pkt;
    pkt.sysId = kTeamSysIds[team];
    pkt.heros = *cells[team];
    // Bounded by both sizes: surplus skills are left out, and slots without a skill keep the
    // packet's default.
    for (size_t k = 0; k < skills[team]->size() && k < pkt.skills.size(); ++k)
      pkt.skills[k] = (*skills[team])[k].templateId;
    pkt.bzName = "";
    main->Send(pkt);
  }
}

// The code is written here and again in kCode, so both have to change together.
const std::vector<ResponseTable::Row> WeiMianZhanModel::responseRows{
    {1134, {MSG(weiMianZhanModel, WeiMianZhanModel, Update)}},  // RESPONSE_WEIMIANZHAN_DATA
};

}  // namespace Veyrun
