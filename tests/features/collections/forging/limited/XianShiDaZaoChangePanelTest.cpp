// The limited forging target change: the featured set and the earlier sets with their star totals,
// the featured button's no-change tip, the question and the change it sends, and the screen over a
// period whose sets lack rows.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/forging/limited/LimitedForgingFixture.h"
#include "platform/engine/Debug.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;

// Drives the change screen through its own buttons and rows and checks its texts, tips, question
// and sent requests. The tests share one order: Start, then Publish to set the current target and
// hand the event to the forging screen's static nowModel, then OpenChange. Publish comes before
// OpenChange so that the target is in place when the screen first draws. Rows reads the list of
// the screen that is open at that moment, so its pointers are no longer good once the screen is
// destroyed.
class XianShiDaZaoChangePanelTest : public LimitedForgingTest {
 protected:
  UiObject OpenChange() {
    UiObject screen = Open(PANEL_ID::XianShiDaZaoChangePanel);
    RunFrames(5);
    return screen;
  }
  XianShiDaZaoChangePanel* Change() const {
    return ui->GetPanelComponentById<XianShiDaZaoChangePanel>(PANEL_ID::XianShiDaZaoChangePanel);
  }
  // Collects the shown rows in list order. The cast drops empty references and bars of another
  // type, and inactive bars are skipped, so the size is the number of rows a player sees. A screen
  // that is not open gives an empty list.
  std::vector<XianShiDaZaoChangeBar*> Rows() const {
    std::vector<XianShiDaZaoChangeBar*> out;
    EndlessScrollView* list = Change() ? Change()->scrollView.Get() : nullptr;
    if (list)
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<XianShiDaZaoChangeBar*>(ref.Get()); bar && bar->gameObject()->activeSelf())
          out.push_back(bar);
    return out;
  }
  // Publishes the event as the forging screen does.
  void Publish(int32_t target) {
    Event().nowTaoZhuangId = target;
    XianShiDaZaoPanel::nowModel = Engine::Ref<XianShiDaZaoModel>(&Event());
  }
};

// A member adds one to the total for each full five stars, so 25 adds 5 and four such members
// reach 20. With 25, 25, 25 and 4 the total is 5 + 5 + 5 + 0 = 15, and a single member at 9 gives
// 1.
TEST_F(XianShiDaZaoChangePanelTest, TheFeaturedSetAndTheEarlierSetsShowTheirNamesTextsAndStarTotals) {
  struct Case {
    const char* name;
    std::vector<int32_t> stars;  // of 701..704; -1 not owned
    std::string total;
  };
  const Case cases[] = {{"none owned", {-1, -1, -1, -1}, "总星级 0/20"},
                        {"all at star 25", {25, 25, 25, 25}, "总星级 20/20"},
                        {"one below star 5 adds nothing", {25, 25, 25, 4}, "总星级 15/20"},
                        {"star 9 adds one", {9, -1, -1, -1}, "总星级 1/20"}};
  Start();
  Publish(kEarlier);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ownership from the case before must go first, because a member marked -1 is simply not added
    // and would otherwise keep its old stars.
    models->chenLiePinModel->chenliepin.clear();
    for (size_t k = 0; k < 4; ++k)
      if (c.stars[k] >= 0) Own(701 + static_cast<int32_t>(k), c.stars[k]);
    // The exhibits were changed directly in the model, so the sets are updated by hand before the
    // screen reads their totals.
    for (const auto& set : models->chenLiePinModel->taozhuangList()) set->UpdateVo();
    UiObject screen = OpenChange();
    EXPECT_EQ(screen.Find("btnNowChenLiePin/txtName").Text(), "套装7");
    EXPECT_EQ(screen.Find("btnNowChenLiePin/txtLDesc").Text(), "打造7");
    EXPECT_EQ(screen.Find("btnNowChenLiePin/txtHaveStar").Text(), c.total);
    ui->Destroy(PANEL_ID::XianShiDaZaoChangePanel);
    RunFrames(60);
  }
  UiObject screen = OpenChange();
  const auto rows = Rows();
  // An assertion that stops the test, since the rows are indexed below. With set 5 skipped, index
  // 0 is set 8 and index 1 is set 9.
  ASSERT_EQ(rows.size(), 2u) << "set 5 has no row and is skipped";
  EXPECT_EQ(UiObject(rows[0]->gameObject()).Find("txtName").Text(), "套装8");
  EXPECT_EQ(UiObject(rows[0]->gameObject()).Find("txtSDesc").Text(), "打造8");
  EXPECT_EQ(UiObject(rows[0]->gameObject()).Find("txtAllStar").Text(), "总星级 0/20");
  EXPECT_EQ(UiObject(rows[1]->gameObject()).Find("txtName").Text(), "套装9");
}

