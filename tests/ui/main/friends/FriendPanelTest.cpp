#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/social/FriendModel.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "framework/tools/UITool.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/prompts/StartJuQingFixture.h"
#include "ui/main/chat/ChatBar.h"
#include "ui/main/chat/ChatChannelBar.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatDescSorter.h"
#include "ui/main/chat/ChatPanel.h"
#include "ui/main/chat/PersonalInfoPanel.h"
#include "ui/main/friends/FriendApplyCell.h"
#include "ui/main/friends/FriendApplyPanel.h"
#include "ui/main/friends/FriendListCell.h"
#include "ui/main/friends/FriendListPanel.h"
#include "ui/main/friends/FriendPanel.h"
#include "ui/main/reddot/RedPointManager.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/hero/RankTables.h"

namespace Veyrun::Testing {
namespace {

// Compared with the "pktId" of requests the server received; the answers built in this file carry
// their number under "pd" instead.
constexpr int32_t kFriendPacket = 11;
// SetUp sets the server clock to this, in milliseconds, and an application's age is measured from
// that clock.
constexpr int64_t kNowMs = 1'700'000'000'000;

// One player as a test describes them. The default level 5 has a rank row in SetUp's table, so a
// test that says nothing of levels does not meet the fallback to the top rank.
struct Role {
  std::string id;
  std::string name;
  int32_t level = 5;
  bool online = true;
};

// The keys are the wire names of a role record. The online flag goes out as 1 or 0, not as a JSON
// boolean.
Json RoleJson(const Role& r) {
  return {{"a", 0}, {"b", r.id}, {"c", r.name}, {"d", r.level}, {"e", 0}, {"f", r.online ? 1 : 0}};
}

// Response 1026 adding these friends and applications (with their times).
std::string Added(const std::vector<Role>& friends, const std::vector<Role>& applicants = {},
                  const std::vector<int64_t>& applyTimes = {}) {
  // Friends and applicants share one roleList, and the two id lists say which is which. The comma
  // expressions append the record and its id together, so an id built here has its record.
  Json roles = Json::array(), friendIds = Json::array(), applyIds = Json::array();
  for (const Role& r : friends) roles.push_back(RoleJson(r)), friendIds.push_back(r.id);
  for (const Role& r : applicants) roles.push_back(RoleJson(r)), applyIds.push_back(r.id);
  // applyTimes pairs with applyIds by position, so callers pass one time per applicant in the same
  // order. Operate 1 adds to what the model holds, which lets a test send several such answers in
  // a row.
  Json j = {{"pd", 1026},          {"operate", 1},         {"roleList", roles},
            {"friends", friendIds}, {"applyIds", applyIds}, {"applyTimes", applyTimes}};
  return j.dump();
}

// The friends window over this login's models, a rank table (level 5, and the cap 140), the
// duel's unlock task, and a logic-server stand-in that records the requests. The chat window, the
// card and the battle start record how they were called.
class FriendPanelTest : public StartJuQingScreenTest {
 protected:
  // The tables, prefabs, screens and hooks are all in place before the assets and the manager
  // start, and the connection comes last, so no window can open or receive an answer with half of
  // this set up.
  void SetUp() override {
    StartJuQingScreenTest::SetUp();
    StaticDataPool::instance = tables.get();
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    // Only two levels have rows. Level 60 lies between them without one, and the rank test uses
    // that to reach the fallback.
    for (auto [level, big, small, name] : {std::tuple{5, 1, 5, "见习"}, std::tuple{140, 6, 9, "至尊"}}) {
      StaticZhuJueWeiJieVo rank;
      rank.level = level, rank.lLevel = big, rank.sLevel = small, rank.weiJieName = name;
      ranks->datapool.push_back(rank);
    }
    tables->staticZhuJueWeiJiePool = ranks;
    auto tasks = std::make_shared<StaticTanSuoTaskPool>();
    StaticTanSuoTaskVo task;
    task.id = FriendListCell::kQieCuoTask;
    // The locked duel's tip is built from the first entry with its full stops taken out: "通关。第一章。"
    // reads as "通关第一章" there, and "其余" does not appear.
    task.desc = {"通关。第一章。", "其余"};
    tasks->datapool.push_back(task);
    tables->staticTanSuoTaskPool = tasks;

    for (const char* path : {FriendPanel::kPrefabPath, FriendListCell::kPrefabPath, FriendApplyCell::kPrefabPath,
                             ChatPanel::kPrefabPath, ChatChannelBar::kPrefabPath, ChatDescSorter::kPrefabPath})
      UsePrefab(path);
    for (const char* path : ChatBar::kPrefabPaths) UsePrefab(path);
    // The card opens under the same panel id either way: from its prefab when the registry has
    // one, otherwise as a bare screen that carries the component. The tests need only that it
    // opens and that Create is called.
    if (Assets::PrefabRegistry::Contains(PersonalInfoPanel::kPrefabPath))
      UsePrefab(PersonalInfoPanel::kPrefabPath);
    else
      AddScreen(PANEL_ID::PersonalInfoPanel,
                ScreenBuilder<PersonalInfoPanel>({.name = "PersonalInfoPanel", .intPanelId = PANEL_ID::PersonalInfoPanel}));
    // A screen under a page's id, to see the window close it.
    AddScreen(PANEL_ID::FriendListPanel,
              ScreenBuilder({.name = "PageScreen", .intPanelId = PANEL_ID::FriendListPanel, .useDestroyTween = false}));
    // The hooks append to one shared list, so a test can check the order of calls across classes
    // as well as their arguments.
    HotFix::MethodSlot<&ChatPanel::OnFriendChat>{}.Fill([this](ChatPanel*, const Payload& obj) {
      calls.push_back("ChatPanel.OnFriendChat " + Partner(obj));
    });
    HotFix::MethodSlot<&ChatComponent::FriendChat>{}.Fill([this](ChatComponent*, const Payload& obj) {
      calls.push_back("ChatComponent.FriendChat " + Partner(obj));
    });
    HotFix::MethodSlot<&PersonalInfoPanel::Create>{}.Fill([this](PersonalInfoPanel*, const std::string& name) {
      calls.push_back("PersonalInfoPanel.Create " + name);
    });
    // A null opponent is written as "-", and " hook" is added only when a hook is passed. An
    // expected "InitPVP 10 rA" therefore also says that no hook came with the call.
    HotFix::MethodSlot<&BattleStartTool::InitPVP>{}.Fill(
        [this](BattleStartTool*, int32_t type, std::shared_ptr<PVPRoleVo> vo, BattleStartTool::Hook hook) {
          calls.push_back("InitPVP " + std::to_string(type) + " " + (vo ? vo->roleId : "-") + (hook ? " hook" : ""));
        });
    StartAssets();
    CreateManager();
    DataPool::instance->SetServerTime(kNowMs);
    // The flag sits on a singleton that outlives the fixture, so it is cleared both here and in
    // TearDown to keep one test's dot out of the next.
    RedPointManager::Instance().blFriend = false;
    Connect();
  }
  // The base teardown runs while the static pool still points at the tables. The pointer is raw
  // and does not own them, so it is cleared afterwards rather than left to outlive the fixture.
  void TearDown() override {
    RedPointManager::Instance().blFriend = false;
    StartJuQingScreenTest::TearDown();
    StaticDataPool::instance = nullptr;
  }

