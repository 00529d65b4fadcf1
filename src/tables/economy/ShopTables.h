#pragma once
// Recharge, shop and pass tables: the real-money crystal packs, the packs bought with plane
// crystals, the recharge activities with the cumulative-recharge ladder, the daily-recharge
// chain, the first-charge and card rewards, every shop's goods, the gold purchases, the battle
// pass, the zero-cost offers and the two sign-in calendars (one row class, two pools).

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// A crystal pack bought with real money; `rmb` is in yuan.
struct StaticChongZhiJieJingVo {
  int32_t id = 0;
  int32_t rmb = 0;
  int32_t jiejing = 0;
  int32_t zensong = 0;
  std::string desc;
  std::string icon;
  std::string qudaoId;  // the channel's goods id
  static const Tables::TableLayout<StaticChongZhiJieJingVo>& Layout();
};

class StaticChongZhiJieJingPool;
extern template class Tables::ListPool<StaticChongZhiJieJingVo, StaticChongZhiJieJingPool>;
class StaticChongZhiJieJingPool final : public Tables::ListPool<StaticChongZhiJieJingVo, StaticChongZhiJieJingPool> {
 public:
  const StaticChongZhiJieJingVo* GetStaticDataVo(int32_t id) const;
};

// A pack bought with plane crystals; `rmb` is in plane crystals, 0 for a free pack. Cells 11-13
// are read from 14 cells on, cell 14 from 15 on.
struct StaticChongZhiVo {
  int32_t id = 0;
  int32_t rmb = 0;
  int32_t zuanshi = 0;
  int32_t zensong = 0;
  std::string desc;
  std::string icon;
  int32_t doubleTime = 0;
  int32_t xuejing = 0;
  std::vector<DropVo> extraReward;
  std::string qudaoId;
  int32_t xiangou = 0;         // purchase limit, 0 none
  int32_t shiJianXianGou = 0;  // limit period: 1 day, 2 week, 3 month
  int32_t openLv = 0;          // main-character rank row
  int32_t chongZhiZu = 0;
  int32_t zhekou = 100;  // percent of the full price
  static const Tables::TableLayout<StaticChongZhiVo>& Layout();
};

class StaticChongZhiPool;
extern template class Tables::ListPool<StaticChongZhiVo, StaticChongZhiPool>;
class StaticChongZhiPool final : public Tables::ListPool<StaticChongZhiVo, StaticChongZhiPool> {
 public:
  const StaticChongZhiVo* GetStaticDataVo(int32_t id) const;
};

// One row of the recharge activities; kind 7 is the cumulative-recharge ladder, 15 steps a tier.
struct StaticChongZhiActiveVo {
  static constexpr int32_t kLeiChong = 7;
  static constexpr int32_t kStepsPerTier = 15;

  int32_t id = 0;
  int32_t activeType = 0;
  std::vector<int32_t> param;
  std::vector<DropVo> reward;
  std::string desc;
  int32_t week = 0;  // kind 7: the recharge total that makes the step claimable, and its claim id
  std::string icon;
  int32_t dangci = 0;  // tier
  static const Tables::TableLayout<StaticChongZhiActiveVo>& Layout();
};

class StaticChongZhiActivePool;
extern template class Tables::ListPool<StaticChongZhiActiveVo, StaticChongZhiActivePool>;
class StaticChongZhiActivePool final : public Tables::ListPool<StaticChongZhiActiveVo, StaticChongZhiActivePool> {
 public:
  const StaticChongZhiActiveVo* GetStaticDataVoById(int32_t id) const;
  std::vector<const StaticChongZhiActiveVo*> GetStaticDataVoByType(int32_t activeType) const;
  // The ladder steps of tier `dangci` to show for a recharge total `pay`: the steps reached and
  // up to two more of the tier, or the tier's first three when none is reached; empty for tier 0.
  std::vector<const StaticChongZhiActiveVo*> GetStaticLeiChongVo(int32_t pay, int32_t dangci) const;
};

// One step of the daily-recharge chain.
struct StaticEveryDayCZRewVo {
  int32_t id = 0;
  std::vector<DropVo> reward;
  int32_t needCZId = 0;  // pack bought today that unlocks this step and the next ungated ones
  std::string desc;
  std::string qudaoId;  // no column fills it
  static const Tables::TableLayout<StaticEveryDayCZRewVo>& Layout();
};

