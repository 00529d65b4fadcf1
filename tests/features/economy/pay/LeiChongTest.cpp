// The cumulative-recharge tab: the stage and the tiers it lists, the progress toward the next
// threshold, each row's three states, where the list stands after a redraw, and the claim with
// its guard against a second tap until the answer, a refusal or 10 s.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/economy/pay/RechargeScreenFixture.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Drives the real cumulative-recharge tab on the recharge screen and checks what it draws and what
// it sends. A test writes the paid total and the claimed thresholds straight into the pay model,
// opens the tab and reads its rows, texts and bar. Later changes to the model show only after a pd
// 1054 message, which makes the tab redraw. Rows are looked up by tier id and waited for, since
// they arrive some frames after the screen.
constexpr float kRowHeight = 170;  // the row's widget

class LeiChongTest : public RechargeScreenTest {
 protected:
  void SetUp() override {
    RechargeScreenTest::SetUp();
    // Stage 1: tiers 6001-6015 at 10, 20, … 150; stage 2: 6016-6030 at 160 … 300.
    for (int32_t k = 0; k < 30; ++k) AddTier(6001 + k, 10 * (k + 1), k < 15 ? 1 : 2);
  }
  // Claims the first `n` thresholds, at 10, 20, …
  void Claim(int n) {
    // The model keeps thresholds here, not tier ids: Claim(3) leaves 10, 20, 30. Clearing first
    // makes each call replace the claims of the one before, so a case can also go back to fewer.
    models->payModel->leijiChongReward.clear();
    for (int k = 0; k < n; ++k) models->payModel->leijiChongReward.push_back(10 * (k + 1));
  }
  // Set the total and the claims before calling this if the first draw is to show them. On return
  // the list has at least one bar, but a given row may still be on its way, which is why tests go
  // through Row().
  UiObject OpenTab() {
    Start();
    UiObject screen = OpenAt(ChongZhiPanel::kTabLeiChong);
    // The rows arrive with their template and start on their first frame.
    RunUntil([&] { return Component() && !Component()->scrollView->bars.empty(); });
    RunFrames(2);
    return screen;
  }
  // Looked up afresh on each call and null while the panel is not open, so the waiting helpers can
  // poll it from the start.
  LeiChongComponent* Component() const {
    ChongZhiPanel* panel = Panel();
    return panel ? panel->gameObject()->GetComponentInChildren<LeiChongComponent>(true) : nullptr;
  }
  UiObject Tab() const { return UiObject(Component() ? Component()->gameObject() : nullptr); }
  // The row object of a tier, once it has arrived.
  LeiChongBar* Row(int32_t id) {
    // Matches on the row's own tier data, not on its position in the list. The result stays null
    // if the wait runs out, so callers assert on it before use.
    LeiChongBar* found = nullptr;
    RunUntil([&] {
      if (!Component() || !Component()->scrollView) return false;
      for (const auto& ref : Component()->scrollView->bars)
        if (auto* bar = dynamic_cast<LeiChongBar*>(ref.Get()); bar && bar->staticVo && bar->staticVo->id == id)
          found = bar;
      return found != nullptr;
    });
    return found;
  }
  float ClipY() const {
    const Ui::Panel* clip = Component() ? Component()->scrollView->panel.Get() : nullptr;
    // 1 stands for "no list yet". The offsets the tests wait for are zero or below, so it can't be
    // taken for one of them.
    return clip ? clip->clipOffset().y : 1.0f;
  }
  // Has no null check, unlike ClipY(): call it only once OpenTab() has returned.
  float Fill() const { return Component()->imgProgress->fillAmount; }
  // Both ends are included: Ids(6001, 6004) gives four ids.
  std::vector<int32_t> Ids(int32_t first, int32_t last) const {
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
  }
};

