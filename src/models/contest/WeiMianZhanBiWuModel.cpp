/*
 * Keeps a 64-player knockout bracket, with a match for third place, from message 1133. Update
 * merges one flat array into biwuList, and AddToAllList files matches by rank into the round lists
 * or into biwu2 and biwu3, so both views share the same objects. GetBiWuVo searches the flat list,
 * while GetRankList works from the round views, writes standings into the cards and sorts them
 * with SortRank. The two views must be reset together, which is what Clear does.
 */
#include "models/contest/WeiMianZhanBiWuModel.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {
namespace {

constexpr int32_t kCode = 1133;
constexpr const char* kWhere = "WeiMianZhanBiWuModel.Update";

bool IsWinnerIn(const std::vector<WeiMianZhanBiWuModel::Match>& round, const std::string& roleId) {
  return std::any_of(round.begin(), round.end(), [&](const auto& m) { return m->winId == roleId; });
}

}  // namespace

bool WeiMianZhanBiWuRoleVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuRoleVo::Update, this, json, reason);
  using R = WeiMianZhanBiWuRoleVo;
  static const JsonLayout<R> layout = JsonLayout<R>()
                                          .Int32("a", &R::templateId)
                                          .Text("b", &R::roleName)
                                          .Int32("c", &R::level)
                                          .Text("d", &R::roleId)
                                          .Int32("f", &R::saijiJifen);
  // Checked here because the lookup of "a" below comes before the layout read that would otherwise
  // judge the input.
  if (!JsonFields::IsObject(json)) {
    JsonFields::Note(reason, "not a JSON object");
    return false;
  }
  // A card without "a" is an empty place of the bracket: the card stays as it was.
  if (!JsonFields::Find(json, "a")) return true;
  // The teams are read only after the layout read returned true, so a refused card does not get
  // new teams beside old player data.
  return layout.Read(*this, json, reason) && ReadTeams(json, reason);
}

// Both cards exist from the start because Update writes through these pointers without a null
// check. They are refilled in place, so whoever holds a card sees later messages in it.
WeiMianZhanBiWuVo::WeiMianZhanBiWuVo()
    : roleVo1(std::make_shared<WeiMianZhanBiWuRoleVo>()), roleVo2(std::make_shared<WeiMianZhanBiWuRoleVo>()) {}

bool WeiMianZhanBiWuVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuVo::Update, this, json, reason);
  using V = WeiMianZhanBiWuVo;
  // "i" is the round the match belongs to and "j" its index; only the index is the identity
  // without which the match is refused.
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Text("a", &V::roleId1)
                                          .Int32("b", &V::total1)
                                          .Text("c", &V::roleId2)
                                          .Int32("d", &V::total2)
                                          .Int32("e", &V::yazhuRenShu1)
                                          .Int32("f", &V::yazhuRenShu2)
                                          .Int32("i", &V::rank)
                                          .Int32("j", &V::index, JsonPresence::Id)
                                          .Text("k", &V::winId)
                                          .Int32("ya1", &V::ya1)
                                          .Int32("ya2", &V::ya2);
  if (!layout.Read(*this, json, reason)) return false;
  // Built after the layout read, since the loop judges a side by the id just stored.
  const std::tuple<const char*, WeiMianZhanBiWuRoleVo*, const std::string*> sides[] = {
      {"g", roleVo1.get(), &roleId1}, {"h", roleVo2.get(), &roleId2}};
  for (auto [key, card, roleId] : sides) {
    // A bye's side has no player and so no card: only a player's missing card is noted.
    const JsonPresence presence = roleId->empty() ? JsonPresence::Optional : JsonPresence::Required;
    Models::ReadNested(json, key, presence, reason,
                       [card = card](const Json& value, std::string* why) { return card->Update(value, why); });
  }
  return true;
}

// Clear also serves as the initialiser: it creates biwu2 and biwu3, which GetRankList dereferences
// without a check.
WeiMianZhanBiWuModel::WeiMianZhanBiWuModel() { Clear(); }

// Leaves `day` alone, as Update sets that itself. The final and the third-place match become new
// objects, so earlier holders keep the old ones.
void WeiMianZhanBiWuModel::Clear() {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::Clear, this);
  biwuList = {};
  biwu64 = {};
  biwu32 = {};
  biwu16 = {};
  biwu8 = {};
  biwu4 = {};
  biwu2 = std::make_shared<WeiMianZhanBiWuVo>();
  biwu3 = std::make_shared<WeiMianZhanBiWuVo>();
}

