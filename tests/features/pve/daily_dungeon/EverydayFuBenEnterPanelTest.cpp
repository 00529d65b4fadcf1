// The daily dungeon enter screen: the selector and the button groups from the progress, the
// locked-level tips, the level popup once per newly reachable level, the sweep dialog and its
// refusal, and the one-go fight whose report goes only with the fight this screen started.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/daily_dungeon/DailyDungeonFixture.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenLevelUpPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenSaoDangConfirmPanel.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/common/widgets/SelfSlideBar.h"
#include "ui/common/widgets/SwitchGroup.h"

namespace Veyrun::Testing {
namespace {

// Tests set the role, the stored popup level and the 1216 record first, then open the screen,
// because what it selects is worked out from them on opening.
class EverydayFuBenEnterPanelTest : public DailyDungeonTest {
 protected:
  UiObject OpenEnter(int32_t type) {
    // The way the dungeon map opens it: through the map's screen interface.
    TrialMapSteps::OpenScreen(PANEL_ID::EverydayFuBenEnterPanel, [type](BasePanel* panel) {
      // A failed assertion leaves only this function, not the test. Create is then skipped and the
      // checks after opening fail as well.
      auto* screen = dynamic_cast<IEverydayFuBenEnterPanel*>(panel);
      ASSERT_NE(screen, nullptr) << "the enter screen answers the map's interface";
      screen->Create(type);
    });
    UiObject screen = Shown(PANEL_ID::EverydayFuBenEnterPanel);
    RunFrames(3);
    return screen;
  }
  // Fetched by id on each call, so after a close and reopen it gives the new component and not the
  // destroyed one.
  EverydayFuBenEnterPanel* Enter() const {
    return ui->GetPanelComponentById<EverydayFuBenEnterPanel>(PANEL_ID::EverydayFuBenEnterPanel);
  }
  // 1 is a win and 0 a loss. The frame 90, the skill 2 and the seed 4242 are the values the win
  // test looks for in the battle request. The payload carries a shared pointer to a const report,
  // and a listener has to ask for that same type.
  static Payload Result(int32_t jieJuType, int32_t count = BattleEndReport::kItemCount) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = jieJuType;
    report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{90});
    report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2});
    report->seed = 4242;
    report->count = count;
    return Payload::Of(std::shared_ptr<const BattleEndReport>(report));
  }
  // Goes to every listener without saying whose fight ended, so it is up to the screen to decide
  // whether the result is its own.
  static void RaiseResult(int32_t jieJuType) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Result(jieJuType));
  }
};

TEST_F(EverydayFuBenEnterPanelTest, TheSelectorAndTheButtonGroupsFollowTheProgressAndTheRank) {
  struct Case {
    int32_t progress;
    int32_t roleLevel;
    int32_t selected, last;  // the unlocked level and the last level shown
    bool sweep, enter;
  };
  // The last level shown is the selected one plus two, held at 5: level 2 gives 4, and level 4
  // would give 6 but stops at 5. Enter shows when the selected level is the next to clear, as in
  // progress 4 at rank 30; at rank 20 the selection falls back to level 3, already cleared, and
  // only the sweep is left. Sweep needs at least one cleared level.
  const Case cases[] = {
      {1, 20, 1, 3, false, true},  // nothing cleared: levels 2 and 3 shown locked, enter only
      {2, 20, 2, 4, true, true},   // the next level with one cleared: both groups
      {4, 20, 3, 5, true, false},  // level 4 needs rank 30: level 3, cleared, sweep only
      {4, 30, 4, 5, true, true},   // rank exactly 30 opens level 4, its previous one cleared
      {6, 40, 5, 5, true, false},  // everything cleared: the last row selectable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    Role().level = c.roleLevel;
    Store::PlayerPrefs::SetInt(EverydayFuBenEnterPanel::MaxLevelKey(1), 9);  // no popup here
    Respond1216({Record(1, c.progress)});
    UiObject screen = OpenEnter(1);
    ASSERT_TRUE(screen);
    SwitchGroup* group = Enter()->switchGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->minIndex, 1);
    // lockIndex is the highest level that can be chosen; those from there up to maxIndex are
    // visible but locked.
    EXPECT_EQ(group->lockIndex, c.selected);
    EXPECT_EQ(group->maxIndex, c.last);
    EXPECT_EQ(group->nowIndex, c.selected);
    EXPECT_EQ(Enter()->nowLevel, c.selected);
    EXPECT_EQ(screen.Find("container/groupSaoDang").Active(), c.sweep);
    EXPECT_EQ(screen.Find("container/groupEnter").Active(), c.enter);
    // Closed and given frames to go, so the next case opens a new screen instead of finding this
    // one.
    ui->DestroyInt(PANEL_ID::EverydayFuBenEnterPanel);
    RunFrames(3);
  }
}

