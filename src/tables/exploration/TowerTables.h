#pragma once
// Tower, boss and raid tables: the endless tower and its two-team stages, the endless and the
// ultimate boss, the boss raid with its shop, the two-faced boss and the four ranking-reward
// tables. Lookups that read "the last row" mean the last in file order: the tables list levels
// and bands in ascending order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One tower floor ("Config/PaTa"), 9 cells.
struct StaticWuJinVo {
  int32_t level = 0;
  std::string levelName;
  int32_t battleId = 0;
  std::vector<DropVo> drops;
  int32_t buff = 0;
  int32_t maxBuff = 0;
  // Idle income per second once this floor is the player's.
  float guajiExp = 0;
  float guajiGold = 0;
  float guajiChenLiePinYuanShi = 0;
  static const Tables::TableLayout<StaticWuJinVo>& Layout();
};

class StaticWuJinPool;
extern template class Tables::ListPool<StaticWuJinVo, StaticWuJinPool>;
class StaticWuJinPool final : public Tables::ListPool<StaticWuJinVo, StaticWuJinPool> {
 public:
  const StaticWuJinVo* GetStaticDataVo(int32_t level) const;
};

// One two-team advance stage ("Config/PaTa2"), 9 cells.
struct StaticWuJinVo2 {
  int32_t level = 0;
  std::string levelName;
  int32_t battleId1 = 0;
  int32_t battleId2 = 0;
  std::vector<DropVo> drops;
  std::vector<DropVo> everydayDrops;
  int32_t buff = 0;
  int32_t maxBuff = 0;
  int32_t manhuangLevel = 0;  // tower floor needed first
  static const Tables::TableLayout<StaticWuJinVo2>& Layout();
};

class StaticWuJinPool2;
extern template class Tables::ListPool<StaticWuJinVo2, StaticWuJinPool2>;
class StaticWuJinPool2 final : public Tables::ListPool<StaticWuJinVo2, StaticWuJinPool2> {
 public:
  const StaticWuJinVo2* GetStaticDataVo(int32_t level) const;
};

// One endless-boss level ("Config/NewBoss"), 4 cells.
struct StaticWuXianBossVo {
  int32_t level = 0;
  std::string levelName;
  int32_t battleId = 0;
  std::vector<DropVo> drops;
  static const Tables::TableLayout<StaticWuXianBossVo>& Layout();
};

class StaticWuXianBossPool;
extern template class Tables::ListPool<StaticWuXianBossVo, StaticWuXianBossPool>;
class StaticWuXianBossPool final : public Tables::ListPool<StaticWuXianBossVo, StaticWuXianBossPool> {
 public:
  const StaticWuXianBossVo* GetStaticDataVo(int32_t level) const;
  // The level of the last row; 0 for an empty table.
  int32_t GetStaticMaxLevel() const;
};

// One ultimate-boss level ("Config/ZhongJiBoss"), 5 cells.
struct StaticZJWXBossVo {
  int32_t level = 0;
  std::string levelName;
  int32_t battleId = 0;
  int32_t zjwxBiRew = 0;  // boss currency of the level's fight
  int32_t jumpLv = 0;     // role level from which the player may jump here; 0 or less: never
  static const Tables::TableLayout<StaticZJWXBossVo>& Layout();
};

class StaticZJWXBossPool;
extern template class Tables::ListPool<StaticZJWXBossVo, StaticZJWXBossPool>;
class StaticZJWXBossPool final : public Tables::ListPool<StaticZJWXBossVo, StaticZJWXBossPool> {
 public:
  const StaticZJWXBossVo* GetStaticDataVo(int32_t level) const;
  // The last row; null for an empty table.
  const StaticZJWXBossVo* GetMaxStaDataVo() const;
  // The highest level, walking back from the last row to the second, whose jump level the
  // role has reached; 0 when none.
  int32_t GetCanJumpLv(int32_t playerLv) const;
};

// One raid boss at one boss level ("Config/BossRaid"), 13 cells.
struct StaticShouLingZhanVo {
  int32_t id = 0;
  int32_t battleId = 0;
  int32_t damageShouLingBi = 0;
  std::vector<DropVo> winReward;
  std::vector<DropVo> zhaohuanReward;
  std::vector<DropVo> canyuReward;
  std::vector<DropVo> loseReward;
  int32_t bossLevel = 0;
  int32_t zhaohuanJiFen = 0;
  int32_t jishaJiFen = 0;
  int32_t timeJiFen = 0;
  std::string desc;
  int32_t heroId = 0;
  static const Tables::TableLayout<StaticShouLingZhanVo>& Layout();
};

