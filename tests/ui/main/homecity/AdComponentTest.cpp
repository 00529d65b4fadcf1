// The banner carousel over the real endless list, its row and dot templates from the layer's
// install, and four plain banner objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/tweens/ClipTweens.h"
#include "ui/main/MainScreens.h"
#include "ui/main/homecity/AdCell.h"
#include "ui/main/homecity/AdComponent.h"

namespace Veyrun::Testing {
namespace {

// Runs the carousel over real frames and compares three views of one state: the component's
// currIndex and timers, the list's clip offset and live rows, and the parents of the banner
// objects. Make() comes first in a test, because it sets root, ad and list, which the other
// helpers use. Change() swaps the set of active banners and Swipe() moves the content as a finger
// would; both wait for the result to settle before they return. ExpectPlaced() then checks that
// banners and rows still match. Where a test needs one step alone, it calls Show() or
// SpringOnFinished() directly.
constexpr int kBanners = 4;
constexpr float kPage = AdCell::kWidth;

class AdComponentTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The install registers the templates that the next two lines name, so it has to come before
    // them.
    MainScreens::InstallAdComponent(layer);
    UsePrefab(AdComponent::kCellPath);
    UsePrefab(AdComponent::kSelectPath);
    StartAssets();
  }
  void TearDown() override {
    // The layer ends before the base fixture goes, the reverse of the order in SetUp().
    layer.End();
    ScreenTest::TearDown();
  }

  // The carousel with banners "b0"… of which those in `active` are switched on; its set-up runs
  // on the first frame. `time` 0 keeps the automatic advance out of the way.
  void Make(std::vector<int> active, float time = 0) {
    std::vector<Prefab::Node> banners;
    for (int i = 0; i < kBanners; ++i)
      banners.push_back(Prefab::Node("b" + std::to_string(i)).Add(Prefab::Widget().Size(200, 100)));
    root = Prefab::Build::Tree("AdComponentTest", AdComponent::Describe(std::move(banners)), nullptr);
    // A failed ASSERT leaves this helper but not the test that called it, so one failure here can
    // be followed by others from the test body.
    ASSERT_NE(root, nullptr);
    ad = root->GetComponent<AdComponent>();
    ASSERT_NE(ad, nullptr);
    ASSERT_EQ(ad->btnList.size(), static_cast<size_t>(kBanners));
    // The rest time and the active set are both in place before the first frame, because the
    // component reads them in its set-up there.
    ad->time = time > 0 ? time : 1e9f;
    SetActive(active);
    list = ad->scroller.Get();
    ASSERT_NE(list, nullptr);
    RunFrames(1);
    ASSERT_TRUE(Settled());
  }
  void SetActive(const std::vector<int>& active) {
    // Switching all banners off first makes `active` the whole new set rather than an addition to
    // the old one.
    for (int i = 0; i < kBanners; ++i) Banner(i)->SetActive(false);
    for (int i : active) Banner(i)->SetActive(true);
  }
  // A new set, taken up by Show(), with its rows and dots arrived.
  void Change(const std::vector<int>& active) {
    SetActive(active);
    // Show() returns the number of pages, so `active` must not name a banner twice: {1, 1} would
    // switch on one banner and expect 2.
    EXPECT_EQ(ad->Show(), static_cast<int32_t>(active.size()));
    ASSERT_TRUE(Settled());
  }
  // Frames until every row template and the dots have arrived.
  bool Settled() {
    // A set of the same size keeps its dots, so for such a change it is the row check that does
    // the waiting. An empty set settles with no rows, no dots and no live bars; otherwise there
    // must be as many dots as pages and at least one bar.
    return RunUntil([&] {
      for (const auto& record : list->datas)
        if (!record->barObj) return false;
      return Dots().size() == ad->activeList.size() && !ad->activeList.empty() == !list->bars.empty();
    });
  }
  Engine::GameObject* Banner(int i) const { return ad->btnList[static_cast<size_t>(i)].Get(); }
  // The dots under the dot group that are not on their way out.
  std::vector<SelectBtn*> Dots() const {
    std::vector<SelectBtn*> dots;
    Engine::Transform* group = ad->BarsGroup->transform();
    // A destroyed dot stays a child of the group until the frame ends. Counted in, a change from
    // three pages to two could show 5 dots, and Settled() would compare the wrong number.
    for (int i = 0; i < group->childCount(); ++i)
      if (auto* dot = group->GetChild(i)->gameObject()->GetComponent<SelectBtn>(); dot && !dot->gameObject()->IsDestroyPending())
        dots.push_back(dot);
    return dots;
  }
  // The index of the selected dot; −1 with none.
  int SelectedDot() const {
    // A second selected dot turns the result into −2 and a third leaves it there, so two lit dots
    // match no page and fail the comparison in the test.
    int selected = -1;
    for (SelectBtn* dot : Dots())
      if (dot->selected->activeSelf()) selected = selected == -1 ? dot->index : -2;
    return selected;
  }
  // The offset grows as the content moves left, so a negative `dx` in Swipe() leads to higher
  // pages.
  float Clip() const { return list->panel->clipOffset().x; }
  // A list without a tween counts as being at rest.
  bool Springing() const { return list->tween && list->tween->start; }

