#pragma once
// The battle fixtures the benchmarks share with the tests: files under tests/fixtures/battle
// (VEYRUN_FIXTURES names another fixtures folder) and the toughness bands the development
// battles are recorded with.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "battle/core/BattleTrace.h"

namespace Veyrun {
class BattleControl;
class ISkillServices;
}  // namespace Veyrun

namespace Veyrun::Bench {

// How one development battle from seed 1 ended.
struct DevOutcome {
  bool ended = false;
  int32_t result = 0;
  int64_t frame = 0;
  double state = 0;
  uint64_t hash = 0;
};

std::filesystem::path BattleFixture(const std::string& name);
// A fixture table's text as table assets hold it (lines ending CR LF).
std::string BattleFixtureTable(const std::string& name);
// Makes the static tables once, with the bands of ChenLiePinDian.csv as the toughness table.
void UseFixtureToughness();
// The development battle of perSide fighters a side, built and started from seed 1 in `mode`;
// with `realSkills` its fighters cast with these skill services.
void StartDevBattle(BattleControl& control, int32_t perSide, BattleTraceMode mode,
                    ISkillServices* realSkills = nullptr);
// The same battle run to its end; the heap
// allocations of its logic frames are added to frameAllocations.
DevOutcome RunDevBattle(BattleControl& control, int32_t perSide, BattleTraceMode mode,
                        uint64_t* frameAllocations = nullptr, ISkillServices* realSkills = nullptr);
// perSide -> the outcome dev_battles.txt records (hashed trace).
const std::map<int32_t, DevOutcome>& DevGolden();
// Whether the battle of perSide still ends as recorded.
bool MatchesDevGolden(BattleControl& control, int32_t perSide);

}  // namespace Veyrun::Bench
