/*
 * Mirrors a knockout bracket sent in message 1101 and derives standings and win streaks from it.
 * Update reads the top-level keys first, then merges each round's array into its list, handing the
 * elements to XueZhanBiWuVo::Update, which builds player cards through XueZhanBiWuRoleVo::Update.
 * GetRankList writes a standing code into the cards the stored matches hold and sorts them by
 * SortRank, so its result is a snapshot to be asked for again after a message. Matches and cards
 * go out as shared pointers, so a caller shares the object with the model.
 */
#include "models/competitive/XueZhanBiWuModel.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/hero/HeroVo.h"

namespace Veyrun {
namespace {

// Used for the log lines; responseRows repeats the number as a literal, so the two must change
// together.
constexpr int32_t kCode = 1101;
constexpr const char* kWhere = "XueZhanBiWuModel.Update";
// Indexed together with kMatchOf and with the `rounds` array in Update: position 1 is "biwu16" in
// all three, so a reordering must be made in each of them.
constexpr const char* kRoundKeys[] = {"biwu32", "biwu16", "biwu8", "biwu4"};
constexpr const char* kMatchOf[] = {"match of \"biwu32\"", "match of \"biwu16\"", "match of \"biwu8\"",
                                    "match of \"biwu4\""};

// Scans for an exact winner id. A match whose winId is still empty can match only an empty
// `roleId`.
bool IsWinnerIn(const std::vector<XueZhanBiWuModel::Match>& round, const std::string& roleId) {
  return std::any_of(round.begin(), round.end(), [&](const auto& m) { return m->winId == roleId; });
}

// Heroes of `list`, one that cannot be read skipped (noted in `reason`).
std::vector<std::shared_ptr<HeroVo>> Heroes(const Json& list, const char* key, std::string* reason) {
  // Built as a fresh list and returned whole, so the caller's assignment drops the heroes of the
  // previous read.
  std::vector<std::shared_ptr<HeroVo>> heroes;
  Models::NoteEachElement(list, "heroes", std::string("hero of \"") + key + "\"", reason,
                          [&](const Json& element, std::string& why) {
                            auto hero = std::make_shared<HeroVo>();
                            // The hero joins the list only after its read succeeded, so a
                            // half-read one never shows up in the card.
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
  // Static, so it is built once and shared by all cards. The object arrays "g", "h" and "i" are
  // read separately below, and `rank` has no key because GetRankList computes it.
  static const JsonLayout<R> layout = JsonLayout<R>()
                                          .Int32("a", &R::templateId)
                                          .Text("b", &R::roleName)
                                          .Int32("c", &R::level)
                                          .Text("d", &R::roleId)
                                          .Int64("e", &R::zhanli)
                                          .Int32Slots("f", &R::poses)
                                          .Int32List("j", &R::zhuzhanHerosIndex)
                                          .Int32("k", &R::jifen);
  // Comes before the lists, so a false return leaves them untouched.
  if (!layout.Read(*this, json, reason)) return false;
  // Each list is new with every card; one the card lacks stays (noted).
  auto list = [&](const char* key) -> const Json* {
    const Json* found = JsonFields::Find(json, key);
    if (found && JsonFields::IsArray(*found)) return found;
    JsonFields::Note(reason, std::string("key \"") + key + "\" " + (found ? "is not an array" : "missing"));
    return nullptr;
  };
  if (const Json* heroList = list("g")) heros = Heroes(*heroList, "g", reason);
  if (const Json* skillList = list("h")) {
    // Cleared only once "h" is known to be an array: an empty array empties the skills, while a
    // missing key keeps the old ones.
    skills.clear();
    Models::NoteEachElement(*skillList, "main skills", "main skill", reason, [&](const Json& element, std::string& why) {
      SkillMainLevelVo skill;
      if (!skill.Update(element, &why)) return false;
      skills.push_back(std::move(skill));
      return true;
    });
  }
  if (const Json* assistList = list("i")) zhuzhanHeros = Heroes(*assistList, "i", reason);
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
                                          .Int32("i", &V::index, JsonPresence::Id)
                                          .Text("j", &V::winId)
                                          .Int32("ya1", &V::ya1)
                                          .Int32("ya2", &V::ya2);
  if (!layout.Read(*this, json, reason)) return false;
  using Side = std::tuple<const char*, std::shared_ptr<XueZhanBiWuRoleVo>*, const std::string*>;
  // The table points at roleId1 and roleId2, which the layout read above has just filled; the
  // presence test in the loop depends on that order.
  const Side sides[] = {{"g", &roleVo1, &roleId1}, {"h", &roleVo2, &roleId2}};
  for (auto [key, out, roleId] : sides) {
    // A bye's side has no player and so no card: only a player's missing card is noted.
    const JsonPresence presence = roleId->empty() ? JsonPresence::Optional : JsonPresence::Required;
    // The init capture gives the lambda its own copy of the pointer, since a structured binding
    // cannot be captured plainly before C++20.
    Models::ReadNested(json, key, presence, reason, [out = out](const Json& value, std::string* why) {
      // Read into a new card and stored only on success: a refused card leaves the previous one in
      // place, and whoever still holds the old card does not see it change.
      auto card = std::make_shared<XueZhanBiWuRoleVo>();
      if (!card->Update(value, why)) return false;
      *out = std::move(card);
      return true;
    });
  }
  return true;
}

// The final exists from the start because Update and GetRankList dereference biwu2 without a null
// check. Code that replaces it must store another object, not null.
XueZhanBiWuModel::XueZhanBiWuModel() : biwu2(std::make_shared<XueZhanBiWuVo>()) {}

// Gives null for a rank without a list, including 2, since the final is a single match that
// GetBiWuVo handles before calling here.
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
  // The top-level keys go into a local first, so a refused message returns before the model is
  // touched.
  struct Top {
    int32_t operate = 0;
    bool hd = false;
    std::vector<std::string> winIds;
  };
  // "operate" 1 starts the bracket afresh: it says what the message does, so it must read.
  static const JsonLayout<Top> top = JsonLayout<Top>()
                                         .Int32("operate", &Top::operate, JsonPresence::Id)
                                         .Bool("hd", &Top::hd)
                                         .TextList("winIds", &Top::winIds);
  // Seeded with the current winIds, so if the reader leaves that field alone, the move at the end
  // puts the same list back.
  Top read{0, false, winIds};
  if (!Models::ReadWhole(top, read, json, kWhere, kCode)) return false;
  // The reset has to come before the merge, so that this message's matches land in empty lists.
  // The final becomes a new object, and a holder of the old one keeps the old result.
  if (read.operate == 1) {
    biwu32 = {};
    biwu16 = {};
    biwu8 = {};
    biwu4 = {};
    biwu2 = std::make_shared<XueZhanBiWuVo>();
  }
  std::vector<Match>* rounds[4] = {&biwu32, &biwu16, &biwu8, &biwu4};
  // The four rounds' matches in one line.
  Models::ElementTally tally("matches");
  for (int r = 0; r < 4; ++r) {
    // A round without a usable array is skipped by itself; the remaining rounds still merge.
    const Json* list = Models::FindArray(json, kRoundKeys[r], kWhere, kCode);
    if (!list) continue;
    // Each round merges into its own list because the index counts within a round: index 1 of
    // "biwu32" and index 1 of "biwu16" are different matches.
    KeyedMerge::MergeTallied(
        *rounds[r], *list, [](const XueZhanBiWuVo& vo) { return vo.index; }, KeyedMerge::IdKey<int32_t>{"i"},
        [](XueZhanBiWuVo& vo, const Json& element, std::string* notes) { return vo.Update(element, notes); },
        tally, kMatchOf[r]);
  }
  Models::LogTally(kWhere, kCode, tally);
  if (read.hd) {
    std::string notes;
    // The final is updated in place, not replaced. A false `found` covers both a missing key and a
    // refused value; the Find below tells them apart, so the first gets its own message and the
    // second logs the collected notes.
    const bool found =
        Models::ReadNested(json, "biwu2", JsonPresence::Required, &notes,
                           [this](const Json& value, std::string* why) { return biwu2->Update(value, why); });
    if (!found && !JsonFields::Find(json, "biwu2"))
      Models::LogMessageProblem(kWhere, kCode, "key \"biwu2\" missing while \"hd\" is true; the final kept");
    else
      Models::LogKept(kWhere, kCode, notes);
  }
  winIds = std::move(read.winIds);
  // True says only that the top-level read passed; skipped matches or a kept final do not change
  // it.
  return true;
}

XueZhanBiWuModel::Match XueZhanBiWuModel::GetBiWuVo(int32_t rank, int32_t index) const {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetBiWuVo, this, rank, index);
  if (rank == 2) return biwu2;
  const std::vector<Match>* round = Round(rank);
  if (!round) return nullptr;
  for (const Match& m : *round)
    if (m->index == index) return m;
  return nullptr;
}

XueZhanBiWuModel::Card XueZhanBiWuModel::GetBiWuRoleVo(const XueZhanBiWuVo& vo, bool left) {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetBiWuRoleVo, vo, left);
  // The id decides, not the pointer: a side whose id has become empty may still hold the card of
  // an earlier read. The result can also be null for a named player whose card has not been read
  // yet.
  if (left) return vo.roleId1.empty() ? nullptr : vo.roleVo1;
  return vo.roleId2.empty() ? nullptr : vo.roleVo2;
}

std::vector<XueZhanBiWuModel::Card> XueZhanBiWuModel::GetRankList() {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetRankList, this);
  std::vector<Card> cards;
  // Only the round of 32 is walked, left side before right. Later rounds hold separate card
  // objects for the same players, so adding them would list a player twice.
  for (const Match& m : biwu32)
    for (bool left : {true, false})
      if (Card card = GetBiWuRoleVo(*m, left)) cards.push_back(card);
  for (const Card& card : cards) {
    const std::string& id = card->roleId;
    // Tested from the final downwards, so the first hit is the furthest win. A player who won in
    // biwu32 and biwu16 but lost in biwu8 fails the first three tests and gets 8; the losing
    // finalist won in biwu4 and gets 2. The code is written into the shared card, so it is also
    // visible through the match.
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

int32_t XueZhanBiWuModel::SortRank(const XueZhanBiWuRoleVo& a, const XueZhanBiWuRoleVo& b) {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::SortRank, a, b);
  // Negative means `a` comes first. Rank outweighs everything after it: rank 2 with 10 points
  // precedes rank 4 with 900. Comparing instead of subtracting avoids overflow and keeps the
  // 64-bit zhanli out of the 32-bit result.
  if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
  if (a.jifen != b.jifen) return a.jifen > b.jifen ? -1 : 1;
  if (a.zhanli != b.zhanli) return a.zhanli > b.zhanli ? -1 : 1;
  return 0;
}

int32_t XueZhanBiWuModel::GetLastWinNum(std::string_view roleId) const {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::GetLastWinNum, this, roleId);
  int32_t count = 0;
  // Walks back from the newest entry and stops at the first other id: for winIds A, B, A, A the
  // count for A is 2, the older win behind B being ignored. An empty list gives 0.
  for (auto it = winIds.rbegin(); it != winIds.rend() && *it == roleId && count < kMaxLastWins; ++it) ++count;
  return count;
}

const std::vector<ResponseTable::Row> XueZhanBiWuModel::responseRows{
    {1101, {MSG(xueZhanBiWuModel, XueZhanBiWuModel, Update)}},  // RESPONSE_XUEZHAN_BIWU
};

}  // namespace Veyrun
