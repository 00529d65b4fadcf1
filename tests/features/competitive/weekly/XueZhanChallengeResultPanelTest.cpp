// The battle result: the best fighter of each side, the defeat shown at once, the skip
// preference, the point change, the series countdown or the closing hint, the fighters without
// a usable entry, and the tier-change show or slot notice after closing.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/competitive/weekly/XueZhanChallengeResultPanel.h"
#include "features/competitive/weekly/XueZhanFixture.h"
#include "framework/tools/UITool.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

using P = XueZhanChallengeResultPanel;
using WeeklyParts::FindMvp;

// Builds one fighter entry for the cases. The index also goes into the name, so index 3 is called
// "f3", and the default health of 50 out of 100 gives a half-filled bar.
BattleRoleInfo Info(int32_t index, int32_t heroId, int32_t camp, int64_t damage, int32_t kills = 0, int64_t endHp = 50,
                    int64_t initHp = 100) {
  BattleRoleInfo info(index, heroId, camp, "f" + std::to_string(index));
  info.hero_AllOT_Dmg = damage;
  info.hero_killNum = kills;
  info.hero_endHp = endHp;
  info.hero_initHp = initHp;
  return info;
}

std::vector<std::shared_ptr<BattleRoleInfo>> Infos(const std::vector<BattleRoleInfo>& infos) {
  std::vector<std::shared_ptr<BattleRoleInfo>> out;
  for (const BattleRoleInfo& info : infos) out.push_back(std::make_shared<BattleRoleInfo>(info));
  return out;
}

// Drives the result panel through a whole opening: Prepare sets up the formation, points and
// session, then OpenResult answers with a record and hands the panel a battle model. A test calls
// Prepare first and may change the model's series, battle or point values before OpenResult. The
// last opened screen and its component stay in the two members, so both go stale once the panel is
// destroyed.
class XueZhanChallengeResultPanelTest : public XueZhanTest {
 protected:
  static constexpr int32_t kWolf = BattleScreenTest::kWolf;
  static constexpr int32_t kWolfKing = BattleScreenTest::kWolfKing;
  int32_t Own(int k) const { return kHeroTemplate + 1 + k; }

  // Two own heroes of their own templates, an opponent of a wolf and a wolf king, the record
  // with that winner, and the result opened over it as the battle screen's routing does.
  UiObject OpenResult(int32_t winCamp, std::vector<BattleRoleInfo> infos = {}) {
    // An empty list stands for the default battle. Own camp 1 has damage 100 and 300, so its
    // second fighter is the best though it ended with no health. In camp 2 the wolf king's 70 with
    // one kill weighs 70 × 1.2 = 84 and beats the wolf's 50.
    if (infos.empty())
      infos = {Info(1, Own(0), 1, 100), Info(2, Own(1), 1, 300, 0, 0), Info(3, kWolf, 2, 50),
               Info(4, kWolfKing, 2, 70, 1)};
    Json record = Record(winCamp);
    // The record's second opponent becomes the wolf king, so that the opposing side matches the
    // template of fighter 4 in the default battle.
    record["f"]["g"][1]["tid"] = kWolfKing;
    // The record has to arrive, and get two frames to be taken in, before the panel opens over it.
    Respond(record.dump());
    RunFrames(2);
    auto model = std::make_shared<BattleModel>();
    model->battleType = WeeklyParts::kBattleType;
    for (const BattleRoleInfo& info : infos)
      model->heroDic.emplace_back(info.index, std::make_shared<BattleRoleInfo>(info));
    screen = Open(PANEL_ID::XueZhanChallengeResultPanel);
    // The component is looked up only if the screen opened. A failed opening leaves panel null and
    // returns an empty screen, which the callers' ASSERT_TRUE catches before they use panel.
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    if (panel) panel->Create(model);
    RunFrames(2);
    return screen;
  }
  void Prepare() {
    // The formation has two heroes, so the own side fills cells 0 and 1 and leaves cell 2 hidden.
    // The points rise from 1000 to 1025, which is the +25 the defeat test reads.
    UseArenaFormation(2);
    DistinctTemplates();
    Model().lastJiFen = 1000, Model().jifen = 1025;
    Start();
  }
  // Reads the best-fighter mark by its path: side "Me" and cell 1 give
  // objUI/sideMe/buzhenCellMe1/objMVP.
  bool Mvp(const char* side, int i) const {
    return screen.Find(std::string("objUI/side") + side + "/buzhenCell" + side + std::to_string(i) + "/objMVP")
        .Active();
  }