  // Every banner is parked in the hidden container, held by the one live row of its page, or
  // left in a pooled row while its page has no live row; and every live row shows the banner
  // of its page.
  void ExpectPlaced(const std::string& where) {
    Engine::Transform* park = ad->objContainer->transform();
    for (int i = 0; i < kBanners; ++i) {
      Engine::GameObject* banner = Banner(i);
      Engine::Transform* parent = banner->transform()->parent();
      if (parent == park) continue;
      auto* cell = parent ? parent->gameObject()->GetComponent<AdCell>() : nullptr;
      ASSERT_NE(cell, nullptr) << where << ": b" << i << " is neither parked nor in a row";
      // The page number is the banner's place in activeList, not its place in btnList: with b0, b2
      // and b3 active, b2 is page 1.
      auto page = std::find(ad->activeList.begin(), ad->activeList.end(), ad->btnList[static_cast<size_t>(i)]);
      ASSERT_NE(page, ad->activeList.end()) << where << ": b" << i << " is inactive and in a row";
      const int index = static_cast<int>(page - ad->activeList.begin());
      // An inactive row is a pooled one. It may keep its banner until another row needs it, but
      // not while a live row stands for the same page.
      if (cell->gameObject()->activeInHierarchy()) {
        EXPECT_EQ(cell->index, index) << where << ": b" << i << " is in another page's row";
      } else {
        EXPECT_EQ(list->GetBar(index), nullptr) << where << ": b" << i << " is pooled while its page is shown";
      }
      // A change of parent can leave an offset or a scale behind, which would show the banner
      // shifted or resized inside its row.
      EXPECT_EQ(banner->transform()->localPosition(), Engine::Vector3()) << where;
      EXPECT_EQ(banner->transform()->localScale(), Engine::Vector3::one()) << where;
    }
    // The loop above finds banners in the wrong place; this one finds live rows that have no
    // banner, which the first cannot see.
    for (const auto& ref : list->bars) {
      EndlessScrollBar* bar = ref.Get();
      if (!bar) continue;
      Engine::GameObject* shown = ad->activeList[static_cast<size_t>(bar->index)].Get();
      EXPECT_EQ(shown->transform()->parent(), bar->transform()) << where << ": page " << bar->index << " is empty";
    }
  }
  // Grab the list, move the content by `dx`, release, and let the snap run out.
  void Swipe(float dx) {
    Ui::ScrollView* view = list->scrollView.Get();
    view->Press(true);
    view->Drag({0, 0});
    RunFrames(1);
    view->Drag({dx, 0});
    RunFrames(1);
    view->Press(false);
    RunFrames(1);
    EXPECT_TRUE(Springing()) << "the release snaps";
    // The limit of 120 frames is 2 s at 1/60 s a frame, well beyond the 0.3 s of an automatic
    // spring.
    ASSERT_TRUE(RunUntil([&] { return !Springing() && !view->isDragging; }, 120));
    RunFrames(2);
  }

  InstallScope layer;
  // Plain pointers into the tree that Make() builds. They must not be used once the object is
  // destroyed, so the tear-down tests copy what they need beforehand.
  Engine::GameObject* root = nullptr;
  AdComponent* ad = nullptr;
  EndlessScrollView* list = nullptr;
};

