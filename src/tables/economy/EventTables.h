#pragma once
// Limited event tables: the tasks of the 15-day event and its packs per day, the tasks of the
// 30-day event, and the fighter templates of "Config/Active" keyed by id and level.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "tables/hero/AttributeVo.h"
#include "tables/pools/TablePool.h"

namespace Veyrun {

// The columns the two events' task tables share; kind 21 are the point boxes.
struct StaticActiveTaskRow {
  static constexpr int32_t kPointBox = 21;

  int32_t id = 0;
  int32_t activeType = 0;
  int32_t param1 = 0;
  int32_t targetNum = 0;
  std::vector<DropVo> reward;
  std::string desc;
  int32_t jifen = 0;
  std::string icon;
  int32_t openDay = 0;
};

// A task of the 15-day event.
struct StaticActive15Vo : StaticActiveTaskRow {
  int32_t systemId = -1;  // unlock the task waits for; negative: always open
  static const Tables::TableLayout<StaticActive15Vo>& Layout();
};

class StaticActive15Pool;
extern template class Tables::ListPool<StaticActive15Vo, StaticActive15Pool>;
class StaticActive15Pool final : public Tables::ListPool<StaticActive15Vo, StaticActive15Pool> {
 public:
  const StaticActive15Vo* GetStaticDataVo(int32_t id) const;
  std::vector<const StaticActive15Vo*> GetStaticDataVoByType(int32_t activeType) const;
};

// The packs of one day of the 15-day event, in the order shown.
struct StaticActive15LiBaoVo {
  int32_t openDay = 0;
  std::vector<int32_t> chongZhiIds;
  static const Tables::TableLayout<StaticActive15LiBaoVo>& Layout();
};

class StaticActive15LiBaoPool;
extern template class Tables::ListPool<StaticActive15LiBaoVo, StaticActive15LiBaoPool>;
class StaticActive15LiBaoPool final : public Tables::ListPool<StaticActive15LiBaoVo, StaticActive15LiBaoPool> {
 public:
  const StaticActive15LiBaoVo* GetStaticDataVo(int32_t openDay) const;
};

// A task of the 30-day event: `reward` shows after the first 30 whole days (and is a point
// box's reward), `reward2` within them.
struct StaticActive30Vo : StaticActiveTaskRow {
  static constexpr int32_t kReward2Days = 30;

  std::vector<DropVo> reward2;
  int32_t color = 0;  // the event screen's tab, 1 to 3

  // The reward shown when `wholeDays` whole days have passed since the event began.
  const std::vector<DropVo>& ShownReward(int64_t wholeDays) const;
  static const Tables::TableLayout<StaticActive30Vo>& Layout();
};

class StaticActive30Pool;
extern template class Tables::ListPool<StaticActive30Vo, StaticActive30Pool>;
class StaticActive30Pool final : public Tables::ListPool<StaticActive30Vo, StaticActive30Pool> {
 public:
  const StaticActive30Vo* GetStaticDataVo(int32_t id) const;
  std::vector<const StaticActive30Vo*> GetStaticDataVoByType(int32_t activeType) const;
};

// A fighter template of one level.
struct StaticActiveVo {
  int32_t id = 0;
  int32_t level = 0;
  int32_t zhongZu = 0;
  int32_t type = 0;
  std::string model;
  std::vector<AttributeVo> atts;  // a "0" entry stays, as an empty attribute
  std::vector<int32_t> skillIds;  // parallel to skillLvs
  std::vector<int32_t> skillLvs;
  std::string name;
  std::string desc;
  static const Tables::TableLayout<StaticActiveVo>& Layout();
};

class StaticActivePool;
extern template class Tables::ListPool<StaticActiveVo, StaticActivePool>;
class StaticActivePool final : public Tables::ListPool<StaticActiveVo, StaticActivePool> {
 public:
  const StaticActiveVo* GetStaticDataVo(int32_t id, int32_t level) const;
};

}  // namespace Veyrun
