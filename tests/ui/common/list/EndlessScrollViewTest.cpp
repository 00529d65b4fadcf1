// The endless list: which rows exist for a window, where they stand, how they wait for their
// templates, and how row objects are pooled and reused.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/Debug.h"
#include "platform/ui/EventListener.h"
#include "ui/common/list/EndlessListSupport.h"

namespace Veyrun::Testing {
namespace {

// Checks the window arithmetic and bookkeeping of the endless list: which rows become live
// objects, where they stand, when a layout runs and which pooled objects it takes. A case fills a
// list over a 500 by 300 panel, mostly with rows of 100, asks for a layout or a jump, and compares
// live indices, positions and clip offset with sums done by hand. Vertical content runs downwards,
// so its offsets and row positions are negative. After StartAssets(false) a template is in within
// the adding call; otherwise rows wait until frames have run, or until a DeferredLoads releases
// the load and frames deliver it.
constexpr const char* kRowA = "UI/ListTest/RowA";
constexpr const char* kRowB = "UI/ListTest/RowB";

class EndlessScrollViewTest : public EndlessListTest {
 protected:
  void SetUp() override {
    EndlessListTest::SetUp();
    AddRow(kRowA, 100);
    AddRow(kRowB, 100);
  }
  // `rows` rows of template A, templates loaded within the call.
  void Fill(int rows) {
    // The payload equals the row's index in a freshly filled list, which lets a case tell from
    // `shown` whether a row object was given the right data.
    for (int i = 0; i < rows; ++i) list->AddChild(kRowA, i);
  }
};

TEST_F(EndlessScrollViewTest, InitSyncCreatesTheRowsThatReachTheWindowFromTheTop) {
  StartAssets(false);
  MakeList();
  Fill(10);
  list->InitSync();
  EXPECT_EQ(Live(), Range(0, 5)) << "the row starting at the bottom edge is included";
  EXPECT_FLOAT_EQ(list->totalHeight, 1000);
  // Positions are row centres, so row i stands at −(100i + 50). Row 5 covers 500 to 600 and merely
  // touches the window's bottom edge at 500.
  EXPECT_FLOAT_EQ(RowY(0), -50);
  EXPECT_FLOAT_EQ(RowY(5), -550);
  // Half the window's 500: the content's origin lies on the top edge of a panel that is centred on
  // zero.
  EXPECT_FLOAT_EQ(list->dragObject->localPosition().y, 250);
  auto* row3 = static_cast<RecordingBar*>(list->GetBar(3));
  EXPECT_EQ(row3->shown.AsInt(-1), 3);
  EXPECT_EQ(row3->gameObject()->name(), "3: RowA");
}

TEST_F(EndlessScrollViewTest, MoveToOffsetSyncClampsAndCreatesTheRowsOfTheWindow) {
  struct Case {
    Engine::Vector2 offset;
    float clip;
    std::vector<int> rows;
  };
  // A walk goes on until a row starts a full window length after the first one. From row 3, at
  // 300, it therefore reaches row 8, at 800, although the window of the second case ends at 760.
  const Case cases[] = {
      {{0, -250}, -250, Range(2, 7)},    // row 2's centre on the window's top edge
      {{0, -260}, -260, Range(2, 8)},    // the walk starts at row 3; the clip move then adds row 2
      {{0, -10000}, -500, Range(4, 9)},  // stops at the end: 500 − 1000
      {{0, 300}, 0, Range(0, 5)},
  };
  StartAssets(false);
  MakeList();
  Fill(10);
  // One list serves all the cases, so a jump must also drop what the jump before it left: the
  // third case may not keep rows 2 and 3 of the second.
  for (const Case& c : cases) {
    list->MoveToOffsetSync(c.offset);
    EXPECT_EQ(Clip(), Engine::Vector2(0, c.clip)) << c.offset.y;
    // The panel moves against its clip offset by the same amount, which keeps the clipped area in
    // place on screen while the content slides through it.
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, -c.clip) << c.offset.y;
    EXPECT_EQ(Live(), c.rows) << c.offset.y;
    EXPECT_EQ(list->startOffSet, Engine::Vector2(0, c.clip));
  }
}

TEST_F(EndlessScrollViewTest, ResizeCentresTheClipRegionOnThePanel) {
  StartAssets(false);
  MakeList(true, [this](EndlessScrollView&) { panel->SetBaseClipRegion({0, 40, kWidth, kHeight}); });
  EXPECT_EQ(panel->baseClipRegion(), (Ui::ClipRegion{0, 0, kWidth, kHeight}));
  EXPECT_EQ(list->originPos, Engine::Vector3(0, 40, 0));
  Fill(10);
  // The authored centre of 40 has moved from the clip region into the panel's origin, so scrolling
  // by −300 puts the panel at 40 + 300 = 340.
  list->MoveToOffsetSync({0, -300});
  EXPECT_EQ(panel->transform()->localPosition(), Engine::Vector3(0, 340, 0)) << "the content stays on screen";
  EXPECT_EQ(Live(), Range(2, 8));
}

TEST_F(EndlessScrollViewTest, AListThatFitsStaysAtTheTop) {
  StartAssets(false);
  MakeList();
  Fill(3);
  int ends = 0;
  list->moveEndCallBack = [&ends] { ++ends; };
  // Three rows cover 300 of the window's 500, which leaves zero as the one valid offset. The
  // request is cut to it, and the end callback still has to fire, once.
  list->MoveToOffsetSync({0, -200});
  EXPECT_EQ(Clip(), Engine::Vector2(0, 0));
  EXPECT_EQ(Live(), Range(0, 2));
  EXPECT_EQ(ends, 1) << "the window reaches the end";
}

TEST_F(EndlessScrollViewTest, MoveToIndexSyncClampsTheIndexAndHonoursTheFarMargin) {
  struct Case {
    int index;
    float marginTop;
    float clip;
  };
  // Index 99 becomes 9, whose start at 900 is then cut to the last valid offset, 1000 − 500. Row 2
  // starts at 200 and the margin adds 20, giving 220.
  const Case cases[] = {{-3, 0, 0}, {99, 0, -500}, {2, 20, -220}, {3, 0, -300}};
  StartAssets(false);
  for (const Case& c : cases) {
    MakeList(true, [&c](EndlessScrollView& l) { l.barOffsetTop = {0, c.marginTop}; });
    Fill(10);
    list->MoveToIndexSync(c.index);
    EXPECT_EQ(Clip(), Engine::Vector2(0, c.clip)) << c.index;
  }
  MakeList();
  list->MoveToIndexSync(0);
  list->MoveToEndSync();
  EXPECT_TRUE(list->bars.empty()) << "an empty list does nothing";
}

TEST_F(EndlessScrollViewTest, HorizontalListRunsAlongX) {
  StartAssets(false);
  MakeList(false);
  Fill(10);
  list->InitSync();
  EXPECT_EQ(Live(), Range(0, 3));
  ASSERT_NE(list->GetBar(1), nullptr);
  EXPECT_FLOAT_EQ(list->GetBar(1)->transform()->localPosition().x, 150);
  EXPECT_FLOAT_EQ(list->dragObject->localPosition().x, -150);
  EXPECT_EQ(list->BottomIndex(), 2) << "row 3's left edge is the window's right edge";
  EXPECT_EQ(list->TopIndex(), 0);
  // Horizontal offsets grow in the positive direction. The window now covers 150 to 450 and cuts
  // through rows 1 and 4; the end stop checked below is 1000 − 300 = 700.
  list->MoveToOffsetSync({150, 0});
  EXPECT_EQ(list->BottomIndex(), 4);
  EXPECT_EQ(list->TopIndex(), 1);
  list->MoveToOffsetSync({5000, 0});
  EXPECT_EQ(Clip(), Engine::Vector2(700, 0));
}

TEST_F(EndlessScrollViewTest, InitWaitsForEveryTemplateInAnyOrderThenLaysOutOnce) {
  StartAssets();
  MakeList();
  DeferredLoads loads;
  Defer(loads);
  list->AddChild(kRowA, 0);
  list->AddChild(kRowB, 1);
  // Taken as a baseline because hooks of other code may be registered too; the checks rest on the
  // difference.
  const size_t hooks = FrameCenterManager::instance->Count();
  list->Init();
  list->Init();  // the same wait again: still one hook
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks + 1);
  // The second row's template comes first. The frames let the asset manager deliver it, and still
  // nothing may be laid out, since row 0 could not be built or measured yet.
  loads.Complete(kRowB);
  RunFrames(3);
  EXPECT_TRUE(list->bars.empty());
  EXPECT_FLOAT_EQ(list->totalHeight, 100) << "content length grows while templates arrive";
  loads.Complete(kRowA);
  RunFrames(3);
  EXPECT_EQ(Live(), Range(0, 1));
  ASSERT_NE(dynamic_cast<RecordingBar*>(list->GetBar(0)), nullptr);
  ASSERT_NE(list->GetBar(1), nullptr);
  EXPECT_EQ(static_cast<RecordingBar*>(list->GetBar(0))->creates, 1);
  EXPECT_EQ(list->GetBar(1)->gameObject()->name(), "1: RowB");
  RunFrames(2);
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks) << "the wait unregistered";
  EXPECT_EQ(list->assetHandles.size(), 2u);
}