TEST_F(EverydayFuBenEnterPanelTest, ALockedLevelTipsTheRankOrThePreviousLevelAsTheyApply) {
  struct Case {
    int32_t progress, roleLevel, level;
    std::string tip;
  };
  // Level 4 needs rank 30. With progress 4 the level before it is cleared and only the rank is
  // missing; with progress 3 both are missing. Level 2 needs only level 1, so its tip leaves the
  // rank out.
  const Case cases[] = {
      {4, 20, 4, "下一关在主角位阶达到黄金3阶后解锁"},
      {3, 20, 4, "下一关在主角位阶达到黄金3阶并且通关上一关后解锁"},
      {1, 20, 2, "下一关在通关上一关后解锁"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    Role().level = c.roleLevel;
    Respond1216({Record(1, c.progress)});
    ASSERT_TRUE(OpenEnter(1));
    // Drops tips raised while opening, so the last one belongs to the call below.
    ui->ClearTips();
    Enter()->OnSelectDisable(c.level);
    RunFrames(2);
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), c.tip);
    ui->DestroyInt(PANEL_ID::EverydayFuBenEnterPanel);
    RunFrames(3);
  }
}

TEST_F(EverydayFuBenEnterPanelTest, TheLevelPopupShowsOncePerNewlyReachableLevelAndNeverWhenAllIsCleared) {
  // Progress 2 is above the default of 1 for the stored level, which is what brings up the popup.
  Respond1216({Record(1, 2)});
  ASSERT_TRUE(OpenEnter(1));
  UiObject popup = Shown(PANEL_ID::EverydayFuBenLevelUpPanel);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup.Find("txtLevel").Text(), "2");
  // The default passed here is 1, so reading 2 proves that the popup's level was written.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(EverydayFuBenEnterPanel::MaxLevelKey(1), 1), 2);
  ui->DestroyInt(PANEL_ID::EverydayFuBenLevelUpPanel);
  ui->DestroyInt(PANEL_ID::EverydayFuBenEnterPanel);
  RunFrames(3);
  ASSERT_TRUE(OpenEnter(1));  // the same level again: no popup
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenLevelUpPanel));
  ui->DestroyInt(PANEL_ID::EverydayFuBenEnterPanel);
  RunFrames(3);
  Role().level = 40;
  // Progress 6 lies past the fifth and last level. Rank 40 meets every level's need, so the popup
  // stays away because nothing is left to reach, and the stored level remains 2.
  Respond1216({Record(1, 6)});  // everything cleared
  ASSERT_TRUE(OpenEnter(1));
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenLevelUpPanel));
  EXPECT_EQ(Store::PlayerPrefs::GetInt(EverydayFuBenEnterPanel::MaxLevelKey(1), 1), 2);
}