  UiObject screen;
  P* panel = nullptr;
};

TEST(XueZhanMvpTest, TheFirstStrictlyHeavierFighterOfTheCampIsTheBestAndTheMapsOwnAreLeftOut) {
  struct Case {
    const char* what;
    std::vector<BattleRoleInfo> infos;
    int32_t camp;
    int32_t expected;  // index of the best; 0 for none
  };
  // The weight is damage times a factor for kills. One kill gives 100 × 1.2 = 120 over a plain
  // 110. With seven kills against eight it is 100 × 35 = 3500 over 160 × 20 = 3200, so the fighter
  // with less damage and fewer kills wins. With all weights at zero somebody must still be picked,
  // so a search that only accepts a weight above zero would fail the third case.
  const Case cases[] = {
      {"equal weights: the earlier", {Info(1, 11, 1, 200), Info(2, 12, 1, 200)}, 1, 1},
      {"a kill weighs 1.2", {Info(1, 11, 1, 110), Info(2, 12, 1, 100, 1)}, 1, 2},
      {"no damage: the first eligible", {Info(1, 11, 1, 0), Info(2, 12, 1, 0)}, 1, 1},
      {"the map's own fighter left out", {Info(-1, 10, 1, 900), Info(5, 12, 1, 1)}, 1, 5},
      {"the other camp left out", {Info(1, 11, 2, 900), Info(2, 12, 1, 1)}, 1, 2},
      {"eight kills weigh 20, under seven's 35", {Info(1, 11, 2, 100, 7), Info(2, 12, 2, 160, 8)}, 2, 1},
      {"more than eight kills weigh 20 too", {Info(1, 11, 2, 100, 6), Info(2, 12, 2, 100, 30)}, 2, 2},
      {"no fighter of the camp", {Info(1, 11, 2, 900)}, 1, 0},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<BattleRoleInfo> best = FindMvp(Infos(c.infos), c.camp);
    // A null result counts as 0, an index that none of the cases gives to a fighter.
    EXPECT_EQ(best ? best->index : 0, c.expected) << c.what;
  }
}

