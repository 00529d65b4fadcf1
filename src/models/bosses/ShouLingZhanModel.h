#pragma once
// The boss raid: the player's counters (1147), the bosses the player can see with their
// challengers (1146, merged by index and role id), the raid shop's groups, the boss to summon
// next, and the two red dots with the shop's once-a-day mark.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticShouLingZhanVo;
struct StaticShouLingZhanShopVo;

class ShouLingChallengeRoleVo {
 public:
  // "a" to "h"; false (reason set) when one is missing or malformed.
  bool Update(const Json& json, std::string* reason = nullptr);

  std::string roleName;
  int32_t level = 0;
  int32_t challengeNum = 0;  // challenges made
  int64_t damage = 0;
  std::string reward;  // reward string
  bool hadGetReward = false;
  std::string roleId;  // the key
  int32_t templateId = 0;
};

class ShouLingBossVo {
 public:
  using Challenger = std::shared_ptr<ShouLingChallengeRoleVo>;

  // The scalar keys, then "i" merged into challengeRoleVo by role id, then "j" and "k"; false
  // (reason set, nothing changed) when a key is missing or malformed.
  bool Update(const Json& json, std::string* reason = nullptr);
  // The first challenger with that role id, else null.
  Challenger GetChallengeVo(const std::string& roleId) const;
  // The raid row of battleId, looked up on first use and kept; null without one.
  const StaticShouLingZhanVo* staticShouLingZhanVo() const;

  int32_t index = 0;  // the key
  int32_t battleId = 0;
  std::string roleId;  // summoner
  std::string roleName;
  int64_t nowHp = 0;
  int64_t maxHp = 0;
  int64_t startTime = 0;  // server ms; the boss ends bossDuration later
  bool rankReward = false;
  bool qiuzhu = false;  // the summoner asked for help
  std::vector<Challenger> challengeRoleVo;
  std::string defeatRoleId;

 private:
  mutable std::shared_ptr<const StaticShouLingZhanVo> staticVo_;
};

class ShouLingZhanShopVo {
 public:
  // "a" groupId, "b" buyIndex, "c" reward; false (reason set) when one is missing or malformed.
  bool Update(const Json& json, std::string* reason = nullptr);
  // The shop group's row, looked up on first use and kept; null without one.
  const StaticShouLingZhanShopVo* staticShouLingZhanShopVo() const;

  int32_t groupId = 0;
  std::vector<int32_t> buyIndex;  // goods of the group already bought
  bool reward = false;

 private:
  mutable std::shared_ptr<const StaticShouLingZhanShopVo> staticVo_;
};

class ShouLingZhanModel : public ModelBase {
 public:
  static constexpr const char* kShopDayTipSuffix = "_ShouLingZhanShopDayTip";
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Boss = std::shared_ptr<ShouLingBossVo>;
  using ShopGroup = std::shared_ptr<ShouLingZhanShopVo>;

  // 1146: the bosses of "bossList" merged by index (bosses and challengers absent stay), then
  // the boss to summon next. A missing or malformed key changes nothing.
  bool UpdateBossData(const Json& json);
  // 1147: the counters and the shop groups merged by id; the first of a login also sets the
  // login red dot when challenges are left and evaluates the shop's. A missing or malformed key
  // changes nothing.
  bool Update(const Json& json);
  Boss GetShouLingBossVo(int32_t index) const;
  Boss GetShouLingBossVoByRoleId(const std::string& roleId) const;
  ShopGroup GetShouLingShopVo(int32_t groupId) const;
  void ClearBossList();
  // Drops that boss and raises 1146 with an empty payload.
  void RemoveVo(const Boss& boss);
  // shopDayTip := whether the stored day differs from today's day of the month; raises
  // ShouLingZhanTip.
  void UpdateShopTip();
  // Stores today's day of the month, clears shopDayTip, raises ShouLingZhanTip.
  void ClickShopTip();

  int32_t challengeNum = 10;
  int32_t zhaohuanNum = 5;
  std::vector<Boss> bossVos;
  std::vector<ShopGroup> shopVos;
  int64_t lastShuaXinTime = 0;
  int64_t shuaXinDuration = 60000;
  int64_t bossDuration = 7200000;
  Boss nowChallengeVo;
  bool freeChallenge = false;
  bool challengeLoginTip = false;
  bool shopDayTip = false;
  bool init = true;
  int32_t nowBossId = 0;
  int32_t nowBossLevel = 0;
  int64_t nowbossDamage = 0;
};

}  // namespace Veyrun