TEST_F(EverydayFuBenEnterPanelTest, WithoutARecordLevelOneShowsWithNeitherEnterNorSweepUntilOneArrives) {
  UiObject screen = OpenEnter(1);
  ASSERT_TRUE(screen);
  EXPECT_EQ(Enter()->nowLevel, 1);
  EXPECT_FALSE(screen.Find("container/groupEnter").Active());
  EXPECT_FALSE(screen.Find("container/groupSaoDang").Active());
  EXPECT_EQ(screen.Find("txtSaoDang").Text(), "3/3");
  // The button's group is hidden, so the handler is called directly to show that it also refuses
  // when there is no record.
  Enter()->BtnClick(Enter()->btnEnter.Get());
  RunFrames(2);
  EXPECT_TRUE(DungeonSends().empty());
  // The screen is still open, and the answer alone brings up the enter group. One sweep used out
  // of three leaves 2/3.
  Respond1216({Record(1, 1, 1)});
  EXPECT_TRUE(screen.Find("container/groupEnter").Active());
  EXPECT_EQ(screen.Find("txtSaoDang").Text(), "2/3");
}

TEST_F(EverydayFuBenEnterPanelTest, TheSweepSliderRoundsHalvesToEvenAndZeroSendsNothing) {
  struct Case {
    float value;
    int32_t sweeps;
  };
  // Each value is multiplied by the three sweeps left and rounded: 0.5 gives 1.5 and so 2, 0.84
  // gives 2.52 and so 3, and 0.1 gives 0.3 and so 0.
  const Case cases[] = {{0.5f, 2}, {0.84f, 3}, {0.1f, 0}, {1.0f, 3}};
  Respond1216({Record(1, 3)});
  ASSERT_TRUE(OpenEnter(1));
  ASSERT_TRUE(UiObject(Enter()->btnSaoDang.Get()).Click());
  UiObject dialog = Shown(PANEL_ID::EverydayFuBenSaoDangConfirmPanel);
  ASSERT_TRUE(dialog);
  auto* sweep = ui->GetPanelComponentById<EverydayFuBenSaoDangConfirmPanel>(PANEL_ID::EverydayFuBenSaoDangConfirmPanel);
  ASSERT_NE(sweep, nullptr);
  // The highest cleared level, whatever level is selected.
  EXPECT_EQ(dialog.Find("txtName").Text(), "金币副本副本");
  // Progress 3 selects level 3 on the screen behind, but only levels 1 and 2 are cleared, so the
  // dialog offers level 2.
  EXPECT_EQ(dialog.Find("txtLevel").Text(), "第2关");
  EXPECT_EQ(sweep->maxNum, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    sweep->slideBar->SetNowValue(c.value);
    // The change handler is called by hand, as setting the value is not a drag by the player.
    sweep->OnChanging(sweep->slideBar.Get());
    EXPECT_EQ(sweep->nowUseNum, c.sweeps);
    EXPECT_EQ(dialog.Find("txtUseNum").Text(), std::to_string(c.sweeps));
  }
  sweep->slideBar->SetNowValue(0.1f);
  sweep->OnChanging(sweep->slideBar.Get());
  // With zero sweeps the button sends nothing and the dialog stays open, which the clicks below
  // rely on.
  ASSERT_TRUE(dialog.Find("btnSaoDang").Click());
  RunFrames(2);
  EXPECT_TRUE(DungeonSends().empty());
  // Minus stops at 1, plus at the limit; the sweep sends one request per sweep and closes.
  ASSERT_TRUE(dialog.Find("btnMinus").Click());
  // The count was 0 before the click, so minus lifts it to its lower stop of 1.
  EXPECT_EQ(sweep->nowUseNum, 1);
  // From 1, the four clicks give 2, 3, 3 and 3.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(dialog.Find("btnAdd").Click());
  EXPECT_EQ(sweep->nowUseNum, 3);
  EXPECT_FLOAT_EQ(sweep->slideBar->NowValue(), 1.0f);
  ASSERT_TRUE(dialog.Find("btnMinus").Click());
  ASSERT_TRUE(dialog.Find("btnSaoDang").Click());
  RunFrames(3);
  // The last minus left 2 sweeps, hence two equal requests of operate 6 for level 102, the highest
  // cleared.
  EXPECT_EQ(DungeonSends(), (std::vector<std::pair<int32_t, int32_t>>{{6, 102}, {6, 102}}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenSaoDangConfirmPanel));
}

