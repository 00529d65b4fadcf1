#pragma once
// The battle test bench's settings: heroes, main skills and switches of a test battle, and the
// bench's record on the device. The battle reads the fields outside the developer build too;
// everything else exists only in developer builds.
//
// Device-wide local-storage keys: "CESHIDATA" (21 whole numbers joined by "|": level, star,
// artifact cap, guardian level, the two camps' strength, main-skill level, the eight toughness
// values, camp 1's then camp 2's three main skills), "CESHIDATA" + "IFBOSS" ("true" or "false"),
// "CESHIDATA" + "guanKaId" and "CESHIDATA" + "fubenBatId" (the bench's level fields as text).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelBase.h"

namespace Veyrun {

#if VEYRUN_DEV_TOOLS
struct StaticHeroVo;
struct StaticSkillVo;

// One hero slot of the test bench: a grid cell, or a substitute slot.
struct CeShiHeroVo {
  CeShiHeroVo() = default;
  CeShiHeroVo(int32_t posId, int32_t camp, std::shared_ptr<const StaticHeroVo> staticHeroVo, bool ifTiBu);

  // Sets the row and templateId (the row's id, -1 for none).
  void UpdateByStaticVo(std::shared_ptr<const StaticHeroVo> staticVo);

  // Cell 0 to 39 (20 and above is camp 2), or the substitute slot's index.
  int32_t posId = 0;
  int32_t templateId = -1;
  std::shared_ptr<const StaticHeroVo> staticHeroVo;
  int32_t camp = 1;
  bool ifTiBu = false;
};

// One hero's totals over a series of test runs; UpdateFenShu turns them into averages.
struct HeroCeShiBatDataVo {
  HeroCeShiBatDataVo() = default;
  HeroCeShiBatDataVo(int32_t index, int32_t heroId, int32_t camp) : onlyIndex(index), heroId(heroId), camp(camp) {}

  // Averages over `runs` and scores them; nothing once a score above 0 stands, nor for fewer
  // than one run (logged).
  void UpdateFenShu(double runs);
  // The kill factor of the exact average kills.
  double GetKillPercent() const;

  int32_t onlyIndex = 0;
  int32_t heroId = 0;
  int32_t camp = 0;
  double heroKill = 0;
  int64_t allOT_Dmg = 0;
  int64_t allOT_Heal = 0;
  int64_t all_Dmg = 0;
  int64_t all_BeDmg = 0;
  int64_t all_Heal = 0;
  int64_t fenShu = 0;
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
  static constexpr const char* ceShiKey = "CESHIDATA";

  std::vector<std::shared_ptr<CeShiHeroVo>> heroesCamp1;
  std::vector<std::shared_ptr<CeShiHeroVo>> heroesCamp2;
  // The test battle is set up as a battle against the environment.
  bool ceShiIfPVE = false;
  // Every battle until logout starts with the endless-energy halo.
  bool ceShiIfWuXianHuoLi = false;
  // In a test battle every hit point change other than a kill does nothing.
  bool ceShiIfWuDi = false;
  // The last enemy becomes a boss.
  bool ceShiIfBOSS = false;
  // Held and shown only.
  bool ceShiIfZiDong = false;
  // The battle's seed; the battle screen uses 8463468 for 0.
  int32_t remberSeed = 0;
  int32_t ceShiXing = 0;
  int32_t ceShiMaxShenQi = 0;
  // Lives in the record only.
  int32_t ceShiShouHuXingLv_0 = 0;

  // Loads the record; a record of other than 21 whole numbers leaves the model as it was.
  void WhenCeShiGetSaveLocalData();
  void WhenCeShiSaveData() const;
  // The record's text, in record order.
  std::string RecordText() const;
  // The rows at ceShiMainSkiLv of camp 1's test main skills, or for any other camp camp 2's, in
  // slot order; ids the main-skill table lacks are left out.
  std::vector<std::shared_ptr<const StaticSkillVo>> GetMainSkillVoListByCamp(int camp) const;
  // Both camps hold a hero.
  bool GetCeShiZhanDouIfCouldStart() const;
  // "随机数" + seed + "布阵:", then seven "#id|cell" slots per camp ("#0|0" when empty).
  std::string LineUpText(int32_t seed) const;
  // Writes LineUpText to the debug log.
  void MakeDebugLogDataString(int32_t seed) const;
#endif
};

}  // namespace Veyrun
