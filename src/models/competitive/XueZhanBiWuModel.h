#pragma once
// The weekly arena's tournament (1101): a bracket of 32 players in rounds of 32, 16, 8, 4 and
// the final, each match with its two players' cards, supporters and the player's own bets; the
// standings; and the list of weekly winners that sets each player's handicap.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class HeroVo;

// A player's card.
class XueZhanBiWuRoleVo {
 public:
  int32_t rank = 0;  // standing code, set by GetRankList
  int32_t templateId = 0;
  std::string roleName;
  int32_t level = 0;
  std::string roleId;
  int64_t zhanli = 0;
  std::vector<int32_t> poses;
  std::vector<std::shared_ptr<HeroVo>> heros;
  std::vector<SkillMainLevelVo> skills;
  std::vector<std::shared_ptr<HeroVo>> zhuzhanHeros;
  std::vector<int32_t> zhuzhanHerosIndex;
  int32_t jifen = 0;

  // A player object; a key that cannot be read keeps its field and a hero or main skill that
  // cannot be read is skipped, each noted in `reason`. False (unchanged) when it is no object.
  bool Update(const Json& json, std::string* reason = nullptr);
};

// One match.
class XueZhanBiWuVo {
 public:
  int32_t index = 0;  // match number within its round
  std::string roleId1;
  std::string roleId2;
  int32_t total1 = 0;
  int32_t total2 = 0;
  int32_t zcNum1 = 0;
  int32_t zcNum2 = 0;
  // New cards at each read; null before.
  std::shared_ptr<XueZhanBiWuRoleVo> roleVo1;
  std::shared_ptr<XueZhanBiWuRoleVo> roleVo2;
  std::string winId;
  int32_t ya1 = 0;  // the player's own bets, checked by the server
  int32_t ya2 = 0;

  // A match object; each card is a new one read from "g" or "h" (a bye's side, whose id is
  // empty, has none). False (the match unchanged)
  // when it is no object or its index "i" cannot be read; another key that cannot be read keeps
  // its field, noted in `reason`.
  bool Update(const Json& json, std::string* reason = nullptr);
};

class XueZhanBiWuModel : public ModelBase {
 public:
  using Match = std::shared_ptr<XueZhanBiWuVo>;
  using Card = std::shared_ptr<XueZhanBiWuRoleVo>;
  static constexpr int32_t kMaxLastWins = 18;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  XueZhanBiWuModel();

  // 1101: "operate" 1 starts afresh; each round's matches merge by "i" or are appended; the
  // final is read only when "hd" is true; winIds replaced. A message without a readable
  // "operate" changes nothing; a match without a readable "i" is skipped and a key that cannot
  // be read keeps its value, each with a log line.
  bool Update(const Json& json);
  // The final for rank 2 whatever the index; the round's match of that index for 4..32.
  Match GetBiWuVo(int32_t rank, int32_t index) const;
  // The card of that side, null for an empty side ("").
  static Card GetBiWuRoleVo(const XueZhanBiWuVo& vo, bool left);
  // The round of 32's cards with their standing codes set (1 the champion, then 2, 4, 8, 16
  // by the last round won, 32), best first.
  std::vector<Card> GetRankList();
  // Smaller rank first, then more points, then more power; 0 when equal.
  static int32_t SortRank(const XueZhanBiWuRoleVo& a, const XueZhanBiWuRoleVo& b);
  // The newest run of wins of that role in winIds, at most 18.
  int32_t GetLastWinNum(std::string_view roleId) const;

  std::vector<Match> biwu32;
  std::vector<Match> biwu16;
  std::vector<Match> biwu8;
  std::vector<Match> biwu4;
  Match biwu2;
  std::vector<std::string> winIds;  // oldest first
  int32_t xueruoPercent = 5;        // handicap per consecutive win, percent

 private:
  const std::vector<Match>* Round(int32_t rank) const;
};

}  // namespace Veyrun