  // Reads the payload with ChatPanel's own reader, so the hooks check what the chat window would
  // understand. Channel 2 and the name "On" give "2 On"; a payload it cannot read gives "?".
  static std::string Partner(const Payload& obj) {
    int32_t channel = 0;
    std::string name;
    return ChatPanel::ReadFriendChat(obj, channel, name) ? std::to_string(channel) + " " + name : "?";
  }

  FriendModel& model() { return *DataPool::instance->models->friendModel; }

  // The friend requests the server received, as "operate roleId".
  std::vector<std::string> Requests() const {
    // Parsing is told not to throw: text that is not JSON comes back as a discarded value, fails
    // is_object and is skipped. A missing operate reads as -1 and a missing role id as "?", so a
    // malformed request still shows up in a comparison.
    std::vector<std::string> out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == kFriendPacket)
        out.push_back(std::to_string(j.value("operate", -1)) + " " + j.value("roleId", std::string("?")));
    }
    return out;
  }
  // Sends a marker request (operate 12 on "mark") and waits for it: everything sent before it has
  // arrived by then. The number of requests received, the marker included.
  size_t Mark() {
    // The target is one more than the markers already there, so a repeated call waits for its own
    // marker and not for an earlier one. With the window's two opening requests received, the
    // first call returns 3.
    const size_t marks = Count("12 mark") + 1;
    FriendPanel::SendFriend(12, "mark");
    EntryTest::RunUntil([&] { return Count("12 mark") >= marks; });
    return Requests().size();
  }
  size_t Count(const std::string& request) const {
    const std::vector<std::string> all = Requests();
    return static_cast<size_t>(std::count(all.begin(), all.end(), request));
  }
  // The requests after the first `skip` (markers left out), once all sent so far have arrived.
  std::vector<std::string> RequestsSince(size_t skip) {
    // skip is an index into the full record, markers included, which is why both Mark() and
    // Requests().size() serve as baselines. With a baseline of 3 and one tap, the record grows to
    // five entries and the result is the single request between the two markers.
    Mark();
    std::vector<std::string> all = Requests();
    std::vector<std::string> out;
    for (size_t i = skip; i < all.size(); ++i)
      if (all[i] != "12 mark") out.push_back(all[i]);
    return out;
  }

  FriendPanel* OpenWindow() {
    // The window is kept in the fixture so that tests can look up its children by path. The result
    // is null when the window did not open, hence the assertion after each call.
    window = Open(PANEL_ID::FriendPanel);
    return window ? window.get()->GetComponent<FriendPanel>() : nullptr;
  }
  // The rows of `list` once `count` have arrived and had their first frame.
  template <class Row>
  std::vector<Row*> Rows(EndlessScrollView* list, size_t count) {
    // The list is rebuilt on every poll, so rows gathered in an unfinished attempt are not counted
    // twice. All count rows must exist at once, which suits short lists only; the long-list tests
    // ask GetBar themselves. If the wait runs out, fewer rows come back, so callers assert the
    // size before indexing.
    std::vector<Row*> rows;
    EntryTest::RunUntil([&] {
      rows.clear();
      if (list->datas.size() != count) return false;
      for (size_t i = 0; i < count; ++i)
        if (auto* row = dynamic_cast<Row*>(list->GetBar(static_cast<int>(i)))) rows.push_back(row);
      return rows.size() == count;
    });
    RunFrames(1);
    return rows;
  }
  // The friend rows after the window showed `friends`.
  std::vector<FriendListCell*> ShowFriends(FriendPanel* panel, const std::vector<Role>& friends) {
    // The row count is that of the friends passed in, so this fits only when the model holds no
    // other friend with a record.
    Respond(Added(friends));
    return Rows<FriendListCell>(panel->friendListPanel->scrollView.Get(), friends.size());
  }
  static UiObject Button(EndlessScrollBar* row, const char* name) { return UiObject(row->gameObject()).Find(name); }

  UiObject window;
  std::vector<std::string> calls;
};

