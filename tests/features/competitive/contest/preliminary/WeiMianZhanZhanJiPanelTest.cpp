// The contest battle records: asked for on opening and shown newest first, the player's side in
// each fight with its win or loss and points, the opponent's three teams, "how long ago", a
// battle with no opponent, and rows built again after scrolling.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/bracket/WeiMianZhanSupportFixture.h"
#include "framework/tools/UITool.h"
#include "models/contest/WeiMianZhanZhanJiModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using B = WeiMianZhanZhanJiBar;
using P = WeiMianZhanZhanJiPanel;

// A fighter of a replay side, from the recorded fighter of the battle fixtures.
Json RecordFighter(int32_t templateId, int32_t index, int32_t level, int32_t star) {
  // The recording is read and parsed once, on the first call. An empty VEYRUN_FIXTURES counts as
  // unset and falls back to tests/fixtures.
  static const Json recorded = [] {
    const char* env = std::getenv("VEYRUN_FIXTURES");
    std::ifstream in(std::string(env && *env ? env : "tests/fixtures") + "/battle/replay_fighter.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
  }();
  // The changes go to a copy, since the static recording is shared by all later fighters.
  Json f = recorded;
  f["skiVos"] = Json::array(), f["bdVos"] = Json::array();
  f["tid"] = templateId, f["index"] = index, f["n"] = level, f["star"] = star;
  return f;
}

// A replay side: role id, name, power, fighters of templates `heroes` and main skills.
Json RecordSide(const std::string& roleId, const std::string& name, int32_t zhanli, std::vector<int32_t> heroes,
                std::vector<int32_t> skills) {
  // Fighters are indexed from 1 within their side, all at level 40 with 5 stars, which the team
  // test reads back from the bars.
  Json g = Json::array(), h = Json::array();
  for (size_t i = 0; i < heroes.size(); ++i) g.push_back(RecordFighter(heroes[i], static_cast<int32_t>(i + 1), 40, 5));
  for (int32_t id : skills) h.push_back({{"a", id}, {"b", 1}});
  return {{"a", 30001}, {"b", name}, {"c", 50}, {"d", roleId}, {"e", zhanli}, {"f", Json::array()}, {"g", g}, {"h", h}};
}

// The result is text, not an object: a fight record carries its three replays as JSON strings
// nested in the JSON message. Side A goes under "d" and side B under "f".
std::string Replay(const Json& a, const Json& b, int32_t winCamp) {
  return Json{{"a", 26}, {"b", 123}, {"c", winCamp}, {"d", a}, {"e", 0.0}, {"f", b}, {"g", 0.0},
              {"h", ""}, {"i", ""},  {"j", 40},      {"n", ""}}
      .dump();
}

class WeiMianZhanZhanJiPanelTest : public WeiMianZhanSupportTest {
 protected:
  // A fight of the player ("me") against `other`: attacking (side A) or defending (side B);
  // battle k's opponent team has heroes 100k+1, 100k+2 and skill 6000k+1's row.
  static Json Fight(int64_t time, bool attacking, int32_t winCamp, const std::string& other = "o1",
                    const std::string& otherName = "对手") {
    // The points are told apart by their values: a row where the player attacked shows "g", 12,
    // and one where the player defended shows "i", 7.
    Json fight = {{"a", 26}, {"b", winCamp}, {"f", 1000}, {"g", 12}, {"h", 900}, {"i", 7}, {"j", time}};
    const char* keys[] = {"c", "d", "e"};
    const int32_t skills[] = {60001, 60002, 60003};
    for (int k = 0; k < 3; ++k) {
      Json mine = RecordSide("me", "我", 1, {1}, {});
      // The power tells the teams apart as well: the second battle, k = 1, has heroes 201 and 202,
      // skill 60002 and power 5001.
      Json theirs = RecordSide(other, otherName, 5000 + k, {100 * (k + 1) + 1, 100 * (k + 1) + 2}, {skills[k]});
      fight[keys[k]] = attacking ? Replay(mine, theirs, winCamp) : Replay(theirs, mine, winCamp);
    }
    return fight;
  }
  static std::string Records(std::vector<Json> fights) {
    Json logs = Json::array();
    for (Json& f : fights) logs.push_back(std::move(f));
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_ZHANJI}, {"logs", logs}}.dump();
  }
  // The records are asked for by the opening itself, and the list stays hidden until
  // RespondRecords answers.
  P* OpenRecords() {
    UiObject screen = Open(PANEL_ID::WeiMianZhanZhanJiPanel);
    RunFrames(2);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return panel;
  }
  void RespondRecords(std::vector<Json> fights) {
    Respond(Records(std::move(fights)));
    RunFrames(4);
  }
  // The scroll view may hold fewer row objects than there are records, so this gives the rows
  // built at the moment, in list order, and not the whole list.
  std::vector<B*> Rows() const {
    std::vector<B*> out;
    for (B* bar : panel->scrollView->gameObject()->GetComponentsInChildren<B>(false))
      if (bar->vo) out.push_back(bar);
    std::stable_sort(out.begin(), out.end(), [](B* a, B* b) { return a->index < b->index; });
    return out;
  }
  // Template ids are compared instead of indexes, because RecordSide numbers every team 1, 2 and
  // the indexes would look alike.
  static std::vector<int32_t> Templates(const WeiMianZhanCommonTeamBar* bar) {
    std::vector<int32_t> out;
    for (const auto& hero : bar->heros) out.push_back(hero ? hero->templateId : 0);
    return out;
  }
  P* panel = nullptr;
};

