/*
 * Keeps a knockout bracket of rounds 32, 16, 8 and 4 plus a single final, and ranks its players
 * from it. Update checks the outer shape of message 1101 first, resets the bracket when operate is
 * 1, then merges matches into the rounds by index. A match reads its two player cards, and a card
 * its heroes and skills; both parse into a copy, so a rejected record leaves the held one as it
 * was. GetRankList derives the places from the winners of the rounds.
 */
#include "models/XueZhanBiWuModel.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/HeroVo.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {
namespace {

constexpr int32_t kCode = 1101;
constexpr const char* kWhere = "XueZhanBiWuModel.Update";
// Position r ties together kRounds, kRoundKeys and the two local arrays in Update: r = 1 is 16,
// "biwu16" and biwu16. Reordering one of them alone would file matches in the wrong round.
constexpr int32_t kRounds[] = {32, 16, 8, 4};
constexpr const char* kRoundKeys[] = {"biwu32", "biwu16", "biwu8", "biwu4"};

bool IsWinnerIn(const std::vector<XueZhanBiWuModel::Match>& round, const std::string& roleId) {
  return std::any_of(round.begin(), round.end(), [&](const auto& m) { return m->winId == roleId; });
}

// The result points into the message, so it is usable only while that message lives. On failure
// the reason tells an absent key from one of the wrong type.
const Json* Array(const Json& json, const char* key, std::string* reason) {
  const Json* list = JsonFields::Find(json, key);
  if (list && list->is_array()) return list;
  if (reason) *reason = std::string("key \"") + key + "\" " + (list ? "is not an array" : "missing");
  return nullptr;
}

// Heroes of `list`, a malformed one skipped with a log line.
std::vector<std::shared_ptr<HeroVo>> Heroes(const Json& list, const char* key) {
  std::vector<std::shared_ptr<HeroVo>> heroes;
  Models::ForEachElement(list, kWhere, kCode, std::string("hero of \"") + key + "\"",
                         [&](const Json& element, std::string& why) {
                           auto hero = std::make_shared<HeroVo>();
                           if (!hero->Update(element, &why)) return false;
                           heroes.push_back(std::move(hero));
                           return true;
                         });
  return heroes;
}

}  // namespace

bool XueZhanBiWuRoleVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&XueZhanBiWuRoleVo::Update, this, json, reason);
  using R = XueZhanBiWuRoleVo;
  static const JsonLayout<R> layout = JsonLayout<R>()
                                          .Int32("a", &R::templateId)
                                          .Text("b", &R::roleName)
                                          .Int32("c", &R::level)
                                          .Text("d", &R::roleId)
                                          .Int64("e", &R::zhanli)
                                          .Int32List("f", &R::poses)
                                          .Int32List("j", &R::zhuzhanHerosIndex)
                                          .Int32("k", &R::jifen);
  if (!JsonFields::IsObject(json)) {
    if (reason) *reason = "not a JSON object";
    return false;
  }
  // The three lookups form a chain that stops at the first failure, so the reason names that key.
  // Nothing is parsed until all three are known to be arrays.
  const Json* heroList = Array(json, "g", reason);
  const Json* skillList = heroList ? Array(json, "h", reason) : nullptr;
  const Json* assistList = skillList ? Array(json, "i", reason) : nullptr;
  if (!assistList) return false;
  // No key of the message fills rank, so it survives through this copy.
  XueZhanBiWuRoleVo next = *this;
  if (!layout.Read(next, json, reason)) return false;
  next.heros = Heroes(*heroList, "g");
  next.zhuzhanHeros = Heroes(*assistList, "i");
  next.skills.clear();
  Models::ForEachElement(*skillList, kWhere, kCode, "main skill", [&](const Json& element, std::string& why) {
    SkillMainLevelVo skill;
    if (!skill.Update(element, &why)) return false;
    next.skills.push_back(std::move(skill));
    return true;
  });
  *this = std::move(next);
  return true;
}