TEST_F(FriendPanelTest, TheWindowAsksTwiceAndEachTabShowsOnlyItsPage) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  // Both requests are operate 12 with an empty role id, which leaves the trailing space in
  // Requests' format. The baseline 0 covers everything since the connection was made.
  EXPECT_EQ(RequestsSince(0), (std::vector<std::string>{"12 ", "12 "}));
  EXPECT_EQ(panel->nowList, FriendPanel::FRIEND_LIST);
  EXPECT_EQ(panel->selectGroup->nowSelect, FriendPanel::FRIEND_LIST);
  const char* pages[] = {"pages/FriendListPanel", "pages/FriendApplyPanel", "pages/FriendFindPanel",
                         "pages/FriendBlackListPanel"};
  const char* tabs[] = {"selectGroup/tabFriend", "selectGroup/tabApply", "selectGroup/tabFind", "selectGroup/tabBlack"};
  // Gives one digit per page in the order of pages, so a single comparison shows both that the
  // right page is up and that the other three are hidden.
  auto shown = [&] {
    std::string out;
    for (const char* page : pages) out += window.Find(page).Active() ? "1" : "0";
    return out;
  };
  EXPECT_EQ(shown(), "1000");
  EXPECT_TRUE(panel->friendListPanel->init);
  // Page numbers start at 1, hence the page - 1 below. Page 1 is open at the start and comes last
  // here, so each tap really changes the page and the friend list is shown again for the check
  // after the loop.
  for (int page : {2, 4, 3, 1}) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(window.Find(tabs[page - 1]).Click());
    EXPECT_EQ(panel->nowList, page);
    std::string expected = "0000";
    expected[page - 1] = '1';
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(panel->friendListPanel->init, page == 1);
    EXPECT_EQ(panel->friendApplyPanel->init, page == 2);
  }
  // A hidden page ignores the lists: the applications page was cleared when the list came back.
  Respond(Added({}, {{"r9", "Nine"}}, {kNowMs}));
  // The check after this expects nothing to appear, so there is no condition to wait for; a few
  // frames give the answer time to be handled first.
  RunFrames(3);
  EXPECT_TRUE(panel->friendApplyPanel->scrollView->datas.empty());
}

TEST_F(FriendPanelTest, TheApplicationsDotFollowsTheRedDotFlagOnEachList) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(window.Find("selectGroup/tabApply/shenhePt").Active());
  // Setting the flag alone is not what the test relies on: the dot is read after a list answer,
  // and an empty one is enough. Going from true to false covers both switching it on and switching
  // it off.
  for (bool flag : {true, false}) {
    RedPointManager::Instance().blFriend = flag;
    Respond(Added({}));
    RunFrames(2);
    EXPECT_EQ(window.Find("selectGroup/tabApply/shenhePt").Active(), flag);
  }
}

TEST_F(FriendPanelTest, AFullListRefusesToAcceptAndARefusalNeedsNoRoom) {
  struct Case {
    size_t friends;
    const char* tapped;
    std::vector<std::string> sent;
    std::vector<std::string> tips;
  };
  // The limit is 150. At 150 an accept gives the tip and sends nothing, at 149 there is room for
  // one more and operate 4 goes out, and a refusal, operate 5, goes out even at 150.
  const std::vector<Case> cases = {
      {150, "btnAgree", {}, {"好友人数已满。"}},
      {149, "btnAgree", {"4 a1"}, {}},
      {150, "btnRefuse", {"5 a1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.friends) + " " + c.tapped);
    // The model keeps the lists of the previous case after its window is gone, so they are emptied
    // before the next count is set up.
    model().friends.clear();
    model().applyIds.clear();
    model().applyTimes.clear();
    // These ids have no records. The limit counts the ids in the model, so they fill the list
    // without needing a roleList.
    for (size_t i = 0; i < c.friends; ++i) model().friends.push_back("f" + std::to_string(i));
    FriendPanel* panel = OpenWindow();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(window.Find("selectGroup/tabApply").Click());
    Respond(Added({}, {{"a1", "Applicant"}}, {kNowMs}));
    std::vector<FriendApplyCell*> rows = Rows<FriendApplyCell>(panel->friendApplyPanel->scrollView.Get(), 1);
    ASSERT_EQ(rows.size(), 1u);
    // Taken after the row is up, so the window's own opening requests fall before the baseline.
    const size_t before = Mark();
    ASSERT_TRUE(Button(rows[0], c.tapped).Click());
    EXPECT_EQ(RequestsSince(before), c.sent);
    EXPECT_EQ(Tips(), c.tips);
    ui->Destroy(PANEL_ID::FriendPanel);
    // The panel stays registered for a while after Destroy; waiting until it is gone makes the
    // next case open a new window instead of meeting the old one.
    ASSERT_TRUE(RunUntil([&] { return ui->GetPanelById(PANEL_ID::FriendPanel) == nullptr; }));
    TakeTip(1);
  }
}

TEST_F(FriendPanelTest, DeletingTheLastFriendAsksFirstAndLeavesZeroOf150) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"r1", "Only"}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(window.Find("pages/FriendListPanel/txtNum").Text(), "好友上限 1 / 150");
  const size_t before = Mark();
  ASSERT_TRUE(Button(rows[0], "btnDelete").Click());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  auto* confirm = dialog.get()->GetComponent<TestConfirmPanel>();
  EXPECT_EQ(confirm->request.desc, "是否删除好友？");
  EXPECT_EQ(confirm->request.strTitle, "提示");
  EXPECT_TRUE(confirm->request.exceptGuide);
  EXPECT_TRUE(RequestsSince(before).empty()) << "nothing goes before the answer";
  ASSERT_TRUE(dialog.Find("BtnOK").Click());
  EXPECT_EQ(RequestsSince(before), (std::vector<std::string>{"3 r1"}));
  // An answer with operate 3 names the ids to take out of the list. It needs no role records, and
  // the count and the rows follow it.
  Respond(Json{{"pd", 1026}, {"operate", 3}, {"friends", {"r1"}}}.dump());
  ASSERT_TRUE(RunUntil([&] { return window.Find("pages/FriendListPanel/txtNum").Text() == "好友上限 0 / 150"; }));
  RunFrames(2);
  EXPECT_TRUE(panel->friendListPanel->scrollView->datas.empty());
}

