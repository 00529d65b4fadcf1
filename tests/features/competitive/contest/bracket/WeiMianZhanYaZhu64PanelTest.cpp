// The round-of-64 picks: the bracket asked for on opening, a row per match, the picks counted,
// kept across refreshes and sent all at once after the checks and a confirm, the window they
// are sent in, and the rows locked once the contest state carries the submitted picks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/bracket/WeiMianZhanSupportFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using B = WeiMianZhanYaZhu64Bar;
using P = WeiMianZhanYaZhu64Panel;

// Tests call Start, open the screen with OpenPicks and feed it messages. OpenPicks has to come
// before Rows, Pick, PickAllButFirst and Submit, since they all go through `panel`, which is null
// until then.
class WeiMianZhanYaZhu64PanelTest : public WeiMianZhanSupportTest {
 protected:
  // Match k has k supporters on its first side and one on the second, so the shares differ from
  // row to row. Match 1 gives 1 of 2, shown as 50%, and match 2 gives 2 of 3, shown as 66% because
  // the fraction is cut off, not rounded.
  static std::vector<Json> Round(int32_t count = 32) {
    std::vector<Json> out;
    for (int32_t k = 1; k <= count; ++k) {
      const std::string n = std::to_string(k);
      out.push_back(Match(k, 64, k, 1, 0, 0, SimpleCard("a" + n, "甲" + n), SimpleCard("b" + n, "乙" + n, 10)));
    }
    return out;
  }
  P* OpenPicks() {
    UiObject screen = Open(PANEL_ID::WeiMianZhanYaZhu64Panel);
    RunFrames(2);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return panel;
  }
  // The live rows, top to bottom.
  std::vector<B*> Rows() const {
    // Inactive rows are left out by the false argument, and rows without a match by the vo check.
    // The rest are sorted by index because child order need not be screen order. After scrolling,
    // position 0 is the topmost live row, not match 1.
    std::vector<B*> out;
    for (B* bar : panel->scrollView->gameObject()->GetComponentsInChildren<B>(false))
      if (bar->vo) out.push_back(bar);
    std::stable_sort(out.begin(), out.end(), [](B* a, B* b) { return a->index < b->index; });
    return out;
  }
  // `row` counts from 0 among the live rows and `side` is 1 or 2, so side 2 presses selects[1]. It
  // returns false when there is no such row or when the click is not taken, as on a locked row.
  bool Pick(size_t row, int32_t side) {
    const std::vector<B*> rows = Rows();
    return row < rows.size() && UiObject(rows[row]->selectGroup->selects[side - 1]->gameObject()).Click();
  }
  // Every match but the first picked without the rows.
  void PickAllButFirst() {
    // Only rows near the view are live, so the picks are written straight into the record, which
    // is keyed by match number from 1. Even matches get side 1 and odd ones side 2: match 2 gets
    // 1, match 3 gets 2.
    for (int32_t k = 2; k <= P::kMatches; ++k) (*panel->yaRecord)[k] = k % 2 + 1;
  }
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  void Submit() {
    ASSERT_TRUE(UiObject(panel->btnYaZhu.Get()).Click());
    RunFrames(3);
  }
  // Opening the screen sends its bracket request under the same opcode, so the operate value is
  // what singles out the submissions.
  std::vector<Json> Submitted() const {
    std::vector<Json> out;
    for (const Json& p : Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU))
      if (p.value("operate", 0) == WeiMianZhanBiWuPacket::XIAZHU) out.push_back(p);
    return out;
  }
  TestConfirmPanel* Dialog() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }
  P* panel = nullptr;
};

