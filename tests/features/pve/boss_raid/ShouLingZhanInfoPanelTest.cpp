// The boss info screen: its participant rows (never fewer than five), the free-attack box at
// 1 %, the attack refusals, attack or sweep by the player's damage, one sweep per screen and its
// release when refused, the skill icons, and the abort of an attack when the boss falls.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/boss_raid/BossRaidFixture.h"
#include "models/records/BattleVideoModel.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

class ShouLingZhanInfoPanelTest : public BossRaidTest {
 protected:
  // A missing screen or list gives -1, which no expected row count equals, so the caller needs no
  // null check of its own.
  int32_t RowCount(ShouLingZhanInfoPanel* info) const {
    EndlessScrollView* list = info ? info->scrollView.Get() : nullptr;
    return list ? static_cast<int32_t>(list->datas.size()) : -1;
  }
};

TEST_F(ShouLingZhanInfoPanelTest, FewerThanFiveParticipantsShowFiveRowsSevenShowSeven) {
  struct Case {
    int32_t participants, rows, empty;
  };
  // The rows are the larger of five and the number of participants, and the empty ones make up the
  // difference: 3 participants give 5 rows, 2 of them empty.
  for (const Case& c : {Case{0, 5, 5}, Case{3, 5, 2}, Case{7, 7, 0}}) {
    SCOPED_TRACE(c.participants);
    BossSpec boss{.index = 1};
    // The damage rises in order of arrival, 0, 100, 200 and so on, so a list left unsorted would
    // have its smallest first and fail the check below.
    for (int32_t i = 0; i < c.participants; ++i)
      boss.challengers.push_back(Challenger("r" + std::to_string(i), 1, 100 * i));
    // The cases reuse boss 1, so the list is emptied first to keep the participants of one case
    // out of the next.
    Raid().ClearBossList();
    Respond(BossList({boss}));
    RunFrames(1);
    ShouLingZhanInfoPanel* info = OpenInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(RowCount(info), c.rows);
    int32_t empty = 0;
    // A padding row is in the list but carries no participant data, so the cast gives null for it.
    for (const auto& data : info->scrollView->datas)
      if (!data->data.As<ShouLingZhanInfoBar::Data>()) ++empty;
    EXPECT_EQ(empty, c.empty);
    // The label counts participants, not rows: with three of them it reads 3/20 above five rows.
    EXPECT_EQ(UiObject(info->gameObject()).Find("txtCanZhan").Text(), std::to_string(c.participants) + "/20");
    // Larger damage first, in the model too.
    if (c.participants > 1) {
      EXPECT_GE(Raid().GetShouLingBossVo(1)->challengeRoleVo.front()->damage,
                Raid().GetShouLingBossVo(1)->challengeRoleVo.back()->damage);
    }
    ui->DestroyInt(PANEL_ID::ShouLingZhanInfoPanel);
    RunFrames(3);
  }
}

TEST_F(ShouLingZhanInfoPanelTest, TheFreeBoxIsTickedAndLockedAtOnePercentOrLess) {
  struct Case {
    int64_t nowHp, maxHp;
    bool ticked;
  };
  // The limit is included: 10000 of 1000000 is exactly 1 % and ticks the box, 15000 is 1.5 % and
  // does not. A dead boss and one whose maximum is 0 are ticked as well, so the rule must hold
  // without a usable ratio.
  for (const Case& c :
       {Case{10000, 1000000, true}, Case{15000, 1000000, false}, Case{0, 1000000, true}, Case{5, 0, true}}) {
    SCOPED_TRACE(c.nowHp);
    Raid().ClearBossList();
    Respond(BossList({{.index = 1, .nowHp = c.nowHp, .maxHp = c.maxHp}}));
    RunFrames(1);
    ShouLingZhanInfoPanel* info = OpenInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->checkFree->Selected(), c.ticked);
    // Ticked and locked go together: where the attack is free the player cannot take the tick
    // away, and otherwise the choice is left open.
    EXPECT_EQ(info->checkFree->Enable(), !c.ticked);
    ui->DestroyInt(PANEL_ID::ShouLingZhanInfoPanel);
    RunFrames(3);
  }
}