TEST_F(FriendPanelTest, OnlineFriendsComeFirstThenByName) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"r1", "Amy", 5, false},
                                                          {"r2", "carl", 5, true},
                                                          {"r3", "Dan", 5, true},
                                                          {"r4", "bob", 5, true},
                                                          {"r5", "Ada", 5, false}});
  ASSERT_EQ(rows.size(), 5u);
  std::vector<std::string> names;
  for (FriendListCell* row : rows) names.push_back(row->friendVo->name);
  // Case is set aside: "carl" comes before "Dan", although a capital D has the lower code. Ada and
  // Amy would lead by name alone but are offline, and between them the second letter decides.
  EXPECT_EQ(names, (std::vector<std::string>{"bob", "carl", "Dan", "Ada", "Amy"}));
  // The model's own id list is reordered, not a copy made for the view, so other readers of
  // friends see the displayed order too.
  EXPECT_EQ(model().friends, (std::vector<std::string>{"r4", "r2", "r3", "r5", "r1"})) << "sorted in place";
  // The chat button and the portrait are dark while offline.
  EXPECT_EQ(rows[0]->btnChat->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(rows[4]->btnChat->color, (Engine::Color{0, 0, 0, 1}));
}

// Names alike in their first letters, and alike but for case, still sort by every letter, then
// by code point; the same name keeps the order it had.
TEST_F(FriendPanelTest, NamesAlikeSortByEveryLetterAndTheSameNameKeepsItsOrder) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"r1", "alexandra", 5, true},
                                                          {"r2", "Alexander", 5, true},
                                                          {"r3", "alexander", 5, true},
                                                          {"r4", "Alexander", 5, true},
                                                          {"r5", "ALEXANDER1", 5, true}});
  ASSERT_EQ(rows.size(), 5u);
  // With case aside r2, r3 and r4 are equal. By code point "A" precedes "a", so r2 and r4 come
  // before r3, and those two keep the order they were sent in. r5 is the same name with a "1"
  // added and follows them; r1 is last because "r" comes after "e" in the eighth letter.
  EXPECT_EQ(model().friends, (std::vector<std::string>{"r2", "r4", "r3", "r5", "r1"}));
}

// Long names alike in their first sixteen letters sort by the letters after them, case aside
// first; alike in every letter but case, by code point; an offline one stays after the online.
TEST_F(FriendPanelTest, LongNamesAlikeInTheirFirstLettersSortByTheRest) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"r1", "ninjaturtlefan-2024c", 5, true},
                                                          {"r2", "NinjaTurtleFan-2024B", 5, true},
                                                          {"r3", "ninjaturtlefan-2024b", 5, true},
                                                          {"r4", "ninjaturtlefan-2024a", 5, false},
                                                          {"r5", "ninjaturtlefan-2024", 5, true},
                                                          {"r6", "ninjaturtlefan-2024b", 5, true}});
  ASSERT_EQ(rows.size(), 6u);
  // The first sixteen letters end at the "2" of 2024, so the year's remaining digits and the
  // suffix decide. r5 has no suffix and leads; r2, r3 and r6 tie with case aside, and the capital
  // N puts r2 first; r1 ends in "c". r4 ends in "a" but is offline, so it goes last.
  EXPECT_EQ(model().friends, (std::vector<std::string>{"r5", "r2", "r3", "r6", "r1", "r4"}));
}

