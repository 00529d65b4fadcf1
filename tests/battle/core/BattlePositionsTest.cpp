// A whole battle of moving fighters against its written frame-by-frame positions: a map with
// holes, 7 against 7 with a big boss and an assassin, the development judges, seed 1. Every
// frame's line hashes each fighter's cell, logic position, facing and state, in acting order.

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/BattleTestSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"

namespace Veyrun {
namespace {

// Runs the battle frame by frame and reduces each frame to one line, so the first mismatch names
// the frame where the positions part.
class BattlePositionsTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    UseFixtureToughness();
  }
  // Mixes the exact bits of a float into the hash, lowest byte first whatever the machine's byte
  // order: 1.0f gives 00 00 80 3F. Values that differ only in the last bit, or 0 and -0, therefore
  // hash differently.
  static void Put(uint64_t& h, float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 24)};
    h = BattleTrace::HashOf(std::string_view(bytes, 4), h);
  }

  std::vector<std::string> Run(BattleTraceMode mode) {
    control->trace().SetMode(mode);
    DevBattle::Spec spec;
    spec.perSide = 7;
    spec.holes = {{1, 4}, {3, 3}, {2, 5}};
    spec.bossRadius = 150;
    spec.assassinSlot = 5;
    DevBattle::Build(*control, spec);
    control->StartZhanDou(1);
    std::vector<std::string> lines;
    while (centre()->IFWorking()) {
      centre()->UpdateOnFrame();
      // Starts afresh for each frame, so a line depends on that frame alone and not on the hashes
      // before it.
      uint64_t h = BattleTrace::kFnvOffset;
      for (const auto& actor : centre()->GetAllActiveList()) {
        const StateVo& s = *actor->stateVo;
        for (float v : {s.nowPos->x, s.nowPos->y, s.nowPosV2->x, s.nowPosV2->y, s.nowForward->x, s.nowForward->y})
          Put(h, v);
        Put(h, static_cast<float>(s.state));
      }
      std::ostringstream line;
      // The frame is written before std::hex, which stays in force for every later integer on the
      // stream.
      line << centre()->nowFrame << ' ' << std::hex << h;
      lines.push_back(line.str());
    }
    return lines;
  }
};

TEST_F(BattlePositionsTest, EveryFrameMatchesTheWrittenPositions) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  const std::filesystem::path file =
      std::filesystem::path(root ? root : "tests/fixtures") / "battle" / "positions_7v7.txt";
  std::vector<std::string> golden;
  // A file that cannot be opened leaves the list empty, and the size check below then fails with
  // its path.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') golden.push_back(line);
  }
  for (BattleTraceMode mode : {BattleTraceMode::Off, BattleTraceMode::Hash, BattleTraceMode::Text}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::vector<std::string> lines = Run(mode);
    // Writing comes before the comparison, so new positions are saved even when they differ. The
    // list was read earlier, so this run is still judged by the old file.
    if (const char* out = std::getenv("VEYRUN_WRITE_GOLDEN"); out && mode == BattleTraceMode::Off) {
      std::ofstream write(out);
      write << "# frame hash: cell, logic position, facing and state of every fighter after the frame\n";
      for (const auto& l : lines) write << l << '\n';
    }
    ASSERT_EQ(lines.size(), golden.size()) << file;
    for (size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(lines[k], golden[k]) << "frame " << k + 1;
  }
}

}  // namespace
}  // namespace Veyrun