TEST_F(EndlessScrollViewTest, LoadedTemplatesLayOutWithinTheCall) {
  StartAssets(false);
  MakeList();
  Fill(4);
  list->Init();
  EXPECT_EQ(Live(), Range(0, 3));
}

TEST_F(EndlessScrollViewTest, AsynchronousLoadsThroughTheAssetManager) {
  StartAssets();
  MakeList();
  Fill(30);
  list->MoveToIndex(20);
  EXPECT_TRUE(list->bars.empty());
  ASSERT_TRUE(RunUntil([&] { return !list->bars.empty(); }));
  EXPECT_EQ(Clip(), Engine::Vector2(0, -2000));
  EXPECT_EQ(list->TopIndex(), 20);
  // The template is in by now, so this jump takes effect within the call, with no frame in
  // between: 500 − 3000 = −2500.
  list->MoveToEnd();
  EXPECT_EQ(Clip(), Engine::Vector2(0, -2500));
}

TEST_F(EndlessScrollViewTest, MissingTemplateCountsAsArrivedWithNoRoomAndNoObject) {
  StartAssets();
  MakeList();
  list->AddChild(kRowA, 0);
  list->AddChild("UI/ListTest/Nowhere", 1);
  // A second row on the same missing path: the single log entry expected below shows that the
  // report is made per path, not per row.
  list->AddChild("UI/ListTest/Nowhere", 2);
  list->AddChild(kRowA, 3);
  list->Init();
  ASSERT_TRUE(RunUntil([&] { return !list->bars.empty(); }));
  EXPECT_EQ(Live(), (std::vector<int>{0, 3}));
  EXPECT_FLOAT_EQ(RowY(3), -150) << "the missing rows take no room";
  EXPECT_FLOAT_EQ(list->totalHeight, 200);
  EXPECT_EQ(log->Count("no row template at UI/ListTest/Nowhere"), 1u);

  // Synchronously: a record without template, nothing else changes.
  auto record = list->AddChildSync("UI/ListTest/NotBuiltIn", 4);
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->barObj);
  EXPECT_EQ(list->datas.size(), 5u);
  EXPECT_FLOAT_EQ(list->totalHeight, 200);
  EXPECT_TRUE(log->Contains("no row template at UI/ListTest/NotBuiltIn"));
}

