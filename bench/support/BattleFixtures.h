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
class BattleCenter;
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
// Heap allocations of a battle's logic frames: those of the frame it ends in (the end-of-battle
// report) apart from the others.
struct FrameAllocations {
  uint64_t running = 0;
  uint64_t ending = 0;
};
// Runs `centre`'s logic frames to the battle's end (or one frame past its time limit); adds the
// allocations made in them to `allocations`.
void RunFrames(BattleCenter& centre, FrameAllocations* allocations);
// The same battle run to its end, its allocations added to `allocations`.
DevOutcome RunDevBattle(BattleControl& control, int32_t perSide, BattleTraceMode mode,
                        FrameAllocations* allocations = nullptr, ISkillServices* realSkills = nullptr);
// perSide -> the outcome dev_battles.txt records (hashed trace).
const std::map<int32_t, DevOutcome>& DevGolden();
// Whether the battle of perSide still ends as recorded.
bool MatchesDevGolden(BattleControl& control, int32_t perSide);

}  // namespace Veyrun::Bench