TEST_F(XueZhanChallengeResultPanelTest, ADefeatShowsAtOnceWithoutTheShowWithEachSidesBestMarked) {
  Prepare();
  // Camp 2 wins. The own heroes are camp 1, so this is the defeat.
  ASSERT_TRUE(OpenResult(2));
  EXPECT_TRUE(screen.Find("objUI").Active());
  EXPECT_TRUE(screen.Find("objUI/objFail").Active());
  EXPECT_FALSE(screen.Find("objUI/objWin").Active());
  EXPECT_FALSE(screen.Find("btnSkip").Active());
  // With no scene loaded there is nothing to skip, which is why the skip button is hidden as well.
  EXPECT_EQ(panel->battleResultScene.Get(), nullptr);
  EXPECT_FALSE(Mvp("Me", 0));
  EXPECT_TRUE(Mvp("Me", 1));  // 300 damage
  EXPECT_FALSE(Mvp("Enemy", 0));
  EXPECT_TRUE(Mvp("Enemy", 1));  // 70 × 1.2 over 50
  // Health: 50 of 100 on the first, none left on the second (greyed).
  EXPECT_FLOAT_EQ(panel->buzhenCellMe[0]->imgHP->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(panel->buzhenCellMe[1]->imgHP->fillAmount, 0.0f);
  // Only two heroes were fielded, so the third cell must not appear as an empty slot.
  EXPECT_FALSE(screen.Find("objUI/sideMe/buzhenCellMe2").Active());
  // The own name contains "[b]", which the label could take for markup. The expected text is
  // therefore the escaped form, and the same holds for the opponent's name below.
  EXPECT_EQ(screen.Find("objUI/sideMe/txtNameMe").Text(), UITool::EscapeMarkup("我[b]"));
  EXPECT_EQ(screen.Find("objUI/sideEnemy/txtNameEnemy").Text(), UITool::EscapeMarkup(opponentName));
  EXPECT_EQ(screen.Find("objUI/sideEnemy/txtJiFenEnemy").Text(), "1500");
  EXPECT_EQ(screen.Find("objUI/sideEnemy/txtZhanLiEnemy").Text(), "4321");
  // Two heroes of power 100, no assist bonus.
  EXPECT_EQ(screen.Find("objUI/sideMe/txtZhanLiMe").Text(), "200");
  EXPECT_EQ(screen.Find("objUI/sideMe/txtJiFenMe").Text(), "1000");
  EXPECT_EQ(screen.Find("objUI/sideMe/txtJiFenAddMe").Text(), "+25");
  // Recorded from the screen itself: it only shows change; the values above are worked by hand.
  ExpectDump(screen, "features/competitive/weekly/XueZhanChallengeResultPanel-defeat.txt");
}

TEST_F(XueZhanChallengeResultPanelTest, AWinPlaysTheShowUnlessTheSkipPreferenceIsSetEvenForASingleChallenge) {
  struct Case {
    int stored;
    bool shownAtOnce;
  };
  Prepare();
  // Only a stored value of exactly 1 skips the show. 5 stands for an unexpected value and must
  // behave like 0, so a plain non-zero test would break the last case.
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{5, false}}) {
    // The preference is written before the panel opens, because each round judges what a fresh
    // panel does with it.
    Store::PlayerPrefs::SetInt(WeeklyParts::SkipKey(), c.stored);
    Model().ifLianXu = false;
    ASSERT_TRUE(OpenResult(1));
    // The scene is awaited in the skipped case too: skipping brings the interface forward but does
    // not stop the show from loading.
    ASSERT_TRUE(RunUntil([&] { return panel->battleResultScene.Get() != nullptr; }, 60)) << c.stored;
    // Ten frames are far less than the show's 2 s, so an interface visible here can only come from
    // the skip.
    RunFrames(10);
    EXPECT_EQ(screen.Find("objUI").Active(), c.shownAtOnce) << c.stored;
    // The show's interface step comes after 2 s either way.
    ASSERT_TRUE(RunUntil([&] { return screen.Find("objUI").Active(); }, 4 * 60)) << c.stored;
    EXPECT_TRUE(screen.Find("objUI/objWin").Active());
    ui->Destroy(PANEL_ID::XueZhanChallengeResultPanel);
    RunFrames(3);
  }
}

TEST_F(XueZhanChallengeResultPanelTest, NoPointChangeShowsPlusZero) {
  Prepare();
  // Overrides the points from Prepare with two equal values. The difference is 0 and must keep its
  // plus sign rather than show a bare 0 or nothing.
  Model().lastJiFen = Model().jifen = 1100;
  ASSERT_TRUE(OpenResult(2));
  EXPECT_EQ(screen.Find("objUI/sideMe/txtJiFenAddMe").Text(), "+0");
}

