// The main-skill upgrade screen: what it shows per level, rank and stock; taps and holds paced
// by the replies; the breakthrough confirm; the top, rank and price stops; the popups of a rise;
// and a level the cost table lacks.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/services/GuideCommonManagerBase.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/CommonShuXingComponent.h"
#include "ui/hero/mainskill/MainSkillUpFixture.h"

namespace Veyrun::Testing {
namespace {

using Ids = std::vector<int32_t>;

class MainSkillUpPanelTest : public MainSkillUpTest {
 protected:
  // Sends a single edge, down or up, so a test decides what happens in between: frames and replies
  // run with the button still held until Hold(panel, false).
  void Hold(MainSkillUpPanel* panel, bool on) { Of(panel->btnTiSheng).Press(on); }
  // Reads the rows back as text pairs. The second half counts as empty while its node is inactive,
  // so a text left over in a hidden label cannot pass for a shown next value.
  static std::vector<std::pair<std::string, std::string>> Rows(const MainSkillUpPanel* panel) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& bar : panel->shuXingBar) {
      const CommonShuXingDeltaComponent* row = bar.Get();
      rows.emplace_back(row->txtAtt.Get()->text + row->txtNow.Get()->text,
                        row->txtNext.Get()->gameObject()->activeSelf() ? row->txtNext.Get()->text : "");
    }
    return rows;
  }
};

TEST_F(MainSkillUpPanelTest, OpeningShowsTierRowsAndPriceAndNoPopup) {
  Start();
  MainSkillUpPanel* panel = OpenUp(2);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->labSkillJie.Get()->text, "青铜级+2");
  EXPECT_EQ(panel->labSkillJieLevel.Get()->text, "2");
  EXPECT_EQ(panel->sprJie.Get()->spriteName, "WEIJIE_01");
  EXPECT_EQ(panel->labSkillName.Get()->text, "天雷");
  EXPECT_EQ(panel->labSkillXiaoHao.Get()->text, "5能量");
  EXPECT_EQ(panel->maxSkillLv, 6);
  EXPECT_EQ(panel->lastLevel(), 2);
  // The four leading codes first (HP and magic defence at 0), then the skill's own in its order.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"生命:+0", ""}, {"攻击:+20", "(+30)"}, {"物防:+10", "(+15)"}, {"法防:+0", ""}};
  const auto shown = Rows(panel);
  // An assert rather than an expect, because the lines below index up to row 4 and must not run on
  // a shorter list.
  ASSERT_GE(shown.size(), 5u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(shown[i], rows[i]) << i;
  // Row 4 is the first after the four leading codes, so it has to carry code 20 from the skill
  // itself.
  EXPECT_EQ(panel->shuXingBar[4].Get()->deltaAtt.attLogic, 20);
  EXPECT_TRUE(On(panel->btnShengJi));
  EXPECT_FALSE(On(panel->btnTuPo));
  EXPECT_FALSE(On(panel->objYiManJi));
  EXPECT_TRUE(On(panel->redpoint));
  EXPECT_EQ(panel->commonNeedResource.Get()->drops.size(), 1u);
  // The icons arrive some frames after the opening, so the textures are compared once the second
  // one has been filled in.
  ASSERT_TRUE(RunUntil([panel] { return !panel->texSkillIcon2.Get()->mainTexture.empty(); }));
  EXPECT_EQ(panel->texSkillIcon.Get()->mainTexture, "PicRes/skillIcon/zj1");
  // Gives a popup time to open before its absence is checked; without these frames a late one
  // would go unnoticed.
  RunFrames(10);
  EXPECT_TRUE(FixtureAllHeroesShuXingUp::Calls().empty());
  EXPECT_TRUE(HeroScreenRecord::Get().zhanLiUps.empty());
  EXPECT_FALSE(IsOpen(PANEL_ID::MainSkillUpResultPanel));
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(up, "hero/maincharacter/MainSkillUpPanel-level2.txt");
}

