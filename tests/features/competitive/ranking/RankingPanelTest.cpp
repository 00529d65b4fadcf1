// The ranking screen (186): the list asked for from a caller or by itself, the scope stored per
// list on the device, the tabs, the rows' medals, team and title badge, the unfold heights and
// the own entry.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/arena/ArenaFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/ChengHaoComponent.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// Opens the ranking screen in the ways its callers do, answers with invented lists and checks both
// the requests sent and the rows drawn. SetUp puts a preference store on disk behind the screen,
// since the scope of each list is read from and written to it. OpenRanking sets the panel member
// that ClickBox and the tests use, so it has to run first. Asked reads the requests as pairs of
// list and scope, and RespondRank supplies the answer that makes the screen draw.
class RankingPanelTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    // The store goes in after the base SetUp and before a test calls Start. It lies in the
    // fixture's temp directory and is set for the whole process, not for this object.
    Store::PlayerPrefs::Use(Store::PrefsStore::Open((temp / "prefs.db").string()));
  }
  void TearDown() override {
    ArenaTest::TearDown();
    // The store is taken away after the base TearDown, so whatever is closed there can still reach
    // it.
    Store::PlayerPrefs::Use(nullptr);
  }
  // Opened as the other screens open it: ChangeRank from the completion callback; 0 for none.
  RankingPanel* OpenRanking(int32_t rank) {
    // rank is captured by value, because the callback may run after this call has moved on.
    ui->CreateAsync(PANEL_ID::RankingPanel, [rank](Engine::GameObject* go) {
      if (RankingPanel* panel = go ? go->GetComponent<RankingPanel>() : nullptr; panel && rank != 0)
        panel->ChangeRank(rank);
    });
    screen = ArenaTest::Shown(PANEL_ID::RankingPanel);
    RunFrames(2);
    panel = screen ? screen.get()->GetComponent<RankingPanel>() : nullptr;
    return panel;
  }
  // Each pair is the list and then the scope, 1 or 2 in these tests. Comparing the whole vector
  // checks the number and the order of requests too. A missing field reads as 0 and fails the
  // comparison.
  std::vector<std::pair<int32_t, int32_t>> Asked() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Json& packet : Sent(20)) out.emplace_back(packet.value("rankId", 0), packet.value("rankType", 0));
    return out;
  }
  // By default "e" grows with the rank, so rank 57 has 157. A test that cares about the value
  // passes its own in more, which overwrites it.
  static Json Entry(int32_t rank, Json more = Json::object()) {
    Json entry{{"a", rank}, {"b", 0}, {"c", "玩家" + std::to_string(rank)}, {"d", 1}, {"e", 100 + rank}, {"f", 900}};
    entry.update(more);
    return entry;
  }
  // Without an own entry given, rank 0 is sent, which the screen treats as not listed.
  void RespondRank(int32_t rankType, std::vector<Json> entries, Json me = Entry(0)) {
    Json list = Json::array();
    for (Json& e : entries) list.push_back(std::move(e));
    Respond(Json{{"pd", Opcodes::RESPONSE_RANK}, {"rankType", rankType}, {"meRank", me}, {"roleList", list}}.dump());
    RunFrames(4);
  }
  // A failed ASSERT leaves this helper but not the test that called it, so the lines after the
  // call still run.
  void ClickBox() {
    ASSERT_TRUE(UiObject(panel->checkWorld->gameObject()).Click());
    RunFrames(2);
  }
  UiObject screen;
  RankingPanel* panel = nullptr;
};

TEST_F(RankingPanelTest, FromTheArenaOneRequestInTheStoredScope) {
  Start();
  struct Case {
    const char* stored;
    int32_t scope;
  };
  for (const Case& c : {Case{"", 1}, Case{"2", 2}}) {
    SCOPED_TRACE(c.stored);
    sent.clear();
    // The key is "worldRank" followed by the list's number. It is written before opening, because
    // the first request already has to carry the stored scope.
    Store::PlayerPrefs::SetString("worldRank4", c.stored);
    ASSERT_NE(OpenRanking(RankPacket::JJCJIFEN), nullptr);
    // Comparing the full vector means that a second request, say for a default list before the
    // caller's choice arrives, fails the test.
    EXPECT_EQ(Asked(), (std::vector<std::pair<int32_t, int32_t>>{{4, c.scope}})) << "none from the screen's start";
    ui->DestroyInt(PANEL_ID::RankingPanel);
    RunFrames(60);
  }
}

