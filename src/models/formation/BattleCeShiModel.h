#pragma once
// The battle test bench's settings: heroes, main skills and switches of a test battle.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ModelBase.h"

namespace Veyrun {

#if VEYRUN_DEV_TOOLS
struct StaticHeroVo;
struct StaticSkillVo;

// One hero placed on the test bench's board.
struct CeShiHeroVo {
  // Slot 0 to 39; 20 and above is camp 2.
  int32_t posId = 0;
  std::shared_ptr<const StaticHeroVo> staticHeroVo;
};
#endif

class BattleCeShiModel : public ModelBase {
 public:
  std::array<int32_t, 3> camp1MainSkiIds{};
  std::array<int32_t, 3> camp2MainSkiIds{};
  // Below 1: test heroes on both sides.
  int32_t ceShiPveBattleId = -1;
  int32_t ceShiWeiJie = 1;
  // Strengthening percentages of the two camps.
  int32_t ceShiCamp1Pfb = 100;
  int32_t ceShiCamp2Pfb = 100;
  int32_t ceShiMainSkiLv = 1;
  // Per camp, camp 1 first: physical and magic toughness, physical and magic penetration.
  std::array<int32_t, 8> ceShiToughnessDatas{};

#if VEYRUN_DEV_TOOLS
  std::vector<std::shared_ptr<CeShiHeroVo>> heroesCamp1;
  std::vector<std::shared_ptr<CeShiHeroVo>> heroesCamp2;
  // The last enemy becomes a boss.
  bool ceShiIfBOSS = false;
  // The battle's seed; the battle screen uses 8463468 for 0.
  int32_t remberSeed = 0;
  int32_t ceShiXing = 1;
  int32_t ceShiMaxShenQi = 0;
  // In a test battle every hit point change other than a kill does nothing.
  bool ceShiIfWuDi = false;

  // The rows at ceShiMainSkiLv of the camp's test main skills, in slot order; ids the main-skill
  // table lacks are left out, and a camp other than 1 or 2 has none.
  std::vector<std::shared_ptr<const StaticSkillVo>> GetMainSkillVoListByCamp(int camp) const;
#endif
};

}  // namespace Veyrun
