/*
 * Replays development battles and checks how they end against outcomes recorded on disk.
 * RunDevBattle chains StartDevBattle, which loads the toughness bands, sets the trace mode and
 * builds the fighters, with RunFrames, which steps the centre until it stops working.
 * MatchesDevGolden then compares that outcome with the record DevGolden has parsed. The static
 * tables and the parsed records are function-local statics, made on first use and shared by later
 * calls.
 */
#include "support/BattleFixtures.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/dev/DevBattle.h"
#include "support/CountingNew.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"

namespace Veyrun::Bench {

std::filesystem::path BattleFixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  return std::filesystem::path(root ? root : "tests/fixtures") / "battle" / name;
}

std::string BattleFixtureTable(const std::string& name) {
  std::ifstream in(BattleFixture(name), std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  // Table assets end their lines with CR LF.
  std::string text;
  // Dropping any CR before adding one per LF gives the same text for either line ending: "a\nb"
  // and "a\r\nb" both become "a\r\nb". A file that cannot be opened yields an empty string.
  for (char ch : file.str()) {
    if (ch == '\r') continue;
    if (ch == '\n') text += '\r';
    text += ch;
  }
  return text;
}

void UseFixtureToughness() {
  static std::unique_ptr<StaticDataPool> tables;
  if (tables) return;
  tables = std::make_unique<StaticDataPool>();
  auto bands = std::make_shared<StaticChenLiePinDianPool>();
  bands->AddData(StaticDataPool::LoadData(BattleFixtureTable("ChenLiePinDian.csv"), nullptr));
  tables->staticChenLiePinDianPool = bands;
}

void StartDevBattle(BattleControl& control, int32_t perSide, BattleTraceMode mode, ISkillServices* realSkills) {
  UseFixtureToughness();
  control.trace().SetMode(mode);
  DevBattle::Spec spec;
  spec.perSide = perSide;
  spec.realSkills = realSkills != nullptr;
  spec.skillServices = realSkills;
  DevBattle::Build(control, spec);
  control.StartZhanDou(1);
}

void RunFrames(BattleCenter& centre, FrameAllocations* allocations) {
  // A battle ends by its time limit at the latest: one frame past it means it never will.
  for (int32_t frame = 0; frame <= BattleCenter::kFrameLimit && centre.IFWorking(); ++frame) {
    // The state after the update picks the counter, so the frame that finishes the battle goes to
    // `ending`.
    const uint64_t before = AllocationCount();
    centre.UpdateOnFrame();
    if (!allocations) continue;
    (centre.IFWorking() ? allocations->running : allocations->ending) += AllocationCount() - before;
  }
}

DevOutcome RunDevBattle(BattleControl& control, int32_t perSide, BattleTraceMode mode, FrameAllocations* allocations,
                        ISkillServices* realSkills) {
  StartDevBattle(control, perSide, mode, realSkills);
  BattleCenter& centre = *control.battleCenter;
  RunFrames(centre, allocations);
  // Positional: the values must stay in the order of DevOutcome's fields.
  return {!centre.IFWorking(), centre.nowShengFuState, centre.nowFrame, centre.seed.front(), control.trace().hash()};
}

const std::map<int32_t, DevOutcome>& DevGolden() {
  static const std::map<int32_t, DevOutcome> golden = [] {
    std::map<int32_t, DevOutcome> read;
    std::ifstream in(BattleFixture("dev_battles.txt"));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream row(line);
      int32_t perSide = 0, seed = 0;
      DevOutcome o;
      // std::hex comes last so that only the hash is read as hexadecimal. A short or malformed row
      // fails the stream and is skipped below; a repeated perSide replaces the earlier row.
      row >> perSide >> seed >> o.result >> o.frame >> o.state >> std::hex >> o.hash;
      o.ended = true;
      if (row && seed == 1) read[perSide] = o;
    }
    return read;
  }();
  return golden;
}

bool MatchesDevGolden(BattleControl& control, int32_t perSide) {
  const DevOutcome check = RunDevBattle(control, perSide, BattleTraceMode::Hash);
  const auto it = DevGolden().find(perSide);
  // The end check must come first, as the rest dereferences `it`. `state` is compared exactly, so
  // its recorded digits must parse back to the same double.
  return it != DevGolden().end() && check.ended && it->second.result == check.result &&
         it->second.frame == check.frame && it->second.state == check.state && it->second.hash == check.hash;
}

}  // namespace Veyrun::Bench