TEST_F(FriendPanelTest, ApplicationAgesReadInMinutesHoursOrDays) {
  struct Case {
    int64_t ageMs;
    const char* text;
  };
  // Ages round down to the largest unit that fits: 3,599,000 ms is still 59 minutes, 3,600,000 is
  // one hour, 86,399,999 is 23 hours and 25 hours is one day. A negative age reads as zero
  // minutes.
  const std::vector<Case> cases = {
      {59 * 60'000 + 59'000, "59分钟前"}, {3'600'000, "1小时前"}, {25 * 3'600'000LL, "1天前"},
      {0, "0分钟前"}, {86'399'999, "23小时前"}, {-5'000, "0分钟前"},  // a clock ahead of the server's
  };
  for (const Case& c : cases) EXPECT_EQ(FriendApplyCell::AgoText(c.ageMs), c.text) << c.ageMs;

  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(window.Find("selectGroup/tabApply").Click());
  // Read from the pool now, not taken from kNowMs, so the ages start from the clock the rows will
  // use. The first application has one second to spare: 3,599,000 ms plus 1,000 would already read
  // as one hour.
  const int64_t now = DataPool::instance->GetServerTime();
  Respond(Added({}, {{"a1", "One"}, {"a2", "Two"}, {"a3", "Three"}},
                {now - (59 * 60'000 + 59'000), now - 3'600'000, now - 25 * 3'600'000LL}));
  std::vector<FriendApplyCell*> rows = Rows<FriendApplyCell>(panel->friendApplyPanel->scrollView.Get(), 3);
  ASSERT_EQ(rows.size(), 3u);
  // The rows are drawn within a second of the answer: the minutes stand.
  EXPECT_EQ(rows[0]->txtTime->text, "59分钟前");
  EXPECT_EQ(rows[1]->txtTime->text, "1小时前");
  EXPECT_EQ(rows[2]->txtTime->text, "1天前");

  // Times at the edges of the range: the earliest is as old as the range can say ((2^63 - 1) ms
  // in whole days), the latest is ahead of the clock.
  Respond(Added({}, {{"a4", "Four"}, {"a5", "Five"}},
                {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}));
  // The two new applications join the three already listed, so five rows are expected.
  rows = Rows<FriendApplyCell>(panel->friendApplyPanel->scrollView.Get(), 5);
  ASSERT_EQ(rows.size(), 5u);
  // Keyed by role id, so the check does not depend on where the new rows stand among the old ones.
  std::map<std::string, std::string> ages;
  for (FriendApplyCell* row : rows) ages[row->friendVo->roleId] = row->txtTime->text;
  // The current time minus the smallest 64-bit value does not fit in 64 bits, so the age stops at
  // the largest one: 9,223,372,036,854,775,807 ms divided by 86,400,000 gives 106751991167 whole
  // days.
  EXPECT_EQ(ages["a4"], "106751991167天前");
  EXPECT_EQ(ages["a5"], "0分钟前");
}

TEST_F(FriendPanelTest, TheDuelWaitsForItsUnlockItsAnswerAndTenSeconds) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"rA", "A"}, {"rB", "B"}});
  ASSERT_EQ(rows.size(), 2u);
  FriendListPanel* page = panel->friendListPanel.Get();
  // Still the baseline after the second tap below, so finding only "8 rA" there also proves that
  // the tap on the locked duel sent nothing.
  size_t before = Mark();

  ASSERT_TRUE(Button(rows[0], "btnBattle").Click());
  EXPECT_EQ(TakeTip(), "完成任务：通关第一章后开启好友切磋。");
  // The unlock is looked up at the tap: adding the task id to the model is enough, with no new
  // answer and no reopening.
  DataPool::instance->models->tanSuoModel->finishedTaskIds.push_back(FriendListCell::kQieCuoTask);

  // Moves real time beyond the ten-second wait, so that the wait cannot decide the outcome of the
  // first request.
  Engine::Player::AdvanceRealTime(11);
  ASSERT_TRUE(Button(rows[0], "btnBattle").Click());
  EXPECT_EQ(RequestsSince(before), (std::vector<std::string>{"8 rA"}));
  // This count already includes the marker from the check above, so the next RequestsSince starts
  // right after it.
  before = Requests().size();
  EXPECT_TRUE(page->qiecuoRequest);
  // The page's own time stamp. Later steps advance to a moment relative to it, subtracting the
  // time already reached, so frames spent waiting in between do not shift the 4.2 s and 6.5 s
  // points.
  const float asked = page->startQieCuoTime;

  // 4.2 s later, no answer yet: ignored, without a tip.
  Engine::Player::AdvanceRealTime(asked + 4.2 - Engine::Time::realtimeSinceStartupAsDouble());
  // The request for rA is still open and holds back the other friend's button as well: the flag
  // belongs to the page, not to a row.
  ASSERT_TRUE(Button(rows[1], "btnBattle").Click());
  EXPECT_EQ(TakeTip(2), "");
  EXPECT_TRUE(RequestsSince(before).empty());
  before = Requests().size();

  // The role id the duel goes by is under "d"; "b" holds the name.
  Json opponent = {{"a", 0}, {"b", "A"}, {"c", 9}, {"d", "rA"}, {"e", 100}, {"f", 0}, {"g", Json::array()}};
  Respond(Json{{"pd", 1028}, {"a", opponent}}.dump());
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"InitPVP 10 rA"}));
  EXPECT_FALSE(page->qiecuoRequest);

  // The same friend again: the opponent held is fought at once, with no request.
  ASSERT_TRUE(Button(rows[0], "btnBattle").Click());
  // Compared straight after the tap with no frames run, so the duel starts within the click. Less
  // than ten seconds have passed since the request, which shows that an opponent already held is
  // used before the wait is considered.
  EXPECT_EQ(calls, (std::vector<std::string>{"InitPVP 10 rA", "InitPVP 10 rA"}));

  // Another friend 6.5 s after the request: 3.5 s left, shown rounded up.
  Engine::Player::AdvanceRealTime(asked + 6.5 - Engine::Time::realtimeSinceStartupAsDouble());
  ASSERT_TRUE(Button(rows[1], "btnBattle").Click());
  // 10 - 6.5 leaves 3.5 seconds, rounded up to 4, so the tip does not promise a time that is too
  // short.
  EXPECT_EQ(TakeTip(), "4秒后可以再次切磋");
  EXPECT_TRUE(RequestsSince(before).empty());
  before = Requests().size();

  // Past the 10 s: the other friend is asked for.
  Engine::Player::AdvanceRealTime(4);
  // The clock now stands about 10.5 s after the request. The opponent held is rA's, so rB needs a
  // request of its own.
  ASSERT_TRUE(Button(rows[1], "btnBattle").Click());
  EXPECT_EQ(RequestsSince(before), (std::vector<std::string>{"8 rB"}));
}

