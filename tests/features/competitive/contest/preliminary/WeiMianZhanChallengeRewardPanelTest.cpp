// The season's tier rewards: claimable from the highest points reached, claimed rows first, the
// claim request, and the list rebuilt in place by the next answer.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "features/competitive/contest/preliminary/WeiMianZhanPreliminaryFixture.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using B = WeiMianZhanChallengeRewardBar;
using P = WeiMianZhanChallengeRewardPanel;

// Opens the season's reward list on hand-set points and compares what the rows show with the five
// bands of the fixture. A test writes the contest model, calls Start, then OpenRewards, which
// fills the screen and panel members. Rows reads panel without a check, and Ids and States are
// built on Rows, so none of them may run before OpenRewards has succeeded. The claim test then
// plays the server by hand: it changes the model and raises the data event.
class WeiMianZhanChallengeRewardPanelTest : public WeiMianZhanPreliminaryTest {
 protected:
  // Returns null when the screen did not open, so the caller's ASSERT_NE can stop the test before
  // Rows dereferences panel.
  P* OpenRewards() {
    screen = Open(PANEL_ID::WeiMianZhanChallengeRewardPanel);
    RunFrames(3);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return panel;
  }
  std::vector<B*> Rows() const {
    std::vector<B*> out;
    // Bars without a row of data are left out here, which lets Ids read the id without a null
    // check.
    for (B* bar : panel->scrollView->gameObject()->GetComponentsInChildren<B>(false))
      if (bar->staticWeiMianZhanJiFenVo) out.push_back(bar);
    // Child order need not be list order, so the rows are put in order of their index.
    std::stable_sort(out.begin(), out.end(), [](B* a, B* b) { return a->index < b->index; });
    return out;
  }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> out;
    for (B* row : Rows()) out.push_back(row->staticWeiMianZhanJiFenVo->id);
    return out;
  }
  // "claimed", "claim" or "locked" for each row, in list order.
  std::vector<std::string> States() const {
    std::vector<std::string> out;
    for (B* row : Rows()) {
      const bool claimed = row->objYiLingQu->activeSelf(), claim = row->btnLingQu->activeSelf(),
                 locked = row->objWeiWanCheng->activeSelf();
      // Exactly one of the three marks may be on. None, or two at once, gives "mixed", which
      // matches no expected state and so fails the comparison.
      out.push_back(claimed && !claim && !locked   ? "claimed"
                    : claim && !claimed && !locked ? "claim"
                    : locked && !claimed && !claim ? "locked"
                                                   : "mixed");
    }
    return out;
  }
  UiObject screen;
  P* panel = nullptr;
};

TEST_F(WeiMianZhanChallengeRewardPanelTest, TheHighestPointsDecideAndABoundEqualToThemIsClaimable) {
  contest().saijiMaxJiFen = 200, contest().saijiJiFen = 40;
  contest().rewards = {2};
  Start();
  ASSERT_NE(OpenRewards(), nullptr);
  // Row 2 is already claimed and goes first; the others keep the order of their ids.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 1, 3, 4, 5}));
  // The highest points are 200, so the lower bounds 0, 100 and 200 are reached and 300 and 400 are
  // not. Judged by the current 40, row 3 would be locked.
  EXPECT_EQ(States(), (std::vector<std::string>{"claimed", "claim", "claim", "locked", "locked"}));
  const B* first = Rows().at(0);
  EXPECT_EQ(UiObject(first->txtJiFen->gameObject()).Text(), "100");
  EXPECT_EQ(UiObject(first->imgIcon->gameObject()).SpriteName(), "wmz1_0");
  EXPECT_EQ(UiObject(first->txtDuanWei->gameObject()).SpriteName(), "wmz1_2");
}

TEST_F(WeiMianZhanChallengeRewardPanelTest, AClaimAsksOnceAndTheAnswerMovesTheRowToTheClaimedGroupInPlace) {
  // 450 is past the last lower bound, 400, so all five rows start claimable.
  contest().saijiMaxJiFen = 450;
  Start();
  ASSERT_NE(OpenRewards(), nullptr);
  std::vector<B*> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(UiObject(rows[2]->btnLingQu.Get()).Click());
  RunFrames(1);
  // The whole list is compared, so a request sent by opening the screen, or a second one from the
  // click, would fail here.
  EXPECT_EQ(Operates(), std::vector<int32_t>{WeiMianZhanChallengePacket::GET_DUANWEIREWARD});
  bool idSent = false;
  for (const std::string& text : sent) {
    // With exceptions turned off, text that is not JSON gives a value that is no object and is
    // skipped.
    const Json packet = Json::parse(text, nullptr, false);
    if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_WEIMIANZHAN_EVERYDAY)
      idSent = packet.value("id", 0) == 3;
  }
  EXPECT_TRUE(idSent);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, 5})) << "nothing changes before the answer";
  const Engine::Vector2 offset = panel->scrollView->panel->clipOffset();
  // The event below carries an empty payload, so the model must hold the new claim before the
  // event is raised.
  contest().rewards = {3};
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_DATA, Payload());
  RunFrames(3);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 1, 2, 4, 5}));
  EXPECT_EQ(States().front(), "claimed");
  EXPECT_EQ(panel->scrollView->panel->clipOffset().y, offset.y);
  // Points that fell later take no claim away.
  contest().saijiJiFen = 0;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WEIMIANZHAN_DATA, Payload());
  RunFrames(3);
  // The highest points are still 450, so the four unclaimed rows stay claimable with current
  // points of 0.
  EXPECT_EQ(States(), (std::vector<std::string>{"claimed", "claim", "claim", "claim", "claim"}));
}

}  // namespace
}  // namespace Veyrun::Testing