class StaticShouLingZhanPool;
extern template class Tables::ListPool<StaticShouLingZhanVo, StaticShouLingZhanPool>;
class StaticShouLingZhanPool final : public Tables::ListPool<StaticShouLingZhanVo, StaticShouLingZhanPool> {
 public:
  // Boss levels above this one use this level's rows.
  static constexpr int32_t kMaxBossLevel = 30;

  const StaticShouLingZhanVo* GetStaticDataVo(int32_t battleId) const;
  const StaticShouLingZhanVo* GetStaticDataVo(int32_t id, int32_t bossLevel) const;
};

// One raid-shop group ("Config/BossRaidShop"), 12 cells: five offers and the group's reward.
struct StaticShouLingZhanShopVo {
  int32_t id = 0;
  std::vector<DropVo> item1;
  int32_t price1 = 0;
  std::vector<DropVo> item2;
  int32_t price2 = 0;
  std::vector<DropVo> item3;
  int32_t price3 = 0;
  std::vector<DropVo> item4;
  int32_t price4 = 0;
  std::vector<DropVo> item5;
  int32_t price5 = 0;
  std::vector<DropVo> reward;
  static const Tables::TableLayout<StaticShouLingZhanShopVo>& Layout();
};

class StaticShouLingZhanShopPool;
extern template class Tables::ListPool<StaticShouLingZhanShopVo, StaticShouLingZhanShopPool>;
class StaticShouLingZhanShopPool final : public Tables::ListPool<StaticShouLingZhanShopVo, StaticShouLingZhanShopPool> {
 public:
  const StaticShouLingZhanShopVo* GetStaticDataVo(int32_t id) const;
};

// One face of the two-faced boss ("Config/ShuangMianBoss"), 6 cells.
struct StaticShuangMianBossVo {
  int32_t id = 0;  // 1 the physical face (event days 1 to 3), 2 the magic face
  int32_t battleId = 0;
  std::vector<DropVo> dailyRewards;
  std::vector<DropVo> defeatRewards;
  std::string desc;
  int32_t heroId = 0;
  static const Tables::TableLayout<StaticShuangMianBossVo>& Layout();
};

class StaticShuangMianBossPool;
extern template class Tables::ListPool<StaticShuangMianBossVo, StaticShuangMianBossPool>;
class StaticShuangMianBossPool final : public Tables::ListPool<StaticShuangMianBossVo, StaticShuangMianBossPool> {
 public:
  const StaticShuangMianBossVo* GetStaticDataVo(int32_t id) const;
};

// One damage band of the two-faced boss ("Config/ShuangMianBossDamage"), 4 cells.
struct StaticShuangMianBossDamageVo {
  int32_t id = 0;
  int64_t damage = 0;  // total damage that reaches the band
  std::vector<DropVo> dailyRewards;
  std::string desc;
  static const Tables::TableLayout<StaticShuangMianBossDamageVo>& Layout();
};

class StaticShuangMianBossDamagePool;
extern template class Tables::ListPool<StaticShuangMianBossDamageVo, StaticShuangMianBossDamagePool>;
class StaticShuangMianBossDamagePool final
    : public Tables::ListPool<StaticShuangMianBossDamageVo, StaticShuangMianBossDamagePool> {
 public:
  const StaticShuangMianBossDamageVo* GetStaticDataVo(int32_t id) const;
};

// One ranking-reward band, 3 cells; four tables share the row and the pool class.
struct StaticWXBossRankVo {
  int32_t rankA = 0;  // first rank of the band
  int32_t rankB = 0;  // last rank of the band
  std::vector<DropVo> reward;
  static const Tables::TableLayout<StaticWXBossRankVo>& Layout();
};

class StaticWXBossRankPool;
extern template class Tables::ListPool<StaticWXBossRankVo, StaticWXBossRankPool>;
class StaticWXBossRankPool final : public Tables::ListPool<StaticWXBossRankVo, StaticWXBossRankPool> {
 public:
  // The band holding the rank; rank 0 (no rank) is the last band. A rank in no band has no
  // reward: there is no fall-back to the last band.
  const StaticWXBossRankVo* GetStaticDataVo(int32_t rankLv) const;
  // The rankB of the last row; 0 for an empty table.
  int32_t GetStaticMaxLevel() const;
};

}  // namespace Veyrun
