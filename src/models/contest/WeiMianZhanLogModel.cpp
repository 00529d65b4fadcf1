/*
 * Rebuilds a past month of the tournament whenever a message names it. Update finds or appends the
 * month and replaces its matches; SetRankList then sorts them and derives the standings, and
 * InitBiWu turns the sorted matches into a bracket model. Both steps work on the same battles
 * list, and the bracket numbers matches by position, so the sort has to come first.
 */
#include "models/contest/WeiMianZhanLogModel.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"

namespace Veyrun {
namespace {

constexpr int32_t kCode = 1135;
constexpr const char* kWhere = "WeiMianZhanLogModel.Update";

}  // namespace

// The bracket model is made once here and refilled by InitBiWu, so a holder of the pointer sees
// the rebuilt bracket. The header only forward-declares its type, which is why the constructor is
// defined here.
WeiMianZhanLogVo::WeiMianZhanLogVo() : biwuModel(std::make_shared<WeiMianZhanBiWuModel>()) {}

// Three-way result: negative puts l1 first. Ascending codes give the final (2), third place (3),
// then 4, 8 and so on up to 64, the order SetRankList needs to hand out places.
int32_t WeiMianZhanLogVo::Sort(const WeiMianZhanBiWuLogVo& l1, const WeiMianZhanBiWuLogVo& l2) {
  VEYRUN_HOTFIX(&WeiMianZhanLogVo::Sort, l1, l2);
  if (l1.rank != l2.rank) return l1.rank < l2.rank ? -1 : 1;
  if (l1.index != l2.index) return l1.index < l2.index ? -1 : 1;
  return 0;
}

// A player's place is fixed at their first appearance in the sorted matches, winner before loser.
// If A beats B in the final and C beats D for third place, they take 1 to 4; the round of 4 adds
// nobody new, and the round of 8 adds its four losers as 5 to 8 in match order.
void WeiMianZhanLogVo::SetRankList() {
  VEYRUN_HOTFIX(&WeiMianZhanLogVo::SetRankList, this);
  rankList.clear();
  std::stable_sort(battles.begin(), battles.end(), [](const Match& a, const Match& b) { return Sort(*a, *b) < 0; });
  // Gives the player's listed line, or a new one that is not yet in rankList; only add puts it
  // there.
  auto lineOf = [this](const BatVideoRoleVo& side) {
    for (const auto& line : rankList)
      if (line->roleId == side.roleId) return line;
    auto line = std::make_shared<WeiMianZhanBiWuLogRoleVo>();
    line->roleId = side.roleId;
    line->templateId = side.templateId;
    line->roleName = side.roleName;
    return line;
  };
  auto add = [this](const std::shared_ptr<WeiMianZhanBiWuLogRoleVo>& line) {
    // Compares pointers, which works because lineOf hands back the listed object. A player already
    // placed keeps the earlier, better place.
    if (std::find(rankList.begin(), rankList.end(), line) != rankList.end()) return;
    rankList.push_back(line);
    line->rank = static_cast<int32_t>(rankList.size());
  };
  for (const Match& match : battles) {
    if (!match->battle1 || !match->battle1->roleVo_A || !match->battle1->roleVo_B) continue;
    const BatVideoRoleVo& a = *match->battle1->roleVo_A;
    const BatVideoRoleVo& b = *match->battle1->roleVo_B;
    auto lineA = lineOf(a);
    auto lineB = lineOf(b);
    // Whenever winId is not side A's id, side B is placed first.
    const bool aWon = match->winId == a.roleId;
    add(aWon ? lineA : lineB);
    add(aWon ? lineB : lineA);
  }
}

// Expects battles already sorted by SetRankList. A match without both sides of its first replay is
// still filed, with empty ids, though the standings pass it over. Cards get only id, template and
// name; their other fields keep their defaults.
void WeiMianZhanLogVo::InitBiWu() {
  VEYRUN_HOTFIX(&WeiMianZhanLogVo::InitBiWu, this);
  biwuModel->Clear();
  int32_t place = 0;
  for (const Match& match : battles) {
    ++place;
    auto vo = std::make_shared<WeiMianZhanBiWuVo>();
    if (match->battle1 && match->battle1->roleVo_A && match->battle1->roleVo_B) {
      const BatVideoRoleVo& a = *match->battle1->roleVo_A;
      const BatVideoRoleVo& b = *match->battle1->roleVo_B;
      vo->roleId1 = a.roleId;
      vo->roleId2 = b.roleId;
      vo->roleVo1->roleId = a.roleId;
      vo->roleVo1->templateId = a.templateId;
      vo->roleVo1->roleName = a.roleName;
      vo->roleVo2->roleId = b.roleId;
      vo->roleVo2->templateId = b.templateId;
      vo->roleVo2->roleName = b.roleName;
    }
    vo->winId = match->winId;
    // Must be set before AddToAllList, which files the match by this code.
    vo->rank = match->rank;
    vo->log = match;
    // The 1-based position in the sorted list, not the match's own index, which stays reachable
    // through log.
    vo->index = place;
    biwuModel->biwuList.push_back(vo);
    biwuModel->AddToAllList(vo);
  }
}

bool WeiMianZhanLogModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanLogModel::Update, this, json);
  using L = WeiMianZhanBiWuLogVo;
  static const JsonLayout<L> match = JsonLayout<L>().Int32("a", &L::rank).Text("b", &L::winId).Int32("f", &L::index);
  // "index" names the month the message fills.
  int32_t jie = 0;
  std::string notes;
  // Refused before logs is touched, so an unreadable month number cannot append an empty month.
  if (!KeyedMerge::IdKey<int32_t>{"index"}(json, jie, &notes)) return Models::Refuse(kWhere, kCode, notes);
  std::shared_ptr<WeiMianZhanLogVo> month = GetLog(jie);
  if (!month) {
    month = std::make_shared<WeiMianZhanLogVo>();
    logs.push_back(month);
  }
  month->jie = jie;
  JsonFields::ReadKey(json, "time", month->startTime, &notes);
  Models::LogKept(kWhere, kCode, notes);
  const std::string where = std::string(kWhere) + ": response " + std::to_string(kCode);
  // Without a readable array the month keeps its earlier battles, and the standings and bracket
  // below are rebuilt from those.
  if (const Json* list = Models::FindArray(json, "logs", kWhere, kCode)) {
    std::vector<WeiMianZhanLogVo::Match> matches;
    Models::ElementTally tally("matches");
    Models::TallyEachElement(*list, tally, "match", [&](const Json& element, std::string& notes) {
      auto vo = std::make_shared<L>();
      if (!match.Read(*vo, element, &notes)) return false;
      // A match whose first replay is kept out ranks no player: SetRankList passes it over.
      Models::ContestReplays replays;
      Models::ReadContestReplays(element, where, replays, &notes);
      vo->battle1 = std::move(replays[0]);
      vo->battle2 = std::move(replays[1]);
      vo->battle3 = std::move(replays[2]);
      matches.push_back(std::move(vo));
      return true;
    });
    Models::LogTally(kWhere, kCode, tally);
    // Replaces the list whole: matches of an earlier message that are absent from this one are
    // dropped.
    month->battles = std::move(matches);
  }
  month->SetRankList();
  month->InitBiWu();
  return true;
}

std::shared_ptr<WeiMianZhanLogVo> WeiMianZhanLogModel::GetLog(int32_t jie) const {
  VEYRUN_HOTFIX(&WeiMianZhanLogModel::GetLog, this, jie);
  for (const auto& vo : logs)
    if (vo->jie == jie) return vo;
  return nullptr;
}

// The code here and kCode are separate literals and have to be changed together.
const std::vector<ResponseTable::Row> WeiMianZhanLogModel::responseRows{
    {1135, {MSG(weiMianZhanLogModel, WeiMianZhanLogModel, Update)}},  // RESPONSE_WEIMIANZHAN_LOG
};

}  // namespace Veyrun
