// The abyss season, result and entry screens opened through the UI manager over the fixture's
// tables: the buff heroes and their total, the icons of the level row, the result screen opened
// once, the last-week tip, the forecast labels and rewards, the visit day and the compact
// ranking's blocks.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/abyss/AbyssFixture.h"
#include "features/pve/abyss/ShenYuanEnterPanel.h"
#include "features/pve/abyss/ShenYuanPanel.h"
#include "features/pve/abyss/ShenYuanRankingComponent.h"
#include "features/pve/abyss/ShenYuanRewardInfoPanel.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "models/AccountMarks.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Counts the mode data raised and whether any carried a payload.
struct ShenYuanDataCounter : Engine::Trackable {
  // Checked together with the flag below, which would also hold if nothing had been raised at all.
  int raised = 0;
  bool empty = true;
  void On(const Payload& p) {
    ++raised;
    // Once one payload carries something the flag stays false, whatever follows.
    empty = empty && p.IsNone();
  }
};

// Works on the season screen and on the result and ranking screens reached from it. The
// entry-screen fixture derives from this class and shares its helpers.
class ShenYuanPanelTest : public AbyssScreenTest {
 protected:
  // 1209 as the entry screen raises it: no payload; the screens read the model.
  void RaiseData() {
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHENYUAN_MEDATA, Payload());
    RunFrames(2);
  }
  // Returns the component for tests that read its fields; tests that click buttons by name keep
  // the UiObject from Open instead.
  ShenYuanPanel* Season() {
    Open(PANEL_ID::ShenYuanPanel);
    return ui->GetPanelComponentById<ShenYuanPanel>(PANEL_ID::ShenYuanPanel);
  }
  // Lists the kinds of abyss request in the order sent, counted since the last sent.clear(). A
  // packet without the field gives -1, so it fails the comparison and does not go unnoticed.
  std::vector<int32_t> Operates() const {
    std::vector<int32_t> out;
    for (const Json& packet : Sent(Opcodes::REQUEST_SHENYUAN)) out.push_back(packet.value("operate", -1));
    return out;
  }
};

TEST_F(ShenYuanPanelTest, TheSeasonScreenAsksForTheDataAndShowsTheFirstBuffHeroesInTableOrder) {
  Own(301, 2, 0);  // both of its steps qualify: the later one, +3%, applies
  Own(302, 1, 0);
  Own(305, 9, 9);  // past the four slots: neither shown nor counted
  ShenYuanPanel* panel = Season();
  ASSERT_TRUE(panel);
  // Opening the screen sends exactly one request, and it is the one for the data.
  EXPECT_EQ(Operates(), std::vector<int32_t>{ShenYuanPacket::Get_Data});
  ASSERT_EQ(panel->heroIcons.size(), 4u);
  // Owned and missing heroes share the slots in table order: 303 and 304 appear although the
  // player has neither, while the owned 305 gets no slot.
  const int32_t order[] = {301, 302, 303, 304};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(panel->heroIcons[i].Get()->templateId, order[i]);
  // Hero 301 gives 3 of the 10 percent and hero 302 the other 7. The missing 303 and 304 add
  // nothing.
  EXPECT_EQ(panel->txtAdd.Get()->text, "10%");
  ShenYuanBuffHeroIcon* first = panel->heroIcons[0].Get();
  EXPECT_EQ(first->txtBuff.Get()->text, "+3%");
  EXPECT_EQ(first->txtStar.Get()->text, "1") << "the step's thresholds, not the hero's stars";
  EXPECT_TRUE(first->objActive.Get()->activeSelf());
  EXPECT_EQ(first->imgColorBg.Get()->spriteName, "TY_kuang_lan");
  ShenYuanBuffHeroIcon* missing = panel->heroIcons[2].Get();
  EXPECT_FALSE(missing->objActive.Get()->activeSelf());
  EXPECT_EQ(missing->imgIcon.Get()->color, (Engine::Color{0, 0, 0, 1})) << "a silhouette";
  EXPECT_EQ(missing->imgColorBg.Get()->spriteName, "TY_kuang_cheng");
}

TEST_F(ShenYuanPanelTest, NoOwnedBuffHeroReadsZeroPercent) {
  ShenYuanPanel* panel = Season();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->txtAdd.Get()->text, "0%");
  // The slots are still filled with heroes when none is owned; only their active marks are off.
  for (const auto& icon : panel->heroIcons) EXPECT_FALSE(icon.Get()->objActive.Get()->activeSelf());
}