TEST_F(EndlessScrollViewTest, RowsLeaveOnlyAtRestAndAreAddedOnePerSidePerMove) {
  StartAssets(false);
  MakeList(true, [](EndlessScrollView&) {});
  // Without a glide the window stays where the drag leaves it, so the list comes to rest soon
  // after the release and the frame counts below hold.
  view->momentumAmount = 0;
  Fill(20);
  list->InitSync();
  int rests = 0;
  list->moveEndCallBack = [&rests] { ++rests; };
  view->Press(true);
  // The window now covers 250 to 750. Row 7, starting at 700, would reach into it as well, but one
  // move adds no more than one row per side.
  view->Drag({0, 250});
  EXPECT_EQ(Live(), Range(0, 6)) << "one row added below, none removed while moving";
  EXPECT_FALSE(view->restrictWithinPanel) << "between the ends the toolkit must not spring back";
  RunFrames(1);
  view->Press(false);
  RunFrames(1);
  EXPECT_EQ(Live(), Range(0, 6));
  RunFrames(2);
  // Rows 0 and 1 end at 100 and 200, above the window's top at 250, and leave now that the list
  // rests. Row 7 is still absent because no further move has asked for it.
  EXPECT_EQ(Live(), Range(2, 6));
  EXPECT_EQ(rests, 1);
  EXPECT_FALSE(list->clicked);
}

