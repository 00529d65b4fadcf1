#pragma once
// Recruitment and forging tables: the draw kinds and their prices, the two limited recruitment
// events (each its own event, task and dungeon table), the limited forging event, the smithing
// mini-game's ore odds, scripted rounds and hammer prices, and the forging recipes.
//
// The two limited recruitment sets are separate instances of the same three pool classes; the
// store fills each from its own asset. XianDingZhaoMuSetOf picks the set of a model: 1 the
// first, any other value the second.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticDataPool;

// One draw kind: 1 and 2 hero draws (single, ten), 3 and 4 exhibit draws. Cells 4-7 are not read.
struct StaticChouJiangVo {
  int32_t id = 0;
  int32_t huobiType = 0;
  int32_t times = 0;  // draws made by one request
  int32_t price = 0;  // diamonds per draw whose ticket is missing
  int32_t numId = 0;
  int32_t num = 0;  // tickets one draw consumes
  static const Tables::TableLayout<StaticChouJiangVo>& Layout();
};

class StaticZhaoMuPool;
extern template class Tables::ListPool<StaticChouJiangVo, StaticZhaoMuPool>;
class StaticZhaoMuPool final : public Tables::ListPool<StaticChouJiangVo, StaticZhaoMuPool> {
 public:
  const StaticChouJiangVo* GetStaticDataVo(int32_t id) const;
};

// A limited recruitment event; the event is configured by the table's first row.
struct StaticXianDingZhaoMuVo {
  int32_t id = 0;
  int32_t boxId = 0;
  std::string desc;
  int32_t heroId = 0;            // the featured hero
  std::vector<int32_t> lishiId;  // heroes the change screen offers
  int32_t zhaomuquanId = 0;      // the event's ticket item
  static const Tables::TableLayout<StaticXianDingZhaoMuVo>& Layout();
};

class StaticXianDingZhaoMuPool;
extern template class Tables::ListPool<StaticXianDingZhaoMuVo, StaticXianDingZhaoMuPool>;
class StaticXianDingZhaoMuPool final : public Tables::ListPool<StaticXianDingZhaoMuVo, StaticXianDingZhaoMuPool> {
 public:
  // By featured hero.
  const StaticXianDingZhaoMuVo* GetStaticDataVo(int32_t heroId) const;
};

// The limited forging event; configured by the table's first row.
struct StaticXianShiDaZaoVo {
  int32_t id = 0;
  int32_t boxId = 0;
  std::string desc;
  int32_t itemId = 0;            // the featured exhibit set
  std::vector<int32_t> lishiId;  // sets the change screen offers
  int32_t zhaomuquanId = 0;
  static const Tables::TableLayout<StaticXianShiDaZaoVo>& Layout();
};

class StaticXianShiDaZaoPool;
extern template class Tables::ListPool<StaticXianShiDaZaoVo, StaticXianShiDaZaoPool>;
class StaticXianShiDaZaoPool final : public Tables::ListPool<StaticXianShiDaZaoVo, StaticXianShiDaZaoPool> {
 public:
  // By featured set, not by row id.
  const StaticXianShiDaZaoVo* GetStaticDataVo(int32_t itemId) const;
};

// One task of a limited event; the recruitment and forging task tables share the layout.
struct StaticLimitedEventTaskRow {
  static constexpr int32_t kPointsTask = 21;
  static constexpr int32_t kObtainHeroTask = 76;

  int32_t id = 0;
  int32_t activeType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;  // the target count
  std::vector<DropVo> reward;
  std::string desc;
  int32_t jifen = 0;
  std::string icon;
  int32_t taskType = 0;
};

struct StaticXianDingZhaoMuTaskVo : StaticLimitedEventTaskRow {
  static const Tables::TableLayout<StaticXianDingZhaoMuTaskVo>& Layout();
};
struct StaticXianShiDaZaoTaskVo : StaticLimitedEventTaskRow {
  static const Tables::TableLayout<StaticXianShiDaZaoTaskVo>& Layout();
};

class StaticXianDingZhaoMuTaskPool;
extern template class Tables::ListPool<StaticXianDingZhaoMuTaskVo, StaticXianDingZhaoMuTaskPool>;
class StaticXianDingZhaoMuTaskPool final
    : public Tables::ListPool<StaticXianDingZhaoMuTaskVo, StaticXianDingZhaoMuTaskPool> {
 public:
  const StaticXianDingZhaoMuTaskVo* GetStaticDataVo(int32_t id) const;
};

class StaticXianShiDaZaoTaskPool;
extern template class Tables::ListPool<StaticXianShiDaZaoTaskVo, StaticXianShiDaZaoTaskPool>;
class StaticXianShiDaZaoTaskPool final : public Tables::ListPool<StaticXianShiDaZaoTaskVo, StaticXianShiDaZaoTaskPool> {
 public:
  const StaticXianShiDaZaoTaskVo* GetStaticDataVo(int32_t id) const;
};

