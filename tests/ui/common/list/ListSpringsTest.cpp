// Springs of the list and page snapping of released drags.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/SpringPanel.h"
#include "ui/common/list/EndlessListSupport.h"
#include "ui/common/tweens/ClipTweens.h"

namespace Veyrun::Testing {
namespace {

// Checks how the list moves by itself: turning pages after a released drag, springing by an offset
// or to a row, and recovering when a spring is grabbed halfway. A case jumps to a known offset,
// starts a spring directly or through a simulated drag, inspects the spring's target and duration,
// and then runs frames until it stops. The start and finish callbacks record their payloads in two
// vectors shared by the lists a case builds.
constexpr const char* kRow = "UI/ListTest/Row";

class ListSpringsTest : public EndlessListTest {
 protected:
  void SetUp() override {
    EndlessListTest::SetUp();
    AddRow(kRow, 100);
    StartAssets(false);
  }
  // 50 rows of 100 (content 5000), paging by 500 with a threshold of 50, no glide.
  void MakePaged(int pageDis = 500, int sensitive = 50) {
    MakeList(true, [=](EndlessScrollView& l) {
      l.pageCurl = true;
      l.pageDis = pageDis;
      l.sensitive = sensitive;
    });
    view->momentumAmount = 0;
    for (int i = 0; i < 50; ++i) list->AddChild(kRow, i);
    list->SetSpringOnStarted([this](const Payload& p) { started.push_back(static_cast<int>(p.AsInt(-1))); });
    list->SetSpringOnFinished([this](const Payload& p) { finished.push_back(static_cast<int>(p.AsInt(-1))); });
  }
  // Grab, move the content up by `up` (the clip offset goes down by as much), release.
  void Fling(float up) {
    view->Press(true);
    // A drag of zero with a frame of its own lets the list note where the drag begins before the
    // content moves; page distances are measured from there.
    view->Drag({0, 0});
    RunFrames(1);
    view->Drag({0, up});
    RunFrames(1);
    view->Press(false);
    RunFrames(1);
  }
  bool Springing() const { return list->tween && list->tween->start; }
  void RunSpring() {
    // A spring that does not end in time fails here, but the ASSERT leaves only this helper, and
    // the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return !Springing(); }, 120));
  }
  std::vector<int> started, finished;
};

TEST_F(ListSpringsTest, ReleasedDragsTurnWholePages) {
  struct Case {
    float up;
    float moved;  // from the drag's start
    float duration;
  };
  // With pages of 500 and a threshold of 50, 120 turns one page and 620 turns 620 / 500 + 1 = 2. A
  // drag of 30 stays below the threshold and returns to its start, with the shorter duration.
  const Case cases[] = {{120, -500, 0.3f}, {620, -1000, 0.3f}, {-120, 500, 0.3f}, {30, 0, 0.2f}};
  for (const Case& c : cases) {
    MakePaged();
    list->MoveToOffsetSync({0, -2000});
    Fling(c.up);
    ASSERT_TRUE(Springing()) << c.up;
    EXPECT_EQ(list->tween->to, Engine::Vector2(0, -2000 + c.moved)) << c.up;
    EXPECT_FLOAT_EQ(list->tween->duration, c.duration) << c.up;
    EXPECT_EQ(view->momentumAmount, 0) << "no glide while springing";
    RunSpring();
    EXPECT_EQ(Clip(), Engine::Vector2(0, -2000 + c.moved)) << c.up;
    EXPECT_EQ(view->momentumAmount, list->originMomentumAmount);
    EXPECT_EQ(started.size(), 1u);
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished.back(), static_cast<int>((2000 - c.moved) / 100)) << "the top row after the spring";
    // The next list reports into the same vectors, so leftovers would spoil its counts.
    started.clear();
    finished.clear();
  }
}

TEST_F(ListSpringsTest, ADragThatEndsWhereItBeganDoesNothing) {
  MakePaged();
  list->MoveToOffsetSync({0, -2000});
  Fling(0);
  EXPECT_FALSE(Springing());
  EXPECT_TRUE(started.empty());
}

TEST_F(ListSpringsTest, ThresholdAndPageOfZeroBehaveAsOne) {
  MakePaged(0, -5);
  list->MoveToOffsetSync({0, -2000});
  Fling(30);
  EXPECT_EQ(list->pageDis, 1);
  EXPECT_EQ(list->sensitive, 1);
  ASSERT_TRUE(Springing());
  // Both settings are raised to 1, so 30 passes the threshold and turns 30 / 1 + 1 = 31 pages of
  // 1.
  EXPECT_EQ(list->tween->to, Engine::Vector2(0, -2031)) << "one page more than the 30 dragged";
}

TEST_F(ListSpringsTest, SpringOffsetStaysInsideTheContent) {
  MakePaged();
  list->InitSync();
  list->SpringOffset({0, 100}, 0.3f);
  EXPECT_FALSE(list->tween) << "already at the top: nothing, not even the animator";
  EXPECT_TRUE(started.empty());
  list->SpringOffset({0, -10000}, 0.3f);
  ASSERT_TRUE(Springing());
  EXPECT_EQ(list->tween->to, Engine::Vector2(0, -4500));
  RunSpring();
  EXPECT_EQ(Clip(), Engine::Vector2(0, -4500));
  started.clear();
  // The offset is relative to the current one. From −4500 it would lead to −4600, which is cut
  // back to the end, 500 − 5000, and leaves nothing to do.
  list->SpringOffset({0, -100}, 0.3f);
  EXPECT_TRUE(started.empty()) << "already at the bottom";
}

TEST_F(ListSpringsTest, SpringToIndexGoesToTheRowsStartUnclamped) {
  MakePaged();
  list->InitSync();
  list->SpringToIndex(50, 0.2f);
  list->SpringToIndex(-1, 0.2f);
  EXPECT_FALSE(list->tween);
  list->SpringToIndex(49, 0.2f);
  ASSERT_TRUE(Springing());
  EXPECT_EQ(list->tween->to, Engine::Vector2(0, -4900)) << "beyond the content's end";
  // Replaces the spring still running towards row 49. The replaced one never reports a finish, so
  // row 3 is the only entry below.
  list->SpringToIndex(3, 0.1f);
  RunSpring();
  EXPECT_EQ(Clip(), Engine::Vector2(0, -300));
  EXPECT_TRUE(started.empty()) << "only SpringOffset tells of a start";
  EXPECT_EQ(finished, std::vector<int>{3});
}

TEST_F(ListSpringsTest, AGrabDuringASpringSpringsToTheNearestRowOnRelease) {
  MakePaged();
  list->MoveToOffsetSync({0, -1000});
  list->SpringToIndex(20, 1.0f);
  RunFrames(10);
  ASSERT_TRUE(Springing());
  view->Press(true);
  view->Drag({0, 0});
  RunFrames(1);
  EXPECT_FALSE(Springing()) << "the grab stops the spring";
  EXPECT_TRUE(list->springInterrupted);
  EXPECT_FALSE(list->clicked);
  view->Drag({0, -37});
  RunFrames(1);
  view->Press(false);
  // Read before the next frame, in which the new spring may already move the clip.
  const float released = Clip().y;
  RunFrames(1);
  ASSERT_TRUE(Springing());
  EXPECT_FLOAT_EQ(list->tween->duration, 0.2f);
  EXPECT_FALSE(list->springInterrupted);
  // The target is the start of a row, the one whose bottom edge lies nearest the window's top.
  float target = list->tween->to.y;
  EXPECT_EQ(static_cast<int>(target) % 100, 0);
  // A row starting at `target` ends 100 further down. Being the nearest such edge, it lies at most
  // half a row from the window's top.
  EXPECT_LE(std::abs(target - 100 - released), 50.0f);
}

TEST_F(ListSpringsTest, TopAndBottomIndexOfAVerticalWindow) {
  MakePaged();
  // The window covers 250 to 750, so its edges cut through row 2 (200 to 300) and row 7 (700 to
  // 800).
  list->MoveToOffsetSync({0, -250});
  EXPECT_EQ(list->TopIndex(), 2);
  EXPECT_EQ(list->BottomIndex(), 7);
  list->Remove();
  EXPECT_EQ(list->TopIndex(), -1) << "no live row: count − 1";
  EXPECT_EQ(list->BottomIndex(), 0);
}

}  // namespace
}  // namespace Veyrun::Testing
