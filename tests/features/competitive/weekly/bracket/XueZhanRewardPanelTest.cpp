// The support mailbox: the totals, the mail order (more reward items, unclaimed, lower id), claim
// buttons only on unclaimed mails with rewards, claim one or all, a redraw on every answer.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/weekly/bracket/XueZhanBracketFixture.h"
#include "models/social/EmailVo.h"

namespace Veyrun::Testing {
namespace {

using B = XueZhanRewardBar;

// Feeds the mailbox with hand-made answers and reads the result from three sides: Order() from the
// model, Row() from the screen and Claims() from the packets sent.
class XueZhanRewardPanelTest : public XueZhanBracketTest {
 protected:
  // One mail of an answer. In reward, "#" separates items, so "1|0|5#3|0|1" holds two and "1|0|5"
  // one.
  struct Mail {
    int32_t id;
    const char* reward;  // "" for a text mail
    bool claimed = false;
    const char* content = "support";
  };
  // Builds an answer around a list of mails. Operation 1 brings the mailbox and 2 reports claimed
  // mails; the totals are the same in every answer, so a test that sends several can't tell them
  // apart by those.
  static Json Answer(int32_t operate, const std::vector<Mail>& mails) {
    Json list = Json::array();
    for (const Mail& m : mails) list.push_back({{"a", m.id}, {"d", m.content}, {"e", m.reward}, {"g", m.claimed}});
    return Json{{"pd", Opcodes::RESPONSE_XUEZHAN_EMAIL}, {"operate", operate}, {"a", 7}, {"b", 3}, {"c", 700},
                {"d", 1200}, {"emails", list}};
  }
  UiObject OpenMailbox() {
    UiObject screen = Open(PANEL_ID::XueZhanRewardPanel);
    RunFrames(2);
    return screen;
  }
  // The ids in the order the model keeps them, which is the sorted order whether or not a row has
  // been drawn.
  std::vector<int32_t> Order() const {
    std::vector<int32_t> out;
    for (const auto& mail : models->xueZhanEmailModel->cells) out.push_back(mail->id);
    return out;
  }
  // Ids of the claim requests, operation 2, in the order they were sent.
  std::vector<int32_t> Claims() const {
    std::vector<int32_t> out;
    for (const Json& packet : Sent(Opcodes::REQUEST_XUEZHAN_EMAIL))
      if (packet.value("operate", 0) == 2) out.push_back(packet.value("id", 0));
    return out;
  }
  // The shown rows by mail id.
  B* Row(const UiObject& screen, int32_t id) {
    // Rows that hold no mail are passed over before their id is read. A null result means no row
    // shows the mail.
    for (B* bar : screen.get()->GetComponentsInChildren<B>(false))
      if (bar->emailVo && bar->emailVo->id == id) return bar;
    return nullptr;
  }
};

TEST_F(XueZhanRewardPanelTest, OpeningAsksForEveryMailAndShowsTheTotalsAndTheOrder) {
  Start();
  UiObject screen = OpenMailbox();
  ASSERT_TRUE(screen);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_XUEZHAN_EMAIL);
  ASSERT_EQ(asked.size(), 1u);
  // Opening asks with operation 4, while the list comes back as operation 1.
  EXPECT_EQ(asked[0].value("operate", 0), 4);
  // Two items above one whatever the ids; unclaimed above claimed; then the lower id.
  Respond(Answer(1, {{1, "1|0|5"}, {9, "1|0|5#3|0|1"}, {4, "1|0|5", true}, {2, "1|0|5"}, {3, ""},
                     {5, "1|0|5", false, "[ff0000]红"}})
              .dump());
  RunFrames(3);
  // 9 leads with two items. 1, 2 and 5 have one item and are unclaimed, so they go by id. 4 also
  // has one but is claimed, and 3 has none.
  EXPECT_EQ(Order(), (std::vector<int32_t>{9, 1, 2, 5, 4, 3}));
  EXPECT_EQ(screen.Find("txtZhiChi").Text(), "7");
  EXPECT_EQ(screen.Find("txtSuccess").Text(), "3");
  EXPECT_EQ(screen.Find("txtAllReward").Text(), "1200");
  EXPECT_TRUE(screen.Find("btnYiJian").Active());
  for (int32_t id : {9, 1, 2, 5}) {
    ASSERT_NE(Row(screen, id), nullptr) << id;
    EXPECT_TRUE(Row(screen, id)->btnLingQu->activeSelf()) << id;
  }
  ASSERT_NE(Row(screen, 4), nullptr);
  EXPECT_FALSE(Row(screen, 4)->btnLingQu->activeSelf());
  // The first bracket of the mail's own colour code is followed by an inserted empty pair,
  // "[ffffff][-]". This splits "[ff0000]", so the player's screen shows it as text and does not
  // turn red.
  EXPECT_EQ(Row(screen, 5)->txtDesc->text, "[[ffffff][-]ff0000]红");
  // Recorded from the screen itself: it only shows change; the values above are worked by hand.
  ExpectDump(screen, "features/competitive/weekly/bracket/XueZhanRewardPanel-six-mails.txt");
}

TEST_F(XueZhanRewardPanelTest, OnlyTextMailsShowNoClaimButtonsAndHideClaimAll) {
  Start();
  UiObject screen = OpenMailbox();
  // Both mails are unclaimed, which shows that a claim button needs a reward and not just an open
  // mail.
  Respond(Answer(1, {{1, ""}, {2, ""}}).dump());
  RunFrames(3);
  EXPECT_FALSE(screen.Find("btnYiJian").Active());
  for (int32_t id : {1, 2}) {
    ASSERT_NE(Row(screen, id), nullptr) << id;
    EXPECT_FALSE(Row(screen, id)->btnLingQu->activeSelf()) << id;
  }
}

TEST_F(XueZhanRewardPanelTest, ClaimingAllSendsOneRequestPerMailAndEachAnswerRedrawsWithoutTheRemovedMail) {
  Start();
  UiObject screen = OpenMailbox();
  Respond(Answer(1, {{1, "1|0|5"}, {2, "1|0|5"}, {3, "1|0|5"}, {4, "1|0|5", true}, {5, ""}}).dump());
  RunFrames(3);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  RunFrames(1);
  // 4 is already claimed and 5 carries no reward, so neither is asked for.
  EXPECT_EQ(Claims(), (std::vector<int32_t>{1, 2, 3}));
  // The button goes at the click, before any answer has come, which keeps a second tap from
  // sending the claims again.
  EXPECT_FALSE(screen.Find("btnYiJian").Active());
  for (int32_t id : {1, 2, 3}) {
    // Only the id counts in a claim's answer: the mail leaves the list and the screen is redrawn
    // without it.
    Respond(Answer(2, {{id, ""}}).dump());
    RunFrames(3);
    EXPECT_EQ(Row(screen, id), nullptr) << id;
  }
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 5}));
  // An answer naming a mail the box does not hold changes nothing.
  Respond(Answer(2, {{77, ""}}).dump());
  RunFrames(3);
  EXPECT_EQ(Order(), (std::vector<int32_t>{4, 5}));
  // The row is looked up again after the redraw, so the unknown id has not emptied the screen
  // either.
  EXPECT_NE(Row(screen, 4), nullptr);
}