// Each row opens a fresh screen with its own level, rank and gold. Grey and dot are separate
// results: at level 5 with rank 10 the button keeps its colour but loses the dot, while 50 gold at
// level 2 costs it both.
TEST_F(MainSkillUpPanelTest, LevelRankAndStockDecideButtonsDotAndRows) {
  struct Case {
    int32_t level, rank;
    int64_t gold;
    bool shengJi, tuPo, top, dot, grey;
  };
  const Case cases[] = {
      {2, 10, 1000, true, false, false, true, false},
      {3, 10, 1000, false, true, false, true, false},   // the next step enters 白银
      {5, 10, 1000, true, false, false, false, false},  // rank 10 below the step's 20: coloured, no dot
      {5, 20, 1000, true, false, false, true, false},
      {2, 10, 50, true, false, false, false, true},  // short of gold
      {6, 10, 1000, false, false, true, false, false},
  };
  Start();
  for (const Case& c : cases) {
    // Level and rank share one number in the failure trace: level 5 at rank 20 reads as 520.
    SCOPED_TRACE(c.level * 100 + c.rank);
    // Rank and gold are set before the screen opens, so its first drawing already uses them and no
    // event is needed.
    role->level = c.rank;
    role->jinbi = c.gold;
    MainSkillUpPanel* panel = OpenUp(c.level);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(On(panel->btnShengJi), c.shengJi);
    EXPECT_EQ(On(panel->btnTuPo), c.tuPo);
    EXPECT_EQ(On(panel->objYiManJi), c.top);
    EXPECT_EQ(On(panel->redpoint), c.dot);
    EXPECT_EQ(Greyed(panel->btnShengJi), c.grey);
    EXPECT_EQ(Greyed(panel->btnTuPo), c.grey);
    // Five codes are shown (the four leading ones and crit); the sixth row is left as built.
    const auto rows = Rows(panel);
    // The loop condition includes c.top, so the texts are compared in the level 6 row of the table
    // and the loop is skipped for the others.
    for (size_t i = 0; i < 5 && c.top; ++i) EXPECT_EQ(rows[i].second, "(已升满)") << rows[i].first;
    // The closing is waited for, so that the next case opens a new screen and does not meet the
    // one from this case.
    ui->DestroyInt(PANEL_ID::MainSkillUpPanel);
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpPanel); }));
  }
}

TEST_F(MainSkillUpPanelTest, TheDotFollowsStockAndRankWithoutAReply) {
  Start();
  role->jinbi = 50;
  MainSkillUpPanel* panel = OpenUp(2);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(On(panel->redpoint));
  // Changing the stock alone tells the screen nothing; the raised event makes it read the gold
  // again. The two halves use different opcodes, so both routes to the redraw are covered.
  role->jinbi = 1000;
  Raise(Opcodes::RESPONSE_PACKAGE);
  EXPECT_TRUE(On(panel->redpoint));
  EXPECT_FALSE(Greyed(panel->btnShengJi));
  role->jinbi = 0;
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_FALSE(On(panel->redpoint));
  EXPECT_TRUE(Greyed(panel->btnShengJi));
}

TEST_F(MainSkillUpPanelTest, APressSendsOnceAndTheTapButtonsSendOrConfirm) {
  Start();
  CaptureSends();
  MainSkillUpPanel* panel = OpenUp(2);
  ASSERT_NE(panel, nullptr);
  // Drops what the opening may have played, leaving the list to the press alone.
  sounds.clear();
  Hold(panel, true);
  Hold(panel, false);
  EXPECT_EQ(SkillRequests(), Ids{kSkill});
  EXPECT_EQ(sounds, std::vector<std::string>{"UI/19-jssj@1"});
  // Half a second without a reply and with the finger up: the press must not repeat by itself.
  RunFrames(30);
  EXPECT_EQ(SkillRequests().size(), 1u);
  sounds.clear();
  Of(panel->btnShengJi).Click();
  // The press's request is still unanswered here, yet the tap sends a second one. Waiting for the
  // reply is a rule of the hold, not of the tap.
  EXPECT_EQ(SkillRequests(), (Ids{kSkill, kSkill}));
  EXPECT_TRUE(sounds.empty()) << "a tap sends without the sound";
  // Level 3 is the last before the next tier, so this reply swaps the upgrade button for the
  // breakthrough button that is tapped next.
  Reply(3);
  ASSERT_TRUE(On(panel->btnTuPo));
  failGuides = 0;
  Of(panel->btnTuPo).Click();
  ASSERT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
  EXPECT_EQ(SkillRequests().size(), 2u) << "the confirm sends, not the tap";
  EXPECT_EQ(failGuides, 0) << "the tap path raises nothing";
}

