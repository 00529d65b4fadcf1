// The contest ranking list: list 13 asked for with the scope value the server answers today, the
// rows' medals, tier and title, the unfolded rows' cards (each answer ends every row's wait),
// the own entry on its tab, and one road over a socket to a scripted server.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/bracket/WeiMianZhanSupportFixture.h"
#include "framework/tools/UITool.h"
#include "framework/widgets/SelectGroup.h"
#include "models/contest/WeiMianZhanOtherDataModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"
#include "tables/collections/TitleTables.h"
#include "tables/reader/TableReport.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/ChengHaoComponent.h"

namespace Veyrun::Testing {
namespace {

using B = WeiMianZhanRankingBar;
using P = WeiMianZhanRankingPanel;

// OpenRanking fills panel, and Rows dereferences it, so a test asserts that opening succeeded
// before it reads a row.
class WeiMianZhanRankingPanelTest : public WeiMianZhanSupportTest {
 protected:
  // The base SetUp runs first because the title pool is hung on the tables object, which must
  // exist by then. The pool gets a header line and one data row, and the prefab goes under that
  // row's art name, ch_1, so that the title component has something to load.
  void SetUp() override {
    WeiMianZhanSupportTest::SetUp();
    Tables::TableReport report("Config/ChengHao");
    tables->staticChengHaoPool = std::make_shared<StaticChengHaoPool>();
    tables->staticChengHaoPool->AddData(StaticDataPool::LoadData("header\r\n1,,ch_1,一,称号一,k,1,1,3,0,,0\r\n", &report));
    AddPrefab(std::string(ChengHaoComponent::kTextureFolder) + "ch_1", ChengHaoComponent::Describe("ch_1"));
  }
  // Nothing is answered here, so the list waits for RespondRanking. A screen that did not open
  // gives null.
  P* OpenRanking() {
    UiObject screen = Open(PANEL_ID::WeiMianZhanRankingPanel);
    RunFrames(2);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    return panel;
  }
  // The extra keys are merged last, so they can add a field or replace a default one: a "c" given
  // there takes the place of the name built from the role id.
  static Json Entry(int32_t rank, const std::string& roleId, int64_t jifen = 500, Json more = Json::object()) {
    Json entry{{"a", rank}, {"b", 30001}, {"c", "玩家" + roleId}, {"d", 60}, {"e", jifen}, {"k", roleId}};
    entry.update(more);
    return entry;
  }
  // The answer carries rankType 13 whatever tab the panel is on, and the own entry has rank 0
  // unless a test passes another.
  static std::string Ranking(std::vector<Json> entries, Json me = Entry(0, "me")) {
    Json list = Json::array();
    for (Json& e : entries) list.push_back(std::move(e));
    return Json{{"pd", Opcodes::RESPONSE_RANK}, {"rankType", 13}, {"meRank", me}, {"roleList", list}}.dump();
  }
  void RespondRanking(std::vector<Json> entries, Json me = Entry(0, "me")) {
    Respond(Ranking(std::move(entries), std::move(me)));
    RunFrames(4);
  }
  static std::string CardMessage(Json card) {
    card["pd"] = Opcodes::RESPONSE_WEIMIANZHAN_OTHER_DATA;
    return card.dump();
  }
  // Bars without a vo stand for no list entry and are left out. The rest are sorted by index,
  // because the order of the row objects under the scroll view need not be the list's order.
  std::vector<B*> Rows() const {
    std::vector<B*> out;
    for (B* bar : panel->scrollView->gameObject()->GetComponentsInChildren<B>(false))
      if (bar->vo) out.push_back(bar);
    std::stable_sort(out.begin(), out.end(), [](B* a, B* b) { return a->index < b->index; });
    return out;
  }
  // Taps a row and lets its unfolding finish.
  void Tap(size_t row) {
    // A failed ASSERT leaves this helper, not the test that called it. A second tap on the same
    // row folds it again.
    ASSERT_LT(row, Rows().size());
    ASSERT_TRUE(UiObject(Rows()[row]->gameObject()).Click());
    RunFrames(30);
  }
  // The role ids pile up over a test in the order of sending, so an expected list names the
  // earlier requests too.
  std::vector<std::string> Asked309() const {
    std::vector<std::string> out;
    for (const Json& p : Sent(Opcodes::REQUEST_WEIMIANZHAN_OTHER_DATA)) out.push_back(p.value("roleId", ""));
    return out;
  }
  // An empty slot is written as 0 instead of being dropped, so a gap in a team shows up in the
  // comparison.
  static std::vector<int32_t> Team(const WeiMianZhanCommonTeamBar* bar) {
    std::vector<int32_t> out;
    for (const auto& hero : bar->heros) out.push_back(hero ? hero->index : 0);
    return out;
  }
  P* panel = nullptr;
};

TEST_F(WeiMianZhanRankingPanelTest, OpeningAsksForListThirteenWithScopeZero) {
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_RANK);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("rankId", 0), 13);
  // The fallback is -1 and not 0, so a request without the field fails instead of passing for a
  // zero.
  EXPECT_EQ(asked[0].value("rankType", -1), 0) << "neither named scope, kept on the wire";
  EXPECT_FALSE(UiObject(panel->groupRank.Get()).Active());
  RespondRanking({Entry(1, "k1"), Entry(2, "k2")});
  EXPECT_TRUE(UiObject(panel->groupRank.Get()).Active());
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(panel->selectGroup->nowSelect, 13);
}

