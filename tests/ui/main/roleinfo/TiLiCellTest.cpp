// The stamina cell: stamina against the rank's cap, the full and regenerating marks, and the tip's
// two count-downs on the server clock while it is open.

#include <string>
#include <vector>

#include "RoleInfoBarFixture.h"
#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Object.h"
#include "platform/ui/Widget.h"
#include "ui/main/roleinfo/TiLiCell.h"

namespace Veyrun::Testing {
namespace {

// Whole seconds, so a few frames of real time never cross into the next second.
constexpr int64_t kNow = 1'709'784'000'000;

class TiLiCellTest : public RoleInfoBarFixture {
 protected:
  void SetUp() override {
    RoleInfoBarFixture::SetUp();
    main->dataPool->SetServerTime(kNow);
  }

  TiLiCell* CreateCell() {
    const Prefab::Node description = TiLiCell::Describe();
    Engine::GameObject* made = Prefab::Build::Tree("TiLiCell", description, ui->center.Get());
    RunFrames(1);
    return made ? made->GetComponent<TiLiCell>() : nullptr;
  }
  // Stamina and the time of the last point; level 1's cap is 120.
  void Stamina(int32_t tili, int64_t lastPointMs) { RespondRole({{"e", tili}, {"x", lastPointMs}, {"h", 1}}); }
  void At(int64_t serverMs) {
    main->dataPool->SetServerTime(serverMs);
    RunFrames(1);
  }
  UiObject Cell() const { return UiObject(cell ? cell->gameObject() : nullptr); }
  std::string Next() const { return Cell().Find("objTime/objTip/txtTime").Text(); }
  std::string Full() const { return Cell().Find("objTime/objTip/txtAllTime").Text(); }
  void OpenTip() { ASSERT_TRUE(Cell().Find("btnTip").Click()); }
  void CloseTip() { ASSERT_TRUE(Cell().Find("objTime/objTip/btnClose").Click()); }

  TiLiCell* cell = nullptr;
};

TEST_F(TiLiCellTest, ThirtyFiveOfAHundredTwentyWithTheLastPointAHundredSecondsAgo) {
  Stamina(35, kNow - 100'000);
  cell = CreateCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Cell().Find("txtNum").Text(), "35/120");
  EXPECT_TRUE(Cell().Find("objTime").Active());
  EXPECT_FALSE(Cell().Find("objMax").Active());
  EXPECT_FALSE(Cell().Find("objTime/objTip").Active());

  OpenTip();
  RunFrames(1);
  EXPECT_TRUE(Cell().Find("objTime/objTip").Active());
  // By hand: next point 360 − 100 = 260 s; full (120 − 35) × 360 − 100 = 30500 s.
  EXPECT_EQ(Next(), "00:04:20");
  EXPECT_EQ(Full(), "08:28:20");

  At(kNow + 5'000);
  EXPECT_EQ(Next(), "00:04:15");
  EXPECT_EQ(Full(), "08:28:15");

  // Past the next point without a new role message: the next point waits at zero.
  At(kNow + 300'000);
  EXPECT_EQ(Next(), "00:00:00");
  EXPECT_EQ(Full(), "08:23:20");
}

TEST_F(TiLiCellTest, AtTheCapTheFullMarkShowsAndNoCountDownChanges) {
  Stamina(120, kNow - 100'000);
  cell = CreateCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Cell().Find("txtNum").Text(), "120/120");
  EXPECT_TRUE(Cell().Find("objMax").Active());
  EXPECT_FALSE(Cell().Find("objTime").Active());
  OpenTip();
  At(kNow + 5'000);
  EXPECT_EQ(cell->txtTime->text, "");
  EXPECT_EQ(cell->txtAllTime->text, "");

  Stamina(130, kNow - 100'000);  // above the cap counts as full too
  EXPECT_TRUE(Cell().Find("objMax").Active());
  Stamina(119, kNow - 100'000);  // one short: the marks swap and the count-downs run
  EXPECT_FALSE(Cell().Find("objMax").Active());
  RunFrames(1);
  EXPECT_EQ(cell->txtTime->text, "00:04:15");
  EXPECT_EQ(cell->txtAllTime->text, "00:04:15");
}

TEST_F(TiLiCellTest, ClosingTheTipStopsTheRefreshAndReopeningResumesFromTheClock) {
  Stamina(35, kNow - 100'000);
  cell = CreateCell();
  ASSERT_NE(cell, nullptr);
  OpenTip();
  RunFrames(1);
  ASSERT_EQ(Next(), "00:04:20");
  CloseTip();
  EXPECT_FALSE(cell->hooked());
  EXPECT_FALSE(Cell().Find("objTime/objTip").Active());
  At(kNow + 60'000);
  RunFrames(5);
  EXPECT_EQ(cell->txtTime->text, "00:04:20");  // unchanged while closed

  OpenTip();
  RunFrames(1);
  EXPECT_EQ(Next(), "00:03:20");
  EXPECT_EQ(Full(), "08:27:20");
}

TEST_F(TiLiCellTest, BeforeTheRoleArrivesTheCellShowsDefaultsAndRedrawsWhenItComes) {
  cell = CreateCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Cell().Find("txtNum").Text(), "0/0");  // no rank row yet: no cap
  EXPECT_TRUE(Cell().Find("objMax").Active());
  Stamina(35, kNow - 100'000);
  EXPECT_EQ(Cell().Find("txtNum").Text(), "35/120");
  EXPECT_TRUE(Cell().Find("objTime").Active());
}

TEST_F(TiLiCellTest, TheClockShowsTwoDigitsAtLeastAndEveryHour) {
  struct Case {
    int64_t seconds;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {0, "00:00:00"}, {59, "00:00:59"}, {3599, "00:59:59"}, {30500, "08:28:20"}, {360005, "100:00:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(TiLiCell::Clock(c.seconds), c.shown) << c.seconds;
}

TEST_F(TiLiCellTest, NoHandlerRunsOnceTheCellIsGone) {
  Stamina(35, kNow - 100'000);
  const size_t before = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_ROLE_INFO);
  cell = CreateCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_ROLE_INFO), before + 1);
  OpenTip();
  int runs = 0;
  VEYRUN_HOTFIX_FILL(&TiLiCell::OnFrame, [&](TiLiCell*) { ++runs; });
  VEYRUN_HOTFIX_FILL(&TiLiCell::OnRoleInfo, [&](TiLiCell*, const Payload&) { ++runs; });
  RunFrames(1);
  ASSERT_GT(runs, 0);  // hooked while the cell lives

  Engine::Object::Destroy(cell->gameObject());
  RunFrames(1);
  runs = 0;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_INFO);
  RunFrames(3);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_ROLE_INFO), before);
}

}  // namespace
}  // namespace Veyrun::Testing