class StaticEveryDayCZRewPool;
extern template class Tables::ListPool<StaticEveryDayCZRewVo, StaticEveryDayCZRewPool>;
class StaticEveryDayCZRewPool final : public Tables::ListPool<StaticEveryDayCZRewVo, StaticEveryDayCZRewPool> {
 public:
  const StaticEveryDayCZRewVo* GetStaticDataVo(int32_t id) const;
  // The last gated step at or before `id`; null when none is.
  const StaticEveryDayCZRewVo* GetThisDuanWeiNeedCZId(int32_t id) const;
};

// The first-charge reward and the rewards shown for the three contract cards; the first row counts.
struct StaticShouChongVo {
  std::vector<DropVo> shouChongReward;
  std::vector<DropVo> yuekaReward;
  std::vector<DropVo> jikaReward;
  std::vector<DropVo> zskaReward;
  static const Tables::TableLayout<StaticShouChongVo>& Layout();
};

class StaticShouChongPool;
extern template class Tables::ListPool<StaticShouChongVo, StaticShouChongPool>;
class StaticShouChongPool final : public Tables::ListPool<StaticShouChongVo, StaticShouChongPool> {};

// One article of a shop.
struct StaticShopVo {
  int32_t id = 0;
  int32_t shopId = 0;  // a ShopDefine value
  DropVo item;         // what one purchase gives
  int32_t groupId = 0;
  int32_t costType = 0;  // ResourceType of the price
  int32_t price = 0;
  int32_t buyNum = 0;  // 9999 and up: unlimited
  int32_t showRate = 0;
  int32_t sale = 0;  // percent of the full price
  std::string desc;
  int32_t shuaxinType = 0;  // the gem shop's limit period: 1 day, 2 week, 3 month
  static const Tables::TableLayout<StaticShopVo>& Layout();
};

class StaticShopPool;
extern template class Tables::ListPool<StaticShopVo, StaticShopPool>;
class StaticShopPool final : public Tables::ListPool<StaticShopVo, StaticShopPool> {
 public:
  const StaticShopVo* GetStaticDataVo(int32_t id) const;
  // The articles of shop `type`, file order.
  std::vector<const StaticShopVo*> GetStaticDataVoByType(int32_t type) const;
};

// One gold purchase of the day.
struct StaticBuyGoldVo {
  int32_t time = 0;  // the purchase number, from 1
  int32_t gold = 0;
  int32_t rmb = 0;  // diamonds
  int32_t critRate = 0;
  static const Tables::TableLayout<StaticBuyGoldVo>& Layout();
};

class StaticBuyGoldPool;
extern template class Tables::ListPool<StaticBuyGoldVo, StaticBuyGoldPool>;
class StaticBuyGoldPool final : public Tables::ListPool<StaticBuyGoldVo, StaticBuyGoldPool> {
 public:
  // By purchase number.
  const StaticBuyGoldVo* GetStaticDataVo(int32_t time) const;
};

// One battle-pass level; the first row is the starting level.
struct StaticZhanLingVo {
  int32_t id = 0;
  int32_t exp = 0;              // needed from the level below
  std::vector<DropVo> reward1;  // free track
  std::vector<DropVo> reward2;  // paid track
  static const Tables::TableLayout<StaticZhanLingVo>& Layout();
};

class StaticZhanLingPool;
extern template class Tables::ListPool<StaticZhanLingVo, StaticZhanLingPool>;
class StaticZhanLingPool final : public Tables::ListPool<StaticZhanLingVo, StaticZhanLingPool> {
 public:
  const StaticZhanLingVo* GetStaticDataVo(int32_t id) const;
};

// One zero-cost offer: the first reward is the diamonds returned after `sec` seconds.
struct StaticLingYuanGouVo {
  int32_t id = 0;
  int32_t price = 0;
  int32_t sec = 0;
  std::vector<DropVo> reward;
  static const Tables::TableLayout<StaticLingYuanGouVo>& Layout();
};

class StaticLingYuanGouPool;
extern template class Tables::ListPool<StaticLingYuanGouVo, StaticLingYuanGouPool>;
class StaticLingYuanGouPool final : public Tables::ListPool<StaticLingYuanGouVo, StaticLingYuanGouPool> {
 public:
  const StaticLingYuanGouVo* GetStaticDataVo(int32_t id) const;
};

// One sign-in day.
struct StaticQianDaoVo {
  int32_t day = 0;
  std::vector<DropVo> drops;
  static const Tables::TableLayout<StaticQianDaoVo>& Layout();
};

class StaticQianDaoPool;
extern template class Tables::ListPool<StaticQianDaoVo, StaticQianDaoPool>;
class StaticQianDaoPool final : public Tables::ListPool<StaticQianDaoVo, StaticQianDaoPool> {
 public:
  const StaticQianDaoVo* GetStaticDataVo(int32_t day) const;
};

}  // namespace Veyrun