TEST_F(WeiMianZhanRankingPanelTest, RanksShowMedalsNumbersOrTheNotRankedMark) {
  struct Case {
    int32_t rank;
    const char* back;
    const char* medal;  // null: no medal
    bool number, notRanked;
  };
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  // The answers go to one open panel with the medal ranks first, so a medal left over from rank 3
  // would be caught at rank 7, where a number is due, and at rank 0, where the mark is.
  for (const Case& c : {Case{1, "PHB_06", "PHB_18", false, false}, Case{2, "PHB_07", "PHB_19", false, false},
                        Case{3, "PHB_08", "PHB_20", false, false}, Case{7, "PHB_09", nullptr, true, false},
                        Case{0, "PHB_09", nullptr, false, true}}) {
    SCOPED_TRACE(c.rank);
    RespondRanking({Entry(c.rank, "k1")});
    B* row = Rows().at(0);
    EXPECT_EQ(UiObject(row->imgRankBg->gameObject()).SpriteName(), c.back);
    EXPECT_EQ(UiObject(row->imgRank->gameObject()).Visible(), c.medal != nullptr);
    if (c.medal) {
      EXPECT_EQ(UiObject(row->imgRank->gameObject()).SpriteName(), c.medal);
    }
    EXPECT_EQ(UiObject(row->txtRank->gameObject()).Visible(), c.number);
    // The text is filled in even where it is hidden: rank 0 leaves "0" in a label that is not
    // visible.
    EXPECT_EQ(row->txtRank->text, std::to_string(c.rank));
    EXPECT_EQ(UiObject(row->objWeiShangBang.Get()).Active(), c.notRanked);
  }
}