TEST_F(LeiChongTest, NothingClaimedBelowTheFirstThresholdListsTheFirstThreeTiersAhead) {
  models->payModel->rmb = 5;
  UiObject screen = OpenTab();
  EXPECT_EQ(Component()->lastDangCi, 1);
  EXPECT_EQ(Component()->shownTiers(), (std::vector<int32_t>{6001, 6002, 6003}));
  for (int32_t id : {6001, 6002, 6003}) {
    LeiChongBar* row = Row(id);
    ASSERT_NE(row, nullptr) << id;
    UiObject r(row->gameObject());
    EXPECT_TRUE(r.Find("objWeiWanCheng").Active()) << id;
    EXPECT_FALSE(r.Find("btnLingqu").Active()) << id;
  }
  EXPECT_EQ(Tab().Find("txtProgress").Text(), "5/10") << "the target is the first tier";
  // 5 paid of the 10 that tier 6001 asks for.
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(LeiChongTest, ATierMissingFromTheTableIsLeftOutWithALine) {
  auto& rows = tables->staticChongZhiActivePool->datapool;
  // The row goes before the tab opens, so the first draw already meets the gap.
  std::erase_if(rows, [](const StaticChongZhiActiveVo& vo) { return vo.id == 6002; });
  UiObject screen = OpenTab();
  // The gap is not filled: 6004 does not move up to make three rows again.
  EXPECT_EQ(Component()->shownTiers(), (std::vector<int32_t>{6001, 6003}));
  EXPECT_TRUE(log->Contains("tier 1 has no step 6002"));
}

TEST_F(LeiChongTest, TheStageAndTargetFollowTheClaimsAndTheTotal) {
  struct Case {
    int claimed;
    int32_t total;
    std::vector<int32_t> tiers;
    std::string progress;
    float fill;
  };
  // The claims choose the stage, the total chooses how far it is listed. With 25 paid, 6001 and
  // 6002 are reached and 6003 and 6004 follow, with 30 as the target. With 150 paid and nothing
  // claimed the list stops at 6015, because stage 2 opens on claims and not on the total.
  const Case cases[] = {
      // The reached tiers of the stage and the next two.
      {1, 25, Ids(6001, 6004), "25/30", 25.0f / 30},
      {0, 150, Ids(6001, 6015), "150/150", 1.0f},
      // 15 claimed: stage 2.
      {15, 170, Ids(6016, 6019), "170/180", 170.0f / 180},
      // Beyond every tier: the last is the target, the bar full and more.
      {15, 1000, Ids(6016, 6030), "1000/300", 1000.0f / 300},
      {29, 1000, Ids(6016, 6030), "1000/300", 1000.0f / 300},
  };
  // One screen serves all the cases, so each also checks that a redraw leaves nothing behind from
  // the case before.
  UiObject screen = OpenTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.claimed) + " claimed, total " + std::to_string(c.total));
    Claim(c.claimed);
    models->payModel->rmb = c.total;
    // The message carries no figures; it only makes the tab read the model again.
    Respond(R"({"pd":1054})");
    RunFrames(1);
    EXPECT_EQ(Component()->shownTiers(), c.tiers);
    EXPECT_EQ(Tab().Find("txtProgress").Text(), c.progress);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
  }
}

