#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Seam.h"
#include "core/services/IUIManager.h"
#include "core/services/StandIns.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/tools/jump/IBattleCoachSetUp.h"
#include "framework/tools/jump/IHeroBiographySetUp.h"
#include "framework/tools/jump/IJumpGate.h"
#include "framework/tools/jump/IShopJumpSetUp.h"
#include "framework/tools/jump/JumpTool.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

// What a jump did, in order: "tab N", "open ID" and the set-ups of the opened screens.
class JumpToolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Seams::UseStandIns();
    StandIns::ResetAll();
    JumpGateSeam::standIn() = {};
    PlayerFactsSeam::standIn() = {};
    EventCenter::instance().AddListener(100012,
                                        CallBackFunctionWithObject::Named(nullptr, "test", [this](const Payload& p) {
                                          steps.push_back("tab " + std::to_string(p.AsInt(-9)));
                                        }));
  }
  void TearDown() override {
    // The listener captures this fixture, so it must be gone before the fixture is destroyed.
    EventCenter::instance().Clear();
    EngineTest::TearDown();
  }
  // Returns the effects of this one call, grouped by recorder: tabs first, then openings, then
  // set-ups. The order inside a group is real, but the order between groups is fixed here, so a
  // tab switch that came after an opening would go unnoticed.
  std::vector<std::string> Jump(int32_t type, int32_t param) {
    steps.clear();
    UIManagerSeam::standIn().calls.clear();
    std::vector<std::string>* setUps[] = {&ShopJumpSetUpSeam::standIn().calls,
                                          &HeroBiographySetUpSeam::standIn().calls,
                                          &BattleCoachSetUpSeam::standIn().calls};
    for (auto* calls : setUps) calls->clear();
    JumpTool::Jump(type, param);
    // The stand-in manager opens at once, so the screens' set-ups follow their openings.
    std::vector<std::string> all = steps;
    // Drops the 12 leading characters of the recorded call to leave the ID. A recorded call
    // shorter than that would make substr throw.
    for (const std::string& call : UIManagerSeam::standIn().calls) all.push_back("open " + call.substr(12));
    for (auto* calls : setUps) all.insert(all.end(), calls->begin(), calls->end());
    return all;
  }
  std::vector<std::string> steps;
};

TEST_F(JumpToolTest, EveryRowOfTheJumpTable) {
  using V = std::vector<std::string>;
  struct Case {
    int32_t type;
    int32_t param;
    V expected;
  };
  // Types 1 and 28 hand their parameter on, while 24 and 49 get 9 and still set up 1 and 2, so
  // their number is fixed by the type. Types 4 and 58 open the same screen, but only 58 passes its
  // parameter to InitType. An empty list means neither a tab switch nor an opening.
  const Case cases[] = {
      {1, 6, {"tab 1", "open 422", "open 5008", "BFGFuBen(6)"}},
      {28, 7, {"tab 1", "open 422", "open 5008", "BFGFuBen(7)"}},
      {24, 9, {"tab 1", "open 422", "open 5008", "BFGFuBen(1)"}},
      {49, 9, {"tab 1", "open 422", "open 5008", "BFGFuBen(2)"}},
      {50, 0, {"tab 1", "open 422", "open 5008", "BFGFuBen(3)"}},
      {27, 0, {"tab 1", "open 422", "open 5008", "BFGFuBen(5)"}},
      {53, 0, {"tab 1", "open 422", "open 5008", "BFGFuBen(4)"}},
      {52, 7, {}},
      {57, 0, {"tab 1", "open 359"}},
      {4, 0, {"tab 1", "open 46"}},
      {58, 2, {"tab 1", "open 46", "InitType(2)"}},
      {30, 0, {"tab 1", "open 358"}},
      {62, 0, {"tab 1", "open 407"}},
      {13, 0, {"tab 1", "open 31"}},
      {35, 0, {"tab 1", "open 101"}},
      {80, 0, {"tab 1", "open 36"}},
      {12, 0, {"tab 1", "open 110"}},
      {44, 0, {"tab 1", "open 28"}},
      {81, 0, {"tab 1", "open 418"}},
      {78, 0, {"tab 1", "open 398"}},
      {15, 0, {"tab 0"}},
      {42, 0, {"tab 0", "open 134"}},
      {65, 0, {"tab 3"}},
      {46, 0, {"tab 2"}},
      {82, 0, {"tab 2", "open 157"}},
      {88, 0, {"open 107"}},
      {76, 1001, {"open 6", "HeroZhuanJiPanel.Create(1001)"}},
      {91, 0, {"open 293"}},
      {10001, 0, {"open 116"}},
      {10002, 0, {"open 450"}},
      {-1, 0, {"open 1033"}},
      {0, 0, {}},
      {89, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("jump " + std::to_string(c.type));
    EXPECT_EQ(Jump(c.type, c.param), c.expected);
  }
}

TEST_F(JumpToolTest, LockedOrTooEarlyDestinationsDoNothingAtAll) {
  auto& facts = PlayerFactsSeam::standIn();
  auto& gate = JumpGateSeam::standIn();
  // Level 3 is the last that blocks type 79 and level 4 the first that lets it through.
  facts.wuJinNowLevel = 3;
  EXPECT_TRUE(Jump(79, 0).empty());
  facts.wuJinNowLevel = 4;
  EXPECT_EQ(Jump(79, 0), (std::vector<std::string>{"tab 1", "open 358", "open 435"}));
  // Only the last of the two screens is locked, yet the tab switch and screen 358 must stay away
  // too, so the checks have to run before the first effect.
  gate.locked = {435};
  EXPECT_TRUE(Jump(79, 0).empty());
  gate.locked = {398};
  EXPECT_TRUE(Jump(32, 0).empty());
}

TEST_F(JumpToolTest, AnUnknownIdLeavesOneDebugLine) {
  // The recorder has to exist before the jump, or the line would be missed.
  Engine::LogRecorder log;
  EXPECT_TRUE(Jump(77, 0).empty());
  EXPECT_EQ(log.Count("JumpTool: jump 77"), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