// One stage of a limited recruitment dungeon, fought with lent heroes.
struct StaticXianDingZhaoMuFuBenVo {
  int32_t id = 0;
  std::string desc;
  int32_t battleId = 0;  // in the one limited recruitment battle pool of both sets
  std::vector<DropVo> reward;
  std::string icon;
  int32_t importantHeroId = 0;
  int32_t importantHeroPos = 0;  // formation cell of the featured hero
  std::vector<int32_t> heroId;   // the featured hero first, then the others of cell 6
  int32_t level = 0;
  int32_t star = 0;
  int32_t equip = 0;
  int32_t shenqi = 0;
  int32_t shenhua = 0;
  int32_t shenge = 0;
  std::string desc2;  // "\n" written as a backslash and "n"
  std::vector<int32_t> skillId;
  int32_t skillLevel = 0;
  static const Tables::TableLayout<StaticXianDingZhaoMuFuBenVo>& Layout();
};

class StaticXianDingZhaoMuFuBenPool;
extern template class Tables::ListPool<StaticXianDingZhaoMuFuBenVo, StaticXianDingZhaoMuFuBenPool>;
class StaticXianDingZhaoMuFuBenPool final
    : public Tables::ListPool<StaticXianDingZhaoMuFuBenVo, StaticXianDingZhaoMuFuBenPool> {
 public:
  const StaticXianDingZhaoMuFuBenVo* GetStaticDataVo(int32_t id) const;
};

// The tables one limited recruitment model reads; a pool is null before the store has it.
struct XianDingZhaoMuSet {
  std::shared_ptr<const StaticXianDingZhaoMuPool> event;
  std::shared_ptr<const StaticXianDingZhaoMuTaskPool> task;
  std::shared_ptr<const StaticXianDingZhaoMuFuBenPool> fuBen;
};
// 1: the first set; any other value: the second.
XianDingZhaoMuSet XianDingZhaoMuSetOf(const StaticDataPool& store, int32_t modelId);

// One ore kind of the smithing mini-game.
struct StaticDaTieOddsVo {
  int32_t id = 0;
  std::string name;
  int32_t rate0_499 = 0;
  int32_t rate500_1000 = 0;
  int32_t limit = 0;  // 1: a gold ore
  int32_t jifenUp = 0;
  std::string icon;
  std::string uieffect;
  int32_t jifen = 0;
  std::string _3deffect;

  // Asset keys, joined as written (the names are not file paths); "" for no screen effect.
  std::string ModelAsset() const;
  std::string UiEffectAsset() const;
  std::string Effect3DAsset() const;
  static const Tables::TableLayout<StaticDaTieOddsVo>& Layout();
};

class StaticDaTieOddsPool;
extern template class Tables::ListPool<StaticDaTieOddsVo, StaticDaTieOddsPool>;
class StaticDaTieOddsPool final : public Tables::ListPool<StaticDaTieOddsVo, StaticDaTieOddsPool> {
 public:
  const StaticDaTieOddsVo* GetStaticDataVo(int32_t id) const;
  std::vector<const StaticDaTieOddsVo*> GetData(int32_t limit) const;
};

// One scripted round of an early smithing game.
struct StaticDaTieYinDaoVo {
  int32_t round = 0;
  int32_t id = 0;  // the game, from 1
  int32_t pos1 = 0;
  int32_t pos2 = 0;
  int32_t pos3 = 0;
  static const Tables::TableLayout<StaticDaTieYinDaoVo>& Layout();
};

class StaticDaTieYinDaoPool;
extern template class Tables::ListPool<StaticDaTieYinDaoVo, StaticDaTieYinDaoPool>;
class StaticDaTieYinDaoPool final : public Tables::ListPool<StaticDaTieYinDaoVo, StaticDaTieYinDaoPool> {
 public:
  // The rounds of game `id`, file order.
  std::vector<const StaticDaTieYinDaoVo*> GetData(int32_t id) const;
};

// The price of one hammer purchase, by its ordinal.
struct StaticDaTieBuyVo {
  int32_t time = 0;
  int32_t zuanshiPrice = 0;
  int32_t jiejingPrice = 0;
  static const Tables::TableLayout<StaticDaTieBuyVo>& Layout();
};

class StaticDaTieBuyPool;
extern template class Tables::ListPool<StaticDaTieBuyVo, StaticDaTieBuyPool>;
class StaticDaTieBuyPool final : public Tables::ListPool<StaticDaTieBuyVo, StaticDaTieBuyPool> {
 public:
  const StaticDaTieBuyVo* GetData(int32_t time) const;
};

// One forging recipe; cell 3 is not read.
struct StaticDaZaoVo {
  int32_t id = 0;
  std::string name;
  std::vector<DropVo> needResources;
  int32_t baodiExp = 0;
  int32_t baodiTotalExp = 0;
  static const Tables::TableLayout<StaticDaZaoVo>& Layout();
};

class StaticDaZaoPool;
extern template class Tables::ListPool<StaticDaZaoVo, StaticDaZaoPool>;
class StaticDaZaoPool final : public Tables::ListPool<StaticDaZaoVo, StaticDaZaoPool> {
 public:
  const StaticDaZaoVo* GetStaticDataVo(int32_t id) const;
};

}  // namespace Veyrun