// Follows one unbroken press from level 1 to 3. A reply that raises the level, not the passing of
// time, allows the next request, and lastLevel() is the mark against which a rise is judged.
TEST_F(MainSkillUpPanelTest, AHoldSendsAfterEachRiseAndStopsAtTheBreakthrough) {
  Start();
  CaptureSends();
  MainSkillUpPanel* panel = OpenUp(1);
  ASSERT_NE(panel, nullptr);
  Hold(panel, true);
  EXPECT_EQ(SkillRequests().size(), 1u);
  RunFrames(30);
  EXPECT_EQ(SkillRequests().size(), 1u) << "one request in flight";
  Reply(1);  // no rise: the hold keeps waiting
  RunFrames(30);
  EXPECT_EQ(SkillRequests().size(), 1u);
  EXPECT_TRUE(panel->pressing());
  EXPECT_EQ(panel->lastLevel(), 1);
  Reply(2);
  EXPECT_EQ(panel->lastLevel(), 2);
  RunFrames(3);  // 4/60 s after the reply: before 0.08 s
  EXPECT_EQ(SkillRequests().size(), 1u);
  // Two more frames bring the time to 6/60 s, which is 0.1 s and past the 0.08 s wait, so the
  // second request has gone out.
  RunFrames(2);
  EXPECT_EQ(SkillRequests().size(), 2u);
  failGuides = 0;
  Reply(3);  // the next step is a breakthrough
  ASSERT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
  // The count stays at 2: the hold opens the confirm for the third step instead of sending it.
  EXPECT_EQ(SkillRequests().size(), 2u);
  EXPECT_FALSE(panel->pressing()) << "the hold ends with the finger still down";
  EXPECT_EQ(failGuides, 1);
  // The release comes after the hold has already ended, and leaves the button up for the teardown.
  Hold(panel, false);
}

// Three reasons to refuse, each tried by a press and by a click. The press raises the guide
// failure for rank and price but not at the top; the click tips for top and rank, and for price
// opens the item-source screen.
TEST_F(MainSkillUpPanelTest, TopRankAndPriceStopTheHoldAndTheTaps) {
  struct Case {
    int32_t level;
    int64_t gold;
    const char* tip;     // of a click ("" none)
    bool itemSource;     // a click opens the item-source screen
    int holdFailGuides;  // raised by a press
  };
  const Case cases[] = {
      {6, 1000, "技能等级已满。", false, 0},
      {kGatedLevel, 1000, "主角位阶到达位阶20才能继续升级。", false, 1},
      {2, 50, "", true, 1},
  };
  Start();
  CaptureSends();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    role->jinbi = c.gold;
    MainSkillUpPanel* panel = OpenUp(c.level);
    ASSERT_NE(panel, nullptr);
    // The tips pile up over the cases, so the count before this one is kept and that many are cut
    // from the front below. The second case, for example, starts with the tip of the first already
    // in the list.
    const size_t tipsBefore = Tips().size();
    failGuides = 0;
    Hold(panel, true);
    RunFrames(10);
    Hold(panel, false);
    EXPECT_EQ(failGuides, c.holdFailGuides);
    // The top hides both buttons; the handler answers a click all the same.
    panel->BtnClick(panel->btnShengJi.Get());
    RunFrames(2);
    // The captured sends are not cleared between cases, so a request from an earlier case would
    // fail here as well.
    EXPECT_TRUE(SkillRequests().empty());
    std::vector<std::string> tips = Tips();
    tips.erase(tips.begin(), tips.begin() + static_cast<std::ptrdiff_t>(tipsBefore));
    std::vector<std::string> expected;
    // The click gives one tip at the top and one at the gated level. The press adds a second,
    // equal text at the gated level, so that case expects two entries and the short-of-gold case
    // none.
    if (*c.tip) expected.push_back(c.tip);
    if (c.level == kGatedLevel) expected.push_back(c.tip);  // the press tips too
    EXPECT_EQ(tips, expected);
    EXPECT_EQ(IsOpen(PANEL_ID::ItemGetMethodPanel), c.itemSource);
    ui->DestroyInt(PANEL_ID::ItemGetMethodPanel);
    ui->DestroyInt(PANEL_ID::MainSkillUpPanel);
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpPanel); }));
  }
}

