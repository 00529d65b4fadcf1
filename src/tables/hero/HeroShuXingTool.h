#pragma once
// A hero's attribute list from its growth state (rank, star, artifact, deification and
// guardian-star levels and its three equipment levels), and the combat power of any attribute
// list. Heroes the client assembles itself become fighters, so every truncation, order and
// constant here is part of the battle rules: trunc32 is truncation toward zero through a 32-bit
// integer, multiplications come before divisions as written, and the combat weights are
// single-precision values widened to double.
//
// Reads the tables through StaticDataPool::instance; a missing table or row contributes
// nothing. Main thread, after the tables have loaded.

#include <cstdint>
#include <vector>

#include "tables/hero/AttributeVo.h"

namespace Veyrun {

struct StaticHeroVo;
struct StaticHeroShouHuXingVo;
struct StaticEquipVo;

class HeroShuXingTool {
 public:
  using Atts = std::vector<AttributeVo>;

  // Null template: an empty list (logged).
  static Atts GetHeroShuXing(const StaticHeroVo* staticHeroVo, int32_t weijie, int32_t xing, int32_t shenqi,
                             int32_t shenhua, int32_t shouhuxing, int32_t equipLevel1, int32_t equipLevel2,
                             int32_t equipLevel3);
  static Atts GetWeiJieShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts);
  static Atts GetShouHuXingShuXing(const StaticHeroShouHuXingVo& staticShouHuXingVo, int32_t level);
  static Atts GetShouHuXingExtraShuXing(const StaticHeroShouHuXingVo& staticShouHuXingVo, int32_t level);
  static Atts GetXingJiShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts, const Atts& weijieAtts);
  static Atts GetShenQiShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts);
  static Atts GetShenHuaShuXing(const StaticHeroVo& staticHeroVo, const Atts& atts);
  static Atts GetEquipShuXing(const StaticEquipVo& staticEquipVo);
  static Atts CombineAtts(const Atts& list);
  static Atts CombinePercentAtts(const Atts& originAtts, const Atts& addAtts);
  static int64_t GetZhanLi(const Atts& atts);
  static Atts GetDeltaAtts(const Atts& lastAtts, const Atts& nowAtts);

  // x truncated toward zero through a 32-bit integer; outside that range it saturates (logged once).
  static double Trunc32(double x);
};

}  // namespace Veyrun
