// The story skip control on the exploration main screen.
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TanSuoScreenFixture.h"
#include "exploration/ui/TanSuoJuQingSkipComponent.h"

namespace Veyrun::Testing {
namespace {

// Opens the exploration screen and works its skip control by the lock event and by clicks. Locking
// the view offers the start button, a click on that opens the group with the skip button, and a
// click there raises the skip event, which the listener added in SetUp counts.
class JuQingSkipTest : public TanSuoScreenTest {
 protected:
  void SetUp() override {
    TanSuoScreenTest::SetUp();
    skips = CallBackFunctionWithObject::Named(nullptr, "JuQingSkipTest.Skip", [this](const Payload&) { ++skipped; });
    EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoSkipEvent, skips);
    ASSERT_NE(OpenExploration(), nullptr);
    control = exploration.Find("tanSuoJuQingSkipComponent");
    ASSERT_TRUE(control);
  }
  void TearDown() override {
    // The event centre is shared and the callback captures this fixture, so it must be taken off
    // before the fixture goes.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoSkipEvent, skips);
    TanSuoScreenTest::TearDown();
  }
  void Lock(bool locked) { EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload::Of(locked)); }
  UiObject Start() const { return control.Find("btnStartSkip"); }
  UiObject Group() const { return control.Find("groupSkip"); }
  UiObject Skip() const { return control.Find("groupSkip/btnSkip"); }

  UiObject control;
  CallBackFunctionWithObject skips;
  int skipped = 0;
};

TEST_F(JuQingSkipTest, TheStartButtonIsOfferedOnlyWhileTheViewIsLocked) {
  EXPECT_FALSE(Start().Active());
  Lock(true);
  EXPECT_TRUE(Start().Active());
  EXPECT_FALSE(Group().Active());
  Lock(false);
  EXPECT_FALSE(Start().Active());
  // A payload that is no boolean changes nothing.
  Lock(true);
  // An integer 0 must not be read as false, or the button would vanish here.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload::Of(int64_t{0}));
  EXPECT_TRUE(Start().Active());
}

TEST_F(JuQingSkipTest, TheGroupHidesItselfAfterThreeSecondsOrOnASecondTap) {
  Lock(true);
  ASSERT_TRUE(Start().Click());
  EXPECT_TRUE(Group().Active());
  EXPECT_TRUE(Skip().Active());
  // 175 frames are 2.92 s and 185 are 3.08 s, one on each side of the three-second limit.
  RunFrames(175);
  EXPECT_TRUE(Group().Active());
  RunFrames(10);
  EXPECT_FALSE(Group().Active());
  EXPECT_TRUE(Start().Active());
  // Open again, closed by the second tap; the cancelled timer does not close a third opening.
  ASSERT_TRUE(Start().Click());
  RunFrames(120);
  ASSERT_TRUE(Start().Click());
  EXPECT_FALSE(Group().Active());
  ASSERT_TRUE(Start().Click());
  // The second opening's timer would have ended 60 frames into this one; after 120 frames the
  // group is past that and still short of its own 180.
  RunFrames(120);
  EXPECT_TRUE(Group().Active());
}

TEST_F(JuQingSkipTest, SkipRaisesTheSkipEventOnceAndPutsTheControlAway) {
  Lock(true);
  ASSERT_TRUE(Start().Click());
  ASSERT_TRUE(Skip().Click());
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(Start().Active());
  EXPECT_FALSE(Group().Active());
  EXPECT_FALSE(Skip().Active());
}

}  // namespace
}  // namespace Veyrun::Testing