TEST_F(XueZhanChallengeResultPanelTest, ASeriesCountsThreeSecondsDownAndAsksForTheNextChallengeElseAHintToClose) {
  Prepare();
  struct Case {
    bool series;
    int left;
    const char* hint;
  };
  // Two ways to have no countdown: a series with no battles left, and a single challenge even with
  // 5 left. Both leave the closing area active, and only the hint differs.
  for (const Case& c : {Case{true, 0, P::kSeriesEnded}, Case{false, 5, P::kTapToClose}}) {
    Model().ifLianXu = c.series;
    Model().battleTime = c.left;
    ASSERT_TRUE(OpenResult(2));
    EXPECT_FALSE(screen.Find("objUI/txtLianXu").Active()) << c.series;
    EXPECT_EQ(screen.Find("objUI/txtClose").Text(), c.hint) << c.series;
    EXPECT_TRUE(screen.Find("objUI/BtnCloseBg").Active()) << c.series;
    ui->Destroy(PANEL_ID::XueZhanChallengeResultPanel);
    RunFrames(3);
  }

  int asked = 0;
  // The listener counts the requests for the next challenge, so the test can tell one request from
  // none or a repeated one.
  const auto next = CallBackFunctionWithObject::Named(nullptr, "next", [&](const Payload&) { ++asked; });
  EventCenter::instance().AddListener(GameEventTypeDefine::XueZhanLianXuChallenge, next);
  Model().ifLianXu = true;
  Model().battleTime = 3;
  ASSERT_TRUE(OpenResult(2));
  EXPECT_TRUE(screen.Find("objUI/txtLianXu").Active());
  // While the countdown runs, the closing area is off and the panel leaves by itself.
  EXPECT_FALSE(screen.Find("objUI/BtnCloseBg").Active());
  EXPECT_EQ(screen.Find("objUI/txtLianXu").Text(), std::string("3") + P::kNextIn);
  // The number is the remaining time rounded up. With the two frames from OpenResult, 72 frames
  // are about 1.2 s at 60 per second, so 1.8 s remain and "2" shows. Sixty more leave about 0.8 s
  // and "1", and another sixty pass the end at about 3.2 s.
  RunFrames(70);
  EXPECT_EQ(screen.Find("objUI/txtLianXu").Text(), std::string("2") + P::kNextIn);
  RunFrames(60);
  EXPECT_EQ(screen.Find("objUI/txtLianXu").Text(), std::string("1") + P::kNextIn);
  EXPECT_EQ(asked, 0);
  RunFrames(60);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanChallengeResultPanel));
  // One more second shows that the request went out once and is not repeated after the panel has
  // closed.
  RunFrames(60);
  EXPECT_EQ(asked, 1);
  // In a series no follow-up screen opens.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanDuanWeiChangePanel));
  // The callback holds a reference to the local counter, while the event center lives on after the
  // test, so the listener has to go before the counter does.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::XueZhanLianXuChallenge, next);
}

// On the clock's own reading, three seconds exactly after the countdown starts are not yet past.
TEST_F(XueZhanChallengeResultPanelTest, ExactlyThreeSecondsIntoTheSeriesCountdownTheScreenStays) {
  Prepare();
  int asked = 0;
  const auto next = CallBackFunctionWithObject::Named(nullptr, "next", [&](const Payload&) { ++asked; });
  EventCenter::instance().AddListener(GameEventTypeDefine::XueZhanLianXuChallenge, next);
  Model().ifLianXu = true;
  Model().battleTime = 3;
  ASSERT_TRUE(OpenResult(2));
  auto* panel = screen.get()->GetComponent<P>();
  ASSERT_NE(panel, nullptr);
  // Moves the start back so that the elapsed time equals the full duration, then calls the check
  // directly. A frame in between would advance the clock beyond the boundary.
  panel->lianXuStartTime = Engine::Time::time() - panel->lianXuStartDuration;
  panel->OnCheckWuJinLianXu();
  EXPECT_EQ(asked, 0);
  // The text already reads 0 while no request has gone out, so the end is reached only when the
  // elapsed time exceeds the duration.
  EXPECT_EQ(screen.Find("objUI/txtLianXu").Text(), std::string("0") + P::kNextIn);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::XueZhanLianXuChallenge, next);
}