// The target equals the featured set, so the tap ends in a tip, before any question.
TEST_F(XianShiDaZaoChangePanelTest, TheFeaturedSetAlreadyTargetedNeedsNoChangeAndSendsNothing) {
  Start();
  Publish(kFeatured);
  UiObject screen = OpenChange();
  ASSERT_TRUE(screen.Find("btnNowChenLiePin").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"当前无需更换"});
  EXPECT_EQ(Question(), nullptr);
  EXPECT_TRUE(EventSends().empty());
}

// Unlike the featured button, a row does not compare its set with the current target: set 8 is the
// target here and is still asked about and sent.
TEST_F(XianShiDaZaoChangePanelTest, AnEarlierSetAlreadyTargetedAsksAndSendsTheChangeAnyway) {
  Start();
  Publish(kEarlier);
  OpenChange();
  const auto rows = Rows();
  ASSERT_FALSE(rows.empty());
  ASSERT_TRUE(UiObject(rows[0]->gameObject()).Click());
  RunFrames(3);
  ASSERT_NE(Question(), nullptr);
  EXPECT_EQ(Question()->request.desc, "打造目标即将更换为套装8，是否确认？");
  EXPECT_EQ(Question()->request.strTitle, "提示");
  EXPECT_TRUE(Question()->request.exceptGuide);
  ui->PressConfirmOK();
  RunFrames(60);
  // The request is operation 2 with the id of the chosen set.
  EXPECT_EQ(EventSends(), (Sends{{2, kEarlier}}));
  EXPECT_FALSE(IsOpen(PANEL_ID::XianShiDaZaoChangePanel)) << "the screen closes once the change is sent";
  EXPECT_TRUE(Tips().empty()) << "the tip waits for the server's update";
  // The chosen set stays pending after the screen has closed; the forging screen compares it with
  // the next update to decide on the tip.
  EXPECT_EQ(XianShiDaZaoPanel::pendingChange, kEarlier);
}

TEST_F(XianShiDaZaoChangePanelTest, CancelSendsNothingAndKeepsTheScreen) {
  Start();
  // The target must differ from the featured set, or the tap below would give the no-change tip
  // and no question.
  Publish(kEarlier);
  UiObject screen = OpenChange();
  ASSERT_TRUE(screen.Find("btnNowChenLiePin").Click());
  RunFrames(3);
  ASSERT_NE(Question(), nullptr);
  EXPECT_EQ(Question()->request.desc, "打造目标即将更换为套装7，是否确认？");
  ui->PressConfirmCancel();
  RunFrames(30);
  EXPECT_TRUE(EventSends().empty());
  EXPECT_TRUE(IsOpen(PANEL_ID::XianShiDaZaoChangePanel));
  EXPECT_EQ(XianShiDaZaoPanel::pendingChange, 0);
}

TEST_F(XianShiDaZaoChangePanelTest, AFeaturedSetWithoutARowLeavesItsPartEmptyAndStillListsTheEarlierSets) {
  // Points the period at set 77, which the set table lacks, before the screen reads the pool.
  tables->staticXianShiDaZaoPool->datapool.front().itemId = 77;
  Start();
  Publish(kEarlier);
  // Recording starts before the screen opens because both messages are logged while it fills
  // itself.
  Engine::LogRecorder log;
  UiObject screen = OpenChange();
  EXPECT_TRUE(log.Contains("the featured set 77 has no row"));
  EXPECT_TRUE(log.Contains("the earlier set 5 has no row"));
  EXPECT_EQ(screen.Find("btnNowChenLiePin/txtName").Text(), "");
  EXPECT_EQ(screen.Find("btnNowChenLiePin/txtHaveStar").Text(), "");
  EXPECT_EQ(Rows().size(), 2u);
  // The button still takes the tap, but without a set row there is nothing to ask about or send.
  ASSERT_TRUE(screen.Find("btnNowChenLiePin").Click());
  RunFrames(3);
  EXPECT_EQ(Question(), nullptr);
  EXPECT_TRUE(EventSends().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