// 25 paid with the 10 claimed gives one row of each state: 6001 is claimed, 6002 at 20 is reached,
// 6003 at 30 is still ahead.
TEST_F(LeiChongTest, EachRowShowsClaimedReachedOrAheadAndOnlyAReachedOneHasTheDot) {
  Claim(1);
  models->payModel->rmb = 25;
  UiObject screen = OpenTab();
  struct Case {
    int32_t id;
    bool button, claimedMark, aheadMark, dot, progressShown;
    Engine::Color progressColor;
    std::string progress;
  };
  // Any row will do here: it only supplies the three colours, so the table follows the row's own
  // fields.
  const LeiChongBar* any = Row(6001);
  ASSERT_NE(any, nullptr);
  const Case cases[] = {
      {6001, false, true, false, false, false, any->colorGray, "(25/10)"},
      {6002, true, false, false, true, true, any->colorActive1, "(25/20)"},
      {6003, false, false, true, false, true, any->colorActive2, "(25/30)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    LeiChongBar* row = Row(c.id);
    ASSERT_NE(row, nullptr);
    UiObject r(row->gameObject());
    EXPECT_EQ(r.Find("btnLingqu").Active(), c.button);
    EXPECT_EQ(r.Find("objYiLingQu").Active(), c.claimedMark);
    EXPECT_EQ(r.Find("objWeiWanCheng").Active(), c.aheadMark);
    EXPECT_EQ(row->redpoint->activeSelf(), c.dot);
    // On a claimed row the progress text is hidden, yet its colour and text are still set, so the
    // next two checks hold for all three rows.
    EXPECT_EQ(r.Find("txtNow").Active(), c.progressShown);
    EXPECT_EQ(row->txtNow->color, c.progressColor);
    EXPECT_EQ(row->txtNow->text, c.progress);
    // The threshold worked back from the id: 6002 gives 2 * 10 = 20.
    EXPECT_EQ(r.Find("txtTarget").Text(), "打赏" + std::to_string((c.id - 6000) * 10) + "以上可领取");
    EXPECT_EQ(r.Find("txtDangwei").Text(), "T" + std::to_string(c.id));
    EXPECT_TRUE(r.Find("drops/drop0").Active());
    EXPECT_FALSE(r.Find("drops/drop1").Active()) << "one reward, the other cells empty";
    // The reward's effect shows until the tier is claimed, on rows still ahead as well.
    EXPECT_EQ(row->drops[0]->groupEft->gameObject()->activeSelf(), !c.claimedMark);
  }
  // The table compares the grey with itself, so its actual value is pinned here.
  EXPECT_EQ(any->colorGray, (Engine::Color{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1}));
}

// A total exactly on a tier's threshold reaches it.
TEST_F(LeiChongTest, ATotalOnTheThresholdReachesTheTier) {
  Claim(1);
  models->payModel->rmb = 30;
  UiObject screen = OpenTab();
  LeiChongBar* row = Row(6003);
  ASSERT_NE(row, nullptr);
  UiObject r(row->gameObject());
  EXPECT_TRUE(r.Find("btnLingqu").Active());
  EXPECT_FALSE(r.Find("objWeiWanCheng").Active());
  EXPECT_TRUE(row->redpoint->activeSelf());
  EXPECT_EQ(row->txtNow->color, row->colorActive1);
  EXPECT_EQ(row->txtNow->text, "(30/30)");
}

TEST_F(LeiChongTest, TheListKeepsItsPlaceWithinAStageAndJumpsToTheEndOfANewOne) {
  models->payModel->rmb = 150;
  UiObject screen = OpenTab();
  const float window = Component()->scrollView->panel->baseClipRegion().height;
  ASSERT_EQ(window, 800);
  // 15 rows of 170 in a window of 800: the end stands at 800 − 2550.
  ASSERT_TRUE(RunUntil([&] { return ClipY() == -1750.0f; })) << "the first show counts as a new stage";
  // A place that is neither the top nor the end, so a redraw that moved the list either way would
  // show.
  Component()->scrollView->MoveToOffsetSync({0, -300});
  ASSERT_EQ(ClipY(), -300.0f);
  // Three claims of fifteen: the stage is still 1, though the rows change their state.
  Claim(3);
  Respond(R"({"pd":1054})");
  RunFrames(3);
  EXPECT_EQ(ClipY(), -300.0f) << "the same stage";
  Claim(15);
  // 290 reaches 6016 to 6029, and 6030 is the only tier left ahead, so stage 2 also lists 15 rows
  // and ends at -1750.
  models->payModel->rmb = 290;
  // Starting from the top, the list can only get to the end through the jump.
  Component()->scrollView->MoveToOffsetSync({0, 0});
  Respond(R"({"pd":1054})");
  EXPECT_TRUE(RunUntil([&] { return ClipY() == window - 15 * kRowHeight; })) << ClipY();
  EXPECT_EQ(Component()->lastDangCi, 2);
}

TEST_F(LeiChongTest, TheListFitsBetweenItsAnchors) {
  UiObject screen = OpenTab();
  // Anchors at 330 and −470 under the tab's object at −60: (−60 + 330) − (−60 − 470) = 800, the
  // list's centre at −470 + 400.
  const EndlessScrollView* list = Component()->scrollView.Get();
  EXPECT_EQ(list->panel->baseClipRegion().height, 800);
  EXPECT_EQ(list->panel->baseClipRegion().width, 680);
  EXPECT_EQ(list->transform()->localPosition().y, -70);
}

// Each case taps 6002, checks that one request went out and that a second tap is refused, then
// lets one thing happen and looks whether the button takes taps again. The two refusals differ
// only in d, and only the one with 35 releases the button. The frame counts are at 60 a second:
// 594 is 9.9 s, 606 is 10.1 s.
TEST_F(LeiChongTest, AClaimSendsTheThresholdAndTakesNoSecondTapUntilItsAnswer) {
  struct Case {
    const char* name;
    std::string message;  // "" lets time run instead
    int frames;
    bool tappable;
    bool linkLost = false;  // the connection finds the link dead
  };
  const Case cases[] = {
      {"the reward notice alone", R"({"pd":1004,"a":1,"b":0,"c":"1|1|20","d":35})", 1, false},
      {"a refusal of another request", R"({"pd":1004,"a":7,"b":3,"c":"","d":38})", 1, false},
      {"the server refuses the claim", R"({"pd":1004,"a":7,"b":3,"c":"","d":35})", 1, true},
      {"the redraw", R"({"pd":1054})", 1, true},
      {"9.9 s without an answer", "", 594, false},
      {"10 s without an answer", "", 606, true},
      {"the link is lost", "", 1, true, true},
  };
  Claim(1);
  models->payModel->rmb = 25;
  UiObject screen = OpenTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the packets of the case before, so the counts below are this case's alone.
    sent.clear();
    UiObject button(Row(6002)->btnLingqu.Get());
    ASSERT_TRUE(button.Click());
    const std::vector<Json> claims = Sent(Opcodes::REQUEST_SHOUCHONG);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("oprate", -1), 14);
    // The id sent is the threshold of tier 6002, not 6002 itself. The -1 default makes a missing
    // field fail.
    EXPECT_EQ(claims[0].value("id", -1), 20);
    EXPECT_FALSE(button.Click()) << "the collider is off while the claim is out";
    if (!c.message.empty()) Respond(c.message);
    if (c.linkLost) EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, std::string("logicserver"));
    RunFrames(c.frames);
    // The row is fetched again instead of being kept across a possible redraw.
    button = UiObject(Row(6002)->btnLingqu.Get());
    EXPECT_EQ(button.get()->GetComponent<Engine::Collider>()->enabled, c.tappable);
    // Neither the refused tap nor the wait has sent a second claim.
    EXPECT_EQ(Sent(Opcodes::REQUEST_SHOUCHONG).size(), 1u);
    // Released for the next case.
    Respond(R"({"pd":1054})");
    RunFrames(1);
  }
}

TEST_F(LeiChongTest, ARowGivenNoTierIsBlankAndLogged) {
  // With 25 paid tier 6001 is reached, so the row shows a button, a text and a reward before it is
  // given the bad data.
  models->payModel->rmb = 25;
  UiObject screen = OpenTab();
  LeiChongBar* row = Row(6001);
  ASSERT_NE(row, nullptr);
  // A bare number where the row expects a tier. The row must clear what it drew earlier, not just
  // skip the update.
  row->Create(Payload(int64_t{6001}));
  EXPECT_TRUE(log->Contains("LeiChongBar: row data that is no cumulative-recharge tier; the row is blank"));
  UiObject r(row->gameObject());
  EXPECT_FALSE(r.Find("btnLingqu").Active());
  EXPECT_EQ(r.Find("txtTarget").Text(), "");
  EXPECT_FALSE(r.Find("drops/drop0").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