TEST_F(ShenYuanPanelTest, TheIconsComeFromTheLevelRowOrTheBandRow) {
  struct Case {
    const char* what;
    int32_t shenYuanId;
    int32_t jifen;
    const char* level;
    const char* nandu;
  };
  // An assigned id decides the row by itself. Id 0 means that none is assigned, and the row then
  // follows from the player's level and points. The unknown id comes last, so it also shows that
  // the names set by the earlier cases are cleared.
  const Case cases[] = {
      {"by id", 5, 0, "SHENYUAN_wj06", "SHENYUAN_nd04"},
      {"none assigned: the band row of level 50 and 1200 points", 0, 1200, "SHENYUAN_wj01", "SHENYUAN_nd02"},
      {"an id not in the table: empty icons", 99, 0, "", ""},
  };
  ShenYuanPanel* panel = Season();
  ASSERT_TRUE(panel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data().shenYuanId = c.shenYuanId, Data().jifen = c.jifen;
    RaiseData();
    EXPECT_EQ(panel->imgLevel.Get()->spriteName, c.level);
    EXPECT_EQ(panel->imgNanDu.Get()->spriteName, c.nandu);
    // The points are shown as they are even when no level row is found.
    EXPECT_EQ(panel->txtJiFen.Get()->text, std::to_string(c.jifen));
  }
}

TEST_F(ShenYuanPanelTest, AFinishedSeasonOpensOneResultScreenThatClaimsAndShowsTheModel) {
  ShenYuanPanel* panel = Season();
  ASSERT_TRUE(panel);
  // Drops the request sent on opening, so the list below starts with what the result screen sends.
  sent.clear();
  // The highest row: the target is its own threshold.
  Data().shenYuanId = 5, Data().rank = 2, Data().progress = 9, Data().bossdamage = 1234567, Data().jifen = 1200,
  Data().jiesuanJiFen = 300;
  // The finished season has to be in the model first, because the event brings no values and the
  // season screen decides from the model whether to open the result.
  RaiseData();
  UiObject result = Shown(PANEL_ID::ShenYuanResultPanel);
  ASSERT_TRUE(result);
  // The order matters here: the reward is claimed first and the data asked for afterwards.
  EXPECT_EQ(Operates(), (std::vector<int32_t>{ShenYuanPacket::Get_Reward, ShenYuanPacket::Get_Data}));
  EXPECT_EQ(result.Find("txtJiFen").Text(), "1200+300");
  // The points before and after settlement are added, 1200 + 300 = 1500, and with no row above
  // this one the target is 1500 as well.
  EXPECT_EQ(result.Find("txtProgress").Text(), "1500/1500");
  EXPECT_EQ(result.Find("txtDamage").Text(), "1234567");
  EXPECT_EQ(result.Find("imgLevel").SpriteName(), "SHENYUAN_wj06");
  // Kept to compare identity: after two more events the same object must still be open, not a new
  // screen of the same kind.
  Engine::GameObject* first = result.get();
  RaiseData();
  RaiseData();
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::ShenYuanResultPanel), first);
  EXPECT_EQ(Operates().size(), 2u) << "no second result screen claimed again";
}

TEST_F(ShenYuanPanelTest, TheResultTargetIsTheNextRowsThreshold) {
  // Row 1 has a row above it, so the target is that row's 1000 and the sum is 100 + 150 = 250. The
  // reward text holds two entries parted by '#'.
  Data().shenYuanId = 1, Data().rank = 1, Data().jifen = 100, Data().jiesuanJiFen = 150, Data().reward = "1|0|10#2|0|5";
  UiObject result = Open(PANEL_ID::ShenYuanResultPanel);
  ASSERT_TRUE(result);
  EXPECT_EQ(result.Find("txtProgress").Text(), "250/1000");
  auto* panel = ui->GetPanelComponentById<ShenYuanResultPanel>(PANEL_ID::ShenYuanResultPanel);
  // The bar shows the same ratio as the text: 250 / 1000 = 0.25.
  EXPECT_FLOAT_EQ(panel->imgProgress.Get()->fillAmount, 0.25f);
  std::vector<bool> shown;
  for (const auto& item : panel->dropItems) shown.push_back(item.Get()->gameObject()->activeSelf());
  // Two reward entries fill the first two of four slots, and the unused slots are hidden.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false})) << "the season's two rewards";
}

TEST_F(ShenYuanPanelTest, LastWeeksRankingNeedsAGroup) {
  UiObject screen = Open(PANEL_ID::ShenYuanPanel);
  ASSERT_TRUE(screen);
  // Group id 0 stands for no group. It is changed after the screen has opened, so the check has to
  // happen at the click.
  Group().groupId = 0;
  EXPECT_TRUE(screen.Find("btnLastRanking").Click());
  RunFrames(3);
  // The whole list is compared, so the refusal must give exactly one tip.
  EXPECT_EQ(Tips(), std::vector<std::string>{"您未参与上届比赛。"});
  EXPECT_FALSE(ui->GetPanelById(PANEL_ID::ShenYuanRankingPanel));
  // With a group id the same button on the same open screen leads to the ranking.
  Group().groupId = 7;
  EXPECT_TRUE(screen.Find("btnLastRanking").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ShenYuanRankingPanel));
}