TEST_F(EndlessScrollViewTest, CheckRemoveKeepsALoneRow) {
  StartAssets(false);
  MakeList();
  Fill(1);
  list->InitSync();
  // Puts the window far past the row's 100 of content. By position alone the row would have to go,
  // yet the list must keep its last live one.
  panel->SetClipOffset({0, -5000});
  list->CheckRemove();
  EXPECT_EQ(Live(), Range(0, 0));
}

TEST_F(EndlessScrollViewTest, EachTemplateHasItsOwnPool) {
  StartAssets(false);
  MakeList();
  for (int i = 0; i < 20; ++i) list->AddChild(i % 2 ? kRowB : kRowA, i);
  list->InitSync();
  // The first layout built three objects per template, for rows 0 to 5. Rows 12 to 17 take all six
  // again, so row 11, added last by the clip move, finds no RowB object left.
  list->MoveToOffsetSync({0, -1200});
  EXPECT_EQ(Live(), Range(11, 17));
  for (const auto& bar : list->bars) {
    std::string expected = bar->index % 2 ? "RowB" : "RowA";
    EXPECT_TRUE(bar->gameObject()->name().ends_with(expected)) << bar->gameObject()->name();
  }
  EXPECT_EQ(list->initObjs[kRowB].size(), 0u) << "row 11 found its pool empty and was instantiated";
}

TEST_F(EndlessScrollViewTest, AfterRemoveARowPrefersTheObjectNamedByItsIndex) {
  StartAssets(false);
  MakeList();
  Fill(10);
  list->InitSync();
  std::vector<Engine::GameObject*> before;
  for (int i = 0; i <= 5; ++i) {
    ASSERT_NE(list->GetBar(i), nullptr) << i;
    before.push_back(list->GetBar(i)->gameObject());
  }
  list->Remove();
  EXPECT_TRUE(list->datas.empty());
  EXPECT_EQ(Clip(), Engine::Vector2(0, 0));
  EXPECT_EQ(list->initObjs[kRowA].size(), 6u);
  Fill(10);
  // The pool holds objects named 0 to 5. Rows 3, 4 and 5 find their own names; row 6 finds none
  // and takes the first object left, that of row 0.
  list->MoveToIndexSync(3);
  EXPECT_EQ(Live(), Range(2, 8));
  for (int i : {3, 4, 5, 6}) ASSERT_NE(list->GetBar(i), nullptr) << i;
  // Rows 3 to 5 take their own objects although rows 0 to 2's come first in the pool.
  for (int i : {3, 4, 5}) EXPECT_EQ(list->GetBar(i)->gameObject(), before[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(list->GetBar(6)->gameObject(), before[0]);
  for (const auto& bar : list->bars) {
    const auto* row = dynamic_cast<const RecordingBar*>(bar.Get());
    ASSERT_NE(row, nullptr);
    // A reused object still carries the payload of its former row, so taking it from the pool
    // without calling Create would show stale data.
    EXPECT_EQ(row->shown.AsInt(-1), row->index) << "refilled in Create";
  }
}

TEST_F(EndlessScrollViewTest, ClickRaisesTheRowEventWithTheRowObject) {
  StartAssets(false);
  AddRow("UI/ListTest/WithChild", 100, 100,
         [](Engine::GameObject& row) { Engine::GameObject::Create("Icon", row.transform()); });
  MakeList();
  list->AddChildSync("UI/ListTest/WithChild", 0);
  list->InitSync();
  RunFrames(1);  // the row's first frame registers its click
  std::vector<Engine::GameObject*> got;
  EventCenter::instance().AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK,
                                      CallBackFunctionWithObject::Named(nullptr, "test", [&got](const Payload& p) {
                                        if (auto* ref = p.As<Engine::Ref<Engine::GameObject>>())
                                          got.push_back(ref->Get());
                                      }));
  EndlessScrollBar* row = list->GetBar(0);
  ASSERT_TRUE(Ui::Events::Click(row->gameObject()));
  row->BtnClick(row->transform()->Find("Icon")->gameObject());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], row->gameObject());
  EXPECT_EQ(got[1], row->gameObject()) << "the row, not the child clicked";
}