bool XueZhanBiWuVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&XueZhanBiWuVo::Update, this, json, reason);
  using V = XueZhanBiWuVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Text("a", &V::roleId1)
                                          .Int32("b", &V::total1)
                                          .Text("c", &V::roleId2)
                                          .Int32("d", &V::total2)
                                          .Int32("e", &V::zcNum1)
                                          .Int32("f", &V::zcNum2)
                                          .Int32("i", &V::index)
                                          .Text("j", &V::winId)
                                          .Int32("ya1", &V::ya1)
                                          .Int32("ya2", &V::ya2);
  XueZhanBiWuVo next = *this;
  if (!layout.Read(next, json, reason)) return false;
  auto readCard = [&](const char* key, std::shared_ptr<XueZhanBiWuRoleVo>& out) {
    return Models::ReadNested(json, key, true, reason, [&](const Json& value, std::string* why) {
      auto card = std::make_shared<XueZhanBiWuRoleVo>();
      if (!card->Update(value, why)) return false;
      // A fresh card replaces the old object instead of being filled in place, so a holder of the
      // earlier pointer keeps the earlier data.
      out = std::move(card);
      return true;
    });
  };
  if (!readCard("g", next.roleVo1) || !readCard("h", next.roleVo2)) return false;
  *this = std::move(next);
  return true;
}

// GetRankList and Update dereference biwu2 without a check, so it has to exist from construction
// on.
XueZhanBiWuModel::XueZhanBiWuModel() : biwu2(std::make_shared<XueZhanBiWuVo>()) {}

const std::vector<XueZhanBiWuModel::Match>* XueZhanBiWuModel::Round(int32_t rank) const {
  switch (rank) {
    case 32: return &biwu32;
    case 16: return &biwu16;
    case 8: return &biwu8;
    case 4: return &biwu4;
    default: return nullptr;
  }
}

bool XueZhanBiWuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::Update, this, json);
  struct Top {
    int32_t operate = 0;
    bool hd = false;
    std::vector<std::string> winIds;
  };
  static const JsonLayout<Top> top =
      JsonLayout<Top>().Int32("operate", &Top::operate).Bool("hd", &Top::hd).TextList("winIds", &Top::winIds);
  Top read;
  if (!Models::ReadWhole(top, read, json, kWhere, kCode)) return false;
  // The four round arrays, and the final when hd announces it, are checked before the reset below,
  // so a message lacking one cannot wipe the held bracket.
  const Json* lists[4] = {};
  for (int r = 0; r < 4; ++r)
    if (!(lists[r] = Models::FindArray(json, kRoundKeys[r], kWhere, kCode))) return false;
  const Json* final = read.hd ? JsonFields::Find(json, "biwu2") : nullptr;
  if (read.hd && !final) {
    Models::LogMessageProblem(kWhere, kCode, "key \"biwu2\" missing while \"hd\" is true");
    return false;
  }
  if (read.operate == 1) {
    biwu32 = {};
    biwu16 = {};
    biwu8 = {};
    biwu4 = {};
    biwu2 = std::make_shared<XueZhanBiWuVo>();
  }
  std::vector<Match>* rounds[4] = {&biwu32, &biwu16, &biwu8, &biwu4};
  for (int r = 0; r < 4; ++r) {
    const std::string what = std::string("match of \"") + kRoundKeys[r] + "\"";
    Models::ForEachElement(*lists[r], kWhere, kCode, what, [&](const Json& element, std::string& reason) {
      // The index is read ahead of the full record to choose between updating and adding. With i =
      // 3 in "biwu16", GetBiWuVo(16, 3) either returns the held match, which is updated in place,
      // or null, and a new match is appended. A second element with the same index in one message
      // updates the one just added.
      const Json* i = JsonFields::Find(element, "i");
      if (!i || !JsonFields::Check(JsonKind::Int32, *i, &reason)) {
        reason = i ? "key \"i\": " + reason : "key \"i\" missing";
        return false;
      }
      if (Match known = GetBiWuVo(kRounds[r], i->get<int32_t>())) return known->Update(element, &reason);
      auto match = std::make_shared<XueZhanBiWuVo>();
      if (!match->Update(element, &reason)) return false;
      rounds[r]->push_back(std::move(match));
      return true;
    });
  }
  if (final) {
    // A bad final is logged but does not undo the rounds already merged.
    std::string reason;
    if (!biwu2->Update(*final, &reason))
      Models::LogMessageProblem(kWhere, kCode, "the final skipped: key \"biwu2\": " + reason);
  }
  winIds = std::move(read.winIds);
  return true;
}