// With too little gold, both press and click would normally lead to the item source. Under a
// forced guide step the press opens nothing, while the click still does.
TEST_F(MainSkillUpPanelTest, AForcedGuideStepKeepsTheItemSourceOffTheHoldOnly) {
  Start();
  CaptureSends();
  GuideSeam::standIn().nowGuideStep = {.guideOpenId = 3, .nowStep = 0, .forceGuide = true};
  role->jinbi = 50;
  MainSkillUpPanel* panel = OpenUp(2);
  ASSERT_NE(panel, nullptr);
  Hold(panel, true);
  Hold(panel, false);
  // Waits with the finger already up, so a screen requested by the press would have had time to
  // appear.
  RunFrames(10);
  EXPECT_FALSE(IsOpen(PANEL_ID::ItemGetMethodPanel));
  Of(panel->btnShengJi).Click();
  EXPECT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::ItemGetMethodPanel); }));
  EXPECT_TRUE(SkillRequests().empty());
}

// The counterpart of the test above: the forced step holds back the item source but not the
// confirm, which the press must still open at level 3.
TEST_F(MainSkillUpPanelTest, AForcedGuideStepStillOpensTheBreakthroughConfirmFromTheHold) {
  Start();
  CaptureSends();
  GuideSeam::standIn().nowGuideStep = {.guideOpenId = 3, .nowStep = 0, .forceGuide = true};
  MainSkillUpPanel* panel = OpenUp(3);
  ASSERT_NE(panel, nullptr);
  failGuides = 0;
  Hold(panel, true);
  // Checked before another frame runs, so the failure has to be raised within the press itself.
  EXPECT_EQ(failGuides, 1);
  EXPECT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
  Hold(panel, false);
  EXPECT_TRUE(SkillRequests().empty());
}

TEST_F(MainSkillUpPanelTest, ARiseOpensTheAllHeroesGainsAndPowerPopupsFromTheValueSeenBefore) {
  Start();
  // Set before the opening, because the screen takes its first power mark then. The later popup
  // must count from this 5000.
  models->heroModel->totalZhanLi = 5000;
  MainSkillUpPanel* panel = OpenUp(1);
  ASSERT_NE(panel, nullptr);
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);  // unchanged power: no popup
  Reply(2);
  ASSERT_TRUE(RunUntil([] { return !FixtureAllHeroesShuXingUp::Calls().empty(); }));
  const auto& [rises, text] = FixtureAllHeroesShuXingUp::Calls().front();
  EXPECT_EQ(text, "全体");
  // The loop compares by position, so the order matters as well as the amounts: code 14 by 5, then
  // 12 by 10, then 20 by 1.
  const std::vector<AttributeVo> expected = {{14, 5}, {12, 10}, {20, 1}};
  ASSERT_EQ(rises.size(), expected.size());
  for (size_t i = 0; i < rises.size(); ++i) {
    EXPECT_EQ(rises[i].attLogic, expected[i].attLogic);
    EXPECT_DOUBLE_EQ(rises[i].attValue, expected[i].attValue);
  }
  EXPECT_FALSE(IsOpen(PANEL_ID::MainSkillUpResultPanel)) << "same tier";
  models->heroModel->totalZhanLi = 5600;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  ASSERT_TRUE(RunUntil([] { return !HeroScreenRecord::Get().zhanLiUps.empty(); }));
  // The pair is the old mark and the new power. The mark then moves to 5600, so the next reply is
  // measured from there.
  EXPECT_EQ(HeroScreenRecord::Get().zhanLiUps.front(), (std::pair<int32_t, int32_t>{5000, 5600}));
  EXPECT_EQ(panel->lastZhanLi, 5600);
  models->heroModel->totalZhanLi = 5500;  // a fall just moves the mark
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(5);
  // Still the one popup from 5000 to 5600; the drop to 5500 added none.
  EXPECT_EQ(HeroScreenRecord::Get().zhanLiUps.size(), 1u);
  EXPECT_EQ(panel->lastZhanLi, 5500);
}