TEST_F(ShouLingZhanInfoPanelTest, AttackOrSweepByThePlayersDamageAndTheAttackRefusals) {
  struct Case {
    const char* name;
    BossSpec boss;
    int64_t damage;
    int32_t attacks;
    bool attack, sweep;
    const char* tip;  // of pressing attack; null: the formation screen opens
  };
  // One millisecond more than two hours ago, just past the time after which the boss counts as
  // retreated.
  const int64_t expired = kRaidNow - 7200000 - 1;
  // The buttons depend on the player's damage and on whether the fight has ended: no damage shows
  // attack, a single point shows sweep, and an ended boss shows neither. Retreated, defeated and
  // out of attacks do not hide the attack button; they are found out when it is pressed, and
  // answered with a tip.
  const Case cases[] = {
      {"no damage yet", {.index = 1}, 0, 5, true, false, nullptr},
      {"damage on it", {.index = 1}, 1, 5, false, true, nullptr},
      {"ended", {.index = 1, .ended = true}, 0, 5, false, false, nullptr},
      {"retreated", {.index = 1, .startTime = expired}, 0, 5, true, false, "首领已撤退"},
      {"defeated", {.index = 1, .nowHp = 0}, 0, 5, true, false, "首领已被击败"},
      {"no attacks", {.index = 1}, 0, 0, true, false, "挑战次数不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().ClearBossList();
    Respond(BossList({c.boss}, 1, 1, c.damage));
    Respond(MeData(c.attacks, 5));
    RunFrames(1);
    ShouLingZhanInfoPanel* info = OpenInfo(1);
    ASSERT_NE(info, nullptr);
    UiObject screen(info->gameObject());
    EXPECT_EQ(screen.Find("btnChallenge").Active(), c.attack);
    EXPECT_EQ(screen.Find("btnSaoDang").Active(), c.sweep);
    if (c.attack && c.tip) {
      // Tips of earlier cases are dropped, so the comparison sees what this press alone produced.
      ui->ClearTips();
      info->BtnClick(info->btnChallenge.Get());
      RunFrames(2);
      EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip}));
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BuZhenPanel));
      // A refused attack must not leave a boss marked as being fought. The check counts on the
      // accepted case having reset the pointer to null.
      EXPECT_EQ(Raid().nowChallengeVo, nullptr);
    } else if (c.attack) {
      // The attack goes to the formation screen with the boss and the box's choice kept.
      info->BtnClick(info->btnChallenge.Get());
      RunFrames(2);
      // The same object as in the model, not an equal copy, so later changes to that boss are seen
      // by the fight as well.
      EXPECT_EQ(Raid().nowChallengeVo, Raid().GetShouLingBossVo(1));
      // At half its hit points the boss is far above 1 %, so the box was not ticked and the attack
      // is not free.
      EXPECT_FALSE(Raid().freeChallenge);
      Raid().nowChallengeVo = nullptr;
      ui->DestroyInt(PANEL_ID::BuZhenPanel);
    }
    ui->DestroyInt(PANEL_ID::ShouLingZhanInfoPanel);
    RunFrames(3);
  }
}

TEST_F(ShouLingZhanInfoPanelTest, TwoSweepPressesSendOneRequestAndARefusalReleasesIt) {
  // The last argument is the player's damage on the boss; without it the screen would show attack
  // in place of sweep.
  Respond(BossList({{.index = 4}}, 1, 1, 500));
  Respond(MeData(3, 5));
  RunFrames(1);
  ShouLingZhanInfoPanel* info = OpenInfo(4);
  ASSERT_NE(info, nullptr);
  UiObject screen(info->gameObject());
  sent.clear();
  ASSERT_TRUE(screen.Find("btnSaoDang").Click());
  // No answer has come between the two presses, so the second must be swallowed, or one double
  // press would spend two sweeps.
  ASSERT_TRUE(screen.Find("btnSaoDang").Click());
  ASSERT_EQ(RaidSends(15).size(), 1u);
  EXPECT_EQ(RaidSends(15)[0].value("index", -1), 4);
  // The server refuses without a boss list: the button works again.
  Respond(R"({"pd":1004,"a":0,"b":3,"d":71})");
  RunFrames(2);
  EXPECT_FALSE(info->blSaoDang);
  ASSERT_TRUE(screen.Find("btnSaoDang").Click());
  // The sends were not cleared in between, so two in total means one new request after the
  // release.
  EXPECT_EQ(RaidSends(15).size(), 2u);
}

TEST_F(ShouLingZhanInfoPanelTest, AnsweredSweepOpensTheResultWithTheBossAndTheNoticesDrops) {
  Respond(BossList({{.index = 4, .challengers = {Challenger("me", 2, 3000)}}}, 1, 1, 3000));
  RunFrames(1);
  ShouLingZhanInfoPanel* info = OpenInfo(4);
  ASSERT_NE(info, nullptr);
  models->battleVideoModel->A_dropData = "";
  ASSERT_TRUE(UiObject(info->gameObject()).Find("btnSaoDang").Click());
  // The boss list is the answer to the sweep: its arrival closes the info screen and opens the
  // result.
  Respond(BossList({{.index = 4, .nowHp = 400000}}, 1, 1, 3000));
  ASSERT_TRUE(Shown(PANEL_ID::ShouLingZhanBattleResultPanel));
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShouLingZhanInfoPanel));
  auto* result = ui->GetPanelComponentById<ShouLingZhanBattleResultPanel>(PANEL_ID::ShouLingZhanBattleResultPanel);
  ASSERT_NE(result, nullptr);
  // The result works on the boss as it stands in the model after the answer, so the pointer is
  // compared with a fresh lookup.
  EXPECT_EQ(Raid().nowChallengeVo, Raid().GetShouLingBossVo(4));
  EXPECT_EQ(result->targetDamage, 1000000);
}