TEST_F(RankingPanelTest, WithNoCallerTheArenaListInItsStoredScope) {
  Store::PlayerPrefs::SetString("worldRank4", "2");
  Start();
  ASSERT_NE(OpenRanking(0), nullptr);
  // List 4 is the one the screen falls back to, and it takes the stored scope 2 just as it does
  // when a caller names it.
  EXPECT_EQ(Asked(), (std::vector<std::pair<int32_t, int32_t>>{{4, 2}}));
}

TEST_F(RankingPanelTest, TheRuneAndDeityLayoutsShowTheirOwnLists) {
  Start();
  // The rune screen uses the same panel class under another id. The constant plus 2 gives 482, so
  // the lists there are numbered from 480.
  ui->CreateAsync(PANEL_ID::RankingShenGePanel, [](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<RankingPanel>() : nullptr) panel->ChangeRank(RankPacket::SHENGE_ALL + 2);
  });
  UiObject runes = ArenaTest::Shown(PANEL_ID::RankingShenGePanel);
  ASSERT_TRUE(runes);
  RespondRank(482, {Entry(1), Entry(2)});
  RankingPanel* list = runes.get()->GetComponent<RankingPanel>();
  EXPECT_EQ(Bars<RankingBar>(list->scrollView->gameObject()).size(), 2u) << "the base row on the rune-trial asset";
  EXPECT_EQ(list->selectGroup->nowSelect, 482);
  // Opened by id with no caller: its first list.
  ASSERT_TRUE(Open(PANEL_ID::RankingShenHuaPanel));
  // Nothing was cleared in between, so both openings appear: 482 from the caller, then 21, chosen
  // by the deity screen itself.
  EXPECT_EQ(Asked(), (std::vector<std::pair<int32_t, int32_t>>{{482, 1}, {21, 1}}));
}

TEST_F(RankingPanelTest, TheCheckBoxStoresTheScopeOfTheListShown) {
  Start();
  ASSERT_NE(OpenRanking(RankPacket::XUEZHAN), nullptr);
  RespondRank(8, {});
  EXPECT_TRUE(panel->checkWorld->Selected());
  ClickBox();
  // The fallback "<unset>" makes a key that was never written visible as a mismatch.
  EXPECT_EQ(Store::PlayerPrefs::GetString("worldRank8", "<unset>"), "2");
  ClickBox();
  EXPECT_EQ(Store::PlayerPrefs::GetString("worldRank8", "<unset>"), "");
  // Each click stores the scope and also asks for the list again: 1 on opening, 2 after the first
  // click, 1 after the second.
  EXPECT_EQ(Asked(), (std::vector<std::pair<int32_t, int32_t>>{{8, 1}, {8, 2}, {8, 1}}));
}

TEST_F(RankingPanelTest, ATabKeepsTheScopeInForceAndTheReplyShowsTheListsStoredScope) {
  Store::PlayerPrefs::SetString("worldRank4", "2");
  Start();
  ASSERT_NE(OpenRanking(RankPacket::JJCJIFEN), nullptr);
  RespondRank(4, {});
  EXPECT_FALSE(panel->checkWorld->Selected());
  panel->OnTab(RankPacket::WuJing);
  // List 2 has no stored scope of its own, yet the request carries the 2 in force from list 4.
  EXPECT_EQ(Asked().back(), (std::pair<int32_t, int32_t>{2, 2}));
  EXPECT_FALSE(panel->groupRank->activeSelf()) << "hidden until the reply";
  RespondRank(2, {});
  // On the reply the box turns to what is stored for list 2. Nothing is stored there, so it reads
  // as scope 1 and is ticked, although the request went out with 2.
  EXPECT_TRUE(panel->checkWorld->Selected());
  EXPECT_TRUE(panel->groupRank->activeSelf());
  EXPECT_EQ(panel->selectGroup->nowSelect, 2);
}