TEST_F(AdComponentTest, SetUpParksEveryBannerAndShowsTheActiveOnesInOrder) {
  // Leaving out b1 makes page numbers and banner numbers differ, so a mix-up of the two shows in
  // the checks below.
  Make({0, 2, 3});
  EXPECT_FALSE(ad->objContainer->activeSelf());
  ASSERT_EQ(ad->activeList.size(), 3u);
  EXPECT_EQ(ad->activeList[0].Get(), Banner(0));
  EXPECT_EQ(ad->activeList[1].Get(), Banner(2));
  EXPECT_EQ(ad->activeList[2].Get(), Banner(3));
  EXPECT_EQ(Banner(1)->transform()->parent(), ad->objContainer->transform());
  EXPECT_EQ(ad->lastBarNum, 3);
  EXPECT_EQ(ad->uiScrollView.Get(), list->scrollView.Get());
  ExpectPlaced("set-up");
  // Three dots of 16 with gaps of 8, centred on the group: 64 wide, at −24, 0, 24.
  std::vector<SelectBtn*> dots = Dots();
  ASSERT_EQ(dots.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dots[static_cast<size_t>(i)]->index, i);
    EXPECT_FLOAT_EQ(dots[static_cast<size_t>(i)]->transform()->localPosition().x, -24.0f + 24.0f * static_cast<float>(i));
  }
  EXPECT_EQ(ad->BarsGroup->width, 64);
  EXPECT_EQ(SelectedDot(), 0);
}

TEST_F(AdComponentTest, OneBannerSpringsToRowZeroAfterTwoSecondsOfRest) {
  Make({1}, 2);
  int frames = 0;
  // The comma expression counts one check of the condition and then yields isAuto, so `frames`
  // measures how long the rest lasted.
  ASSERT_TRUE(RunUntil([&] { return ++frames, ad->isAuto; }, 200));
  EXPECT_NEAR(frames, 120, 1) << "2 s of frames of 1/60 s";
  EXPECT_EQ(ad->currIndex, 0);
  ASSERT_TRUE(Springing());
  EXPECT_EQ(list->tween->to, Engine::Vector2(0, 0)) << "row 0, the one already in view";
  EXPECT_FLOAT_EQ(list->tween->duration, 0.3f);
  EXPECT_FALSE(ad->uiScrollView->enabled()) << "no drags during an automatic spring";
  // The spring covers no distance here but still has to end, since its end is what clears isAuto
  // and lets the player drag again. At 0.3 s it takes about 18 of the 60 frames allowed.
  ASSERT_TRUE(RunUntil([&] { return !ad->isAuto; }, 60));
  EXPECT_TRUE(ad->uiScrollView->enabled());
  EXPECT_EQ(ad->currIndex, 0);
  EXPECT_EQ(SelectedDot(), 0);
  EXPECT_FLOAT_EQ(ad->totalTime, 0.0f);
  ExpectPlaced("after the spring");
}

TEST_F(AdComponentTest, TheAdvanceVisitsEachPageAndWrapsKeepingTheDotInStep) {
  Make({0, 1, 3}, 2);
  // Page i starts at clip offset 220 i.
  const int expected[] = {1, 2, 0, 1};
  // From page 0 of three the advance goes to 1 and 2, wraps to 0, and goes on to 1 to show that
  // the cycle continues after the wrap.
  for (int page : expected) {
    ASSERT_TRUE(RunUntil([&] { return ad->isAuto; }, 200)) << page;
    // currIndex names the target as soon as the spring starts; the check after the spring shows
    // that the page found from the rows agrees with it.
    EXPECT_EQ(ad->currIndex, page);
    ASSERT_TRUE(RunUntil([&] { return !ad->isAuto; }, 60)) << page;
    EXPECT_FLOAT_EQ(Clip(), kPage * static_cast<float>(page));
    EXPECT_EQ(ad->currIndex, page);
    EXPECT_EQ(SelectedDot(), page);
    ExpectPlaced("page " + std::to_string(page));
  }
}

TEST_F(AdComponentTest, APlayersDragRestartsTheRestAndItsSnapSelectsThePageInView) {
  Make({0, 1, 2}, 2);
  RunFrames(90);  // 1.5 s
  Swipe(-130);    // more than a tenth of a page: the snap turns one
  EXPECT_FALSE(ad->isAuto);
  EXPECT_FLOAT_EQ(Clip(), kPage);
  EXPECT_EQ(ad->currIndex, 1);
  EXPECT_EQ(SelectedDot(), 1);
  // With the 90 frames before the swipe this makes at least 180, well past the 120 of an unbroken
  // rest. No advance by now means that the count began again.
  RunFrames(90);
  EXPECT_FALSE(ad->isAuto) << "the drag restarted the 2 s";
  ASSERT_TRUE(RunUntil([&] { return ad->isAuto; }, 60));
  EXPECT_EQ(ad->currIndex, 2);
}