TEST_F(WeiMianZhanYaZhu64PanelTest, OpeningAsksForTheBracketAndDrawsARowPerMatch) {
  // This puts the player on the first side of match 1, so the own-role mark must show there, and
  // not on the other side or in the next row.
  models->roleVo->roleId = "a1";
  Start();
  ASSERT_NE(OpenPicks(), nullptr);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), WeiMianZhanBiWuPacket::GETALLDATA);
  EXPECT_EQ(panel->txtYaZhu->text, "0/32");
  RespondBracket(Round(), 1);
  const std::vector<B*> rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]->txtName0->text, "甲1");
  // The sum of the card's three team powers, 1000 + 2000 + 3000.
  EXPECT_EQ(rows[0]->txtZhanLi0->text, "6000");
  EXPECT_EQ(rows[0]->txtYaZhu0->text, "50%") << "one supporter each";
  EXPECT_TRUE(UiObject(rows[0]->objMe0.Get()).Active());
  EXPECT_FALSE(UiObject(rows[0]->objMe1.Get()).Active());
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[1]->txtYaZhu0->text, "66%") << "two against one";
  EXPECT_FALSE(UiObject(rows[1]->objMe0.Get()).Active());
  EXPECT_EQ(Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU).size(), 1u) << "the answer asks for nothing more";
}

TEST_F(WeiMianZhanYaZhu64PanelTest, ARowsInfoButtonOpensItsMatchsLineup) {
  Start();
  ASSERT_NE(OpenPicks(), nullptr);
  RespondBracket(Round(), 1);
  ASSERT_GT(Rows().size(), 1u);
  // Drops the request sent on opening, so that the single one counted below comes from the button.
  sent.clear();
  ASSERT_TRUE(UiObject(Rows()[1]->btnInfo.Get()).Click());
  ASSERT_TRUE(WeiMianZhanScreensTest::Shown(PANEL_ID::WeiMianZhanYaZhuInfoPanel));
  auto* lineup = ui->GetPanelComponentById<WeiMianZhanYaZhuInfoPanel>(PANEL_ID::WeiMianZhanYaZhuInfoPanel);
  // Row 1 is match 2. Comparing pointers shows that the lineup holds the model's own match object,
  // not a copy.
  EXPECT_EQ(lineup->weiMianZhanBiWuVo, MatchVo(2));
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_WEIMIANZHAN_BIWU);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), WeiMianZhanBiWuPacket::GETONEDATA);
  EXPECT_EQ(asked[0].value("rank", 0), 64);
}

TEST_F(WeiMianZhanYaZhu64PanelTest, PicksAreCountedAndSurviveARefresh) {
  Start();
  ASSERT_NE(OpenPicks(), nullptr);
  RespondBracket(Round(), 1);
  ASSERT_TRUE(Pick(0, 2));
  ASSERT_TRUE(Pick(1, 1));
  EXPECT_EQ(panel->txtYaZhu->text, "2/32");
  // Both refreshes could wipe picks that exist only on the client: the bracket redraws the rows,
  // and the contest state arrives with an empty pick list. Neither may replace what the player has
  // chosen but not sent.
  RespondBracket(Round(), 1);
  Respond(ContestState({}));
  RunFrames(3);
  EXPECT_EQ(panel->txtYaZhu->text, "2/32");
  const std::vector<B*> rows = Rows();
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[0]->selectGroup->nowSelect, 2);
  EXPECT_EQ(rows[1]->selectGroup->nowSelect, 1);
  EXPECT_EQ((*panel->yaRecord)[1], 2);
}

TEST_F(WeiMianZhanYaZhu64PanelTest, PicksSurviveScrollingOutAndBack) {
  Start();
  ASSERT_NE(OpenPicks(), nullptr);
  RespondBracket(Round(), 1);
  ASSERT_TRUE(Pick(0, 2));
  // Row 31 is the last of 32, far enough for the first row to leave the view. On the way back its
  // selection has to be restored from the panel's record, not from what a row widget last showed.
  panel->scrollView->MoveToIndexSync(31);
  RunFrames(10);
  ASSERT_NE(Rows().front()->index, 0) << "the first row went out of view";
  panel->scrollView->MoveToIndexSync(0);
  RunFrames(10);
  const std::vector<B*> rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]->index, 0);
  EXPECT_EQ(rows[0]->selectGroup->nowSelect, 2);
  EXPECT_EQ(panel->txtYaZhu->text, "1/32");
}