XueZhanBiWuModel::Match XueZhanBiWuModel::GetBiWuVo(int32_t rank, int32_t index) const {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetBiWuVo, this, rank, index);
  // There is one final, so the index is ignored for rank 2.
  if (rank == 2) return biwu2;
  const std::vector<Match>* round = Round(rank);
  if (!round) return nullptr;
  for (const Match& m : *round)
    if (m->index == index) return m;
  return nullptr;
}

XueZhanBiWuModel::Card XueZhanBiWuModel::GetBiWuRoleVo(const XueZhanBiWuVo& vo, bool left) {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetBiWuRoleVo, vo, left);
  // An empty role id means an unfilled side; returning null makes GetRankList leave it out.
  if (left) return vo.roleId1.empty() ? nullptr : vo.roleVo1;
  return vo.roleId2.empty() ? nullptr : vo.roleVo2;
}

std::vector<XueZhanBiWuModel::Card> XueZhanBiWuModel::GetRankList() {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetRankList, this);
  std::vector<Card> cards;
  for (const Match& m : biwu32)
    for (bool left : {true, false})
      if (Card card = GetBiWuRoleVo(*m, left)) cards.push_back(card);
  for (const Card& card : cards) {
    const std::string& id = card->roleId;
    // Tested from the final downwards, because a champion also won the earlier rounds. A player
    // who won in biwu32 and biwu16 but not in biwu8 gets 8; one who won nothing gets 32. The rank
    // is written into the cards held by biwu32, not into copies.
    card->rank = id == biwu2->winId       ? 1
                 : IsWinnerIn(biwu4, id)  ? 2
                 : IsWinnerIn(biwu8, id)  ? 4
                 : IsWinnerIn(biwu16, id) ? 8
                 : IsWinnerIn(biwu32, id) ? 16
                                          : 32;
  }
  // Stable, so cards equal in every key keep their bracket order.
  std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return SortRank(*a, *b) < 0; });
  return cards;
}

// A negative result puts a first: lower rank, then higher jifen, then higher zhanli. Comparing
// instead of subtracting keeps a 64-bit zhanli difference from being squeezed into the int32_t
// result.
int32_t XueZhanBiWuModel::SortRank(const XueZhanBiWuRoleVo& a, const XueZhanBiWuRoleVo& b) {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::SortRank, a, b);
  if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
  if (a.jifen != b.jifen) return a.jifen > b.jifen ? -1 : 1;
  if (a.zhanli != b.zhanli) return a.zhanli > b.zhanli ? -1 : 1;
  return 0;
}

int32_t XueZhanBiWuModel::GetLastWinNum(std::string_view roleId) const {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetLastWinNum, this, roleId);
  int32_t count = 0;
  // Walks back from the end of winIds and stops at the first other id or at kMaxLastWins. For A,
  // B, A, A the answer is 2 for A and 0 for B, given a cap of at least 2.
  for (auto it = winIds.rbegin(); it != winIds.rend() && *it == roleId && count < kMaxLastWins; ++it) ++count;
  return count;
}

const std::vector<ResponseTable::Row> XueZhanBiWuModel::responseRows{
    {1101, {MSG(xueZhanBiWuModel, XueZhanBiWuModel, Update)}},  // RESPONSE_XUEZHAN_BIWU
};

}  // namespace Veyrun
