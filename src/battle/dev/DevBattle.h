#pragma once
// Development stand-ins for the parts of a battle that come later: cast judges with the
// normal-attack rules only (one damage settlement of the skill's effect row per attack: melee
// fighters physical at 100 %, ranged ones magic at 120 %), a main-skill judge
// that always finds a target, and a builder of N-against-N battles on an open or holed grid,
// which can also give its fighters real skills (the game's judges and executions) instead.
// Tests and benchmarks run whole battles on them; the game never does.

#if VEYRUN_DEV_TOOLS

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Veyrun {

class BattleControl;
class IBattleFxCenter;
class ISkillServices;
class StaticZhaoHuanPool;

namespace DevBattle {

// The judges of the development battles.
ISkillServices& SkillServices();

struct Spec {
  int32_t perSide = 7;
  int32_t battleType = 1;
  bool ifPVP = false;
  bool ifVideo = false;
  bool withMainPlayers = true;
  // Rows of the grid (8 or 9) and its holes (column, row).
  int32_t rows = 8;
  std::vector<std::array<int32_t, 2>> holes;
  // Extra body radius of camp 2's first fighter, a boss when above 0.
  int32_t bossRadius = 0;
  // Camp 1's fighter in this slot is an assassin; -1 for none.
  int32_t assassinSlot = -1;
  // The game's judges and execution centre with plain skills: a normal attack of one hit on
  // its target and an ultimate that hits around its target, instead of the stand-in judges.
  bool realSkills = false;
  // With real skills: normal attacks of execution codes 1, 2, 3, 5, 9 and 12 by slot (flights,
  // some rows without speed), ultimates that also summon on their key target (effect code 11 on
  // even slots, 30 on odd ones, over the rows of FlightSummonRows) and passives at the end of
  // normal attacks and ultimates.
  bool flights = false;
  // With real skills: ultimates that channel (45 frames) with two channelled rows by slot (storms,
  // grab, strikes, whirlwind, roar, barrage, blows, an absorbing field whose end strikes back at
  // what it absorbed, healing links), and fighters of eight times the hit points, so that the
  // battle runs to its time limit.
  bool channels = false;
  // With real skills: every fighter casts rows of this execution code (1 to 23), as its normal
  // attack or as its ultimate as the code fits (ultimates channel where the code needs it), the
  // other skill keeping its plain row (but for totems: the ultimate raises a totem that sets the
  // normal attacks' totems off); each such row shows a start effect at a position that fits
  // the code (CodeStartEffect, CodeStartPosition), the hit explosion kCodeHitEffect and the sound
  // kCodeSound. 0 for none; -1 for every code at once, by side and slot. Flights and channels
  // are then left out.
  int32_t executionCode = 0;
  // The skill services of a battle with real skills; null for the game's.
  ISkillServices* skillServices = nullptr;
  // Recorded main-skill casts to replay, or none.
  const std::vector<int32_t>* useFrames = nullptr;
  const std::vector<int32_t>* useSkis = nullptr;
  // A presentation to show the battle with: its fighters are then added through it, their
  // models loading as it decides.
  std::shared_ptr<IBattleFxCenter> fxCenter;
};

// The summon rows the flight battles' ultimates name (900 plain, 901 with crit 30), for the
// static tables' summon pool while such a battle runs.
std::shared_ptr<StaticZhaoHuanPool> FlightSummonRows();

// The presentation of the execution-code battles' rows (Spec::executionCode).
inline constexpr const char* kCodeHitEffect = "Effects/Skill/DevCodeHit";
inline constexpr const char* kCodeSound = "DevCodeSound";
std::string CodeStartEffect(int32_t code);
int32_t CodeStartPosition(int32_t code);
// The execution code the fighter of `camp` in `slot` casts in a battle of `spec`; 0 for none.
int32_t CodeOf(const Spec& spec, int32_t camp, int32_t slot);

// Initialises `control` for a battle of `spec` and adds its fighters (at most 20 a side, one
// per start cell); the battle is not started. Installs this file's skill services, or the
// game's for real skills.
void Build(BattleControl& control, const Spec& spec);

}  // namespace DevBattle
}  // namespace Veyrun

#endif