TEST_F(EverydayFuBenEnterPanelTest, TheScreenChecksTheModelsLimitOfThreeNotTheRowsLimit) {
  // Changes the loaded rows in place, before the screen opens. By the rows' limit of 5 there would
  // be two sweeps left after three; by the model's limit of 3 there are none, so the tip appears.
  for (auto& group : tables->staticEverydayFuBenPool->datapool)
    for (auto& row : group.rows) row.maxSaoDangTime = 5;
  Respond1216({Record(1, 3, 3)});
  ASSERT_TRUE(OpenEnter(1));
  ui->ClearTips();
  ASSERT_TRUE(UiObject(Enter()->btnSaoDang.Get()).Click());
  RunFrames(5);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"扫荡次数不足"}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenSaoDangConfirmPanel));
  EXPECT_EQ(UiObject(Enter()->gameObject()).Find("txtSaoDang").Text(), "0/3");
}

TEST_F(EverydayFuBenEnterPanelTest, AWinOfTheScreensOwnFightSendsBattleBoxAndClaimInOrderAllKeptOffline) {
  // Level 777 is still in progress on type 1, so entering has to leave it before starting another.
  Respond1216({Record(1, 2, 0, 777), Record(2, 1)});  // level 777 of some type in progress
  ASSERT_TRUE(OpenEnter(1));
  ASSERT_TRUE(UiObject(Enter()->btnEnter.Get()).Click());
  RunFrames(2);
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].battleType, 2);
  EXPECT_EQ(fights[0].battleId, 9001);  // the level's first enemy
  EXPECT_EQ(models->everydayFuBenModel->remberBattleFuBenType, 1);
  // Operate 5 for the old level comes before operate 1 for the new one.
  EXPECT_EQ(DungeonSends(), (std::vector<std::pair<int32_t, int32_t>>{{5, 777}, {1, 102}}));
  // Clears the enter requests, so the checks below see only what the result caused.
  sends.clear();
  RaiseResult(1);
  // The first result uses up the pending fight, so this one finds nothing to report.
  RaiseResult(1);  // a second result is another fight's
  RunFrames(2);
  // The battle with the first enemy, the box, then the claim of the level itself, numbered 1021,
  // 1025 and 102.
  EXPECT_EQ(DungeonSends(), (std::vector<std::pair<int32_t, int32_t>>{{2, 1021}, {3, 1025}, {4, 102}}));
  ASSERT_EQ(sends.size(), 3u);
  for (const Sent& s : sends) EXPECT_TRUE(s.offline) << s.packet.dump();
  EXPECT_EQ(sends[0].packet.value("seed", 0), 4242);
  EXPECT_EQ(sends[0].packet["fList"], Json::array({90}));
  EXPECT_EQ(sends[0].packet["sList"], Json::array({2}));
}

TEST_F(EverydayFuBenEnterPanelTest, AFightNotStartedHereIsNotReportedAndALevelWithoutBoxSendsNoBoxRequest) {
  Role().level = 40;
  Store::PlayerPrefs::SetInt(EverydayFuBenEnterPanel::MaxLevelKey(1), 9);
  // With progress 5 and rank 40, level 5 is selected and not yet cleared, so the enter button is
  // there to click.
  Respond1216({Record(1, 5)});
  ASSERT_TRUE(OpenEnter(1));
  // Raised before the enter click, when the screen has no fight pending.
  RaiseResult(1);  // a map fight or another mode's, while the screen is open
  RunFrames(2);
  EXPECT_TRUE(DungeonSends().empty());
  ASSERT_TRUE(UiObject(Enter()->btnEnter.Get()).Click());  // level 5 has no box row
  RunFrames(2);
  sends.clear();
  RaiseResult(1);
  RunFrames(2);
  // The same order as a usual win, with operate 3 left out because 105 has no box to name.
  EXPECT_EQ(DungeonSends(), (std::vector<std::pair<int32_t, int32_t>>{{2, 1051}, {4, 105}}));
}