TEST_F(FriendPanelTest, ARefusedDuelSilencesTheButtonUntilTheWindowOpensAnew) {
  DataPool::instance->models->tanSuoModel->finishedTaskIds.push_back(FriendListCell::kQieCuoTask);
  Engine::Player::AdvanceRealTime(11);
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"rA", "A"}});
  ASSERT_EQ(rows.size(), 1u);
  size_t before = Mark();
  ASSERT_TRUE(Button(rows[0], "btnBattle").Click());
  EXPECT_EQ(RequestsSince(before), (std::vector<std::string>{"8 rA"}));
  before = Requests().size();
  // The server refuses with a notice and sends no opponent.
  Respond(Json{{"pd", 1004}, {"a", "对方拒绝"}}.dump());
  // Takes any tip the notice raised, so the empty result expected further down speaks for the
  // second tap alone.
  TakeTip();
  Engine::Player::AdvanceRealTime(30);
  // Thirty seconds are well past the wait, yet nothing goes out: the request still counts as open,
  // because it is the duel answer 1028 that ends it, not time or a notice. The tap stays silent,
  // as any tap does while a request is open.
  ASSERT_TRUE(Button(rows[0], "btnBattle").Click());
  EXPECT_TRUE(RequestsSince(before).empty());
  EXPECT_EQ(TakeTip(2), "");
  EXPECT_TRUE(calls.empty());

  ui->Destroy(PANEL_ID::FriendPanel);
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelById(PANEL_ID::FriendPanel) == nullptr; }));
  RunFrames(2);
  panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  // The model kept rA from the first window and the same friend is sent again. One row is still
  // expected, so an id already listed is not added a second time.
  rows = ShowFriends(panel, {{"rA", "A"}});
  ASSERT_EQ(rows.size(), 1u);
  // A new baseline, because the second window has sent its own opening requests.
  before = Mark();
  ASSERT_TRUE(Button(rows[0], "btnBattle").Click());
  EXPECT_EQ(RequestsSince(before), (std::vector<std::string>{"8 rA"}));
}

TEST_F(FriendPanelTest, AnAnswerWithoutAReadableOpponentStartsNoDuel) {
  DataPool::instance->models->tanSuoModel->finishedTaskIds.push_back(FriendListCell::kQieCuoTask);
  // An opponent held from an earlier duel, and a request for another friend.
  auto earlier = std::make_shared<PVPRoleVo>();
  earlier->roleId = "rB";
  model().qiecuoVo = earlier;
  Engine::Player::AdvanceRealTime(11);
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"rA", "A"}, {"rB", "B"}});
  ASSERT_EQ(rows.size(), 2u);
  const size_t before = Mark();
  // The opponent held is rB's, so a tap on rA cannot reuse it and has to ask the server.
  ASSERT_TRUE(Button(rows[0], "btnBattle").Click());
  EXPECT_EQ(RequestsSince(before), (std::vector<std::string>{"8 rA"}));
  Respond(Json{{"pd", 1028}, {"a", "not a role"}}.dump());
  // An unreadable answer still ends the open request, unlike a refusal that comes as a notice, so
  // the button is not left silent.
  ASSERT_TRUE(RunUntil([&] { return !panel->friendListPanel->qiecuoRequest; }));
  EXPECT_TRUE(calls.empty()) << "no duel against the opponent held before";
  EXPECT_TRUE(log->Contains("a duel answer without a readable opponent"));
  // Compares the shared pointers: the model must still hold the very same object, neither replaced
  // nor reset by the bad answer.
  EXPECT_EQ(model().qiecuoVo, earlier);
}

// A long list builds only its window's rows: scrolled to its end it shows the last friend in
// the list's order, and a row shown again shows its record as the model holds it then.
TEST_F(FriendPanelTest, ALongListBuildsItsWindowsRowsAndScrollsToItsEnd) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<Role> friends;
  for (int i = 0; i < 300; ++i) {
    std::string number = std::to_string(i);
    // Padding to three digits makes text order equal number order: "n007" comes before "n010". It
    // works for numbers below 1000; a longer number would make 3 - number.size() wrap around. Even
    // numbers are online, which gives 150 friends in each group.
    friends.push_back({"r" + number, "n" + std::string(3 - number.size(), '0') + number, 5, i % 2 == 0});
  }
  Respond(Added(friends));
  EndlessScrollView* list = panel->friendListPanel->scrollView.Get();
  // Waits for the data and for at least one built row. Rows() would not do here, since it waits
  // until all 300 rows exist at once.
  ASSERT_TRUE(RunUntil([&] { return list->datas.size() == 300 && !list->bars.empty(); }));
  EXPECT_LE(list->bars.size(), 12u);
  auto* top = dynamic_cast<FriendListCell*>(list->GetBar(0));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->friendVo->name, "n000");
  EXPECT_EQ(top->txtLevel->text, "见习");
  list->MoveToEndSync();
  auto* last = dynamic_cast<FriendListCell*>(list->GetBar(299));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->friendVo->name, "n299") << "the offline friends last, by name";
  EXPECT_LE(list->bars.size(), 12u);
  // The 150 online friends fill indexes 0 to 149 and end with n298; the offline ones start at 150
  // with n001. Both rows have to be built at the same time to show the border between the groups.
  list->MoveToIndexSync(149);
  auto* lastOnline = dynamic_cast<FriendListCell*>(list->GetBar(149));
  auto* firstOffline = dynamic_cast<FriendListCell*>(list->GetBar(150));
  ASSERT_NE(lastOnline, nullptr);
  ASSERT_NE(firstOffline, nullptr);
  EXPECT_EQ(lastOnline->friendVo->name, "n298");
  EXPECT_EQ(firstOffline->friendVo->name, "n001");
  // The record changes while its row is out of view. The row must read the model again when it
  // comes back, so the rank changes from that of level 5 to that of level 140.
  model().GetRoleById("r0")->level = 140;
  list->MoveToIndexSync(0);
  top = dynamic_cast<FriendListCell*>(list->GetBar(0));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->txtLevel->text, "至尊");
}