// The time is rounded down but kept between one minute and 24 hours. 3,599,999 ms is just short of
// 60 minutes and reads 59; a negative time, as from a clock that runs behind, reads one minute;
// three days read 24 hours.
TEST(WeiMianZhanZhanJiBarTimeTest, HowLongAgo) {
  struct Case {
    int64_t elapsed;
    const char* text;
  };
  for (const Case& c : {Case{59'000, "1分钟前"}, Case{-120'000, "1分钟前"}, Case{60'000, "1分钟前"},
                        Case{119'999, "1分钟前"}, Case{3'599'999, "59分钟前"}, Case{3'600'000, "1小时前"},
                        Case{(23 * 60 + 59) * 60'000LL, "23小时前"}, Case{86'400'000, "24小时前"},
                        Case{3 * 86'400'000LL, "24小时前"}}) {
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(B::TimeText(c.elapsed), c.text);
  }
}

TEST_F(WeiMianZhanZhanJiPanelTest, OpeningAsksAndTheAnswerListsNewestFirst) {
  Start();
  ASSERT_NE(OpenRecords(), nullptr);
  EXPECT_EQ(Sent(Opcodes::REQUEST_WEIMIANZHAN_ZHANJI).size(), 1u);
  EXPECT_FALSE(panel->scrollView->gameObject()->activeSelf()) << "hidden until the answer";
  // The time is taken once so that the three records keep exact distances. They are sent as o3,
  // o1, o2, an order that is neither newest nor oldest first, so an unsorted list would fail.
  const int64_t now = Now();
  RespondRecords({Fight(now - 3 * 3'600'000, true, 1, "o3"), Fight(now - 59'000, true, 1, "o1"),
                  Fight(now - 30 * 60'000, true, 1, "o2")});
  EXPECT_TRUE(panel->scrollView->gameObject()->activeSelf());
  const std::vector<B*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->txtTime->text, "1分钟前");
  EXPECT_EQ(rows[1]->txtTime->text, "30分钟前");
  EXPECT_EQ(rows[2]->txtTime->text, "3小时前");
  // The row texts alone would also pass if the panel sorted a copy, so the model's list is checked
  // too.
  EXPECT_GT(models->weiMianZhanZhanJiModel->logs[0]->time, models->weiMianZhanZhanJiModel->logs[1]->time)
      << "the model's own list is reordered";
}

TEST_F(WeiMianZhanZhanJiPanelTest, TheSideDecidesWinLossAndThePointsShown) {
  struct Case {
    bool attacking;
    int32_t winCamp;
    bool won;
    const char* points;
  };
  Start();
  ASSERT_NE(OpenRecords(), nullptr);
  // winCamp 1 means side A won and 2 means side B. The player is side B when defending, so
  // defending with 2 is a win and attacking with 2 is a loss. The points follow the side alone and
  // not the result.
  for (const Case& c : {Case{false, 2, true, "7"}, Case{false, 1, false, "7"}, Case{true, 1, true, "12"},
                        Case{true, 2, false, "12"}}) {
    SCOPED_TRACE(std::to_string(c.attacking) + std::to_string(c.winCamp));
    RespondRecords({Fight(Now(), c.attacking, c.winCamp, "o1", "[ff0000]敌")});
    B* row = Rows().at(0);
    EXPECT_EQ(UiObject(row->objWin.Get()).Active(), c.won);
    EXPECT_EQ(UiObject(row->objLose.Get()).Active(), !c.won);
    EXPECT_EQ(row->txtJiFen->text, c.points);
    EXPECT_EQ(row->txtJiFen2->text, c.points);
    EXPECT_EQ(row->txtName->text, UITool::EscapeMarkup("[ff0000]敌"));
  }
}

TEST_F(WeiMianZhanZhanJiPanelTest, TheOpponentsThreeTeamsWithTheirSkillsAndPower) {
  Start();
  ASSERT_NE(OpenRecords(), nullptr);
  // The player defends here, so the opponent's teams have to be taken from side A of each replay.
  RespondRecords({Fight(Now(), false, 2)});
  B* row = Rows().at(0);
  EXPECT_EQ(Templates(row->bar0.Get()), (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(Templates(row->bar2.Get()), (std::vector<int32_t>{301, 302}));
  EXPECT_EQ(row->bar1->heros.at(0)->level, 40);
  EXPECT_EQ(row->bar1->heros.at(0)->xing, 5);
  EXPECT_EQ(row->bar1->skills.at(0)->templateId, 60002);
  EXPECT_EQ(row->bar1->txtZhanLi->text, "5001");
}

TEST_F(WeiMianZhanZhanJiPanelTest, ABattleWithoutAnOpponentLeavesItsBarAsLaidOut) {
  Start();
  ASSERT_NE(OpenRecords(), nullptr);
  Json fight = Fight(Now(), true, 1);
  // With "me" on both sides of the second replay there is no opponent to find. Its bar stays
  // empty, while the bars before and after it are still filled.
  fight["d"] = Replay(RecordSide("me", "我", 1, {1}, {}), RecordSide("me", "我", 1, {1}, {}), 1);
  RespondRecords({fight});
  B* row = Rows().at(0);
  EXPECT_TRUE(row->bar1->heros.empty());
  EXPECT_EQ(Templates(row->bar0.Get()), (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(Templates(row->bar2.Get()), (std::vector<int32_t>{301, 302}));
}

TEST_F(WeiMianZhanZhanJiPanelTest, AnUnreadableRecordIsSkipped) {
  Start();
  ASSERT_NE(OpenRecords(), nullptr);
  // The bad entry sits between two good ones, so the test shows that reading goes on after it. The
  // win of the first and the loss of the second tell the two remaining rows apart.
  Json logs = Json::array({Fight(Now(), true, 1, "o1"), "not a record", Fight(Now() - 1000, true, 2, "o2")});
  Respond(Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_ZHANJI}, {"logs", logs}}.dump());
  RunFrames(4);
  const std::vector<B*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(UiObject(rows[0]->objWin.Get()).Active());
  EXPECT_TRUE(UiObject(rows[1]->objLose.Get()).Active());
}

TEST_F(WeiMianZhanZhanJiPanelTest, ARowBuiltAgainShowsTheSameTeams) {
  Start();
  ASSERT_NE(OpenRecords(), nullptr);
  std::vector<Json> fights;
  // The records are one minute apart and already newest first, so o0 stays at index 0 after
  // sorting.
  for (int i = 0; i < 12; ++i) fights.push_back(Fight(Now() - i * 60'000, true, 1, "o" + std::to_string(i)));
  RespondRecords(fights);
  ASSERT_FALSE(Rows().empty());
  const std::vector<int32_t> before = Templates(Rows()[0]->bar1.Get());
  ASSERT_EQ(before, (std::vector<int32_t>{201, 202}));
  // Out of view and back: the row object is filled again from the same record.
  panel->scrollView->MoveToIndexSync(11);
  RunFrames(10);
  panel->scrollView->MoveToIndexSync(0);
  RunFrames(10);
  B* again = Rows().at(0);
  EXPECT_EQ(again->index, 0);
  EXPECT_EQ(Templates(again->bar1.Get()), before);
  // Filling a row a second time must replace the skills: a list that was added to would now hold
  // two.
  ASSERT_EQ(again->bar1->skills.size(), 1u);
  EXPECT_EQ(again->bar1->skills[0]->templateId, 60002);
  // A direct call builds the row once more without any scrolling, and the teams must still not
  // grow.
  again->ShowView();
  EXPECT_EQ(Templates(again->bar1.Get()), before);
  // The bars show the record's heroes without using them up: the player attacked, so the opponent
  // is roleVo_B, and both its heroes are still there.
  EXPECT_EQ(models->weiMianZhanZhanJiModel->logs[0]->battle2->roleVo_B->heros.size(), 2u) << "the record keeps its lists";
}

}  // namespace
}  // namespace Veyrun::Testing