TEST_F(MainSkillUpPanelTest, AConfirmedBreakthroughOpensTheTierResultAndTheHoldStaysStopped) {
  Start();
  CaptureSends();
  MainSkillUpPanel* panel = OpenUp(3);
  ASSERT_NE(panel, nullptr);
  Hold(panel, true);
  UiObject confirm = Shown(PANEL_ID::MainSkillUpConfirmPanel);
  ASSERT_TRUE(confirm);
  auto* sure = confirm.get()->GetComponent<MainSkillUpConfirmPanel>();
  EXPECT_EQ(sure->txtWeiJie1.Get()->text, "青铜+3");
  EXPECT_EQ(sure->txtWeiJie2.Get()->text, "白银+1");
  EXPECT_EQ(sure->txtWeiJieLevel2.Get()->text, "1");
  EXPECT_EQ(sure->imgWeiJie2.Get()->spriteName, "WEIJIE_02");
  EXPECT_EQ(sure->txtSkillName.Get()->text, "天雷");
  EXPECT_EQ(sure->needResource.Get()->drops.size(), 1u);
  // Two taps with no frame between them, so the second reaches the confirm before it has closed.
  confirm.Find("btnTuPo").Click();
  confirm.Find("btnTuPo").Click();
  EXPECT_EQ(SkillRequests(), Ids{kSkill}) << "one request, however often it is tapped";
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
  // The reply to the confirm's request, not the tap, brings the rise: level 4 is the first step of
  // 白银, and the change of tier opens the result screen.
  Reply(4);
  UiObject result = Shown(PANEL_ID::MainSkillUpResultPanel);
  ASSERT_TRUE(result);
  auto* tier = result.get()->GetComponent<MainSkillUpResultPanel>();
  EXPECT_EQ(tier->txtWeiJie.Get()->text, "白银级+1");
  EXPECT_EQ(tier->txtWeiJie2.Get()->text, "青铜级+3");
  EXPECT_TRUE(RunUntil([] { return !FixtureAllHeroesShuXingUp::Calls().empty(); }));
  EXPECT_EQ(panel->labSkillJie.Get()->text, "白银级+1");
  EXPECT_TRUE(On(panel->btnShengJi));
  EXPECT_FALSE(On(panel->btnTuPo));
  // Thirty frames are far more than the 0.08 s after which a live hold would send again. The
  // finger is still down, so the unchanged count shows that the rise did not restart it.
  RunFrames(30);
  EXPECT_FALSE(panel->pressing());
  EXPECT_EQ(SkillRequests().size(), 1u);
  Hold(panel, false);
}

// A level the cost table lacks: the top state without a price, logged, nothing sent.
TEST_F(MainSkillUpPanelTest, ASkillWithoutCostRowsShowsTheTopAndSendsNothing) {
  Start();
  CaptureSends();
  // Empties the log so that the count of 1 below belongs to this opening.
  log->Clear();
  MainSkillUpPanel* panel = OpenUp(1, kNoCostSkill);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(log->Count("main skill 60002 has no cost row for level 1"), 1u);
  EXPECT_TRUE(On(panel->objYiManJi));
  EXPECT_FALSE(On(panel->btnShengJi));
  EXPECT_FALSE(On(panel->btnTuPo));
  EXPECT_FALSE(On(panel->redpoint));
  EXPECT_FALSE(panel->commonNeedResource.Get()->gameObject()->activeSelf());
  EXPECT_EQ(panel->labSkillJie.Get()->text, "");
  Hold(panel, true);
  RunFrames(10);
  Hold(panel, false);
  // Calls the sending method directly, past the buttons and the hold, to show that it refuses by
  // itself when there is no cost row.
  panel->SendWeiJiePkt({});
  Of(panel->btnShengJi).Click();
  EXPECT_TRUE(SkillRequests().empty());

  // A level at the end of the 32-bit range has no cost row, nor has the level after it.
  ui->DestroyInt(PANEL_ID::MainSkillUpPanel);
  ASSERT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::MainSkillUpPanel); }));
  // The largest 32-bit level: adding 1 to it in 32 bits would overflow, so the lookup of the
  // following level is put to the test as well.
  panel = OpenUp(std::numeric_limits<int32_t>::max());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(log->Count("main skill 60001 has no cost row for level 2147483647"), 1u);
  EXPECT_EQ(panel->nextMainSkillCostVo, nullptr);
  EXPECT_TRUE(On(panel->objYiManJi));
  EXPECT_FALSE(On(panel->btnShengJi));
  EXPECT_FALSE(On(panel->btnTuPo));
  panel->SendWeiJiePkt({});
  EXPECT_TRUE(SkillRequests().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