TEST_F(EndlessScrollViewTest, RemoveDuringAWaitCancelsIt) {
  StartAssets();
  MakeList();
  DeferredLoads loads;
  Defer(loads);
  list->AddChild(kRowA, 0);
  list->Init();
  list->Remove();
  loads.Complete(kRowA);
  list->AddChild(kRowA, 1);
  // Finds nothing pending and returns: the row added after the Remove joined the load already
  // asked for instead of starting another.
  loads.Complete(kRowA);
  RunFrames(3);
  EXPECT_TRUE(list->bars.empty()) << "no Init since the Remove";
  // One row of 100. Counting the record dropped by Remove as well would give 200.
  EXPECT_FLOAT_EQ(list->totalHeight, 100) << "the dropped record's template adds nothing";
  list->Init();
  EXPECT_EQ(Live(), Range(0, 0));
  EXPECT_EQ(static_cast<RecordingBar*>(list->GetBar(0))->shown.AsInt(-1), 1);
}

TEST_F(EndlessScrollViewTest, NeverArrivingCompletionWithoutObjectEndsTheWait) {
  StartAssets();
  MakeList();
  DeferredLoads loads;
  Defer(loads);
  list->AddChild(kRowA, 0);
  list->AddChild(kRowB, 1);
  list->Init();
  loads.Complete(kRowA);
  // A completion with neither asset nor object has to count as an arrival, or the wait would never
  // end and row 0 would never show.
  loads.Fail(kRowB);
  RunFrames(2);
  EXPECT_EQ(Live(), Range(0, 0));
  EXPECT_EQ(log->Count("no row template at " + std::string(kRowB)), 1u);
}

TEST_F(EndlessScrollViewTest, EmptyInitSyncWithEnterAnimationMarksItPlayed) {
  StartAssets(false);
  // With no rows there is nothing to animate, yet the layout uses up the one-time animation until
  // ResetTween allows it again.
  MakeList(true, [](EndlessScrollView& l) { l.playTween = true; });
  list->InitSync();
  EXPECT_TRUE(list->playedTween);
  list->ResetTween();
  EXPECT_FALSE(list->playedTween);
}

// A template is asked for once per path: rows of a template on its way wait for that one load
// (those added after a Remove too), rows of a template that is in arrive within the call, and the
// list holds one handle per template however often it is refilled.
TEST_F(EndlessScrollViewTest, EachTemplateLoadsOnceAndRowsOfATemplateThatIsInArriveAtOnce) {
  StartAssets();
  MakeList();
  DeferredLoads loads;
  Defer(loads);
  Fill(3);
  list->AddChild(kRowB, 3);
  EXPECT_EQ(loads.pending.size(), 2u) << "one load per path";
  list->Init();
  list->Remove();
  Fill(2);
  EXPECT_EQ(loads.pending.size(), 2u);
  // This wait covers the templates of the current rows only. The RowB record went with the Remove,
  // so B's load, still out, does not hold up the layout.
  list->Init();
  loads.Complete(kRowA);
  ASSERT_TRUE(RunUntil([&] { return !list->bars.empty(); }));
  EXPECT_EQ(Live(), Range(0, 1)) << "the rows added after the Remove took the load on its way";
  for (int rebuild = 0; rebuild < 50; ++rebuild) {
    list->Remove();
    Fill(4);
    ASSERT_EQ(list->datas.size(), 4u);
    for (const auto& record : list->datas) ASSERT_TRUE(record->barObj) << "arrived within the call";
    list->InitSync();
  }
  EXPECT_EQ(loads.pending.size(), 1u) << "only B's first load is still out";
  EXPECT_EQ(list->assetHandles.size(), 1u);
  // One reference after 50 refills: a handle taken per refill would have pushed the count past 50
  // and kept the template loaded.
  EXPECT_EQ(assets->resourcePackage->ReferenceCount("Assets/PackageResources/" + std::string(kRowA)), 1);
  // A template that did not come is asked for again by the next row of its path.
  loads.Fail(kRowB);
  list->AddChild(kRowB, 4);
  EXPECT_EQ(loads.pending.size(), 1u);
  EXPECT_FALSE(list->datas.back()->barObj);
}

TEST_F(EndlessScrollViewTest, ThousandsOfRowsJumpAndScrollWithAWindowOfObjects) {
  StartAssets(false);
  AddRow("UI/ListTest/Odd", 37);
  MakeList();
  for (int i = 0; i < 5000; ++i) list->AddChildSync(i % 3 ? kRowA : "UI/ListTest/Odd", i);
  // Row i starts at S(i): two rows of 100 for every row of 37.
  auto start = [](int i) { return 237 * (i / 3) + (i % 3 >= 1 ? 37 : 0) + (i % 3 == 2 ? 100 : 0); };
  // Row 4000 is the second of its group of three: 237 × 1333 + 37 = 315958. It is 100 high, so its
  // centre lies 50 further on.
  EXPECT_EQ(list->ExtentBefore(4000), start(4000));
  list->MoveToIndexSync(4000);
  EXPECT_EQ(Clip(), Engine::Vector2(0, -static_cast<float>(start(4000))));
  EXPECT_EQ(list->TopIndex(), 4000);
  EXPECT_LE(list->bars.size(), 12u);
  EXPECT_FLOAT_EQ(RowY(4000), -start(4000) - 50.0f);
  list->MoveToEndSync();
  EXPECT_EQ(list->BottomIndex(), 4999);
}

