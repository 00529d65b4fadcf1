#pragma once
// The contest's peak tournament (1133): a bracket of 64 players in rounds of 64, 32, 16, 8, 4,
// the final (2) and the match for third place (3), each match with its two players' cards, their
// supporters and the player's own support; and the standings derived from it. A past month's
// bracket (WeiMianZhanLogVo) is rebuilt in the same shape.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/contest/WeiMianZhanTeams.h"

namespace Veyrun {

class WeiMianZhanBiWuLogVo;

// A player's card in a match.
class WeiMianZhanBiWuRoleVo : public WeiMianZhanTeams {
 public:
  int32_t rank = 0;  // standing code, set by GetRankList
  int32_t templateId = 0;
  std::string roleName;
  int32_t level = 0;
  std::string roleId;
  int32_t saijiJifen = 0;

  // A player object; one without "a" is an empty side and changes nothing. A key that cannot be
  // read keeps its field and a hero or main skill that cannot be read is skipped, each noted in
  // `reason`. False (unchanged) only for a value that is no object.
  bool Update(const Json& json, std::string* reason);
};

// One match.
class WeiMianZhanBiWuVo {
 public:
  WeiMianZhanBiWuVo();

  int32_t index = 0;
  int32_t rank = 0;  // round code: 64, 32, 16, 8, 4, 2 final, 3 third place
  std::string roleId1;
  std::string roleId2;
  int32_t total1 = 0;
  int32_t total2 = 0;
  int32_t yazhuRenShu1 = 0;
  int32_t yazhuRenShu2 = 0;
  // The same card objects for the life of the match.
  std::shared_ptr<WeiMianZhanBiWuRoleVo> roleVo1;
  std::shared_ptr<WeiMianZhanBiWuRoleVo> roleVo2;
  std::string winId;
  int32_t ya1 = 0;  // the player's own support, checked by the server
  int32_t ya2 = 0;
  std::shared_ptr<WeiMianZhanBiWuLogVo> log;  // only in a rebuilt past bracket

  // A match object; the cards are read into the match's own cards (a bye's side, whose id is
  // empty, has none). A key that cannot be read keeps its field (noted in `reason`); false (the
  // match unchanged) when it is no object or its index "j" cannot be read.
  bool Update(const Json& json, std::string* reason);
};

class WeiMianZhanBiWuModel : public ModelBase {
 public:
  using Match = std::shared_ptr<WeiMianZhanBiWuVo>;
  using Card = std::shared_ptr<WeiMianZhanBiWuRoleVo>;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  WeiMianZhanBiWuModel();

  // 1133: "operate" 1 starts afresh; each match merges by "j" (read in place) or is appended and
  // filed by its round. A message without a readable "operate" is rejected whole; a match
  // without a readable "j" is skipped and a key that cannot be read is kept, with a log line.
  bool Update(const Json& json);
  Match GetBiWuVo(int32_t index) const;
  // Files a match under its round code; other codes file it nowhere.
  void AddToAllList(const Match& vo);
  // The card of that side, null for an empty side ("").
  static Card GetBiWuRoleVo(const WeiMianZhanBiWuVo& vo, bool left);
  // The round of 64's cards with their standing codes set (0, 1 the final's, 2, 3 third place,
  // then 4, 8, 16, 32, 64 by the last round won), best first.
  std::vector<Card> GetRankList();
  // Smaller rank first, then more season points, then more total power; 0 when equal.
  static int32_t SortRank(const WeiMianZhanBiWuRoleVo& a, const WeiMianZhanBiWuRoleVo& b);
  // Every list empty, the final and third place new empty matches.
  void Clear();

  std::vector<Match> biwuList;
  std::vector<Match> biwu64;
  std::vector<Match> biwu32;
  std::vector<Match> biwu16;
  std::vector<Match> biwu8;
  std::vector<Match> biwu4;
  Match biwu2;
  Match biwu3;
  int32_t day = 0;
};

}  // namespace Veyrun