TEST_F(XueZhanChallengeResultPanelTest, AFighterWithoutAnEntryOrStartingHealthShowsAnEmptyBarAndNoMark) {
  Prepare();
  // The second own hero has no entry; the first started with no health though it is the best.
  ASSERT_TRUE(OpenResult(2, {Info(1, Own(0), 1, 900, 0, 0, 0), Info(3, kWolf, 2, 50), Info(4, kWolfKing, 2, 70)}));
  // Both cells stay visible, since a hero in the formation keeps its cell even when the battle has
  // no entry for it.
  ASSERT_TRUE(screen.Find("objUI/sideMe/buzhenCellMe0").Active());
  ASSERT_TRUE(screen.Find("objUI/sideMe/buzhenCellMe1").Active());
  EXPECT_FALSE(Mvp("Me", 0));
  EXPECT_FALSE(Mvp("Me", 1));
  // Starting health is 0 here, so a plain end-over-start ratio would be 0/0. The bar must come out
  // as exactly 0.
  EXPECT_FLOAT_EQ(panel->buzhenCellMe[0]->imgHP->fillAmount, 0.0f);
  EXPECT_FLOAT_EQ(panel->buzhenCellMe[1]->imgHP->fillAmount, 0.0f);
  EXPECT_TRUE(log->Contains("started with no health; an empty bar and no MVP mark"));
  EXPECT_TRUE(log->Contains("has no battle entry; an empty bar and no MVP mark"));
}

TEST_F(XueZhanChallengeResultPanelTest,
       ClosingASingleChallengeOpensTheTierShowOnAStepChangeElseTheSlotNoticeAtAThreshold) {
  Prepare();
  struct Case {
    int32_t last, now, battles;
    bool series;
    bool show, notice;
  };
  // The series row would qualify for both follow-ups, with a step change from 1000 to 1250 and 10
  // battles, so it proves that the series alone holds them back.
  const Case cases[] = {
      {1000, 1250, 5, false, true, false},                                          // step 1 to 2
      {999, 1000, 5, false, false, false},                                          // tier 1 to 2, both step 1: no show
      {999, 1000, 10, false, false, true},                                          // a slot opens after 10 battles
      {1000, 1025, 11, false, false, false}, {1000, 1250, 10, true, false, false},  // a series opens nothing
      {99999, 3999, 5, false, false, false},  // past every row: the last row, same step
  };
  for (const Case& c : cases) {
    Model().ifLianXu = c.series;
    Model().battleTime = 0;
    ASSERT_TRUE(OpenResult(2));
    // These values are set after opening and just before closing, because the choice of the
    // follow-up screen is made from what the model holds when the panel closes.
    Model().lastJiFen = c.last, Model().jifen = c.now, Model().totalBattleTime = c.battles;
    ui->Destroy(PANEL_ID::XueZhanChallengeResultPanel);
    RunFrames(10);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::XueZhanDuanWeiChangePanel), c.show) << c.last << "→" << c.now;
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::XueZhanZhuZhanOpenPanel), c.notice) << c.last << "→" << c.now;
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
    // Either follow-up may be open. Both are destroyed so that the next case does not find a panel
    // left over from this one.
    ui->Destroy(PANEL_ID::XueZhanDuanWeiChangePanel);
    ui->Destroy(PANEL_ID::XueZhanZhuZhanOpenPanel);
    RunFrames(5);
  }
}

TEST_F(XueZhanChallengeResultPanelTest, TheInfoButtonOpensTheStatisticsWithTheBattle) {
  Prepare();
  ASSERT_TRUE(OpenResult(2));
  // The click goes through the button itself, so the test covers its wiring as well as the
  // statistics panel opening.
  ASSERT_TRUE(screen.Find("objUI/btnInfo").Click());
  EXPECT_TRUE(Shown(PANEL_ID::BattleLogPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