TEST_F(ShenYuanPanelTest, SettleAndStartAreDeveloperButtons) {
  UiObject screen = Open(PANEL_ID::ShenYuanPanel);
  ASSERT_TRUE(screen);
  sent.clear();
#ifdef VEYRUN_DEV_TOOLS
  // Each button sends its own request, and the list keeps the order of the clicks.
  EXPECT_TRUE(screen.Find("btnJieSuan").Click());
  EXPECT_TRUE(screen.Find("btnKaiSai").Click());
  EXPECT_EQ(Operates(), (std::vector<int32_t>{ShenYuanPacket::JieSuan, ShenYuanPacket::KaiSai}));
#else
  // Without the developer switch the button is not in the screen at all, not merely hidden or
  // idle.
  EXPECT_FALSE(screen.Find("btnJieSuan"));
#endif
}

class ShenYuanEnterPanelTest : public ShenYuanPanelTest {
 protected:
  ShenYuanEnterPanel* Enter() {
    Open(PANEL_ID::ShenYuanEnterPanel);
    return ui->GetPanelComponentById<ShenYuanEnterPanel>(PANEL_ID::ShenYuanEnterPanel);
  }
  // Counts the slots that are set and switched on. The condition takes in the whole expression
  // before the question mark, so an unset slot adds 0 and is not dereferenced.
  static int32_t ShownItems(const std::vector<Engine::Ref<DropItem>>& items) {
    int32_t n = 0;
    for (const auto& item : items) n += item.Get() && item.Get()->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(ShenYuanEnterPanelTest, TheForecastAndTheRewardsOfTheCurrentRank) {
  struct Case {
    const char* what;
    int32_t progress;  // the player's
    int32_t jifen;
    const char* up;
    const char* upLevel;
    int32_t ownRewards;
  };
  // The other member stands at progress 4. With progress 6 the player is first and gets the rank-1
  // reward; with progress 1 the player has not fought and gets none. The forecast compares the
  // points after the change with the bands: 1200 stays in its band, 1800 moves up, and 0 falls to
  // the lowest.
  const Case cases[] = {
      {"not fought: points less the deduction, no own reward", 1, 1200, "保持", "困难", 0},
      {"first: the rank-1 reward", 6, 1800, "提升", "噩梦", 1},
      {"below zero: the band's first row", 1, 0, "降低", "普通", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh group drops the members of the case before, and with them its ids, so both ids are
    // set again before the members are added.
    Group() = ShenYuanGroup();
    Group().groupId = 7, Group().shenYuanId = 2;
    Member(kAbyssMe, 50, c.progress);
    Member("other", 50, 4);
    Data().shenYuanId = 2, Data().jifen = c.jifen;
    ShenYuanEnterPanel* panel = Enter();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->txtUp.Get()->text, c.up);
    EXPECT_EQ(panel->txtUpLevel.Get()->text, c.upLevel);
    // The difficulty icon stays that of the current level row in all cases; only the text names
    // the forecast one.
    EXPECT_EQ(panel->imgNanDu.Get()->spriteName, "SHENYUAN_nd02");
    // The reward for first place is shown whatever the player's own rank, even when the player has
    // not fought.
    EXPECT_EQ(ShownItems(panel->firstDropItem), 1) << "the rank-1 reward";
    EXPECT_EQ(ShownItems(panel->dropItem), c.ownRewards);
    ui->Destroy(PANEL_ID::ShenYuanEnterPanel);
    RunFrames(3);
  }
}

TEST_F(ShenYuanEnterPanelTest, AnUnknownLevelRowShowsEmptyIconsAndNoForecast) {
  Member(kAbyssMe, 50, 3);
  // No level row has this id. The screen must still open, with its texts and icons left empty.
  Data().shenYuanId = 42;
  ShenYuanEnterPanel* panel = Enter();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->imgLevel.Get()->spriteName, "");
  EXPECT_EQ(panel->txtUp.Get()->text, "");
  EXPECT_EQ(ShownItems(panel->firstDropItem), 0);
}

TEST_F(ShenYuanEnterPanelTest, OpeningStoresTheDayAndReraisesTheDataWithoutPayload) {
  ShenYuanDataCounter counter;
  // The callback is kept in a variable because the same one has to be handed to RemoveListener.
  // The counter lives on the stack, so it must be unregistered before the test ends.
  const auto listener = CallBackFunctionWithObject::Make(&counter, &ShenYuanDataCounter::On);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, listener);
  const std::string key = AccountMarks::Key(ShenYuanEnterPanel::kVisitSuffix);
  ASSERT_TRUE(Enter());
  const int32_t today = ShenYuanRules::DayNumber(kAbyssNow);
  // The default of -1 tells a missing entry from a stored day.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -1), today);
  ui->Destroy(PANEL_ID::ShenYuanEnterPanel);
  RunFrames(3);
  DataPool::instance->SetServerTime(kAbyssNow + 3600000);  // 11:00 at UTC+8, the same UTC day
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -1), today);
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, listener);
  // Each of the two openings raises the event once. The second comes on a day already stored, so
  // the stored day does not hold the event back.
  EXPECT_EQ(counter.raised, 2);
  EXPECT_TRUE(counter.empty);
}