// A run of rows holds nothing per row: each row asks for its data as it is laid out, again when
// it comes back into the window, and takes its template's size once that arrives.
TEST_F(EndlessScrollViewTest, ARunOfRowsAsksForEachRowAsItIsLaidOut) {
  StartAssets();
  MakeList();
  DeferredLoads loads;
  Defer(loads);
  std::vector<int> asked;
  list->AddChild(kRowB, -1);
  // The callback gets the position within the run, not the list index. Row 0 is a RowB, so list
  // row 3 asks for k = 2 and shows 1002.
  list->AddRows(kRowA, 1000, [&asked](int k) {
    asked.push_back(k);
    return Payload(1000 + k);
  });
  list->AddChild(kRowB, -2);
  list->Init();
  loads.Complete(kRowA);
  RunFrames(2);
  EXPECT_TRUE(list->bars.empty()) << "the run waits for its template like any row";
  // The whole run is measured as soon as its template is in, 1000 × 100, although none of its rows
  // has been built.
  EXPECT_FLOAT_EQ(list->totalHeight, 100000);
  loads.Complete(kRowB);
  RunFrames(2);
  ASSERT_EQ(list->datas.size(), 1002u);
  EXPECT_FALSE(list->datas[3]) << "no record for a run's row";
  EXPECT_EQ(Live(), Range(0, 5));
  EXPECT_EQ(asked, Range(0, 4));
  EXPECT_FLOAT_EQ(RowY(3), -350);
  EXPECT_EQ(static_cast<RecordingBar*>(list->GetBar(3))->shown.AsInt(-1), 1002);
  EXPECT_EQ(list->GetBar(3)->gameObject()->name(), "3: RowA");
  EXPECT_FLOAT_EQ(list->totalHeight, 100200);

  asked.clear();
  list->MoveToEndSync();
  EXPECT_EQ(list->BottomIndex(), 1001);
  EXPECT_EQ(static_cast<RecordingBar*>(list->GetBar(1001))->shown.AsInt(0), -2);
  EXPECT_EQ(static_cast<RecordingBar*>(list->GetBar(1000))->shown.AsInt(0), 1999);
  EXPECT_LE(list->bars.size(), 7u);
  // Sorted because the row above the window is laid out after the rows inside it, so the questions
  // do not come in ascending order.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, Range(995, 999)) << "the window's rows and the one the clip move adds above";
  asked.clear();
  list->MoveToIndexSync(1);
  EXPECT_EQ(asked, Range(0, 5)) << "asked anew when shown again";

  list->Remove();
  EXPECT_TRUE(list->datas.empty());
  list->AddRows(kRowA, 2, [](int k) { return Payload(k); });
  list->InitSync();
  EXPECT_EQ(Live(), Range(0, 1)) << "a template that is in lays the rows out at once";
  EXPECT_FLOAT_EQ(list->totalHeight, 200);
}

// A run whose template is missing takes no room and builds nothing, as such rows do.
TEST_F(EndlessScrollViewTest, ARunWithoutItsTemplateTakesNoRoom) {
  StartAssets();
  MakeList();
  int asked = 0;
  list->AddChild(kRowA, 0);
  // Counts the calls as it builds payloads; the count must stay at zero, because rows without a
  // template are never built and so need no data.
  list->AddRows("UI/ListTest/Nowhere", 50, [&asked](int) { return Payload(++asked); });
  list->AddChild(kRowA, 51);
  list->Init();
  ASSERT_TRUE(RunUntil([&] { return !list->bars.empty(); }));
  EXPECT_EQ(Live(), (std::vector<int>{0, 51}));
  EXPECT_FLOAT_EQ(RowY(51), -150);
  EXPECT_FLOAT_EQ(list->totalHeight, 200);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(log->Count("no row template at UI/ListTest/Nowhere"), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
