/*
 * Stores the three abyss messages and derives the group ranking and the season end. Responses
 * 1209, 1210 and 1211 each pass through a thin ShenYuanModel method to the Update of one data
 * object. Those Updates share a pattern: the plain fields are read first and can refuse the
 * message, then the nested list is read and its problems are only logged. SortList is a separate
 * step to run after a 1210, and GetTargetTime depends on nothing but the server clock.
 */
#include "models/exploration/ShenYuanModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/hero/HeroVo.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"

namespace Veyrun {

bool ShenYuanData::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&ShenYuanData::Update, this, json);
  using D = ShenYuanData;
  static const JsonLayout<D> layout = JsonLayout<D>()
                                          .Int32("a", &D::shenYuanId)
                                          .Int32("l", &D::progress)
                                          .Int32("b", &D::maxProgress)
                                          .Int32("c", &D::jifen)
                                          .Int32("d", &D::nuqi)
                                          .Int64("e", &D::bossdamage)
                                          .Int32("f", &D::rank)
                                          .Int32("g", &D::jiesuanJiFen)
                                          .Text("h", &D::reward)
                                          .Text("j", &D::bestRoleName)
                                          .Text("k", &D::bestRoleId);
  constexpr const char* where = "ShenYuanData.Update";
  if (!Models::ReadWhole(layout, *this, json, where, 1209)) return false;
  std::string notes;
  // The plain fields are already accepted here, so trouble in the hero list goes to the log and
  // the message still counts as taken.
  Models::ReadList(
      json, "i", heros, JsonPresence::Required, &notes,
      [](HeroBattleDataVo& hero, const JsonView& element, std::string* why) { return hero.Update(element, why); });
  Models::LogKept(where, 1209, notes);
  return true;
}

const HeroBattleDataVo* ShenYuanData::GetHeroData(int32_t id) const {
  VEYRUN_HOTFIX(&ShenYuanData::GetHeroData, this, id);
  // The result points into heros itself, so it must not be kept across an Update, which may refill
  // the vector and leave the pointer dangling.
  for (const HeroBattleDataVo& hero : heros)
    if (hero.templateId == id) return &hero;
  return nullptr;
}

bool ShenYuanMemberVo::Update(const JsonView& json, std::string* reason) {
  VEYRUN_HOTFIX(&ShenYuanMemberVo::Update, this, json, reason);
  using V = ShenYuanMemberVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Text("a", &V::roleName)
                                          .Int32("b", &V::level)
                                          .Text("c", &V::roleId)
                                          .Int32("d", &V::templateId)
                                          .Int32("e", &V::progress)
                                          .Int64("f", &V::damage)
                                          .Int64("g", &V::lastBattletime);
  return layout.Read(*this, json, reason);
}

bool ShenYuanGroup::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&ShenYuanGroup::Update, this, json);
  using G = ShenYuanGroup;
  static const JsonLayout<G> layout = JsonLayout<G>().Int32("a", &G::groupId).Int32("b", &G::shenYuanId);
  constexpr const char* where = "ShenYuanGroup.Update";
  // After a successful read the derived lists still hold the members of the previous message until
  // SortList runs.
  if (!Models::ReadWhole(layout, *this, json, where, 1210)) return false;
  std::string notes;
  Models::ReadList(
      json, "c", members, JsonPresence::Required, &notes,
      [](ShenYuanMemberVo& member, const JsonView& element, std::string* why) { return member.Update(element, why); });
  Models::LogKept(where, 1210, notes);
  return true;
}

void ShenYuanGroup::SortList() {
  VEYRUN_HOTFIX(&ShenYuanGroup::SortList, this);
  // Higher progress comes first, then higher damage, then the earlier last battle, and finally the
  // greater role id. With equal progress and damage, a member who last fought at 100 stands before
  // one who fought at 200. The role id settles full ties, so the order does not hang on how the
  // message listed the members.
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    if (a->progress != b->progress) return a->progress > b->progress;
    if (a->damage != b->damage) return a->damage > b->damage;
    if (a->lastBattletime != b->lastBattletime) return a->lastBattletime < b->lastBattletime;
    return a->roleId > b->roleId;
  });
  // Emptied first so that a repeated call does not list members twice. The three lists share their
  // records with members and inherit its sorted order.
  yuejiList.clear();
  baojiList.clear();
  weicanzhanList.clear();
  StaticDataPool* store = StaticDataPool::instance;
  const StaticShenYuanVo* row =
      store && store->staticShenYuanPool ? store->staticShenYuanPool->GetStaticDataVo(shenYuanId) : nullptr;
  // Without the season row nobody counts as above the band.
  if (!row)
    Models::LogMessageProblem("ShenYuanGroup.SortList", 0,
                              "no season row " + std::to_string(shenYuanId) + "; nobody is above the band");
  for (const auto& member : members) {
    // Progress is tested before level, so an unfought member goes here whatever the level. With an
    // endLevel of 60, a level 61 member lands in weicanzhanList at progress 1 and in yuejiList at
    // progress 2, while a level 60 member at progress 2 is still within the band and goes to
    // baojiList.
    if (member->progress == 1)
      weicanzhanList.push_back(member);
    else if (row && member->level > row->endLevel)
      yuejiList.push_back(member);
    else
      baojiList.push_back(member);
  }
}

