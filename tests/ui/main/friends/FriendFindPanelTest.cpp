/*
 * Drives the friends window's search and black-list pages against a scripted logic server and
 * checks the requests they send, the rows they draw and the answers they ignore. A typical test
 * connects, opens a page, waits for the request its Init sends, feeds an answer in with Respond
 * and reads the drawn cells back with Rows. Sent() lists the friends requests in order as pairs of
 * operate and role id: 1 asks for recommendations, 2 requests a friend, 11 searches by name, 12
 * asks for the black list and 13 takes a role off it. The last test repeats the page changes
 * through the real window's tabs.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "core/defines/Opcodes.h"
#include "models/social/FriendVo.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "support/screens/UiObject.h"
#include "ui/main/friends/FriendFindFixture.h"
#include "ui/main/friends/FriendPanel.h"

namespace Veyrun::Testing {
namespace {

using Requests = std::vector<std::pair<int32_t, std::string>>;

class FriendFindPanelTest : public FriendPagesTest {
 protected:
  // The window open with page `Shown` active and initialised and page `Hidden` hidden and
  // cleared, as the window's tab does.
  template <class Shown, class Hidden>
  Shown* OpenPage() {
    window = Open(PANEL_ID::FriendPanel);
    if (!window) return nullptr;
    auto* page = window.get()->GetComponentInChildren<Shown>();
    // Both pages are nested in the one window, so the unwanted one is switched off and cleared
    // before the other starts; a cleared page ignores later answers and cannot disturb the test.
    if (auto* hidden = window.get()->GetComponentInChildren<Hidden>()) {
      hidden->gameObject()->SetActive(false);
      hidden->Clear();
    }
    // Init sends the page's first request, so a test that wants to see it on the server must call
    // Connect before opening the page.
    if (page) page->Init();
    RunFrames(1);
    return page;
  }
  FriendFindPanel* OpenSearch() { return OpenPage<FriendFindPanel, FriendBlackListPanel>(); }
  FriendBlackListPanel* OpenBlackList() { return OpenPage<FriendBlackListPanel, FriendFindPanel>(); }
  // Response 1027 with the ids in order and a record for each.
  static std::string TuiJian(const std::vector<std::string>& ids) {
    Json roles = Json::array();
    // Id "1" gets the name "n1", so a row's label tells which id it was drawn from.
    for (const std::string& id : ids) roles.push_back(Role(id, "n" + id));
    return Json{{"pd", 1027}, {"tuijians", ids}, {"roleList", roles}}.dump();
  }
  static std::vector<std::string> Names(const std::vector<FriendFindCell*>& rows) {
    std::vector<std::string> out;
    for (FriendFindCell* row : rows) out.push_back(row->txtName->text);
    return out;
  }
  // Replaces the held friends with made-up ids: a count of 150 gives f0 to f149. None of them
  // equals an id recommended in these tests, so only the size of the list matters.
  void FillFriends(int count) {
    friends().friends.clear();
    for (int i = 0; i < count; ++i) friends().friends.push_back("f" + std::to_string(i));
  }

  // Set by OpenPage, which returns just the page; tests find buttons and labels by path from here.
  UiObject window;
};

TEST_F(FriendFindPanelTest, InitAsksForRecommendationsAndShowsTheFirstSix) {
  Connect();
  FriendFindPanel* page = OpenSearch();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(AwaitSent(1));
  EXPECT_EQ(Sent(), (Requests{{1, ""}}));
  Respond(TuiJian({"1", "2", "3", "4", "5", "6", "7"}));
  // Seven roles were sent. Rows waits until the list holds exactly six, so a page that kept all
  // seven would give back an empty vector and fail the comparison.
  EXPECT_EQ(Names(Rows<FriendFindCell>(page->scrollView.Get(), 6)),
            (std::vector<std::string>{"n1", "n2", "n3", "n4", "n5", "n6"}));
  // A cleared page ignores what comes.
  page->Clear();
  // Clear has already emptied the list, so a single row for id 8 would show that the page still
  // listens.
  Respond(TuiJian({"8"}));
  RunFrames(2);
  EXPECT_TRUE(page->scrollView->datas.empty());
}

TEST_F(FriendFindPanelTest, SearchSendsTheTypedNameAndShowsTheResultAlone) {
  Connect();
  FriendFindPanel* page = OpenSearch();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(AwaitSent(1));
  // Nothing typed: nothing sent.
  EXPECT_TRUE(window.Find("FriendFindPanel/btnFind").Click());
  ASSERT_TRUE(window.Find("FriendFindPanel/txtRoleName").Type("小明"));
  EXPECT_TRUE(window.Find("FriendFindPanel/btnFind").Click());
  ASSERT_TRUE(AwaitSent(2));
  // Comparing the whole list also proves that the click on the empty field sent nothing: it would
  // have left an extra request here. For a search the second field carries the typed name, not an
  // id.
  EXPECT_EQ(Sent(), (Requests{{1, ""}, {11, "小明"}}));
  Respond(TuiJian({"1", "2"}));
  // Waits until both recommendations are drawn, so that the single row found after the search
  // shows a replaced list and not one that was empty before.
  Rows<FriendFindCell>(page->scrollView.Get(), 2);
  Respond(Json{{"pd", 1042}, {"role", Role("77", "[b]小明[/b]")}}.dump());
  std::vector<FriendFindCell*> rows = Rows<FriendFindCell>(page->scrollView.Get(), 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetFriendVo()->roleId, "77");
  // A player-chosen name is shown as typed, never as markup.
  EXPECT_NE(rows[0]->txtName->text, "[b]小明[/b]");
}

TEST_F(FriendFindPanelTest, RequestButtonSendsOnceAndHidesWhateverTheServerSays) {
  Connect();
  FriendFindPanel* page = OpenSearch();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(AwaitSent(1));
  Respond(TuiJian({"1", "2"}));
  std::vector<FriendFindCell*> rows = Rows<FriendFindCell>(page->scrollView.Get(), 2);
  ASSERT_EQ(rows.size(), 2u);
  UiObject send(rows[0]->btnSend.Get());
  EXPECT_TRUE(send.Active());
  EXPECT_TRUE(send.Click());
  ASSERT_TRUE(AwaitSent(2));
  // The button hides once the request is out, before any answer, and a hidden button takes no
  // click, which is what keeps the request from going out twice.
  EXPECT_FALSE(send.Active());
  EXPECT_FALSE(send.Click());
  // The server refuses (no friend added): the button stays hidden.
  Respond(Json{{"pd", 1026}, {"operate", 1}, {"friends", Json::array()}}.dump());
  RunFrames(2);
  EXPECT_FALSE(send.Active());
  // One friend request in total: neither the second click nor the refusal led to another. The
  // other row's button is untouched, as hiding applies per row.
  EXPECT_EQ(Sent(), (Requests{{1, ""}, {2, "1"}}));
  EXPECT_TRUE(UiObject(rows[1]->btnSend.Get()).Active());
}

TEST_F(FriendFindPanelTest, AFullListRefusesTheRequestWithATip) {
  Connect();
  FriendFindPanel* page = OpenSearch();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(AwaitSent(1));
  Respond(TuiJian({"1"}));
  std::vector<FriendFindCell*> rows = Rows<FriendFindCell>(page->scrollView.Get(), 1);
  ASSERT_EQ(rows.size(), 1u);
  struct Case {
    int friendsHeld;
    bool sent;
  };
  // 150 is the limit: 149 may still ask, 150 may not.
  for (const Case c : {Case{150, false}, Case{149, true}}) {
    SCOPED_TRACE(c.friendsHeld);
    FillFriends(c.friendsHeld);
    const size_t before = Sent().size();
    // Tips stay in the list from case to case, so the wait below looks for one more than there
    // were before the click.
    const size_t tips = Tips().size();
    UiObject send(rows[0]->btnSend.Get());
    EXPECT_TRUE(send.Click());
    if (c.sent) {
      ASSERT_TRUE(AwaitSent(before + 1));
      EXPECT_EQ(Sent().back(), (std::pair<int32_t, std::string>{2, "1"}));
      EXPECT_FALSE(send.Active());
    } else {
      ASSERT_TRUE(RunUntil([&] { return Tips().size() > tips; }));
      EXPECT_EQ(Tips().back(), "好友人数已满。");
      EXPECT_TRUE(send.Active());
      EntryTest::RunUntil([] { return true; });
      EXPECT_EQ(Sent().size(), before);
    }
  }
}

TEST_F(FriendFindPanelTest, RefreshCoolsDownForNineCountedSecondsOfRealTime) {
  Connect();
  FriendFindPanel* page = OpenSearch();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(AwaitSent(1));
  UiObject refresh = window.Find("FriendFindPanel/btnFlesh");
  UiObject label = window.Find("FriendFindPanel/btnFlesh/txtTime");
  EXPECT_FALSE(label.Active());
  // Game time stands still: the cooldown runs on real time.
  Engine::Time::SetTimeScale(0);
  // Read just before the click with no frame between, so the deadline stored in the model can be
  // compared with exactly ten seconds after it.
  const float tapped = Engine::Time::realtimeSinceStartup();
  EXPECT_TRUE(refresh.Click());
  ASSERT_TRUE(AwaitSent(2));
  EXPECT_EQ(Sent().back(), (std::pair<int32_t, std::string>{1, ""}));
  EXPECT_FLOAT_EQ(friends().lastFriendFindTime, tapped + 10);
  // While cooling down the button is black and its collider is off; both are put back when the
  // label hides.
  EXPECT_FALSE(page->box->enabled);
  EXPECT_EQ(page->btnFlesh->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(refresh.Click());  // its collider is off
  // The label counts 9, 8, … once per second of real time, from the floor of what is left.
  std::vector<std::string> shown;
  // The bound of 12 seconds ends the loop if the label never hides. A text is recorded only when
  // it differs from the last one, however many frames it stays.
  while (label.Active() && Engine::Time::realtimeSinceStartup() < tapped + 12) {
    if (shown.empty() || shown.back() != label.Text()) shown.push_back(label.Text());
    RunFrames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  // The deadline is 10 seconds after the tap, but the label shows the floor of what is left: 9.98
  // shows 9, 1.2 shows 1, and 0.99 gives 0, which hides it. The button is therefore usable again
  // just over 9 seconds after the tap, not 10.
  const float hidden = Engine::Time::realtimeSinceStartup() - tapped;
  EXPECT_GT(hidden, 9.0f);
  EXPECT_LT(hidden, 9.1f);
  EXPECT_FALSE(label.Active());
  EXPECT_TRUE(page->box->enabled);
  EXPECT_EQ(page->btnFlesh->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(page->ifFrame);
  EXPECT_TRUE(refresh.Click());
  ASSERT_TRUE(AwaitSent(3));
  Engine::Time::SetTimeScale(1);
}

TEST_F(FriendFindPanelTest, ANewWindowStartsWithTheRefreshUsable) {
  // The deadline is kept in the model, which exists before the window does. Even one 100 seconds
  // ahead must not lock the button of a page that has just been opened.
  friends().lastFriendFindTime = Engine::Time::realtimeSinceStartup() + 100;
  FriendFindPanel* page = OpenSearch();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->box->enabled);
  EXPECT_FALSE(window.Find("FriendFindPanel/btnFlesh/txtTime").Active());
  EXPECT_TRUE(window.Find("FriendFindPanel/btnFlesh").Click());
}

TEST_F(FriendFindPanelTest, BlackListShowsHeldRowsAndRemovesWithoutAQuestion) {
  Connect();
  // The black list holds ids only and the names come from these records, so three blocked ids with
  // two records make two rows, in the order of the ids.
  friends().roles = {std::make_shared<FriendVo>(), std::make_shared<FriendVo>()};
  friends().roles[0]->roleId = "b1";
  friends().roles[0]->name = "甲";
  friends().roles[1]->roleId = "b2";
  friends().roles[1]->name = "乙";
  friends().blacklist = {"b1", "gone", "b2"};
  // Cleared so that the log line looked for below can come only from opening the page.
  log->Clear();
  FriendBlackListPanel* page = OpenBlackList();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(AwaitSent(1));
  EXPECT_EQ(Sent(), (Requests{{12, ""}}));
  // A blocked id without a record gets no row, and a log line.
  std::vector<FriendBlackListCell*> rows = Rows<FriendBlackListCell>(page->scrollView.Get(), 2);
  // No answer has been fed in yet, so these rows come from what the model already held.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(log->Contains("blocked role gone has no record"));
  EXPECT_EQ(rows[0]->txtName->text, "甲");
  EXPECT_EQ(rows[1]->txtName->text, "乙");
  EXPECT_TRUE(UiObject(rows[1]->btnDelete.Get()).Click());
  ASSERT_TRUE(AwaitSent(2));
  EXPECT_EQ(Sent().back(), (std::pair<int32_t, std::string>{13, "b2"}));
  // Removal goes straight to the server; no confirm panel opens in between.
  EXPECT_EQ(ui->GetPanelById(kConfirmPanelId), nullptr);
  // The server's answer redraws the page.
  Respond(Json{{"pd", 1026}, {"operate", 3}, {"blackList", {"b2"}}}.dump());
  // The answer names the id taken off, not those left: b2 goes and b1 stays. The rows are fetched
  // again because the redraw changes the list.
  rows = Rows<FriendBlackListCell>(page->scrollView.Get(), 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetFriendVo()->roleId, "b1");
}

TEST_F(FriendFindPanelTest, ClosedWindowsPagesHearNothing) {
  // Counted before opening, since others may listen to the same messages; closing must bring the
  // counts back to these values, not to zero.
  const size_t before[] = {EventCenter::instance().ListenerCount(Opcodes::RESPONSE_FRIEND_TUIJIAN_IFNO),
                           EventCenter::instance().ListenerCount(Opcodes::RESPONSE_FRIEND_FIND_INFO),
                           EventCenter::instance().ListenerCount(Opcodes::RESPONSE_FRIEND_IFNO)};
  ASSERT_NE(OpenSearch(), nullptr);
  EXPECT_GT(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_FRIEND_TUIJIAN_IFNO), before[0]);
  ui->Destroy(PANEL_ID::FriendPanel);
  // The panel does not have to be gone as soon as Destroy returns, so the counts are read only
  // after the manager no longer finds it.
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelById(PANEL_ID::FriendPanel) == nullptr; }));
  RunFrames(2);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_FRIEND_TUIJIAN_IFNO), before[0]);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_FRIEND_FIND_INFO), before[1]);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_FRIEND_IFNO), before[2]);
  // With the window gone, these answers must pass without reaching a destroyed page.
  Respond(TuiJian({"1"}));
  Respond(Json{{"pd", 1026}, {"operate", 1}}.dump());
  RunFrames(2);
}

// Through the real window's tabs: the chosen page asks for its data and shows it, the page
// left is cleared and ignores what comes for it.
TEST_F(FriendWindowTest, TabsShowTheSearchAndBlackListPages) {
  Connect();
  friends().roles = {std::make_shared<FriendVo>()};
  friends().roles[0]->roleId = "b1";
  friends().roles[0]->name = "甲";
  friends().blacklist = {"b1"};
  UiObject window = Open(PANEL_ID::FriendPanel);
  ASSERT_TRUE(window);
  auto* panel = window.get()->GetComponent<FriendPanel>();
  ASSERT_NE(panel, nullptr);
  FriendFindPanel* find = panel->friendFindPanel.Get();
  FriendBlackListPanel* black = panel->friendBlackListPanel.Get();
  ASSERT_NE(find, nullptr);
  ASSERT_NE(black, nullptr);
  ASSERT_TRUE(AwaitSent(2));  // the window's and the list page's full-data requests
  // Opening the window sends requests of its own, so the tab requests below are counted from this
  // number.
  const size_t opened = Sent().size();

  ASSERT_TRUE(window.Find("selectGroup/tabFind").Click());
  EXPECT_TRUE(window.Find("pages/FriendFindPanel").Active());
  EXPECT_TRUE(find->init);
  ASSERT_TRUE(AwaitSent(opened + 1));
  EXPECT_EQ(Sent().back(), (std::pair<int32_t, std::string>{1, ""}));
  Json roles = Json::array({Role("1", "n1"), Role("2", "n2")});
  Respond(Json{{"pd", 1027}, {"tuijians", {"1", "2"}}, {"roleList", roles}}.dump());
  EXPECT_EQ(Rows<FriendFindCell>(find->scrollView.Get(), 2).size(), 2u);

  ASSERT_TRUE(window.Find("selectGroup/tabBlack").Click());
  EXPECT_FALSE(window.Find("pages/FriendFindPanel").Active());
  EXPECT_FALSE(find->init);
  // Leaving the tab does more than hide the page: its init flag drops and its rows are emptied.
  EXPECT_TRUE(find->scrollView->datas.empty());
  ASSERT_TRUE(AwaitSent(opened + 2));
  EXPECT_EQ(Sent().back(), (std::pair<int32_t, std::string>{12, ""}));
  // The row for b1 is drawn from the held record, with no answer to the request just sent.
  std::vector<FriendBlackListCell*> rows = Rows<FriendBlackListCell>(black->scrollView.Get(), 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->txtName->text, "甲");
  // The hidden search page ignores a late answer.
  Respond(Json{{"pd", 1027}, {"tuijians", {"1"}}, {"roleList", roles}}.dump());
  RunFrames(2);
  EXPECT_TRUE(find->scrollView->datas.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
