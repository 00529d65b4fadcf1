// The contest tournament's support mailbox: the counters, claim-all only with a claimable mail,
// the order (more reward items, unclaimed, lower id), one claim per mail at once, the row's own
// claim, and answers that leave out keys or carry unreadable mails.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/bracket/WeiMianZhanMailHallFixture.h"
#include "models/social/EmailVo.h"

namespace Veyrun::Testing {
namespace {

using B = WeiMianZhanDianFengRewardBar;

class WeiMianZhanDianFengRewardPanelTest : public WeiMianZhanMailHallTest {
 protected:
  UiObject OpenMailbox() {
    Start();
    UiObject screen = Open(PANEL_ID::WeiMianZhanDianFengRewardPanel);
    RunFrames(2);
    return screen;
  }
  std::vector<int32_t> Order() const {
    std::vector<int32_t> out;
    for (const auto& mail : models->weiMianZhanEmailModel->cells) out.push_back(mail->id);
    return out;
  }
  // The shown rows, each by its mail id.
  std::vector<B*> Rows(const UiObject& screen) const {
    std::vector<B*> out;
    for (B* bar : screen.get()->GetComponentsInChildren<B>(false))
      if (bar->emailVo) out.push_back(bar);
    return out;
  }
  B* Row(const UiObject& screen, int32_t id) const {
    for (B* bar : Rows(screen))
      if (bar->emailVo->id == id) return bar;
    return nullptr;
  }
};

TEST_F(WeiMianZhanDianFengRewardPanelTest, OpeningAsksForEveryMailAndDrawsNothingBeforeTheAnswer) {
  UiObject screen = OpenMailbox();
  ASSERT_TRUE(screen);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_WEIMIANZHAN_EMAIL);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), WeiMianZhanEmailPacket::GETALLDATA);
  EXPECT_TRUE(Rows(screen).empty());
  EXPECT_FALSE(screen.Find("btnYiJian").Active());
}

TEST_F(WeiMianZhanDianFengRewardPanelTest, ClaimAllShowsExactlyWhileSomeMailHasAnUnclaimedReward) {
  struct Case {
    const char* name;
    std::vector<Mail> mails;
    bool claimAll;
  };
  const Case cases[] = {
      {"claimed, text and one claimable", {{1, "1|0|5", true}, {2, ""}, {3, "1|0|5"}}, true},
      // After a box that showed claim-all, so a button left shown would be seen.
      {"no mail", {}, false},
      {"only claimed mails", {{1, "1|0|5", true}, {2, "1|0|5#3|0|1", true}}, false},
      {"claimable again", {{4, "1|0|5"}}, true},
      {"only mails without rewards", {{1, ""}, {2, ""}}, false},
  };
  UiObject screen = OpenMailbox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on an emptied box: the answer merges into what the model holds.
    models->weiMianZhanEmailModel->cells.clear();
    RespondFrames(Mails(1, c.mails));
    EXPECT_EQ(screen.Find("btnYiJian").Active(), c.claimAll);
    EXPECT_EQ(Rows(screen).size(), c.mails.size());
    // The counters show whatever the list holds.
    EXPECT_EQ(screen.Find("txtZhiChi").Text(), "7");
    EXPECT_EQ(screen.Find("txtSuccess").Text(), "3");
    EXPECT_EQ(screen.Find("txtAllReward").Text(), "1200");
    for (const Mail& m : c.mails) {
      B* row = Row(screen, m.id);
      ASSERT_NE(row, nullptr) << m.id;
      EXPECT_EQ(row->btnLingQu->activeSelf(), *m.reward != '\0' && !m.claimed) << m.id;
    }
  }
}

TEST_F(WeiMianZhanDianFengRewardPanelTest, MoreRewardItemsComeFirstEvenClaimedThenUnclaimedThenTheLowerId) {
  UiObject screen = OpenMailbox();
  RespondFrames(Mails(1, {{8, "1|0|5"},
                          {2, "1|0|5", true},
                          {9, "1|0|5#3|0|1", true},
                          {3, ""},
                          {5, "1|0|5"},
                          {4, "1|0|5#3|0|1"},
                          {6, "1|0|5", false, "[ff0000]对手"}}));
  // Two items: 4 (unclaimed) then 9 (claimed); one item: unclaimed 5, 6, 8, then claimed 2; none: 3.
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 9, 5, 6, 8, 2, 3}));
  ASSERT_EQ(Rows(screen).size(), 7u);
  // The text is put on a markup label with its brackets escaped.
  ASSERT_NE(Row(screen, 6), nullptr);
  EXPECT_EQ(Row(screen, 6)->txtDesc->text, "[[ffffff][-]ff0000]对手");
  EXPECT_EQ(Row(screen, 8)->txtDesc->text, "support");
}

TEST_F(WeiMianZhanDianFengRewardPanelTest, ClaimAllSendsOneRequestPerClaimableMailAtOnceAndHidesBeforeAnyAnswer) {
  UiObject screen = OpenMailbox();
  RespondFrames(Mails(1, {{1, "1|0|5"}, {2, "1|0|5"}, {3, "1|0|5#3|0|1"}, {4, "1|0|5", true}, {5, ""}}));
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  // All three leave within the tap, in list order, before any frame runs an answer.
  EXPECT_EQ(Claims(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_FALSE(screen.Find("btnYiJian").Active());
  // Each answer removes its mail and redraws; the claimed and the text mail stay.
  for (int32_t id : {3, 1, 2}) {
    RespondFrames(Mails(2, {{id, ""}}));
    EXPECT_EQ(Row(screen, id), nullptr) << id;
  }
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 5}));
  EXPECT_FALSE(screen.Find("btnYiJian").Active());
}

TEST_F(WeiMianZhanDianFengRewardPanelTest, ARowsClaimButtonClaimsItsMailAndTheRestOfTheRowDoesNothing) {
  UiObject screen = OpenMailbox();
  RespondFrames(Mails(1, {{6, "1|0|5"}, {8, "1|0|5"}}));
  B* row = Row(screen, 8);
  ASSERT_NE(row, nullptr);
  UiObject(row->gameObject()).Click();
  EXPECT_TRUE(Claims().empty());
  ASSERT_TRUE(UiObject(row->btnLingQu.Get()).Click());
  EXPECT_EQ(Claims(), (std::vector<int32_t>{8}));
}

TEST_F(WeiMianZhanDianFengRewardPanelTest, AnAnswerWithoutCountersKeepsThemAndAnUnreadableMailIsSkipped) {
  UiObject screen = OpenMailbox();
  RespondFrames(Mails(1, {{3, "1|0|5"}}));
  Json answer = Json::parse(Mails(1, {{4, ""}}, false));
  answer["emails"].push_back({{"d", "no id"}, {"e", "1|0|5"}});
  answer["emails"].push_back("not a mail");
  RespondFrames(answer.dump());
  EXPECT_EQ(Order(), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(Rows(screen).size(), 2u);
  EXPECT_EQ(screen.Find("txtZhiChi").Text(), "7");
  EXPECT_EQ(screen.Find("txtSuccess").Text(), "3");
  EXPECT_EQ(screen.Find("txtAllReward").Text(), "1200");
  EXPECT_TRUE(screen.Find("btnYiJian").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