bool ShenYuanMemberFullData::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanMemberFullData::Update, this, json);
  using F = ShenYuanMemberFullData;
  static const JsonLayout<F> layout = JsonLayout<F>()
                                          .Text("a", &F::roleId)
                                          .Text("b", &F::roleName)
                                          .Int32("c", &F::level)
                                          .Int32("d", &F::progress)
                                          .Int64("e", &F::damage)
                                          .Int32("f", &F::rank)
                                          .Int32("h", &F::templateId);
  // The title's id and level are flat keys of the same message object. They have a layout of their
  // own, whose result is not checked, so a bad title does not refuse the member's record.
  static const JsonLayout<ChengHaoVo> titleLayout =
      JsonLayout<ChengHaoVo>().Int32("ch1", &ChengHaoVo::id).Int32("ch2", &ChengHaoVo::level);
  constexpr const char* where = "ShenYuanMemberFullData.Update";
  if (!Models::ReadWhole(layout, *this, json, where, 1211)) return false;
  std::string notes;
  // The same title record is overwritten by each message.
  titleLayout.Read(*chengHao, json, &notes);
  Models::ReadList(json, "g", heros, JsonPresence::Required, &notes,
                   [](HeroVo& hero, const Json& element, std::string* why) { return hero.UpdateSimple(element, why); });
  Models::LogKept(where, 1211, notes);
  return true;
}

bool ShenYuanModel::UpdateData(const JsonView& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateData, this, json);
  return shenYuanData.Update(json);
}

bool ShenYuanModel::UpdateGroup(const JsonView& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateGroup, this, json);
  return shenYuanGroup.Update(json);
}

bool ShenYuanModel::UpdateMemberFullData(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateMemberFullData, this, json);
  return shenYuanMemberFullData.Update(json);
}

void ShenYuanModel::CheckOpen() {
  VEYRUN_HOTFIX(&ShenYuanModel::CheckOpen, this);
  open = true;
}

int64_t ShenYuanModel::GetTargetTime() const {
  VEYRUN_HOTFIX(&ShenYuanModel::GetTargetTime, this);
  DataPool* pool = DataPool::instance;
  // Server time is in milliseconds. Without a pool the clock counts as 0, and the result is a
  // Sunday in January 1970.
  const int64_t nowSeconds = pool ? pool->GetServerTime() / 1000 : 0;
  const MyDateTime now(nowSeconds, 8);
  const int32_t dayOfWeek = now.dayOfWeek();
  // Days from this week's Monday to the target Sunday. Sunday 20:59 still gives 6, the same
  // evening; from 21:00 on it is 13, the Sunday after.
  const int32_t days = dayOfWeek == 7 && now._hour >= 21 ? 13 : 6;
  // Seconds since Monday 00:00 local time, with Monday as day 1. Wednesday 10:30:15 gives 15 +
  // 1800 + 36000 + 172800 = 210615.
  const int64_t sinceMonday =
      int64_t{now._seconds} + int64_t{now._minute} * 60 + int64_t{now._hour} * 3600 + int64_t{dayOfWeek - 1} * 86400;
  // Steps back to Monday 00:00, then forward to Sunday 21:00. From that Wednesday the target lies
  // 594000 - 210615 = 383385 seconds ahead, which is 4 days, 10:29:45.
  const int64_t localTarget = now.dateTime.time_since_epoch().count() - sinceMonday + int64_t{days} * 86400 + 21 * 3600;
  // The sum so far is on the UTC+8 clock; taking off 8 hours turns it into Unix seconds before the
  // change to milliseconds.
  return (localTarget - 8 * 3600) * 1000;
}

const std::vector<ResponseTable::Row> ShenYuanModel::responseRows{
    {1209, {VIEW(shenYuanModel, ShenYuanModel, UpdateData)}},           // RESPONSE_SHENYUAN_MEDATA
    {1210, {VIEW(shenYuanModel, ShenYuanModel, UpdateGroup)}},          // RESPONSE_SHENYUAN_GROUPDATA
    {1211, {MSG(shenYuanModel, ShenYuanModel, UpdateMemberFullData)}},  // RESPONSE_SHENYUAN_ROLEDATA
};

}  // namespace Veyrun
