// The limited draw's result: success or not, the hero-obtained screen over scene 102 for the
// target, the glow by quality, no closing during the reveal, fragments on later hero cards, and
// an answer without rewards.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/recruit/XianDingZhaoMuFixture.h"

namespace Veyrun::Testing {
namespace {

// Fixture for the result screen opened directly, without a draw. OpenResult stands in for the
// recruitment screen, and CloseResult ends a case so that the next can open the same panel again.
// Each test gets its own object, so closed starts at 0.
class XianDingZhaoMuResultPanelTest : public XianDingZhaoMuTest {
 protected:
  // Opens 114 with `rewards` for the target 301; `closed` counts the close callbacks.
  UiObject OpenResult(const std::string& rewards, int32_t requestId = 1219) {
    // The rewards are parsed here and the lambda captures its own copy, so the list is still valid
    // if the panel arrives some frames later.
    const std::vector<DropVo> list = DropVo::GetList(rewards);
    ui->CreateAsync(PANEL_ID::XianDingZhaoMuResultPanel, [this, list, requestId](Engine::GameObject* go) {
      auto* result = go ? go->GetComponent<XianDingZhaoMuResultPanel>() : nullptr;
      if (!result) return;
      // Set before Create, which is not given the request id. The test without rewards later finds
      // this number in the log.
      result->requestId = requestId;
      result->Create(list, kHero, [this] { ++closed; });
    });
    UiObject screen = Shown(PANEL_ID::XianDingZhaoMuResultPanel);
    RunFrames(1);
    return screen;
  }
  // The hero-obtained screen lies over the result for the target hero, so it goes first. The cases
  // without it make the same calls.
  void CloseResult() {
    ui->Destroy(PANEL_ID::HeroGetPanel);
    ui->Destroy(PANEL_ID::XianDingZhaoMuResultPanel);
    RunFrames(60);
  }
  int closed = 0;
};

// Success means the reward is the target hero itself: another hero and an item both show the fail
// group, and exactly one of the two groups is active each time.
TEST_F(XianDingZhaoMuResultPanelTest, OnlyTheTargetHeroIsASuccessAndOpensTheHeroObtainedOverScene102) {
  struct Case {
    const char* name;
    std::string reward;
    bool success;
  };
  const Case cases[] = {
      {"the target", "8|301|1", true},
      {"another hero", "8|302|1", false},
      {"an item", "5|9301|3", false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is shared between the cases, so it is emptied to keep the hero of one case out of
    // the next.
    DrawsRecord::Get() = {};
    UiObject screen = OpenResult(c.reward);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen.Find("groupSuccess").Active(), c.success);
    EXPECT_EQ(screen.Find("groupFail").Active(), !c.success);
    ASSERT_TRUE(RunUntil([&] { return ResultPanel()->closeable; }));
    // Ten more frames after the reveal, so a hero-obtained screen wrongly opened for the other two
    // rewards would have time to appear.
    RunFrames(10);
    EXPECT_EQ(DrawsRecord::Get().heroGets, c.success ? std::vector<int32_t>{kHero} : std::vector<int32_t>{});
    EXPECT_EQ(DrawsRecord::Get().shows, c.success ? std::vector<int32_t>{kHero} : std::vector<int32_t>{});
    if (c.success) {
      EXPECT_EQ(DrawsRecord::Get().heroGetFlags.front(), std::make_pair(true, false));
    }
    CloseResult();
  }
  // Three cases were opened and closed, so the close callback ran once for each and not twice for
  // any.
  EXPECT_EQ(closed, 3);
}

TEST_F(XianDingZhaoMuResultPanelTest, TheGlowFollowsTheQualityAndNoneFromFiveOn) {
  struct Case {
    std::string reward;
    std::vector<std::string> glow;
  };
  const Case cases[] = {
      {"8|201|1", {"Fx"}},  // quality 2
      {"8|501|1", {}},      // quality 5
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    UiObject screen = OpenResult(c.reward);
    RunFrames(10);
    // The glow is hung under this anchor, so its children are compared by name. A second effect,
    // or one left over, would fail as well as a missing one.
    Engine::Transform* anchor = ResultPanel()->zhaoMuRewardCell.Get()->tsEft.Get();
    std::vector<std::string> names;
    for (int i = 0; i < anchor->childCount(); ++i) names.push_back(anchor->GetChild(i)->gameObject()->name());
    EXPECT_EQ(names, c.glow);
    CloseResult();
  }
}

TEST_F(XianDingZhaoMuResultPanelTest, TheBackKeyDoesNotCloseTheScreenDuringTheReveal) {
  Start();
  OpenResult("8|302|1");
  // The first attempt is refused and reports false, and the screen is still open two frames later.
  // The same call works once closeable is set.
  EXPECT_FALSE(ui->DestroyTopPanel());
  RunFrames(2);
  EXPECT_TRUE(IsOpen(PANEL_ID::XianDingZhaoMuResultPanel));
  ASSERT_TRUE(RunUntil([&] { return ResultPanel()->closeable; }));
  EXPECT_TRUE(ui->DestroyTopPanel());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::XianDingZhaoMuResultPanel));
  // Only the attempt that succeeded runs the callback; the refused one leaves the count alone.
  EXPECT_EQ(closed, 1);
}

TEST_F(XianDingZhaoMuResultPanelTest, WithoutTheFeaturedHeroTheFirstHeroCardShowsNoFragments) {
  Start();
  // getHero is static and outlives every screen, so the test sets it and does not rely on what ran
  // before. The first hero card turns it to true, and from then on cards show their fragments:
  // "x30" on the second opening.
  XianDingZhaoMuPanel::getHero = false;
  UiObject first = OpenResult("8|302|1");
  EXPECT_FALSE(first.Find("XianDingZhaoMuRewardCell/tc/card/objSuiPian").Active());
  EXPECT_TRUE(XianDingZhaoMuPanel::getHero);
  CloseResult();
  UiObject next = OpenResult("8|302|1");
  EXPECT_TRUE(next.Find("XianDingZhaoMuRewardCell/tc/card/objSuiPian").Active());
  EXPECT_EQ(next.Find("XianDingZhaoMuRewardCell/tc/card/objSuiPian/txtSuiPianNum").Text(), "x30");
  CloseResult();
  // An item card leaves the flag and shows its count.
  UiObject item = OpenResult("5|9301|3");
  EXPECT_EQ(item.Find("XianDingZhaoMuRewardCell/tc/card/txtNum").Text(), "x3");
  EXPECT_EQ(item.Find("XianDingZhaoMuRewardCell/tc/card/txtName").Text(), "英雄301碎片");
}

TEST_F(XianDingZhaoMuResultPanelTest, AnAnswerWithoutRewardsShowsNothingAndCanBeClosed) {
  Start();
  log->Clear();
  // 4321 is a number no other test here uses, so finding it in the log ties the message to this
  // request.
  UiObject screen = OpenResult("", 4321);
  ASSERT_TRUE(screen);
  // With nothing to reveal there is nothing to wait for, so the screen can be closed at once, and
  // closing still runs the callback.
  EXPECT_TRUE(ResultPanel()->closeable);
  EXPECT_FALSE(screen.Find("groupSuccess").Active());
  EXPECT_FALSE(screen.Find("groupFail").Active());
  EXPECT_FALSE(screen.Find("XianDingZhaoMuRewardCell").Active());
  EXPECT_TRUE(log->Contains("4321"));
  EXPECT_TRUE(ui->DestroyTopPanel());
  RunFrames(60);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