// A long list of names alike in many letters, in case, in all but their ends past sixteen
// letters, or in whole, listed in another order than their records came and with ids without
// records among them: each pair of neighbours keeps the order's rules, and the ids without a
// record come last, as they were listed.
TEST_F(FriendPanelTest, ALongListOfNamesAlikeInManyWaysKeepsTheOrderThroughout) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  // A name is one stem and two ends, at most 8 × 8 × 8 = 512 texts for 600 roles, so equal names
  // are certain to occur. The stems also differ only in case or agree beyond sixteen letters, so
  // every tie-break gets used.
  const char* stems[] = {"adventurer", "Adventurer", "ADVENTURER", "玩家", "ninjaturtlefan-2024", "NinjaTurtleFan-2024", "a", ""};
  const char* ends[] = {"", "a", "B", "b", "1", "10", "9", "é"};
  std::vector<Role> roles;
  uint32_t seed = 12345;
  // A fixed seed makes a failure repeatable. The shift drops the low 16 bits, which cycle quickly
  // in this kind of generator: the lowest three repeat every eight steps and would make % 8 nearly
  // regular.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int i = 0; i < 600; ++i) {
    std::string name = std::string(stems[next() % 8]) + ends[next() % 8];
    roles.push_back({"r" + std::to_string(i), name + ends[next() % 8], 5, next() % 3 != 0});
  }
  Json roleList = Json::array(), ids = Json::array();
  for (const Role& r : roles) roleList.push_back(RoleJson(r));
  for (size_t i = 0; i < roles.size(); ++i) {
    // 7 and 600 share no factor, so i * 7 % 600 reaches each role exactly once: 0, 7, 14 and so
    // on, then 2 at i = 86.
    ids.push_back(roles[(i * 7) % roles.size()].id);  // another order than the records'
    // Hits at i = 50, 150 and so on up to 550, which adds six ids without records: 606 ids in
    // total for 600 rows.
    if (i % 100 == 50) ids.push_back("ghost" + std::to_string(i));
  }
  Respond(Json{{"pd", 1026}, {"operate", 1}, {"roleList", roleList}, {"friends", ids}}.dump());
  EndlessScrollView* list = panel->friendListPanel->scrollView.Get();
  ASSERT_TRUE(RunUntil([&] { return list->datas.size() == roles.size(); }));
  const std::vector<std::string>& sorted = model().friends;
  ASSERT_EQ(sorted.size(), ids.size());
  // Positions in the id list as sent, not in roleList, because equal names are expected to keep
  // the listed order.
  std::map<std::string, size_t> listedAt;
  for (size_t i = 0; i < ids.size(); ++i) listedAt[ids[i].get<std::string>()] = i;
  // Folds only the ASCII capitals and leaves the bytes of "é" and "玩家" alone. std::string compares
  // bytes as unsigned values, which for UTF-8 gives the same order as comparing code points.
  auto folded = [](std::string name) {
    for (char& c : name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
  };
  // Stops at the last role with a record. Within this range each id should be "r" and a number; an
  // id such as "ghost50" sorted in here would make std::stoi throw and so fail the test.
  for (size_t i = 0; i + 1 < roles.size(); ++i) {
    SCOPED_TRACE(sorted[i] + " before " + sorted[i + 1]);
    const Role& a = roles[static_cast<size_t>(std::stoi(sorted[i].substr(1)))];
    const Role& b = roles[static_cast<size_t>(std::stoi(sorted[i + 1].substr(1)))];
    ASSERT_GE(a.online, b.online);
    // Names are compared only within the online or the offline group; across the border any two
    // names may meet.
    if (a.online != b.online) continue;
    ASSERT_LE(folded(a.name), folded(b.name));
    if (folded(a.name) != folded(b.name)) continue;
    ASSERT_LE(a.name, b.name);
    if (a.name == b.name) {
      // Strictly less, since the ids are distinct and no two share a position.
      ASSERT_LT(listedAt[a.id], listedAt[b.id]);
    }
  }
  EXPECT_EQ(std::vector<std::string>(sorted.end() - 6, sorted.end()),
            (std::vector<std::string>{"ghost50", "ghost150", "ghost250", "ghost350", "ghost450", "ghost550"}));
}

TEST_F(FriendPanelTest, AFriendIdWithoutARecordGetsNoRowAndIsLogged) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  Respond(Json{{"pd", 1026}, {"operate", 1}, {"roleList", {RoleJson({"r1", "Real"})}}, {"friends", {"ghost", "r1"}}}
              .dump());
  std::vector<FriendListCell*> rows = Rows<FriendListCell>(panel->friendListPanel->scrollView.Get(), 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->friendVo->name, "Real");
  // The header counts the ids the model holds, so it says 2 while the list has a single row.
  EXPECT_EQ(window.Find("pages/FriendListPanel/txtNum").Text(), "好友上限 2 / 150");
  EXPECT_TRUE(log->Contains("FriendListPanel: no record for role ghost"));
}

TEST_F(FriendPanelTest, ChatNeedsAnOnlineFriendAndTheCardTakesTheName) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows = ShowFriends(panel, {{"r1", "On", 5, true}, {"r2", "Off", 5, false}});
  ASSERT_EQ(rows.size(), 2u);

  // The offline friend is in rows[1], because the online one sorts first.
  ASSERT_TRUE(Button(rows[1], "btnChat").Click());
  EXPECT_EQ(TakeTip(), "好友不在线。");
  // The chat window must not open, so there is no event to wait for; the frames give a mistaken
  // opening time to show itself.
  RunFrames(5);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::ChatPanel), nullptr);
  EXPECT_TRUE(calls.empty());

  ASSERT_TRUE(Button(rows[0], "btnChat").Click());
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
  EXPECT_NE(ui->GetPanelById(PANEL_ID::ChatPanel), nullptr);
  // One tap reaches the panel first and then its component, both with channel 2 and the friend's
  // name.
  EXPECT_EQ(calls, (std::vector<std::string>{"ChatPanel.OnFriendChat 2 On", "ChatComponent.FriendChat 2 On"}));

  calls.clear();
  // Tapped on the offline friend on purpose: the card opens without the online check that chat
  // makes.
  ASSERT_TRUE(Button(rows[1], "btnChaKan").Click());
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
  EXPECT_NE(ui->GetPanelById(PANEL_ID::PersonalInfoPanel), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"PersonalInfoPanel.Create Off"}));
}