TEST_F(EverydayFuBenEnterPanelTest, ALostFightSendsNothingAndClearsTheSkipFlag) {
  // Stored before opening, because the screen sets its check box from this key when it opens.
  Store::PlayerPrefs::SetInt(EverydayFuBenEnterPanel::SkipKey(), 1);
  Respond1216({Record(1, 2)});
  UiObject screen = OpenEnter(1);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Enter()->checkSkipBuZhen->Selected());
  ASSERT_TRUE(UiObject(Enter()->btnEnter.Get()).Click());
  RunFrames(2);
  sends.clear();
  // Type 0 is a loss: no battle, box or claim request may follow, and the skip flag has to go.
  RaiseResult(0);
  RunFrames(2);
  EXPECT_TRUE(DungeonSends().empty());
  // The default here is 1, so a 0 proves that the loss wrote the flag and did not just leave it
  // missing.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(EverydayFuBenEnterPanel::SkipKey(), 1), 0);
  EXPECT_FALSE(Enter()->checkSkipBuZhen->Selected());
  // The box stores what the player ticks, under the account's own key.
  ASSERT_TRUE(screen.Find("checkSkipBuZhen").Click());
  // The key is spelled out instead of taken from SkipKey, so a change to its form, which would
  // lose players' stored choice, fails here. The 2 is the battle type the enter button starts.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(GameMain::AccountServerKey() + "_SkipBuZhenBattleType2", 0), 1);
}

TEST_F(EverydayFuBenEnterPanelTest, TheScreenIsUnchanged) {
  // Keeps the level popup from opening over the screen before the dump is taken.
  Store::PlayerPrefs::SetInt(EverydayFuBenEnterPanel::MaxLevelKey(1), 9);
  Respond1216({Record(1, 2, 1)});
  UiObject screen = OpenEnter(1);
  ASSERT_TRUE(screen);
  // Hand-worked: level 2, next to clear, previews its box (50 + 20 of item 1 merged) and shows both groups.
  EXPECT_EQ(screen.Find("txtName").Text(), "金币副本");
  EXPECT_EQ(screen.Find("txtSaoDang").Text(), "2/3");
  ASSERT_EQ(Enter()->tili->drops.size(), 1u);
  EXPECT_EQ(Enter()->tili->drops[0].itemType, 2);  // stamina
  EXPECT_EQ(Enter()->tili->drops[0].itemNum, 6);
  EXPECT_TRUE(screen.Find("fitItem/DropItem0").Active());
  EXPECT_FALSE(screen.Find("fitItem/DropItem1").Active());
  // Recorded from the screen's own output: it only detects change.
  ExpectDump(screen, "features/pve/EverydayFuBenEnterPanel.txt");
}