bool WeiMianZhanBiWuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::Update, this, json);
  // "operate" 1 starts the bracket afresh: it says what the message does, so it must read.
  struct Top {
    int32_t operate = 0;
    int32_t day = 0;
  };
  static const JsonLayout<Top> top =
      JsonLayout<Top>().Int32("operate", &Top::operate, JsonPresence::Id).Int32("day", &Top::day);
  // Seeded with the current day, so if the reader leaves the field alone, the assignment below
  // changes nothing.
  Top read{0, day};
  if (!Models::ReadWhole(top, read, json, kWhere, kCode)) return false;
  // Must run before the merge, or this message's matches would be wiped along with the old ones.
  if (read.operate == 1) Clear();
  day = read.day;
  const Json* list = Models::FindArray(json, "biwuList", kWhere, kCode);
  // The day and a possible reset have already taken effect here: "operate" 1 without an array
  // leaves an empty bracket and still returns true.
  if (!list) return true;
  Models::ElementTally tally("matches");
  // One merge covers all rounds, so indexes must be unique across the bracket, not just within a
  // round. The last argument files a match by its rank, and so relies on vo.Update having stored
  // that rank.
  KeyedMerge::MergeTallied(
      biwuList, *list, [](const WeiMianZhanBiWuVo& vo) { return vo.index; }, KeyedMerge::IdKey<int32_t>{"j"},
      [](WeiMianZhanBiWuVo& vo, const Json& element, std::string* notes) {
        return vo.Update(element, notes);
      },
      tally, "match", [this](Match& match) { AddToAllList(match); });
  Models::LogTally(kWhere, kCode, tally);
  return true;
}

WeiMianZhanBiWuModel::Match WeiMianZhanBiWuModel::GetBiWuVo(int32_t index) const {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::GetBiWuVo, this, index);
  for (const Match& m : biwuList)
    if (m->index == index) return m;
  return nullptr;
}

void WeiMianZhanBiWuModel::AddToAllList(const Match& vo) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::AddToAllList, this, vo);
  // The final and the third-place match are replaced, the other rounds appended to. Nothing looks
  // for duplicates, so passing the same match twice would list it twice. A match of another rank
  // can be found only through biwuList.
  switch (vo->rank) {
    case 2: biwu2 = vo; break;
    case 3: biwu3 = vo; break;
    case 4: biwu4.push_back(vo); break;
    case 8: biwu8.push_back(vo); break;
    case 16: biwu16.push_back(vo); break;
    case 32: biwu32.push_back(vo); break;
    case 64: biwu64.push_back(vo); break;
    default: break;
  }
}

WeiMianZhanBiWuModel::Card WeiMianZhanBiWuModel::GetBiWuRoleVo(const WeiMianZhanBiWuVo& vo, bool left) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::GetBiWuRoleVo, vo, left);
  // Cards exist even for an empty side in this model, so only the id tells whether a player is
  // there.
  if (left) return vo.roleId1.empty() ? nullptr : vo.roleVo1;
  return vo.roleId2.empty() ? nullptr : vo.roleVo2;
}

std::vector<WeiMianZhanBiWuModel::Card> WeiMianZhanBiWuModel::GetRankList() {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::GetRankList, this);
  std::vector<Card> cards;
  // Only the first round is walked, since later rounds hold separate cards for players already
  // listed here.
  for (const Match& m : biwu64)
    for (bool left : {true, false})
      if (Card card = GetBiWuRoleVo(*m, left)) cards.push_back(card);
  for (const Card& card : cards) {
    const std::string& id = card->roleId;
    // The last two matches are tested by participant, because their losers also have a place: 0
    // and 1 from the final, 2 and 3 from the third-place match. While the final has no winner,
    // both finalists get 1.
    if (id == biwu2->roleId1 || id == biwu2->roleId2) {
      card->rank = id == biwu2->winId ? 0 : 1;
    } else if (id == biwu3->roleId1 || id == biwu3->roleId2) {
      card->rank = id == biwu3->winId ? 2 : 3;
    } else if (IsWinnerIn(biwu8, id)) {
      card->rank = 4;
    } else if (IsWinnerIn(biwu16, id)) {
      card->rank = 8;
    } else if (IsWinnerIn(biwu32, id)) {
      card->rank = 16;
    } else if (IsWinnerIn(biwu64, id)) {
      card->rank = 32;
    } else {
      card->rank = 64;
    }
  }
  // Stable, so cards equal in every key keep their bracket order.
  std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return SortRank(*a, *b) < 0; });
  return cards;
}

int32_t WeiMianZhanBiWuModel::SortRank(const WeiMianZhanBiWuRoleVo& a, const WeiMianZhanBiWuRoleVo& b) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::SortRank, a, b);
  // Negative puts `a` first: the lower rank code, then the higher saijiJifen, then the higher
  // combined power of the three teams.
  if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
  if (a.saijiJifen != b.saijiJifen) return a.saijiJifen > b.saijiJifen ? -1 : 1;
  // The first term is widened so the sum is done in 64 bits: three teams of 1,000,000,000 make
  // 3,000,000,000, more than int32_t can hold.
  const int64_t powerA = int64_t{a.zhanli1} + a.zhanli2 + a.zhanli3;
  const int64_t powerB = int64_t{b.zhanli1} + b.zhanli2 + b.zhanli3;
  if (powerA != powerB) return powerA > powerB ? -1 : 1;
  return 0;
}

const std::vector<ResponseTable::Row> WeiMianZhanBiWuModel::responseRows{
    {1133, {MSG(weiMianZhanBiWuModel, WeiMianZhanBiWuModel, Update)}},  // RESPONSE_WEIMIANZHAN_BIWU
};

}  // namespace Veyrun