TEST_F(AdComponentTest, TheSpringsEndTakesTheRowNearestTheDotsFirstOfEqualsWinning) {
  Make({0, 1, 2, 3});
  struct Case {
    float clip;
    int index;
  };
  // Rows stand at 220 i − clip from the dots: at 110 and 330 two rows are equally near.
  const Case cases[] = {{0, 0}, {100, 0}, {110, 0}, {120, 1}, {330, 1}, {331, 2}, {660, 3}};
  // At 330 rows 1 and 2 are both 110 away and row 1, met first, is taken. At 331 they stand at
  // −111 and 109, so row 2 wins.
  for (const Case& c : cases) {
    list->MoveToOffsetSync({c.clip, 0});
    // Both fields are given values that the handler has to clear, otherwise the last two checks
    // would pass without it doing anything.
    ad->isHand = true;
    ad->totalTime = 1;
    ad->SpringOnFinished(Payload(list->TopIndex()));
    EXPECT_EQ(ad->currIndex, c.index) << c.clip;
    EXPECT_EQ(SelectedDot(), c.index) << c.clip;
    EXPECT_FALSE(ad->isHand) << c.clip;
    EXPECT_FLOAT_EQ(ad->totalTime, 0.0f) << c.clip;
  }
}

TEST_F(AdComponentTest, AChangedSetRebuildsTheRowsAtTheSameOffsetAndTheDotsOnlyForANewCount) {
  Make({0, 1, 2});
  list->MoveToOffsetSync({kPage, 0});
  // An empty payload is enough, because the page is worked out from where the rows stand and not
  // from the value passed in.
  ad->SpringOnFinished({});
  ASSERT_EQ(SelectedDot(), 1);
  const std::vector<SelectBtn*> before = Dots();

  Change({0, 2, 3});  // one banner swapped for another
  EXPECT_FLOAT_EQ(Clip(), kPage) << "no jump";
  EXPECT_EQ(list->GetBar(1)->transform(), Banner(2)->transform()->parent());
  EXPECT_EQ(Dots(), before) << "the same three dots";
  EXPECT_EQ(SelectedDot(), 1);
  ExpectPlaced("swap");

  Change({2, 3});
  EXPECT_FLOAT_EQ(Clip(), kPage);
  std::vector<SelectBtn*> after = Dots();
  ASSERT_EQ(after.size(), 2u);
  for (SelectBtn* dot : after) EXPECT_EQ(std::count(before.begin(), before.end(), dot), 0) << "rebuilt";
  EXPECT_EQ(SelectedDot(), 0) << "nowSelectIndex, though page 1 is in view";
  EXPECT_EQ(ad->lastBarNum, 2);
  ExpectPlaced("fewer");
}

TEST_F(AdComponentTest, RowsHandBackOnlyTheBannerTheyStillHoldSoNoneIsLostOrShownTwice) {
  Make({0, 1}, 0);
  // Sets and drags that reuse pooled rows for other pages; b1 moves from page 1 to page 0 and
  // back, while the row that first held it still remembers it.
  const std::vector<std::vector<int>> sets = {{1}, {1, 2}, {0, 1, 2, 3}, {3}, {0, 3}, {0, 1, 2, 3}};
  // b3 makes the widest moves: it is page 3 in the third set, page 0 in the fourth, page 1 in the
  // fifth and page 3 again in the last.
  for (size_t k = 0; k < sets.size(); ++k) {
    Change(sets[k]);
    ExpectPlaced("set " + std::to_string(k));
  }
  for (int step = 0; step < 3; ++step) {
    Swipe(-130);
    ExpectPlaced("forward " + std::to_string(step));
  }
  // The last set has four pages, so three turns from page 0 reach the last one at 660.
  EXPECT_FLOAT_EQ(Clip(), 3 * kPage);
  for (int step = 0; step < 3; ++step) {
    Swipe(130);
    ExpectPlaced("back " + std::to_string(step));
  }
  EXPECT_FLOAT_EQ(Clip(), 0);
}

TEST_F(AdComponentTest, RowDataThatIsNoPairIsLoggedAndTheRowKeepsItsBanner) {
  Make({0, 1});
  auto* cell = dynamic_cast<AdCell*>(list->GetBar(0));
  ASSERT_NE(cell, nullptr);
  // The first payload is a number; the second is a list that holds a banner but no container. Both
  // have to be refused before the row changes anything, so b0 stays in place and b1 is not taken.
  cell->Create(Payload(3));
  cell->Create(Payload::Of(std::vector<Payload>{Payload::Of(Engine::Ref<Engine::GameObject>(Banner(1)))}));
  EXPECT_EQ(log->Count("AdCell: row data that is no (banner, container) pair"), 2u);
  EXPECT_EQ(cell->goObj.Get(), Banner(0));
  EXPECT_EQ(Banner(0)->transform()->parent(), cell->transform());
}