TEST_F(RankingPanelTest, RowsShowMedalsTheNumberOrTheNotListedMark) {
  Start();
  ASSERT_NE(OpenRanking(RankPacket::GameLevel), nullptr);
  // The order matches the table of looks below: three medal places, one ordinary rank and rank 0,
  // which is the not-listed case.
  RespondRank(1, {Entry(1), Entry(2), Entry(3), Entry(57), Entry(0)});
  std::vector<RankingBar*> rows = Bars<RankingBar>(panel->scrollView->gameObject());
  ASSERT_EQ(rows.size(), 5u);
  struct Look {
    const char* back;
    const char* medal;  // "" hidden
    bool number, notListed;
  };
  const Look looks[] = {{"PHB_06", "PHB_18", false, false},
                        {"PHB_07", "PHB_19", false, false},
                        {"PHB_08", "PHB_20", false, false},
                        {"PHB_09", "", true, false},
                        {"PHB_09", "", false, true}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->imgRankBg->spriteName, looks[i].back);
    // Reading the first character tells whether a medal is named. The sprite itself is compared
    // just for visible medals, as a hidden image may keep any name.
    EXPECT_EQ(rows[i]->imgRank->gameObject()->activeSelf(), *looks[i].medal != 0);
    if (*looks[i].medal) {
      EXPECT_EQ(rows[i]->imgRank->spriteName, looks[i].medal);
    }
    EXPECT_EQ(rows[i]->txtRank->gameObject()->activeSelf(), looks[i].number);
    EXPECT_EQ(rows[i]->objWeiShangBang->activeSelf(), looks[i].notListed);
  }
  EXPECT_EQ(rows[3]->txtRank->text, "57");
}

TEST_F(RankingPanelTest, TheArenaListAsDrawn) {
  Start();
  ASSERT_NE(OpenRanking(RankPacket::JJCJIFEN), nullptr);
  RespondRank(4, {Entry(1, {{"e", 3600}}), Entry(2, {{"e", 1250}}), Entry(57, {{"e", 500}})}, Entry(0, {{"e", 20}}));
  // The arena list draws its own kind of row, so counting that type also shows that the right row
  // was chosen.
  EXPECT_EQ(Bars<RankingPVPBar>(panel->scrollView->gameObject()).size(), 3u);
  // Recorded from the screen's own output: it only detects change; the rows' values are pinned
  // by the tests above.
  ExpectDump(screen, "features/competitive/RankingPanel-arena-list.txt");
}

TEST_F(RankingPanelTest, TheTeamFillsIconsByCellAndNamesAreEscaped) {
  Start();
  ASSERT_NE(OpenRanking(RankPacket::MainRoleZhanLi), nullptr);
  // The heroes come in the opposite order to the cells in "g". The icons must follow "g", 5 then
  // 9, with the two empty cells between them skipped.
  Json heros = Json::array({Hero(109, 9), Hero(105, 5)});
  RespondRank(3, {Entry(1, {{"g", {5, 0, 0, 9}}, {"h", heros}, {"c", "[ff0000]红"}})});
  RankingBar* row = Bars<RankingBar>(panel->scrollView->gameObject()).at(0);
  int shown = 0;
  for (const auto& icon : row->heroIcon) shown += icon->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(IndexOf(row->heroIcon[0]), 5);
  EXPECT_EQ(IndexOf(row->heroIcon[1]), 9);
  EXPECT_NE(row->txtName->text, "[ff0000]红") << "a player's name cannot colour the label";
}

TEST_F(RankingPanelTest, ATitleShowsItsBadgeAndAnEntryWithoutOneClearsIt) {
  tables->staticChengHaoPool = Table<StaticChengHaoPool>("Config/ChengHao", "1,,ch_1,一,称号一,k,1,1,3,0,,0\r\n");
  // The prefab's path ends in ch_1, the name given in the title row above. Both have to agree for
  // the badge to load.
  AddPrefab(std::string(ChengHaoComponent::kTextureFolder) + "ch_1", ChengHaoComponent::Describe("ch_1"));
  Start();
  ASSERT_NE(OpenRanking(RankPacket::GameLevel), nullptr);
  // The row is looked up on each call, because a new reply may rebuild it. Badges already marked
  // for destruction are skipped, since they stay in the tree until the frame's clean-up.
  const auto badges = [&] {
    RankingBar* row = Bars<RankingBar>(panel->scrollView->gameObject()).at(0);
    int count = 0;
    for (ChengHaoComponent* badge : row->tsChengHao->gameObject()->GetComponentsInChildren<ChengHaoComponent>(false))
      if (!badge->gameObject()->IsDestroyPending()) ++count;
    return count;
  };
  RespondRank(1, {Entry(1, {{"ch1", 1}, {"ch2", 2}})});
  // The badge may arrive later than the frames RespondRank runs, so the test waits for it.
  ASSERT_TRUE(RunUntil([&] { return badges() == 1; }));
  RespondRank(1, {Entry(1, {{"ch1", 0}})});
  EXPECT_EQ(badges(), 0) << "the earlier entry's badge goes";
}

