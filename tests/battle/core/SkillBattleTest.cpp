// A 7 against 7 battle with the game's judges and executions (normal attacks of execution code
// 1 and ultimates) from seed 1, against its golden outcome and whole text trace, in every
// trace mode.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/BattleTestSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"

namespace Veyrun {
namespace {

using namespace Testing;

class SkillBattleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    UseFixtureToughness();
  }
  struct Outcome {
    int32_t result = 0;
    int64_t frame = 0;
    double state = 0;
    uint64_t hash = 0;
    size_t draws = 0;
    std::string text;
  };
  Outcome Run(BattleTraceMode mode) {
    control->trace().SetMode(mode);
    DevBattle::Spec spec;
    spec.realSkills = true;
    DevBattle::Build(*control, spec);
    control->StartZhanDou(1);
    while (centre()->IFWorking()) centre()->UpdateOnFrame();
    // Every draw writes one trace line; the random state stands for them in the other modes.
    size_t draws = 0;
    const std::string& log = control->logData();
    for (size_t at = log.find("SeedFram"); at != std::string::npos; at = log.find("SeedFram", at + 1)) ++draws;
    const uint64_t hash =
        mode == BattleTraceMode::Text ? BattleTrace::HashOf(control->logData()) : control->trace().hash();
    return {centre()->nowShengFuState, centre()->nowFrame, centre()->seed.front(), hash, draws, control->logData()};
  }
};

std::string Line(int32_t result, int64_t frame, double state, size_t draws, uint64_t hash) {
  std::ostringstream line;
  line << "7 1 " << result << ' ' << frame << ' ' << state << ' ' << draws << ' ' << std::hex << hash;
  return line.str();
}

TEST_F(SkillBattleTest, ASevenAgainstSevenBattleWithRealSkillsMatchesItsGoldenTrace) {
  const Outcome off = Run(BattleTraceMode::Off);
  const Outcome hashed = Run(BattleTraceMode::Hash);
  const Outcome text = Run(BattleTraceMode::Text);
  for (const Outcome* o : {&hashed, &text}) {
    EXPECT_EQ(o->result, off.result);
    EXPECT_EQ(o->frame, off.frame);
    EXPECT_EQ(o->state, off.state);
  }
  EXPECT_EQ(hashed.hash, text.hash);
  EXPECT_NE(off.result, 0);
  // Both kinds of skill were cast.
  EXPECT_NE(text.text.find("OpenSki10001"), std::string::npos);
  EXPECT_NE(text.text.find("OpenSki50001"), std::string::npos);

  const std::string produced = Line(text.result, text.frame, text.state, text.draws, text.hash);
  if (const char* out = std::getenv("VEYRUN_WRITE_GOLDEN")) {
    std::ofstream(out) << "# perSide seed result endFrame randomState draws traceHash\n" << produced << '\n';
    std::ofstream(std::string(out) + ".trace", std::ios::binary) << text.text;
  }
  std::string expected;
  std::istringstream golden(ReadBattleFixture("skill_battles.txt"));
  for (std::string line; std::getline(golden, line);)
    if (!line.empty() && line[0] != '#') expected = line;
  EXPECT_EQ(produced, expected);
  EXPECT_EQ(text.text, ReadBattleFixture("skill_battles.txt.trace"));
}

// The executions and locks of a battle are made on the memory the previous battle dropped; a
// battle run on them must trace as a fresh one, to the byte.
TEST_F(SkillBattleTest, ABattleOnTheMemoryOfAnEarlierOneTracesTheSame) {
  const Outcome first = Run(BattleTraceMode::Text);
  const Outcome again = Run(BattleTraceMode::Text);
  EXPECT_EQ(again.frame, first.frame);
  EXPECT_EQ(again.state, first.state);
  EXPECT_EQ(again.draws, first.draws);
  EXPECT_EQ(again.text, first.text);
  EXPECT_EQ(again.text, ReadBattleFixture("skill_battles.txt.trace"));
}

}  // namespace
}  // namespace Veyrun