TEST_F(EverydayFuBenEnterPanelTest, TheBossShowsItsRankAndSkillsAndSkillsBeyondTheTexturesAreLoggedNotDrawn) {
  auto stats = std::make_shared<StaticEnemyShuXingPool>();
  StaticEnemyShuXingVo boss;
  boss.id = 7001;
  // A 0 is an empty place that still takes up a texture: the second stays hidden and skill 12
  // lands in the third. Skills 15 and 16 fall on places six and seven, past the last texture.
  boss.skillIds = {11, 0, 12, 13, 14, 15, 16};  // seven places for five textures
  boss.pugongSkillId = 11;
  stats->datapool.push_back(boss);
  tables->staticEnemyShuXingPool = stats;
  // The basic attack is shown at level 1, the others at the slot's skill level 2.
  auto skills = std::make_shared<StaticSkillPool>();
  // Both levels get a row with its own icon name, such as s12_2, so the texture checks can tell
  // which level was looked up.
  for (int32_t id : {11, 12, 13, 14})
    for (int32_t level : {1, 2}) {
      StaticSkillVo row;
      row.id = id, row.level = level, row.icon = "s" + std::to_string(id) + "_" + std::to_string(level);
      skills->datapool.push_back(row);
    }
  tables->staticSkillPool = skills;
  auto ranks = std::make_shared<StaticHeroWeiJiePool>();
  StaticHeroWeiJieVo rank;
  // These two values give the text 白银1阶 for the boss, whose weijie is 1.
  rank.level = 1, rank.lLevel = 2, rank.sLevel = 1;
  ranks->datapool.push_back(rank);
  tables->staticHeroWeiJiePool = ranks;
  // Has to exist before the screen opens, since the skills are drawn and the messages logged
  // during opening.
  Engine::LogRecorder log;
  Respond1216({Record(1, 1)});
  UiObject screen = OpenEnter(1);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen.Find("txtWeiJie").Text(), "白银1阶");
  ASSERT_TRUE(Enter()->heroIcon->enemyBuZhenVo.has_value());
  EXPECT_EQ(Enter()->heroIcon->enemyBuZhenVo->enemyHeroId, 7001);
  const bool shown[] = {true, false, true, true, true};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(screen.Find("skillWidget/imgSkill" + std::to_string(i)).Active(), shown[i]) << i;
  // Lists only the skills drawn: the empty place and the two beyond the textures are missing.
  EXPECT_EQ(Enter()->shownSkillIds, (std::vector<int32_t>{11, 12, 13, 14}));
  // One message for each of skills 15 and 16; a second draw may add more, so only the lower bound
  // is checked.
  EXPECT_GE(log.Count("beyond the screen's skill textures"), 2u);
  const auto* first = Enter()->imgSkill[0].Get();
  const auto* second = Enter()->imgSkill[2].Get();
  // Skill 11 is the basic attack, so its icon is the level 1 one although the slot's skill level
  // is 2.
  EXPECT_NE(first->mainTexture.find("s11_1"), std::string::npos) << first->mainTexture;
  EXPECT_NE(second->mainTexture.find("s12_2"), std::string::npos) << second->mainTexture;
  ASSERT_TRUE(screen.Find("skillWidget/imgSkill2").Click());
  EXPECT_TRUE(Shown(PANEL_ID::HeroSingleSkillInfoPanel));
}

TEST_F(EverydayFuBenEnterPanelTest, TheVictoryScreenClosingRedrawsTheNewProgressAndAnotherScreenDoesNot) {
  Store::PlayerPrefs::SetInt(EverydayFuBenEnterPanel::MaxLevelKey(1), 9);
  Respond1216({Record(1, 2)});
  ASSERT_TRUE(OpenEnter(1));
  // Progress 3 would select level 3, but the selection must stay on 2 until the victory screen has
  // closed.
  Respond1216({Record(1, 3)});  // the claim's answer: only the sweeps are redrawn
  EXPECT_EQ(Enter()->nowLevel, 2);
  Engine::GameObject* other = Engine::GameObject::Create("Other");
  auto* plain = other->AddComponent<BasePanel>();
  // A close event with a panel of another type must leave the selection alone.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(plain)));
  EXPECT_EQ(Enter()->nowLevel, 2);
  Engine::GameObject* win = Engine::GameObject::Create("BattleWinPanel");
  // Made inactive before the component is added, because only the type of the closing panel
  // matters here, not a running victory screen.
  win->SetActive(false);
  auto* victory = win->AddComponent<BattleWinPanel>();
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(victory)));
  // The same record that was ignored above is now drawn, and the selection moves on to level 3.
  EXPECT_EQ(Enter()->nowLevel, 3);
  // The test made these two objects itself, outside the panel manager, so it destroys them by hand
  // and runs a frame for that to take effect.
  Engine::Object::Destroy(other);
  Engine::Object::Destroy(win);
  RunFrames(1);
}

}  // namespace
}  // namespace Veyrun::Testing
