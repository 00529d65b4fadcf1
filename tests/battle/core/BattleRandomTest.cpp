/*
 * Checks the battle's random draws, the record and replay of main skills, and the trace. Each test
 * builds a battle, adds its fighters and only then calls StartZhanDou, whose seed fixes every
 * later draw; UpdateOnFrame moves the battle on one frame at a time. Taps wait in a queue per camp
 * until the next frame, and casts are recorded as pairs of frame and slot that a later battle can
 * replay. The trace tests repeat one seeded battle in each mode to show that tracing does not
 * influence it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/BattleTestSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkillServices.h"

namespace Veyrun {
namespace {

using Testing::FighterSpec;
using Testing::ProbeFighter;

class BattleRandomTest : public Testing::BattleTest {
 protected:
  // Builds a new battle on each call, so several seeds can be tried in one test without one
  // leaving its state to the next.
  void StartWith(int32_t seed) {
    InitBattle();
    AddFighter({1, 3});
    AddFighter({2, 4, 100, 7});
    control->StartZhanDou(seed);
  }
};

TEST_F(BattleRandomTest, GoldenDraws) {
  // The numbers follow state = state × 2045 modulo 1048576 and draw = state / 1048576 × 100. Seed
  // 1 gives 2045, then 2045 × 2045 = 4182025, which leaves 1036297. Seed 1048576 leaves 0 and
  // stays there. The remainder keeps its sign, so -5 gives -10225 and a negative draw.
  struct Case {
    int32_t seed;
    std::vector<double> draws;
    std::vector<double> states;
  } cases[] = {
      {1, {0.19502639770507812, 98.82898330688477, 5.270862579345703}, {2045, 1036297, 55269}},
      {1048576, {0, 0, 0}, {0, 0, 0}},
      {-5, {-0.9751319885253906}, {-10225}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    StartWith(c.seed);
    for (size_t k = 0; k < c.draws.size(); ++k) {
      EXPECT_EQ(centre()->GetBattleRandom("t", 0), c.draws[k]) << k;
      // The front of the list is the state after the draw, the one the next draw multiplies.
      EXPECT_EQ(centre()->seed.front(), c.states[k]) << k;
    }
  }
}

TEST_F(BattleRandomTest, EveryDrawIsATraceLine) {
  control->trace().SetMode(BattleTraceMode::Text);
  InitBattle();
  auto first = AddFighter({1, 3, 200});
  AddFighter({2, 4, 100, 7});
  first->onFrame = [&](ProbeFighter& self, int64_t frame) {
    // Draws in frame 1 only, under a name and index that must come back in the trace line.
    if (frame == 1) centre()->GetBattleRandom("GetIFBaoJiInBattle", self.battleRoleVo->index);
  };
  control->StartZhanDou(1);
  centre()->UpdateOnFrame();
  // The frame is written as frames left, 1800 - 1 = 1799. The draw of about 0.195 appears without
  // its fraction. Comparing the whole text also shows that nothing else was traced.
  EXPECT_EQ(control->logData(), "SeedFram1799 fun:GetIFBaoJiInBattle id:3  rnd:0\n");
}

TEST_F(BattleRandomTest, ADrawBeforeTheStartSeedsZero) {
  control->trace().SetMode(BattleTraceMode::Text);
  InitBattle();
  ASSERT_TRUE(centre()->seed.empty());
  // The rules would read the state before there is one: it is taken to be 0, which draws 0.
  EXPECT_EQ(centre()->GetBattleRandom("t", 4), 0.0);
  // The draw leaves its state behind: 0 × 2045 is 0 again.
  EXPECT_EQ(centre()->seed, (std::vector<double>{0}));
  EXPECT_EQ(control->logData(), "SeedFram1800 fun:t id:4  rnd:0\n");
  // The start seeds the battle as ever.
  AddFighter({1, 3});
  AddFighter({2, 4, 100, 7});
  control->StartZhanDou(1);
  // The first draw of seed 1, so the start has replaced the 0 left by the early draw.
  EXPECT_EQ(centre()->GetBattleRandom("t", 0), 0.19502639770507812);
}

// A main player's judge that casts whenever it is asked, recording the cast.
class CastingJudge final : public IdleJudge {
 public:
  // Works once and then refuses. The refusal matters in a replay: a cast adds a record for the
  // current frame, which the walk over the records then meets, so a judge that kept casting would
  // keep adding records to the walk.
  bool ZhiJieShengXiao() override {
    if (boundSkiVo->allUseNum > 0) return false;
    boundSkiVo->allUseNum += 1;
    battleControl->battleCenter->AddAndSaveOperationRecords(mainSkiIndex);
    return true;
  }
};

// Gives the battle judges that cast on request and an empty unit centre, so the tests see the
// queue and the records without real skill rules.
class CastingServices final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return MakeEmptySkiUnitCenter(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    auto judge = std::make_shared<CastingJudge>();
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

class MainSkillRecordTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The battle reaches the judges through this seam, so it is set before Begin adds the main
    // players.
    SkillServicesSeam::Set(&services);
  }
  // Null lists mean an ordinary battle, while lists that are given, even empty ones, make it a
  // replay. Calling it again in a test starts over with a new battle.
  void Begin(bool pvp = false, const std::vector<int32_t>* frames = nullptr,
             const std::vector<int32_t>* slots = nullptr, bool camp2Main = true) {
    InitBattle(1, false, pvp, false, frames, slots);
    AddFighter({1, 1});
    AddFighter({2, 2, 100, 7});
    main1 = AddMainPlayer(1);
    if (camp2Main) main2 = AddMainPlayer(2);
    control->StartZhanDou(3);
  }
  // One call is one battle frame, so right after Begin the frame number equals the total passed
  // here.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) centre()->UpdateOnFrame();
  }
  CastingServices services;
  std::shared_ptr<ProbeFighter> main1, main2;
};

TEST_F(MainSkillRecordTest, TwoTapsInAFrameQueueOneUse) {
  Begin();
  Frames(2);
  centre()->ShouDongShiYongJiNeng(1, 2);
  // The first tap holds the queue until the next frame takes it, so slot 0 is dropped rather than
  // replacing slot 2.
  centre()->ShouDongShiYongJiNeng(1, 0);
  Frames(1);
  EXPECT_EQ(main1->uses, (std::vector<int32_t>{2}));
  // -1 marks an empty queue. Two frames had passed before the taps, so the cast is recorded in
  // frame 3.
  EXPECT_EQ(centre()->campA_WaitUse_Index, -1);
  EXPECT_EQ(centre()->GetRemUseSKiFrameJsonData(), (std::vector<int32_t>{3}));
  EXPECT_EQ(centre()->GetRemUseSKiJsonData(), (std::vector<int32_t>{2}));
}

TEST_F(MainSkillRecordTest, ATapForACampWithoutMainPlayerIsIgnored) {
  Begin(false, nullptr, nullptr, false);
  centre()->ShouDongShiYongJiNeng(2, 1);
  // Camp 3 does not exist; such a number must not fall through to camp 2's queue.
  centre()->ShouDongShiYongJiNeng(3, 1);
  EXPECT_EQ(centre()->campB_WaitUse_Index, -1);
}

TEST_F(MainSkillRecordTest, OnlySlotsZeroToTwoOutsidePvpAreRecorded) {
  Begin();
  Frames(4);
  // Of the three slots only 1 is in range. The other two must leave no frame number behind, or the
  // two lists would fall out of step.
  for (int32_t slot : {3, -1, 1}) centre()->AddAndSaveOperationRecords(slot);
  EXPECT_EQ(centre()->GetRemUseSKiFrameJsonData(), (std::vector<int32_t>{4}));
  EXPECT_EQ(centre()->GetRemUseSKiJsonData(), (std::vector<int32_t>{1}));
  Begin(true);
  Frames(4);
  centre()->AddAndSaveOperationRecords(1);
  EXPECT_TRUE(centre()->GetRemUseSKiJsonData().empty());
  // In player-versus-player battles the queue is never taken.
  centre()->ShouDongShiYongJiNeng(1, 1);
  Frames(1);
  EXPECT_TRUE(main1->uses.empty());
}

TEST_F(MainSkillRecordTest, AReplayCastsTheRecordedSlotInItsFrameOnly) {
  const std::vector<int32_t> frames{120}, slots{1};
  Begin(false, &frames, &slots);
  // Automatic play is switched on so that the empty autoTries below proves the replay itself holds
  // it back.
  control->battleModel->ziDongZhanDou = true;
  Frames(119);
  EXPECT_TRUE(main1->uses.empty());
  // The re-cast is recorded again, and the walk meets that entry in the same frame: a second
  // try, which the used skill refuses.
  Frames(1);
  EXPECT_EQ(main1->uses, (std::vector<int32_t>{1, 1}));
  // More frames bring no further casts: a record counts only in its own frame.
  Frames(30);
  EXPECT_EQ(main1->uses, (std::vector<int32_t>{1, 1}));
  EXPECT_TRUE(main1->autoTries.empty());
  EXPECT_TRUE(main2->uses.empty());
  EXPECT_EQ(centre()->GetRemUseSKiFrameJsonData(), (std::vector<int32_t>{120, 120}));
  EXPECT_EQ(centre()->GetRemUseSKiJsonData(), (std::vector<int32_t>{1, 1}));
}

// Recorded casts belong to camp 1's main player. Without one they are not passed to camp 2, and
// the lists stay as they were given.
TEST_F(MainSkillRecordTest, AReplayWithoutCampOnesMainPlayerCastsNothing) {
  const std::vector<int32_t> frames{2, 3}, slots{0, 1};
  InitBattle(1, false, false, false, &frames, &slots);
  AddFighter({1, 1});
  AddFighter({2, 2, 100, 7});
  main2 = AddMainPlayer(2);
  control->StartZhanDou(3);
  Frames(5);
  EXPECT_TRUE(main2->uses.empty());
  EXPECT_EQ(centre()->remUseSkiFrames, frames);
  EXPECT_EQ(centre()->remUseSkis, slots);
}

TEST_F(MainSkillRecordTest, AnEmptyReplayStillTurnsAutomaticCastsAndTheQueueOff) {
  const std::vector<int32_t> none;
  // The lists are empty but not null, which is enough to make this a replay.
  Begin(false, &none, &none);
  control->battleModel->ziDongZhanDou = true;
  centre()->ShouDongShiYongJiNeng(1, 0);
  Frames(61);
  EXPECT_TRUE(centre()->ifShouDongSkiVideo);
  EXPECT_TRUE(main1->autoTries.empty());
  EXPECT_TRUE(main1->uses.empty());
}

TEST_F(MainSkillRecordTest, MalformedRecordsAreReadPairwiseAndUnknownSlotsIgnored) {
  // Three frames against one slot: only the pair 5 and 2 is complete, so 6 and 7 are dropped.
  const std::vector<int32_t> frames{5, 6, 7}, slots{2};
  Begin(false, &frames, &slots);
  EXPECT_EQ(centre()->remUseSkiFrames, (std::vector<int32_t>{5}));
  EXPECT_EQ(centre()->remUseSkis, (std::vector<int32_t>{2}));
  // A main player with one judge: a queued slot past it is ignored.
  InitBattle();
  AddFighter({1, 1});
  AddFighter({2, 2, 100, 7});
  main1 = AddMainPlayer(1, 1);
  control->StartZhanDou(3);
  centre()->ShouDongShiYongJiNeng(1, 2);
  Frames(1);
  // The slot without a judge is neither cast nor recorded, but it is still taken out of the queue
  // and so cannot block later taps.
  EXPECT_TRUE(centre()->remUseSkis.empty());
  EXPECT_EQ(centre()->campA_WaitUse_Index, -1);
}

// The same seeded battle in every trace mode.
class BattleTraceTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    UseFixtureToughness();
  }
};

TEST_F(BattleTraceTest, TheTraceModeChangesNothingButTheTrace) {
  // The random state is compared as well as the result: a mode that caused even one extra draw
  // would normally leave a different state.
  struct Outcome {
    int32_t result;
    int64_t frame;
    double state;
    uint64_t hash;
    std::string text;
  };
  auto run = [&](BattleTraceMode mode) {
    // The mode is chosen before the battle is built, so the trace covers it from the beginning.
    control->trace().SetMode(mode);
    DevBattle::Build(*control, {});
    control->StartZhanDou(1);
    while (centre()->IFWorking()) centre()->UpdateOnFrame();
    return Outcome{centre()->nowShengFuState, centre()->nowFrame, centre()->seed.front(), control->trace().hash(),
                   control->logData()};
  };
  const Outcome off = run(BattleTraceMode::Off);
  const Outcome hash = run(BattleTraceMode::Hash);
  const Outcome text = run(BattleTraceMode::Text);
  for (const Outcome* o : {&hash, &text}) {
    EXPECT_EQ(o->result, off.result);
    EXPECT_EQ(o->frame, off.frame);
    EXPECT_EQ(o->state, off.state);
  }
  // The battle has to be decided before frame 1800, so that the modes are compared on a fight that
  // really ended.
  EXPECT_NE(off.result, 0);
  EXPECT_LT(off.frame, 1800);
  // An untouched starting value shows that nothing was hashed with the trace off.
  EXPECT_EQ(off.hash, BattleTrace::kFnvOffset);
  EXPECT_TRUE(hash.text.empty());
  EXPECT_FALSE(text.text.empty());
  // The hash kept while the battle runs equals the hash of the full text, so the cheaper mode can
  // stand in for it. Text mode keeps both.
  EXPECT_EQ(hash.hash, BattleTrace::HashOf(text.text));
  EXPECT_EQ(text.hash, hash.hash);
}

}  // namespace
}  // namespace Veyrun

namespace Veyrun {
namespace {

// The development battles of 1, 7 and 20 fighters a side from seed 1 against their written
// outcome, which the frame benchmark checks as well.
TEST_F(BattleTraceTest, DevelopmentBattlesMatchTheirGoldenOutcome) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  const std::filesystem::path file =
      std::filesystem::path(root ? root : "tests/fixtures") / "battle" / "dev_battles.txt";
  std::ifstream in(file);
  // A missing file stops the test here under its own name instead of failing each battle in turn.
  ASSERT_TRUE(in) << file;
  std::map<int32_t, std::string> golden;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // stoi reads the leading number and stops at the space, so the fighters per side become the
    // key while the whole line is kept for comparison.
    golden[std::stoi(line)] = line;
  }
  for (int32_t perSide : {1, 7, 20}) {
    for (BattleTraceMode mode : {BattleTraceMode::Off, BattleTraceMode::Hash, BattleTraceMode::Text}) {
      SCOPED_TRACE(static_cast<int>(mode));
      control->trace().SetMode(mode);
      DevBattle::Spec spec;
      spec.perSide = perSide;
      DevBattle::Build(*control, spec);
      control->StartZhanDou(1);
      while (centre()->IFWorking()) centre()->UpdateOnFrame();
      // Every mode gives the same battle; the trace itself is kept only as a hash or as text.
      const uint64_t hash = mode == BattleTraceMode::Text   ? BattleTrace::HashOf(control->logData())
                            : mode == BattleTraceMode::Hash ? control->trace().hash()
                                                            : 0;
      // Fields in file order: fighters per side, seed, result, last frame, random state, hash. The
      // stream prints a double with six significant digits, so a state of 1036297 would read
      // 1.0363e+06; the file has to use the same form.
      std::ostringstream got;
      got << perSide << ' ' << 1 << ' ' << centre()->nowShengFuState << ' ' << centre()->nowFrame << ' '
          << centre()->seed.front() << ' ';
      // A size that is not in the file yields an empty string, which cannot match and so fails the
      // check.
      std::string expected = golden[perSide];
      if (mode == BattleTraceMode::Off) {
        // With the trace off there is no hash to compare. The cut falls just after the last space,
        // because the line built above also ends in one.
        expected = expected.substr(0, expected.rfind(' ') + 1);
      } else {
        // Switched to hex only here, so the numbers before the hash stay decimal.
        got << std::hex << hash;
      }
      EXPECT_EQ(expected, got.str());
    }
  }
}

}  // namespace
}  // namespace Veyrun