TEST_F(WeiMianZhanRankingPanelTest, PointsPickTheirTierAndOutsideEveryBandTheLast) {
  struct Case {
    int64_t jifen;
    const char* icon;
  };
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  // 0, 1500 and 2999 get the icons of three different tiers, while 50,000 lies above every band
  // and still gets dw3_0, the last one.
  for (const Case& c : {Case{0, "dw1_0"}, Case{1500, "dw2_0"}, Case{2999, "dw3_0"}, Case{50'000, "dw3_0"}}) {
    SCOPED_TRACE(c.jifen);
    RespondRanking({Entry(4, "k1", c.jifen)});
    B* row = Rows().at(0);
    EXPECT_EQ(UiObject(row->imgDuanWeiIcon->gameObject()).SpriteName(), c.icon);
    EXPECT_EQ(row->txtJiFen->text, std::to_string(c.jifen));
    EXPECT_EQ(row->txtWeiJie->text, "3");
  }
}

TEST_F(WeiMianZhanRankingPanelTest, ATitleShowsAndAReusedRowLosesIt) {
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  // A destroyed object can still be found under its parent until the engine removes it, so titles
  // pending destruction are not counted.
  const auto titles = [&] {
    int count = 0;
    for (ChengHaoComponent* t : Rows().at(0)->tsChengHao->gameObject()->GetComponentsInChildren<ChengHaoComponent>(false))
      if (!t->gameObject()->IsDestroyPending()) ++count;
    return count;
  };
  // Two values are sent, but the title table here has a row for 1 alone, so one title is expected.
  // The test waits for it instead of relying on a fixed number of frames.
  RespondRanking({Entry(1, "k1", 500, {{"ch1", 1}, {"ch2", 2}})});
  ASSERT_TRUE(RunUntil([&] { return titles() == 1; }));
  RespondRanking({Entry(1, "k2", 500, {{"ch1", 0}})});
  EXPECT_EQ(titles(), 0);
}

TEST_F(WeiMianZhanRankingPanelTest, EachCardAnswerEndsEveryWaitAndDrawsOnlyItsOwnRow) {
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  RespondRanking({Entry(1, "k1"), Entry(2, "k2")});
  Tap(0);
  Tap(1);
  EXPECT_EQ(Asked309(), (std::vector<std::string>{"k1", "k2"}));
  std::vector<B*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  // newData is the row's waiting flag: unfolding sets it, and the next card answer clears it,
  // whichever role the card is for.
  EXPECT_TRUE(rows[0]->newData && rows[1]->newData);
  // k1's card: cells with gaps and a hero it does not hold, in cell order.
  Respond(CardMessage(Card("k1", "一", {1, 3}, {{{0, 3, 99, 1}, {60001}, 0}, {{1}, {}, 0}, {{3}, {}, 0}})));
  RunFrames(3);
  EXPECT_FALSE(rows[0]->newData || rows[1]->newData) << "one answer ends both waits";
  // The first team's cells are 0, 3, 99, 1 and the card holds heroes 1 and 3. The empty cell and
  // the unknown 99 drop out, which leaves 3, 1.
  EXPECT_EQ(Team(rows[0]->team1.Get()), (std::vector<int32_t>{3, 1}));
  EXPECT_TRUE(UiObject(rows[0]->objTeam.Get()).Active());
  EXPECT_TRUE(rows[1]->team1->heros.empty()) << "k2's card is not there yet";
  // k2's card arrives with no row waiting: cached, drawn by nobody.
  Respond(CardMessage(SimpleCard("k2", "二", 20)));
  RunFrames(3);
  EXPECT_TRUE(rows[1]->team1->heros.empty());
  ASSERT_NE(models->weiMianZhanOtherDataModel->GetRoleVo("k2"), nullptr);
  // Built again while unfolded, the row draws the cached card at once.
  rows[1]->Show();
  // SimpleCard numbers its heroes upwards from the base it is given, two to a team, so base 20
  // puts 23 and 24 in the second team.
  EXPECT_EQ(Team(rows[1]->team2.Get()), (std::vector<int32_t>{23, 24}));
  // Folded and unfolded again, it asks again.
  Tap(1);
  Tap(1);
  EXPECT_EQ(Asked309(), (std::vector<std::string>{"k1", "k2", "k2"}));
}

TEST_F(WeiMianZhanRankingPanelTest, AFoldedRowDrawsNothingFromItsAnswer) {
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  RespondRanking({Entry(1, "k1")});
  // The first tap sends the request and the second folds the row, so the answer finds it closed.
  Tap(0);
  Tap(0);
  Respond(CardMessage(SimpleCard("k1", "一")));
  RunFrames(3);
  EXPECT_TRUE(Rows().at(0)->team1->heros.empty());
  EXPECT_FALSE(Rows().at(0)->newData);
}

TEST_F(WeiMianZhanRankingPanelTest, TheOwnRowShowsOnlyOnItsTab) {
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  RespondRanking({Entry(1, "k1")}, Entry(5, "me", 1200, {{"c", "[b]我"}}));
  // The one own row belongs to list 13. List 14 has no counterpart, so the row stays hidden there
  // even after the answer.
  ASSERT_EQ(panel->rankingBarMe.size(), 1u);
  B* own = panel->rankingBarMe[0].Get();
  EXPECT_TRUE(own->gameObject()->activeSelf());
  EXPECT_EQ(own->txtRank->text, "5");
  EXPECT_EQ(own->txtName->text, UITool::EscapeMarkup("[b]我"));
  panel->ChangeRank2(14);
  EXPECT_FALSE(own->gameObject()->activeSelf()) << "hidden while a list is fetched";
  RespondRanking({Entry(1, "k1")});
  EXPECT_FALSE(own->gameObject()->activeSelf()) << "no own row serves list 14";
  const std::vector<Json> asked = Sent(Opcodes::REQUEST_RANK);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].value("rankId", 0), 14);
  EXPECT_EQ(asked[1].value("rankType", -1), 0);
}

