// The list's add-ons: unfolding a row, the rows' enter animation and the row written in Lua.

#include <gtest/gtest.h>

#include <optional>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "ui/common/list/EndlessListSupport.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollViewBarTween.h"
#include "ui/common/list/LuaEndlessScrollBar.h"

namespace Veyrun::Testing {
namespace {

// Checks what can be attached to the endless list: an add-on that animates one row between two
// heights, position tweens that bring rows in one after another, and rows whose behaviour comes
// from a Lua chunk. The unfolding cases start from a laid-out list and advance time frame by
// frame, then compare the row, the rows below it, the total length and the row's record. The Lua
// cases put a chunk on the row template, let a frame run so that the row registers its click, and
// read results from the script's environment or from the click event.
constexpr const char* kRow = "UI/ListTest/Row";

class ListAddonsTest : public EndlessListTest {
 protected:
  void SetUp() override {
    EndlessListTest::SetUp();
    AddRow(kRow, 100);
  }
  EndlessScrollUnfoldAddon* MakeUnfolding(int rows, float duration = 0.3f) {
    StartAssets(false);
    MakeList();
    for (int i = 0; i < rows; ++i) list->AddChild(kRow, i);
    list->InitSync();
    auto* addon = list->gameObject()->AddComponent<EndlessScrollUnfoldAddon>();
    // Runs before the fields are set, so that the values given here stand whatever it writes.
    addon->Reset();
    addon->originHeight = 100;
    addon->targetHeight = 300;
    addon->duration = duration;
    return addon;
  }
  // -1, failed, when the row is missing.
  int Height(int index) {
    EndlessScrollBar* bar = list->GetBar(index);
    if (!bar || !bar->widget) {
      ADD_FAILURE() << "no row " << index;
      return -1;
    }
    return bar->widget->height;
  }
  void Seconds(double s) {
    // Counts a frame as a sixtieth of a second: 0.15 gives 9 frames. The small margin keeps
    // rounding in the running sum from adding one more.
    for (double t = 0; t < s - 1e-9; t += 1.0 / 60.0) RunFrames(1);
  }
};

TEST_F(ListAddonsTest, UnfoldGrowsTheRowAndPushesTheRowsBelowThenFoldsBack) {
  EndlessScrollUnfoldAddon* addon = MakeUnfolding(10);
  const float below = RowY(3);
  addon->Play(1);
  EXPECT_FALSE(view->enabled()) << "no drag while a row animates";
  addon->Play(2);  // ignored while the first runs
  Seconds(0.15);
  EXPECT_GT(Height(1), 100);
  EXPECT_LT(Height(1), 300);
  // Row 1 starts at −100 and positions are centres, so growth moves the centre down by half of it:
  // at a height of 200 it would stand at −200.
  EXPECT_FLOAT_EQ(RowY(1), -100 - Height(1) * 0.5f) << "the top edge stays";
  Seconds(0.25);
  EXPECT_FALSE(addon->playing);
  EXPECT_TRUE(view->enabled());
  EXPECT_EQ(Height(1), 300);
  EXPECT_EQ(Height(2), 100) << "the second Play was ignored";
  // The row grew from 100 to 300, so whatever lies below it moves down by 200, from −350 to −550
  // for row 3, and the total rises from 1000 to 1200.
  EXPECT_FLOAT_EQ(RowY(3), below - 200);
  EXPECT_FLOAT_EQ(list->totalHeight, 1200);
  EXPECT_TRUE(list->datas[1]->open);
  // Rows 0, 1 and 2 now measure 100 + 300 + 100. Stale sums would send later jumps to the wrong
  // offset.
  EXPECT_EQ(list->ExtentBefore(3), 500) << "the running sums follow the record";

  addon->Play(1);
  Seconds(0.4);
  EXPECT_EQ(Height(1), 100);
  EXPECT_FLOAT_EQ(RowY(3), below);
  EXPECT_FLOAT_EQ(list->totalHeight, 1000);
  EXPECT_FALSE(list->datas[1]->open);
}

TEST_F(ListAddonsTest, UnfoldedRowScrolledOutAndBackReturnsUnfolded) {
  EndlessScrollUnfoldAddon* addon = MakeUnfolding(20);
  addon->Play(0);
  Seconds(0.4);
  // Far enough to take row 0 out of the window and return its object to the pool. Its unfolded
  // height must survive that, so that row 1 is again laid out from −300.
  list->MoveToOffsetSync({0, -1000});
  EXPECT_EQ(list->GetBar(0), nullptr);
  list->MoveToOffsetSync({0, 0});
  ASSERT_NE(list->GetBar(0), nullptr);
  EXPECT_EQ(Height(0), 300);
  EXPECT_FLOAT_EQ(RowY(0), -150);
  EXPECT_FLOAT_EQ(RowY(1), -350);
}

TEST_F(ListAddonsTest, UnfoldOfARowThatIsNotLiveEndsAtTheNextFrame) {
  EndlessScrollUnfoldAddon* addon = MakeUnfolding(20);
  // Only the first rows are live, so there is no widget to animate. Dragging must stay enabled,
  // and the attempt ends with a log entry and an unchanged length.
  addon->Play(15);
  EXPECT_TRUE(view->enabled());
  RunFrames(1);
  EXPECT_FALSE(addon->playing);
  EXPECT_TRUE(log->Contains(EndlessScrollUnfoldAddon::kRowNotLive));
  EXPECT_TRUE(view->enabled());
  EXPECT_FLOAT_EQ(list->totalHeight, 2000);
}

TEST_F(ListAddonsTest, UnfoldWithoutDurationEndsAtOnce) {
  EndlessScrollUnfoldAddon* addon = MakeUnfolding(10, 0);
  addon->Play(0);
  RunFrames(1);
  EXPECT_FALSE(addon->playing);
  EXPECT_EQ(Height(0), 300);
  EXPECT_FLOAT_EQ(list->totalHeight, 1200);
}

TEST_F(ListAddonsTest, RowsEnterOneAfterAnotherFromTheirAuthoredOffset) {
  AddRow("UI/ListTest/Entering", 100, 100, [](Engine::GameObject& row) {
    auto* move = row.AddComponent<Ui::TweenPosition>();
    move->from = {0, -50, 0};
    move->duration = 0.1f;
    row.AddComponent<EndlessScrollViewBarTween>()->tp = move;
  });
  StartAssets(false);
  MakeList(true, [](EndlessScrollView& l) {
    l.playTween = true;
    l.tweenDelay = 0.05f;
  });
  for (int i = 0; i < 6; ++i) list->AddChild("UI/ListTest/Entering", i);
  list->InitSync();
  ASSERT_TRUE(list->playedTween);
  auto tp = [&](int i) { return list->GetBar(i)->gameObject()->GetComponent<Ui::TweenPosition>(); };
  EXPECT_FLOAT_EQ(RowY(0), 0) << "50 above its resting place";
  // Row 3 rests at −350, and the start is the resting place minus the authored −50: −350 + 50 =
  // −300. Row 0 likewise starts at −50 + 50 = 0.
  EXPECT_FLOAT_EQ(tp(3)->from.y, -300);
  EXPECT_FLOAT_EQ(tp(3)->to.y, -350);
  const float t0 = Engine::Time::time();
  float started0 = -1, started3 = -1;
  // Notes the time of the first frame in which a row's tween is enabled; the frame limit ends the
  // loop if row 3 never starts.
  for (int f = 0; f < 30 && started3 < 0; ++f) {
    RunFrames(1);
    if (started0 < 0 && tp(0)->enabled()) started0 = Engine::Time::time() - t0;
    if (started3 < 0 && tp(3)->enabled()) started3 = Engine::Time::time() - t0;
  }
  // Three rows later at 0.05 apiece. A start can only be seen on a frame, hence the tolerance of
  // one frame length.
  EXPECT_NEAR(started3 - started0, 0.15, 1.0 / 60 + 1e-4);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(RowY(3), -350);

  // Reset: rows end where they rest; a later layout plays again.
  list->ResetTween();
  EXPECT_FALSE(list->playedTween);
  list->MoveToOffsetSync({0, -100});
  EXPECT_TRUE(list->playedTween);
}

class LuaRowTest : public ListAddonsTest {
 protected:
  void AddLuaRow(const std::string& path, const std::string& chunk) {
    AddRow<LuaEndlessScrollBar>(
        path, 100, 100, [chunk](Engine::GameObject& row) { row.GetComponent<LuaEndlessScrollBar>()->luaText = chunk; });
  }
  static std::optional<int64_t> Field(LuaEndlessScrollBar* row, const char* key) {
    // Reads from the environment of this one row, where its chunk keeps its globals. A missing or
    // non-integer value gives nullopt, which fails a comparison instead of passing as zero.
    Lua::Value v = XluaCallCsTool::getLuaEnv().Get(row->scriptEnv, key);
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    return std::nullopt;
  }
  // Clicks on the row object; the payloads SCROLL_BAR_CLICK carried.
  std::vector<Engine::GameObject*> ClickRow(EndlessScrollBar* row) {
    std::vector<Engine::GameObject*> got;
    auto listener = CallBackFunctionWithObject::Named(nullptr, "lua-row-test", [&got](const Payload& p) {
      if (auto* ref = p.As<Engine::Ref<Engine::GameObject>>()) got.push_back(ref->Get());
    });
    EventCenter::instance().AddListener(GameEventTypeDefine::SCROLL_BAR_CLICK, listener);
    Ui::Events::Click(row->gameObject());
    // Needed before the return: the listener holds a reference to `got`, which ends with this
    // call.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::SCROLL_BAR_CLICK, listener);
    return got;
  }
};

TEST_F(LuaRowTest, AChunkWithOnlyCreateFillsTheRowAndClicksStillRaiseTheEvent) {
  AddLuaRow("UI/ListTest/LuaRow", "function create(d) shown = d * 10 end");
  StartAssets(false);
  MakeList();
  for (int i = 0; i < 3; ++i) list->AddChild("UI/ListTest/LuaRow", i + 1);
  list->InitSync();
  RunFrames(1);
  auto* row = static_cast<LuaEndlessScrollBar*>(list->GetBar(2));
  // Row 2 was given the payload 3, and the chunk multiplies it by ten.
  EXPECT_EQ(Field(row, "shown"), 30);
  EXPECT_EQ(ClickRow(row), std::vector<Engine::GameObject*>{row->gameObject()});
}

TEST_F(LuaRowTest, EveryHookRunsAfterTheBase) {
  AddLuaRow("UI/ListTest/LuaRow",
            "n = 0 function awake() n = n + 1 end function start() started = n end "
            "function update() frames = (frames or 0) + 1 end function btnclick(o) clicks = (clicks or 0) + 1 end");
  StartAssets(false);
  MakeList();
  list->AddChild("UI/ListTest/LuaRow", 0);
  list->InitSync();
  RunFrames(3);
  auto* row = static_cast<LuaEndlessScrollBar*>(list->GetBar(0));
  // The chunk body sets n to 0, awake raises it and start copies it, so 1 proves that awake ran
  // exactly once and before start.
  EXPECT_EQ(Field(row, "started"), 1);
  EXPECT_GE(Field(row, "frames").value_or(0), 2);
  // A btnclick hook adds to the row's own click handling and does not replace it: the event is
  // raised once and the hook counts once.
  EXPECT_EQ(ClickRow(row).size(), 1u);
  EXPECT_EQ(Field(row, "clicks"), 1);
}

TEST_F(LuaRowTest, FaultyChunksAreLoggedAndTheRowGoesOnPlain) {
  struct Case {
    const char* chunk;
    const char* logged;
  };
  const Case cases[] = {
      {"function create(d) shown = d", "LuaBasePanel"},                 // does not compile
      {"function create(d) error('bad row') end", "bad row"},           // raises in create
      {"function btnclick(o) local x = nil; x.y = 1 end", "btnclick"},  // raises in a click
  };
  // A chunk belongs to a row template, so each faulty one needs a path of its own.
  int k = 0;
  for (const Case& c : cases) {
    std::string path = "UI/ListTest/Faulty" + std::to_string(k++);
    AddLuaRow(path, c.chunk);
  }
  StartAssets(false);
  MakeList();
  for (int i = 0; i < 3; ++i) list->AddChild("UI/ListTest/Faulty" + std::to_string(i), i);
  list->InitSync();
  RunFrames(1);
  for (int i = 0; i < 3; ++i) {
    EndlessScrollBar* row = list->GetBar(i);
    ASSERT_NE(row, nullptr) << cases[i].chunk;
    // The click comes before the log check because the third chunk raises its error only when
    // clicked.
    EXPECT_EQ(ClickRow(row).size(), 1u) << cases[i].chunk;
    EXPECT_TRUE(log->Contains(cases[i].logged)) << cases[i].chunk;
  }
  EXPECT_TRUE(log->Contains("traceback"));
}

}  // namespace
}  // namespace Veyrun::Testing