TEST_F(ShenYuanEnterPanelTest, TheCompactRankingHidesAnEmptyNotFoughtBlock) {
  Group().groupId = 7, Group().shenYuanId = 2;
  // The player and k2 stay in the kept list, while y1 at level 120 is promoted. None has progress
  // 1, so nobody counts as not fought.
  Member(kAbyssMe, 50, 5);
  Member("k2", 50, 4);
  Member("y1", 120, 6);
  ShenYuanEnterPanel* panel = Enter();
  ASSERT_TRUE(panel);
  ShenYuanRankingComponent* ranking = panel->rankingComponent.Get();
  ASSERT_TRUE(ranking);
  RunFrames(2);
  // With nobody left to list, the block's text changes and its widget is switched off, with its
  // height at 60.
  EXPECT_EQ(ranking->txtWeiCanZhan.Get()->text, "当前已全部参战");
  EXPECT_EQ(ranking->weiCanZhanWidget.Get()->height, 60);
  EXPECT_FALSE(ranking->weiCanZhanWidget.Get()->gameObject()->activeSelf());
  ASSERT_TRUE(ranking->cells[0].Get()->gameObject()->activeSelf());
  // The player is first with progress 5 although y1 has 6, since the promoted member is not ranked
  // among the kept ones.
  EXPECT_EQ(ranking->cells[0].Get()->txtRank.Get()->text, "1");
  EXPECT_TRUE(ranking->cells[0].Get()->objMe.Get()->activeSelf());
  EXPECT_FALSE(ranking->cells[2].Get()->gameObject()->activeSelf()) << "two kept members, two cells";
  ShenYuanRankingCell* promoted = ranking->bottomCells[0].Get();
  EXPECT_TRUE(promoted->objSheng.Get()->activeSelf()) << "promoted, seen from the kept list";
  EXPECT_EQ(promoted->txtClearNum.Get()->text, "关卡:6");
  // A member joins who has not fought: the block shows on the next group answer.
  Member("w1", 50, 1);
  // This is the group's event, not the one for the season data. The ranking part redraws from the
  // group already changed in the model.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHENYUAN_GROUPDATA, Payload());
  RunFrames(2);
  EXPECT_EQ(ranking->txtWeiCanZhan.Get()->text, "未参战");
  EXPECT_TRUE(ranking->weiCanZhanCells[0].Get()->objWeiCanZhan.Get()->activeSelf());
}

TEST_F(ShenYuanEnterPanelTest, TheRewardButtonListsTheRankRewardsOfTheLevelRow) {
  Data().shenYuanId = 2;
  UiObject enter = Open(PANEL_ID::ShenYuanEnterPanel);
  ASSERT_TRUE(enter);
  EXPECT_TRUE(enter.Find("btnReward").Click());
  ASSERT_TRUE(Shown(PANEL_ID::ShenYuanRewardInfoPanel));
  RunFrames(10);
  auto* list = ui->GetPanelComponentById<ShenYuanRewardInfoPanel>(PANEL_ID::ShenYuanRewardInfoPanel);
  ASSERT_TRUE(list);
  // The level row of the season data is passed on to the reward screen, which takes its list from
  // it.
  EXPECT_EQ(list->id, 2);
  std::vector<std::string> ranks;
  // Stops at the first position without a reward bar; the limit of 10 only bounds the loop. Level
  // row 2 has rewards for three ranks, so three bars are read.
  for (int i = 0; i < 10; ++i) {
    auto* bar = dynamic_cast<ShenYuanRewardInfoBar*>(list->scrollView.Get()->GetBar(i));
    if (!bar) break;
    ranks.push_back(bar->txtRank.Get()->text);
  }
  EXPECT_EQ(ranks, (std::vector<std::string>{"第1名", "第2名", "第3名"}));
}

TEST_F(ShenYuanEnterPanelTest, EnterOpensTheChallengeScreen) {
  // Stage 3 lies inside the track, and the click leads to the challenge screen without a dialog in
  // between.
  Data().shenYuanId = 2, Data().progress = 3;
  UiObject enter = Open(PANEL_ID::ShenYuanEnterPanel);
  ASSERT_TRUE(enter);
  EXPECT_TRUE(enter.Find("btnEnter").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ShenYuanChallengePanel));
}

}  // namespace
}  // namespace Veyrun::Testing
