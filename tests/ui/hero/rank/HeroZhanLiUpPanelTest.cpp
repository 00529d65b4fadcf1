// The combat-power popup: the count on real time whatever the game speed, the restart on a
// second rise, closing after its time, the effect per rise and exact numbers above 2^24.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "ui/hero/rank/HeroGainPopupsFixture.h"

namespace Veyrun::Testing {
namespace {

class HeroZhanLiUpPanelTest : public HeroGainPopupsTest {
 protected:
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    HeroGainPopupsTest::TearDown();
  }
  // Open as the callers do, then restarted from a whole second of real time.
  HeroZhanLiUpPanel* Counter(int64_t now, int64_t target) {
    HeroZhanLiUpPanel* popup =
        OpenPopup<HeroZhanLiUpPanel>(PANEL_ID::HeroZhanLiUpPanel, [now, target](HeroZhanLiUpPanel& p) {
          p.Create(now, target);
        });
    if (!popup) return nullptr;
    AlignRealTime();
    popup->Create(now, target);
    return popup;
  }
  // Quarter seconds of real time: the clocks stay exact.
  static void Quarters(int n) {
    for (int i = 0; i < n; ++i) Engine::Player::Step(0.25);
  }
  static std::string Shown(const HeroZhanLiUpPanel* popup) { return popup->txtZhanLi.Get()->text; }
};

class HeroZhanLiUpSpeedTest : public HeroZhanLiUpPanelTest, public ::testing::WithParamInterface<float> {};

TEST_P(HeroZhanLiUpSpeedTest, CountsOnRealTimeWhateverTheGameSpeed) {
  HeroZhanLiUpPanel* popup = Counter(1000, 2000);
  ASSERT_NE(popup, nullptr);
  Engine::Time::SetTimeScale(GetParam());
  EXPECT_EQ(Shown(popup), "1000");
  Quarters(3);
  EXPECT_EQ(Shown(popup), "1500") << "half of the count at 0.75 s";
  Quarters(3);
  EXPECT_EQ(Shown(popup), "2000");
  Quarters(5);
  EXPECT_EQ(Shown(popup), "2000");
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroZhanLiUpPanel)) << "still open at 2.75 s";
  Quarters(1);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroZhanLiUpPanel)) << "closed at 3 s";
}

INSTANTIATE_TEST_SUITE_P(Speeds, HeroZhanLiUpSpeedTest, ::testing::Values(1.0f, 0.25f, 3.0f));

TEST_F(HeroZhanLiUpPanelTest, ASecondRiseRestartsBothClocksFromItsStartValue) {
  HeroZhanLiUpPanel* popup = Counter(1000, 2000);
  ASSERT_NE(popup, nullptr);
  Quarters(4);
  EXPECT_EQ(Shown(popup), "1666") << "two thirds, cut toward zero";
  popup->Create(int64_t{2000}, int64_t{3000});
  EXPECT_EQ(Shown(popup), "2000");
  Quarters(3);
  EXPECT_EQ(Shown(popup), "2500");
  Quarters(8);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroZhanLiUpPanel)) << "the first rise's three seconds are over, the second's are not";
  EXPECT_EQ(Shown(popup), "3000");
  Quarters(1);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroZhanLiUpPanel));
}

TEST_F(HeroZhanLiUpPanelTest, EachRiseAddsAnEffectUnderItsHolder) {
  HeroZhanLiUpPanel* popup = Counter(10, 20);  // opened and restarted: two rises
  ASSERT_NE(popup, nullptr);
  Engine::Transform* holder = popup->tsEffect.Get();
  ASSERT_TRUE(RunUntil([holder] { return holder->childCount() == 2; }, 10));
  EXPECT_EQ(holder->GetChild(0)->gameObject()->name(), "Fx_zhanli");
  EXPECT_EQ(holder->GetChild(1)->localPosition().y, 0);
  EXPECT_EQ(popup->assetHandles.size(), 2u);
}

TEST_F(HeroZhanLiUpPanelTest, CountsBeyondSinglePrecisionRoundOnTheWayAndEndExact) {
  struct Case {
    int64_t now, target;
    const char* half;  // at 0.75 s, in single precision
  };
  // Worked by hand, every step rounded to single precision (ties to even):
  // 16777217 → 16777216, 16777219 → 16777220; 16777216 + 4 × 0.5 = 16777218.
  // 100000001 → 100000000, 100000011 → 100000008 (steps of 8); 100000000 + 4 ties back to 100000000.
  // Steps of 2^19 = 524288: 5000000000123 → 4999999913984, 5000010000999 → 5000009875456;
  // + 9961472 × 0.5 = 5000004894720, a tie between 9536752 and 9536753 steps → 5000004632576.
  const Case cases[] = {
      {16777217, 16777219, "16777218"},
      {100000001, 100000011, "100000000"},
      {5000000000123, 5000010000999, "5000004632576"},
  };
  for (const Case& c : cases) {
    HeroZhanLiUpPanel* popup = Counter(c.now, c.target);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup), std::to_string(c.now));
    Quarters(3);
    EXPECT_EQ(Shown(popup), c.half) << c.now;
    Quarters(3);
    EXPECT_EQ(Shown(popup), std::to_string(c.target)) << "the final number is exact";
  }
}

TEST_F(HeroZhanLiUpPanelTest, ThePowersOfTheDetailScreenCountAsWell) {
  HeroZhanLiUpPanel* popup = OpenPopup<HeroZhanLiUpPanel>(PANEL_ID::HeroZhanLiUpPanel, [](HeroZhanLiUpPanel& p) {
    static_cast<IHeroZhanLiUpTarget&>(p).Create(int32_t{1}, int32_t{2});
  });
  ASSERT_NE(popup, nullptr);
  AlignRealTime();
  static_cast<IHeroZhanLiUpTarget*>(popup)->Create(int32_t{100}, int32_t{300});
  EXPECT_EQ(popup->nowZhanLi, 100);
  EXPECT_EQ(popup->targetZhanLi, 300);
  Quarters(3);
  EXPECT_EQ(Shown(popup), "200");
}

}  // namespace
}  // namespace Veyrun::Testing