TEST_F(XueZhanRewardPanelTest, ARowsClaimButtonClaimsThatMailAndTheRestOfTheRowDoesNothing) {
  Start();
  UiObject screen = OpenMailbox();
  Respond(Answer(1, {{6, "1|0|5"}, {8, "1|0|5"}}).dump());
  RunFrames(3);
  B* row = Row(screen, 8);
  ASSERT_NE(row, nullptr);
  // The click's result is ignored on purpose: what matters is that no claim follows from it.
  UiObject(row->gameObject()).Click();
  RunFrames(1);
  EXPECT_TRUE(Claims().empty());
  ASSERT_TRUE(UiObject(row->btnLingQu.Get()).Click());
  RunFrames(1);
  EXPECT_EQ(Claims(), (std::vector<int32_t>{8}));
}

TEST_F(XueZhanRewardPanelTest, AMailWithoutAnIdIsSkippedAndTheOthersAreListed) {
  Start();
  UiObject screen = OpenMailbox();
  Json answer = Answer(1, {{3, "1|0|5"}});
  // Added by hand because Answer() writes an id for every mail. The entry has a reward and would
  // otherwise be listed above or below mail 3.
  answer["emails"].push_back({{"d", "no id"}, {"e", "1|0|5"}});
  Respond(answer.dump());
  RunFrames(3);
  EXPECT_EQ(Order(), (std::vector<int32_t>{3}));
  EXPECT_NE(Row(screen, 3), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