TEST_F(FriendPanelTest, ALevelAbove140OrWithoutARankRowShowsRank140) {
  struct Case {
    int32_t level;
    const char* sprite;
    const char* step;
    const char* name;
  };
  // The sprite takes the row's lLevel in two digits, so 1 gives WEIJIE_01, and the step is sLevel.
  // Level 60 falls back to the row of 140, not to the nearest lower row, which is level 5.
  const std::vector<Case> cases = {
      {5, "WEIJIE_01", "5", "见习"},
      {140, "WEIJIE_06", "9", "至尊"},
      {141, "WEIJIE_06", "9", "至尊"},
      {60, "WEIJIE_06", "9", "至尊"},  // no row of its own
  };
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<Role> friends;
  for (const Case& c : cases) friends.push_back({"r" + std::to_string(c.level), "L" + std::to_string(c.level), c.level});
  std::vector<FriendListCell*> rows = ShowFriends(panel, friends);
  ASSERT_EQ(rows.size(), cases.size());
  for (FriendListCell* row : rows) {
    // Rows are matched by level because they are sorted by name as text: L140, L141, L5, L60,
    // which is not the order of the cases. The search cannot come up empty, as the friends were
    // built from these same cases.
    const Case& c = *std::find_if(cases.begin(), cases.end(), [&](const Case& k) { return k.level == row->friendVo->level; });
    SCOPED_TRACE(c.level);
    EXPECT_EQ(row->imgWeiJie->spriteName, c.sprite);
    EXPECT_EQ(row->txtWeiJieLevel->text, c.step);
    EXPECT_EQ(row->txtLevel->text, c.name);
  }
}

TEST_F(FriendPanelTest, TheFriendListPageMatchesItsDump) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  std::vector<FriendListCell*> rows =
      ShowFriends(panel, {{"r1", "[b]Zed[/b]", 141, false}, {"r2", "Amy", 5, true}, {"r3", "bob", 5, true}});
  ASSERT_EQ(rows.size(), 3u);
  // Positions and colours may still be moving while tweens run, so the dump is taken only once
  // they have ended.
  ASSERT_TRUE(RunUntilTweensEnd());
  // Pinned by hand: the count, the order, a player-written name shown as typed, the capped rank.
  EXPECT_EQ(window.Find("pages/FriendListPanel/txtNum").Text(), "好友上限 3 / 150");
  EXPECT_EQ(rows[0]->txtName->text, "Amy");
  EXPECT_EQ(rows[1]->txtName->text, "bob");
  // The expected text comes from the same escape function, so the next line also checks that
  // escaping really changes this name. By name alone "[" would sort before the letters; the row is
  // last because the friend is offline.
  EXPECT_EQ(rows[2]->txtName->text, UITool::EscapeMarkup("[b]Zed[/b]"));
  EXPECT_NE(rows[2]->txtName->text, "[b]Zed[/b]");
  EXPECT_EQ(rows[2]->txtLevel->text, "至尊");
  // Recorded from the page's own output: it only detects change.
  ExpectDump(window.Find("pages/FriendListPanel"), "FriendListPanel-three-friends.txt");
}

TEST_F(FriendPanelTest, AClosedWindowHearsNothing) {
  FriendPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ShowFriends(panel, {{"rA", "A"}});
  std::vector<std::string> closed;
  auto recorder = CallBackFunctionWithObject::Named(nullptr, "FriendPanelTest.CloseMainBtns",
                                                    [&](const Payload&) { closed.push_back("CloseMainBtns"); });
  EventCenter::instance().AddListener(GameEventTypeDefine::CloseMainBtns, recorder);
  // Opens the page-id screen that SetUp registered beside the window, so there is something for
  // the window's closing to take down.
  ASSERT_TRUE(Open(PANEL_ID::FriendListPanel));
  const size_t before = Mark();
  ui->Destroy(PANEL_ID::FriendPanel);
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelById(PANEL_ID::FriendPanel) == nullptr; }));
  RunFrames(2);
  // Exactly one entry: closing the window raises the event once.
  EXPECT_EQ(closed, (std::vector<std::string>{"CloseMainBtns"}));
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::FriendListPanel), nullptr) << "the page ids close with the window";
  EventCenter::instance().RemoveListener(GameEventTypeDefine::CloseMainBtns, recorder);
  // Unlocks the duel and, with the next line, passes the wait, so that the silence checked below
  // can come only from the closed window and not from one of those two conditions.
  DataPool::instance->models->tanSuoModel->finishedTaskIds.push_back(FriendListCell::kQieCuoTask);
  Engine::Player::AdvanceRealTime(11);
  // Raised directly, as the row's button is gone. The two answers after it cover the other ways
  // in: a friend list and a duel answer, which must start no battle.
  EventCenter::instance().CallEvent(GameEventTypeDefine::FRIEND_QieCuo, Payload(std::string("rA")));
  Respond(Added({{"rB", "B"}}));
  Respond(Json{{"pd", 1028}, {"a", {{"d", "rA"}}}}.dump());
  RunFrames(3);
  EXPECT_TRUE(RequestsSince(before).empty());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