TEST_F(ShouLingZhanInfoPanelTest, ABossListShowingTheBossFallenToAnotherAbortsTheAttackInTheFormation) {
  struct Case {
    const char* name;
    std::string reply;
    bool aborted;
  };
  // The attack is dropped when somebody else felled the boss, or when the list comes back empty. A
  // kill by the player keeps the screens open, and so does a boss with as little as 10 hit points
  // left.
  const Case cases[] = {
      {"killed by another", BossList({{.index = 1, .nowHp = 0, .defeatRoleId = "x"}}), true},
      {"an empty list", BossList({}), true},
      {"killed by the player", BossList({{.index = 1, .nowHp = 0, .defeatRoleId = "me"}}), false},
      {"still standing", BossList({{.index = 1, .nowHp = 10}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().ClearBossList();
    // A refresh time of now keeps the raid screen from asking for a new list when it opens, which
    // would replace the boss under test.
    Raid().lastShuaXinTime = kRaidNow;
    Respond(BossList({{.index = 1}}));
    UiObject raid = OpenRaid();
    ASSERT_TRUE(raid);
    ShouLingZhanInfoPanel* info = OpenInfo(1);
    ASSERT_NE(info, nullptr);
    // The formation is opened directly over the info screen, the state of a player still arranging
    // the team when the list arrives.
    ui->CreateAsync(PANEL_ID::BuZhenPanel);
    ASSERT_TRUE(Shown(PANEL_ID::BuZhenPanel));
    sent.clear();
    ui->ClearTips();
    Respond(c.reply);
    RunFrames(3);
    // Both screens share one fate: an abort closes the formation and the info screen beneath it,
    // otherwise both stay.
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::BuZhenPanel), !c.aborted);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShouLingZhanInfoPanel), !c.aborted);
    if (c.aborted) {
      EXPECT_EQ(Tips(), (std::vector<std::string>{"首领已被击败"}));
      // After an abort the list held is out of date, so a new one is asked for from the start,
      // with num 1.
      ASSERT_EQ(RaidSends(1).size(), 1u);
      EXPECT_EQ(RaidSends(1)[0].value("num", -1), 1);
    } else {
      EXPECT_TRUE(RaidSends(1).empty());
    }
    ui->DestroyInt(PANEL_ID::BuZhenPanel);
    ui->DestroyInt(PANEL_ID::ShouLingZhanInfoPanel);
    CloseRaid();
  }
}

TEST_F(ShouLingZhanInfoPanelTest, AZeroSkillSlotIsHiddenAndAnArtifactAtLevelZeroIsBlack) {
  Respond(BossList({{.index = 1}}));
  RunFrames(1);
  ShouLingZhanInfoPanel* info = OpenInfo(1);
  ASSERT_NE(info, nullptr);
  // Skills 11, 22, 0, 55: slot 2 hidden, three shown; the artifact 55 at level 0 is shut.
  EXPECT_TRUE(info->imgSkill[0]->gameObject()->activeSelf());
  EXPECT_FALSE(info->imgSkill[2]->gameObject()->activeSelf());
  // The list of shown skills leaves out the zero slot and is shorter than the icons, so the
  // indices part after the gap: icon 3 belongs to entry 2.
  ASSERT_EQ(info->showedSkillLevelVo.size(), 3u);
  EXPECT_EQ(info->showedSkillLevelVo[2].templateId, 55);
  EXPECT_FALSE(info->showedSkillLevelVo[2].open);
  EXPECT_EQ(info->imgSkill[3]->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(info->imgSkill[1]->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(info->showedSkillLevelVo[1].level, 3);
  // Centred: the outer two stand symmetrically about the container.
  const float left = info->imgSkill[0]->transform()->localPosition().x;
  const float right = info->imgSkill[3]->transform()->localPosition().x;
  EXPECT_NEAR(left + right, 0, 0.01);
}

TEST_F(ShouLingZhanInfoPanelTest, TheInfoLayoutIsUnchanged) {
  // The player stands first in the reply with less damage, 800 against 900, so the recording also
  // holds the sorted order.
  Respond(BossList({{.index = 1, .summoner = "me", .challengers = {Challenger("me", 2, 800), Challenger("b", 1, 900)}}},
                   1, 1, 0));
  Respond(MeData(6, 5));
  RunFrames(1);
  ShouLingZhanInfoPanel* info = OpenInfo(1);
  ASSERT_NE(info, nullptr);
  UiObject screen(info->gameObject());
  // Hand-worked: attacks out of 10, the buff text of raid row 1, the team's power.
  EXPECT_EQ(screen.Find("txtChallengeTime").Text(), "6/10");
  EXPECT_EQ(screen.Find("txtBuff").Text(), "首领增益1");
  EXPECT_EQ(screen.Find("txtHP").Text(), "500000/1000000");
  // Recorded from the screen's own output: it only detects change.
  ExpectDump(screen, "features/pve/ShouLingZhanInfoPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
