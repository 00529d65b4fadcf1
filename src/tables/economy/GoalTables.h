#pragma once
// Goal, task and altar tables: the goal tasks of the main screen with the steps of their pointer
// guides, the hero-spirit altar's ranks, slots and spirit points, and the offering altar's levels
// and accepted items.
//
// Band tables (the two altars' levels and the slots) list their rows in ascending `exp`; a total
// that falls in no band, a total below the first band included, gives the last row.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// One goal task ("Config/MuBiaoTask"), 11 cells; cell 8 is not read. Default-constructed it is the
// empty record the pointer panel fills for a guide started outside the table.
struct StaticMuBiaoTaskVo {
  int32_t id = 0;
  int32_t activeType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;  // the count to reach
  std::vector<DropVo> reward;
  std::string desc;
  int32_t jifen = 0;
  std::string icon;
  int32_t taskType = 0;
  int32_t guideId = 0;
  // Claimed goals of the same guide after which the button jumps straight to its destination;
  // 0 or less: the guide always shows.
  int32_t repeatTime = 1;
  static const Tables::TableLayout<StaticMuBiaoTaskVo>& Layout();
};

class StaticMuBiaoTaskPool;
extern template class Tables::ListPool<StaticMuBiaoTaskVo, StaticMuBiaoTaskPool>;
class StaticMuBiaoTaskPool final : public Tables::ListPool<StaticMuBiaoTaskVo, StaticMuBiaoTaskPool> {
 public:
  const StaticMuBiaoTaskVo* GetStaticDataVo(int32_t id) const;
};

// One step of a pointer guide ("Config/MuBiaoJump"), 6 cells.
struct StaticMuBiaoJumpVo {
  static constexpr int32_t kDelaySeconds = 1;
  static constexpr int32_t kDelayEvent = 2;

  int32_t guideId = 0;
  int32_t step = 0;  // from 0
  int32_t pos = 0;   // a screen element id; -1 the nearest resource, -2 the nearest enemy
  std::string desc;
  int32_t delayType = kDelaySeconds;
  float delayParam = 0.1f;  // seconds, or the event id
  static const Tables::TableLayout<StaticMuBiaoJumpVo>& Layout();

  // The event the step waits for (delayType 2); 0 for any other delay.
  int32_t DelayEventId() const;
};

class StaticMuBiaoJumpPool;
extern template class Tables::ListPool<StaticMuBiaoJumpVo, StaticMuBiaoJumpPool>;
class StaticMuBiaoJumpPool final : public Tables::ListPool<StaticMuBiaoJumpVo, StaticMuBiaoJumpPool> {
 public:
  // Null past the guide's last step, which ends the guide.
  const StaticMuBiaoJumpVo* GetStaticDataVo(int32_t guideId, int32_t step) const;
  std::vector<const StaticMuBiaoJumpVo*> GetStaticDataVoList(int32_t guideId) const;
};

// One rank of the hero-spirit altar ("Config/YingLingJiTanRank"), 5 cells.
struct StaticJiTanVo {
  int32_t level = 0;
  int32_t exp = 0;  // total spirit at which the level begins
  std::vector<AttributeVo> atts;
  int32_t lLevel = 0;
  int32_t sLevel = 0;
  static const Tables::TableLayout<StaticJiTanVo>& Layout();
};

class StaticJiTanPool;
extern template class Tables::ListPool<StaticJiTanVo, StaticJiTanPool>;
class StaticJiTanPool final : public Tables::ListPool<StaticJiTanVo, StaticJiTanPool> {
 public:
  // The band of a spirit total; null (logged once) for an empty table.
  const StaticJiTanVo* GetStaticDataVoByExp(int32_t exp) const;
  const StaticJiTanVo* GetStaticDataVo(int32_t level) const;

 private:
  mutable bool emptyLogged_ = false;
};

// One hero slot of the altar ("Config/YingLingJiTanNum"), 2 cells.
struct StaticJiTanOpenVo {
  int32_t exp = 0;      // total spirit that opens the slot
  int32_t openNum = 0;  // open slots once this one is open
  static const Tables::TableLayout<StaticJiTanOpenVo>& Layout();
};

class StaticJiTanOpenPool;
extern template class Tables::ListPool<StaticJiTanOpenVo, StaticJiTanOpenPool>;
class StaticJiTanOpenPool final : public Tables::ListPool<StaticJiTanOpenVo, StaticJiTanOpenPool> {
 public:
  // The band of a spirit total; null (logged once) for an empty table.
  const StaticJiTanOpenVo* GetStaticDataVo(int32_t exp) const;
  // Null once every slot is open.
  const StaticJiTanOpenVo* GetStaticDataVoByOpenNum(int32_t openNum) const;

 private:
  mutable bool emptyLogged_ = false;
};

// The spirit points of one growth level, one column per growth line of a hero
// ("Config/YingLingJiTanDian"), 8 cells.
struct StaticJiTanExpVo {
  int32_t level = 0;
  int32_t levelExp = 0;
  int32_t shenqiExp = 0;
  int32_t shengeExp = 0;
  int32_t shenhuaExp = 0;
  int32_t wuqiExp = 0;
  int32_t yifuExp = 0;
  int32_t xieziExp = 0;
  static const Tables::TableLayout<StaticJiTanExpVo>& Layout();
};

class StaticJiTanExpPool;
extern template class Tables::ListPool<StaticJiTanExpVo, StaticJiTanExpPool>;
class StaticJiTanExpPool final : public Tables::ListPool<StaticJiTanExpVo, StaticJiTanExpPool> {
 public:
  const StaticJiTanExpVo* GetStaticDataVo(int32_t level) const;
};

// One level of the offering altar ("Config/MuShenJiTan"), 3 cells.
struct StaticMuShenVo {
  int32_t level = 0;
  int32_t exp = 0;
  std::vector<AttributeVo> atts;
  static const Tables::TableLayout<StaticMuShenVo>& Layout();
};

class StaticMuShenPool;
extern template class Tables::ListPool<StaticMuShenVo, StaticMuShenPool>;
class StaticMuShenPool final : public Tables::ListPool<StaticMuShenVo, StaticMuShenPool> {
 public:
  // The band of an experience total; null (logged once) for an empty table.
  const StaticMuShenVo* GetStaticDataVoByExp(int32_t exp) const;
  const StaticMuShenVo* GetStaticDataVo(int32_t level) const;

 private:
  mutable bool emptyLogged_ = false;
};

// One item the offering altar accepts ("Config/MuShenJiTanExp"), 2 cells.
struct StaticMuShenExpVo {
  int32_t itemId = 0;
  int32_t exp = 0;
  static const Tables::TableLayout<StaticMuShenExpVo>& Layout();
};

class StaticMuShenExpPool;
extern template class Tables::ListPool<StaticMuShenExpVo, StaticMuShenExpPool>;
class StaticMuShenExpPool final : public Tables::ListPool<StaticMuShenExpVo, StaticMuShenExpPool> {
 public:
  const StaticMuShenExpVo* GetStaticDataVo(int32_t itemId) const;
};

}  // namespace Veyrun