TEST_F(WeiMianZhanRankingPanelTest, ClosingRaisesTheMainButtonsEvent) {
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  int raised = 0;
  // The listener is added once the panel is open, so an event raised while opening is not counted.
  EventCenter::instance().AddListener(GameEventTypeDefine::CloseMainBtns,
                                      CallBackFunctionWithObject::Named(nullptr, "seen", [&raised](const Payload&) { ++raised; }));
  ui->DestroyInt(PANEL_ID::WeiMianZhanRankingPanel);
  RunFrames(30);
  EXPECT_EQ(raised, 1);
}

// Recorded from the screen's own output: it only detects change; the row's team, medal and tier
// are pinned above and in this test.
TEST_F(WeiMianZhanRankingPanelTest, TheListWithOneUnfoldedRowMatchesItsGolden) {
  Start();
  ASSERT_NE(OpenRanking(), nullptr);
  // Two rows are listed and one is unfolded, so the dump covers both states of a row.
  RespondRanking({Entry(1, "k1", 1500), Entry(2, "k2", 900)}, Entry(9, "me", 300));
  Tap(0);
  Respond(CardMessage(SimpleCard("k1", "一")));
  RunFrames(3);
  B* row = Rows().at(0);
  EXPECT_EQ(Team(row->team3.Get()), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(UiObject(row->imgRank->gameObject()).SpriteName(), "PHB_18");
  EXPECT_EQ(UiObject(row->imgDuanWeiIcon->gameObject()).SpriteName(), "dw2_0");
  EXPECT_TRUE(UiObject(row->objTeam.Get()).Active());
  EXPECT_FALSE(UiObject(row->objWait.Get()).Active());
  ExpectDump(UiObject(panel->gameObject()), "features/competitive/contest/preliminary/WeiMianZhanRankingPanel-unfolded-row.txt");
}

// ---------------------------------------------------------------------------------------------
// Over a socket: a row unfolded → 309 → 1144 → the three team bars.

class WeiMianZhanRankingServerTest : public WeiMianZhanRankingPanelTest {
 protected:
  void SetUp() override {
    WeiMianZhanRankingPanelTest::SetUp();
    // The handler answers by packet id: a ranking request gets a fixed list of two rows, and a
    // card request gets a card with base 30 under the role id it asked for. The replies come from
    // the same helpers as in the tests without a socket.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const Json j = Json::parse(text, nullptr, false);
      // Parsing without exceptions turns bad text into a value that is not an object, which gets
      // the empty reply.
      if (!j.is_object()) return reply;
      const int32_t id = j.value("pktId", 0);
      if (id == Opcodes::REQUEST_RANK) reply.texts.push_back(Ranking({Entry(1, "k1"), Entry(2, "k2")}));
      if (id == Opcodes::REQUEST_WEIMIANZHAN_OTHER_DATA)
        reply.texts.push_back(CardMessage(SimpleCard(j.value("roleId", ""), "卡", 30)));
      return reply;
    });
  }
  // The server goes first, so it is gone before the base fixture takes the rest apart.
  void TearDown() override {
    server.reset();
    WeiMianZhanRankingPanelTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(WeiMianZhanRankingServerTest, AnUnfoldedRowGetsItsCardFromTheServer) {
  // The steps are spelled out so that the link is made before the panel opens, since opening is
  // what sends the ranking request.
  StartAssets();
  CreateManager();
  RunFrames(1);
  LinkTo(*server);
  UiObject screen = Open(PANEL_ID::WeiMianZhanRankingPanel);
  panel = screen ? screen.get()->GetComponent<P>() : nullptr;
  ASSERT_NE(panel, nullptr);
  // The number of frames an answer takes over a socket is not fixed, so the test waits on a
  // condition, and Rows() is called inside it to see rows as they appear.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Rows().size() == 2; }));
  RunFrames(10);
  ASSERT_TRUE(UiObject(Rows()[1]->gameObject()).Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Rows()[1]->team1->heros.empty(); }));
  EXPECT_EQ(Team(Rows()[1]->team1.Get()), (std::vector<int32_t>{31, 32}));
  EXPECT_EQ(Team(Rows()[1]->team3.Get()), (std::vector<int32_t>{35, 36}));
  EXPECT_EQ(Rows()[1]->team2->skills.at(0)->templateId, 60002);
}

}  // namespace
}  // namespace Veyrun::Testing