TEST_F(WeiMianZhanYaZhu64PanelTest, AllPicksAndFiveHundredDiamondsAreNeeded) {
  struct Case {
    bool allPicked;
    int32_t diamonds;
    const char* tip;  // null: the confirm opens
  };
  Start();
  // One minute into the window, so that a closed window is not the reason for a refusal.
  SetNow(Opens(64) + 60'000);
  ASSERT_NE(OpenPicks(), nullptr);
  RespondBracket(Round(), 1);
  PickAllButFirst();
  // The cases run in order on one open panel. The first lacks only match 1, and the next two stand
  // on either side of the price, 499 and 500. The last case presses side 1 again, which must leave
  // it picked, as the expected list below shows.
  for (const Case& c : {Case{false, 10'000, P::kMissingPicks}, Case{true, 499, P::kNoDiamonds}, Case{true, 500, nullptr}}) {
    SCOPED_TRACE(c.diamonds);
    if (c.allPicked) {
      ASSERT_TRUE(Pick(0, 1));
    }
    models->roleVo->zuanshi = c.diamonds;
    const size_t tips = Tips().size();
    Submit();
    if (c.tip) {
      ASSERT_EQ(Tips().size(), tips + 1);
      EXPECT_EQ(Tips().back(), c.tip);
      EXPECT_EQ(Dialog(), nullptr);
    } else {
      EXPECT_EQ(Tips().size(), tips);
      ASSERT_NE(Dialog(), nullptr);
      EXPECT_EQ(Dialog()->request.desc, P::kConfirm);
    }
  }
  EXPECT_TRUE(Submitted().empty()) << "nothing before the confirm";
  ASSERT_TRUE(UiObject(Dialog()->gameObject()).Find("BtnOK").Click());
  RunFrames(3);
  const std::vector<Json> sentPicks = Submitted();
  ASSERT_EQ(sentPicks.size(), 1u);
  // One message carries all the picks in "ya64", so index 0 and the empty role id name no single
  // match or player.
  EXPECT_EQ(sentPicks[0].value("index", -1), 0);
  EXPECT_EQ(sentPicks[0].value("rmb", 0), 500);
  EXPECT_EQ(sentPicks[0].value("rank", 0), 64);
  EXPECT_EQ(sentPicks[0].value("roleId", "?"), "");
  // Match 1 was pressed as side 1 and the others follow PickAllButFirst, so the list runs 1, 1, 2,
  // 1, 2 and so on, ending with 1 for match 32. Entry n of the list belongs to match n + 1.
  std::vector<int32_t> expected{1};
  for (int32_t k = 2; k <= 32; ++k) expected.push_back(k % 2 + 1);
  EXPECT_EQ(sentPicks[0].value("ya64", std::vector<int32_t>{}), expected);
  EXPECT_TRUE(panel->initYaZhu) << "the next refresh reloads the picks";
}

TEST_F(WeiMianZhanYaZhu64PanelTest, PicksAreSentOnlyInsideTheRoundsWindow) {
  Start();
  models->roleVo->zuanshi = 10'000;
  // The picks are complete and the diamonds plentiful, so only the clock can cause the refusal.
  SetNow(Closes(64) + 60'000);
  ASSERT_NE(OpenPicks(), nullptr);
  RespondBracket(Round(), 1);
  PickAllButFirst();
  ASSERT_TRUE(Pick(0, 2));
  Submit();
  EXPECT_EQ(Tips(), (std::vector<std::string>{P::kNotOpen}));
  EXPECT_EQ(Dialog(), nullptr);
  // A dialog left open past the window's end sends nothing.
  SetNow(Opens(64) + 60'000);
  Submit();
  ASSERT_NE(Dialog(), nullptr);
  // Submit's own check passed while the window was open, so the OK button has to look at the clock
  // again.
  SetNow(Closes(64) + 1);
  ASSERT_TRUE(UiObject(Dialog()->gameObject()).Find("BtnOK").Click());
  RunFrames(3);
  EXPECT_TRUE(Submitted().empty());
}

TEST_F(WeiMianZhanYaZhu64PanelTest, TheWindowExcludesItsOpeningAndItsClose) {
  Start();
  struct Case {
    int64_t now;
    bool open;
  };
  // Both ends are strict: the opening instant is still shut, one millisecond later is open, and
  // the closing instant is shut again. WindowOpen is static and depends on the clock, so no panel
  // is opened here.
  for (const Case& c : {Case{Opens(64), false}, Case{Opens(64) + 1, true}, Case{Closes(64) - 1, true},
                        Case{Closes(64), false}}) {
    SCOPED_TRACE(c.now);
    SetNow(c.now);
    EXPECT_EQ(WeiMianZhanYaZhu64Panel::WindowOpen(), c.open);
  }
}

TEST_F(WeiMianZhanYaZhu64PanelTest, SubmittedPicksLockTheRowsAndTheButton) {
  Start();
  SetNow(Opens(64) + 60'000);
  models->roleVo->zuanshi = 10'000;
  ASSERT_NE(OpenPicks(), nullptr);
  RespondBracket(Round(), 1);
  PickAllButFirst();
  ASSERT_TRUE(Pick(0, 2));
  Submit();
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_TRUE(UiObject(Dialog()->gameObject()).Find("BtnOK").Click());
  RunFrames(3);
  ASSERT_EQ(Submitted().size(), 1u);
  // The server's state carries the picks (here other ones, so the reload shows).
  std::vector<int32_t> picks;
  for (int32_t k = 1; k <= 32; ++k) picks.push_back(k % 2 == 0 ? 1 : 2);
  Respond(ContestState(picks));
  RunFrames(3);
  RespondBracket(Round(), 1);
  EXPECT_EQ(panel->txtYaZhu->text, "32/32");
  // Once the picks are in, the submit button gives way to btnYiZhiChi.
  EXPECT_FALSE(UiObject(panel->btnYaZhu.Get()).Active());
  EXPECT_TRUE(UiObject(panel->btnYiZhiChi.Get()).Active());
  const std::vector<B*> rows = Rows();
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[0]->selectGroup->nowSelect, 2);
  EXPECT_EQ(rows[1]->selectGroup->nowSelect, 1);
  EXPECT_FALSE(Pick(0, 1)) << "locked";
  EXPECT_EQ((*panel->yaRecord)[1], 2);
  // The press after submission does nothing.
  sent.clear();
  const size_t tips = Tips().size();
  // The button is hidden by now, so a click would not reach it. Calling the handler directly tests
  // that it refuses by itself.
  panel->BtnClick(panel->btnYaZhu.Get());
  RunFrames(3);
  EXPECT_EQ(Tips().size(), tips);
  EXPECT_TRUE(sent.empty());
}

TEST_F(WeiMianZhanYaZhu64PanelTest, AShortPickListFillsItsOwnEntries) {
  Start();
  // The state arrives before the screen opens, so the panel has to take the submitted picks from
  // the contest model and not from a later refresh.
  Respond(ContestState({2, 1, 2}));
  RunFrames(3);
  ASSERT_EQ(contest().ya64.size(), 3u);
  ASSERT_NE(OpenPicks(), nullptr);
  EXPECT_EQ(panel->txtYaZhu->text, "3/32");
  EXPECT_EQ((*panel->yaRecord)[3], 2);
  // The record keeps an entry for each of the 32 matches. Three picks fill entries 1 to 3, the
  // rest stay 0, meaning not picked, and only the filled ones count towards "3/32".
  EXPECT_EQ((*panel->yaRecord)[4], 0);
  EXPECT_EQ(panel->yaRecord->size(), 32u);
}

TEST_F(WeiMianZhanYaZhu64PanelTest, SubmitBeforeTheRoundExistsDoesNothing) {
  Start();
  // Time and diamonds are in order, so the absent bracket is what stops the submission. No picks
  // are made either, yet no tip about them is expected: the check for matches has to come before
  // the one for picks.
  SetNow(Opens(64) + 60'000);
  models->roleVo->zuanshi = 10'000;
  ASSERT_NE(OpenPicks(), nullptr);
  // Removes the request sent on opening, so the last check can demand that nothing at all was
  // sent.
  sent.clear();
  Submit();
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