TEST_F(RankingPanelTest, ListNineteenUnfoldsFurther) {
  Start();
  ASSERT_NE(OpenRanking(RankPacket::JINJIESHILIAN), nullptr);
  RespondRank(19, {Entry(1)});
  EXPECT_EQ(panel->scrollViewUnFold->targetHeight, 564);
  panel->OnTab(RankPacket::JJCJIFEN);
  RespondRank(4, {Entry(1)});
  // One unfold helper serves all the lists, so the 564 of list 19 must be set back to 414 when
  // another list is shown.
  EXPECT_EQ(panel->scrollViewUnFold->targetHeight, 414);
}

TEST_F(RankingPanelTest, TheOwnEntryShowsInTheRowOfTheListShown) {
  // The player's own points are set to 0, so the 1250 expected below can come from nowhere but the
  // reply.
  models->roleVo->jjJifen = 0;
  Start();
  ASSERT_NE(OpenRanking(RankPacket::JJCJIFEN), nullptr);
  RespondRank(4, {Entry(1)}, Entry(12, {{"e", 1250}}));
  int shown = 0;
  // The panel holds several own-entry rows, and the one fitting the list is switched on. Counting
  // the active ones catches a row left over from another list.
  for (const auto& row : panel->rankingBarMe) {
    if (!row->gameObject()->activeSelf()) continue;
    ++shown;
    EXPECT_EQ(row->rankingType, 4);
    auto* pvp = dynamic_cast<RankingPVPBar*>(row.Get());
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->txtPVPJiFen->text, "1250");
    EXPECT_EQ(pvp->imgPVPRankName->text, "白银");
    EXPECT_EQ(pvp->txtRank->text, "12");
  }
  EXPECT_EQ(shown, 1);
  // A list without an own-entry row shows none.
  panel->ChangeRank(RankPacket::DATI, 1);
  RespondRank(7, {Entry(1)});
  // The arena row shown a moment ago has to be hidden again, not merely left unfilled.
  for (const auto& row : panel->rankingBarMe) EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(RankingPanelTest, TheCaptionsNameTheViewersBandAndAnUnknownListSelectsNoTab) {
  // The band is set before the screen opens, as the captions are checked before a reply arrives.
  // Level 3 gives 黄金 in both.
  auto band = std::make_shared<StaticZhuJueWeiJieVo>();
  band->lLevel = 3;
  models->roleVo->weijie = band;
  Start();
  ASSERT_NE(OpenRanking(RankPacket::JJCJIFEN), nullptr);
  EXPECT_EQ(panel->txtWeiJie1->text, "黄金排行");
  EXPECT_EQ(panel->txtWeiJie2->text, "黄金排行");
  // List 9 has no tab here, so the current selection must match no tab's index, and the tab of
  // list 4 may not stay lit.
  RespondRank(9, {Entry(1)});
  for (const auto& tab : panel->selectGroup->selects) EXPECT_NE(tab->index, panel->selectGroup->nowSelect);
}

TEST_F(RankingPanelTest, AReplyForAnotherListIsDrawnAsTheModelHoldsIt) {
  Start();
  ASSERT_NE(OpenRanking(RankPacket::JJCJIFEN), nullptr);
  // The screen asked for list 4 and gets list 8. It follows the reply: base rows are drawn and the
  // selection moves to 8.
  RespondRank(8, {Entry(1), Entry(2)});
  EXPECT_EQ(Bars<RankingBar>(panel->scrollView->gameObject()).size(), 2u);
  EXPECT_EQ(panel->selectGroup->nowSelect, 8);
}

}  // namespace
}  // namespace Veyrun::Testing
