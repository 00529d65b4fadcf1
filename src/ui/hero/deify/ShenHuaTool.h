#pragma once
// What the deification page, its confirm screen and its show scene compute alike from the one
// deification table: the rows of a level, the progress of a row against the last stage, and the
// bonus a row gives a hero (the rank's base amounts turn the row's percentages into flat values).

#include <cstdint>
#include <vector>

#include "tables/hero/AttributeVo.h"

namespace Veyrun {

class HeroVo;
class StaticShenHuaPool;
struct StaticHeroVo;
struct StaticShenHuaVo;

class ShenHuaTool {
 public:
  using Atts = std::vector<AttributeVo>;

  // The loaded deification table; null before the tables are read.
  static const StaticShenHuaPool* Pool();
  // The row of `level`; null when there is none.
  static const StaticShenHuaVo* Row(int32_t level);
  // The stage of the table's last row; 0 for an empty table.
  static int32_t LastStage();
  // The row's stage × 100 over the last stage, truncated; 0 (logged) when the last stage is 0.
  static int32_t Percent(const StaticShenHuaVo& row);
  // The same ratio as a value from 0 to 1; 0 (logged) when the last stage is 0.
  static float Progress(const StaticShenHuaVo& row);
  // A row's bonus for the hero: its attributes scaled by the template, percentages made flat
  // on the hero's rank amounts.
  static Atts Bonus(const HeroVo& hero, const StaticHeroVo& staticHeroVo, const Atts& rowAtts);
  // The rises from the bonus of `atts` to the bonus of `nextAtts`; none for an empty next list.
  static Atts Gains(const HeroVo& hero, const StaticHeroVo& staticHeroVo, const Atts& atts, const Atts& nextAtts);
};

}  // namespace Veyrun