TEST_F(AdComponentTest, AnEmptyCarouselRestsAndResumesWhenBannersReturn) {
  Make({}, 2);
  EXPECT_TRUE(list->datas.empty());
  EXPECT_TRUE(Dots().empty());
  // 300 frames are 5 s, more than twice the rest time.
  RunFrames(300);
  EXPECT_FALSE(ad->isAuto) << "no spring to an index the list ignores";
  EXPECT_TRUE(ad->uiScrollView->enabled());
  Change({1, 2});
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return ++frames, ad->isAuto; }, 200));
  // Just an upper limit, because frames spent inside Change() may already count towards the rest.
  EXPECT_LE(frames, 121);
  EXPECT_EQ(ad->currIndex, 1);
  ASSERT_TRUE(RunUntil([&] { return !ad->isAuto; }, 60));
  EXPECT_FLOAT_EQ(Clip(), kPage);
  EXPECT_EQ(SelectedDot(), 1);
  // Emptied again during a rest, and back.
  Change({});
  RunFrames(300);
  EXPECT_FALSE(ad->isAuto);
  Change({0, 3});
  ASSERT_TRUE(RunUntil([&] { return ad->isAuto; }, 200));
}

TEST_F(AdComponentTest, OnlyTheLastOfTwoQuickRebuildsMakesDots) {
  Make({0});
  SetActive({0, 1, 2});
  // No frame runs between the two calls, so the dots of the first set are still on their way when
  // the second set replaces them.
  ad->Show();
  SetActive({0, 1});
  ad->Show();
  ASSERT_TRUE(Settled());
  // A few more frames give late dots of the first call time to turn up; three of them would make 5
  // instead of 2.
  RunFrames(5);
  EXPECT_EQ(Dots().size(), 2u);
  EXPECT_EQ(ad->selectGroup->selects.size(), 2u);
}

TEST_F(AdComponentTest, TearDownReleasesTheDotTemplatesAndUnhooksFromTheList) {
  Make({0, 1, 2});
  Change({0, 1});
  // The copied handles outlive the component, so their state can still be asked for after it has
  // gone.
  std::vector<Assets::AssetHandlePtr> handles = ad->assetHandles;
  // One handle for each rebuild of the dots, not for each dot: Make() brought the first, the
  // change from three pages to two the second.
  ASSERT_EQ(handles.size(), 2u);
  int clipMoves = 0, springEnds = 0, listMoves = 0;
  VEYRUN_HOTFIX_FILL(&EndlessScrollView::OnScrollViewDragging, [&](EndlessScrollView*, Ui::Panel*) { ++listMoves; });
  VEYRUN_HOTFIX_FILL(&AdComponent::OnClipMove, [&](AdComponent*, Ui::Panel*) { ++clipMoves; });
  VEYRUN_HOTFIX_FILL(&AdComponent::SpringOnFinished, [&](AdComponent*, const Payload&) { ++springEnds; });
  list->MoveToOffsetSync({10, 0});
  // Shows that the counters do react to a move; without this the zeros at the end would prove
  // nothing.
  ASSERT_GT(clipMoves, 0);
  ASSERT_EQ(listMoves, clipMoves) << "run after the list's own";
  clipMoves = 0;
  listMoves = 0;

  // The component goes, its list stays: the list's notifications still come.
  Engine::Object::Destroy(ad);
  RunFrames(1);
  for (const auto& handle : handles) EXPECT_FALSE(handle->IsValid());
  // One jump and one spring, so that both kinds of notification the component had hooked are
  // raised again.
  list->MoveToOffsetSync({kPage, 0});
  list->SpringToIndex(0, 0.1f);
  ASSERT_TRUE(RunUntil([&] { return !Springing(); }, 60));
  EXPECT_EQ(clipMoves, 0);
  EXPECT_EQ(springEnds, 0);
  EXPECT_GT(listMoves, 0) << "the list's own handler stays";
}

TEST_F(AdComponentTest, DestroyingTheWholeCarouselReleasesItsHandlesWithItsList) {
  Make({0, 1});
  std::vector<Assets::AssetHandlePtr> handles = ad->assetHandles;
  ASSERT_EQ(handles.size(), 1u);
  // Here the list goes in the same frame as the component, so the release must not depend on the
  // list still being there.
  Engine::Object::Destroy(root);
  RunFrames(1);
  EXPECT_FALSE(handles[0]->IsValid());
}

}  // namespace
}  // namespace Veyrun::Testing
