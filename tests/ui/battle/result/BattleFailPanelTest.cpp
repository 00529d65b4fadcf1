// The defeat panel (2013): the end of continuous runs, the defeat show and its close
// backgrounds, the coaching by battle type, the ways of getting stronger behind their gates,
// the main-level coach, the log and setting buttons, and its layout.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/view/BattleFxCenter.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "ui/battle/BattlePanel.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "ui/battle/result/BattleFailFixture.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

using Type = BattleTypeDefine;

// The panel is looked up by its id on each call rather than kept, so the helpers can still be used
// after a close or a reopening.
class BattleFailPanelTest : public BattleFailFixture {
 protected:
  // Runs after the constructors, so a flag set in a derived constructor, such as withResultScene,
  // is already in place. The screens start last, on top of what the base fixture has prepared.
  void SetUp() override {
    BattleFailFixture::SetUp();
    StartScreens();
  }
  UiObject Panel() const { return UiObject(ui->GetPanelById(PANEL_ID::BattleFailPanel)); }
  // The click's own result is kept before the two frames run. True therefore means that the button
  // took the click, not that a screen has opened; callers check that separately.
  bool Tap(const std::string& button) {
    const bool done = Panel().Find("objUI/" + button).Click();
    RunFrames(2);
    return done;
  }
  // A defeat of the type whose show has ended and whose close backgrounds are out.
  BattleFailPanel* Shown(int32_t type) {
    BattleFailPanel* fail = OpenFail(type);
    // The function returns a value, so it can't use ASSERT: a failed wait is recorded here and the
    // test runs on. The caller's ASSERT_TRUE on the result checks only the pointer.
    EXPECT_TRUE(RunUntilShown(fail));
    EXPECT_TRUE(RunUntil([&] { return fail->closeShown; }));
    return fail;
  }
  bool Opened(int32_t id) const { return ui->HadOpenPanel(id); }
};

TEST_F(BattleFailPanelTest, ALostBattleOpensThePanelThroughTheBattleScreensRouting) {
  UiObject screen = Open(PANEL_ID::BattlePanel);
  auto* battle = screen.get()->GetComponent<BattlePanel>();
  // The control and the effect centre are set up by hand on an object the test owns, which is why
  // the test also destroys it at the end.
  Engine::GameObject* scene = Engine::GameObject::Create("BattleScene");
  BattleControl* control = scene->AddComponent<BattleControl>();
  battle->battleFxCenter = scene->AddComponent<BattleFxCenter>();
  control->battleModel = ModelWithMvp(Type::WUJIN);
  // The model and the report carry the same index, 42, so the report speaks of the battle the
  // screen is holding.
  control->battleModel->batOnlyIndex = 42;
  battle->battleControl = control;
  battle->nowBattleType = Type::WUJIN;
  BattleEndReport report;
  report.jieJuType = 2;
  report.batOnlyIndex = 42;
  report.count = 12;
  // The payload gets its own shared copy of the report, so it doesn't depend on the local
  // variable.
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattlePanelWhileResult,
                                    Payload::Of(std::make_shared<const BattleEndReport>(report)));
  ASSERT_TRUE(RunUntil([&] { return Opened(PANEL_ID::BattleFailPanel); }));
  auto* fail = ui->GetPanelComponentById<BattleFailPanel>(PANEL_ID::BattleFailPanel);
  EXPECT_EQ(fail->battleType, Type::WUJIN);
  // Pointers are compared: the panel must show the very model the control holds, not an equal one.
  EXPECT_EQ(fail->battleModel, control->battleModel);
  EXPECT_TRUE(RunUntilShown(fail));
  ui->Destroy(PANEL_ID::BattleFailPanel);
  RunFrames(2);
  // The panel goes first and gets two frames to finish. Only then does the object go whose
  // components the battle screen was pointing at.
  Engine::Object::DestroyImmediate(scene);
}

TEST_F(BattleFailPanelTest, ADefeatEndsTheTowerAndRaceTrialRunsButLeavesTheAdvanceTrial) {
  WuJinModel& wuJin = *models->wujinModel;
  WuJinModel2& wuJin2 = *models->wujinModel2;
  ShenGeShiLianModel& trial = *models->shenGeShiLianModel;
  // The three runs start switched on, with levels above 0, so that a reset can be told from a
  // state that was never set.
  wuJin.lianXu = wuJin2.lianXu = trial.lianXu = true;
  wuJin.lianXuLevel = 5, wuJin2.lianXuLevel = 3, trial.lianXuLevel = 4;
  // One defeat of type WUJIN has to end the runs of wujinModel and shenGeShiLianModel alike. The
  // test doesn't wait for the show, so the reset belongs to the opening and not to the end of the
  // show.
  ASSERT_TRUE(OpenFail(Type::WUJIN));
  EXPECT_FALSE(wuJin.lianXu);
  EXPECT_EQ(wuJin.lianXuLevel, 0);
  EXPECT_FALSE(trial.lianXu);
  EXPECT_EQ(trial.lianXuLevel, 0);
  EXPECT_TRUE(wuJin2.lianXu);
  EXPECT_EQ(wuJin2.lianXuLevel, 3);
}

TEST_F(BattleFailPanelTest, TheShowHidesTheInterfaceAndTheCloseBackgroundsComeAfterTwoPointOneSeconds) {
  BattleFailPanel* fail = OpenFail(Type::FUBEN);
  ASSERT_TRUE(fail);
  // A defeat's show-up ends as soon as its hero and configuration are there: until then the
  // interface stays hidden.
  EXPECT_FALSE(Panel().Find("objUI").Active());
  EXPECT_FALSE(Panel().Find("btnCloseBg").Active());
  // Asserted before the next line reads through the pointer.
  ASSERT_TRUE(ResultScene());
  EXPECT_FALSE(ResultScene()->win);
  ASSERT_TRUE(RunUntilShown(fail));
  // Before its backgrounds the panel refuses the back key and the background tap.
  EXPECT_FALSE(ui->DestroyTopPanel());
  EXPECT_TRUE(Opened(PANEL_ID::BattleFailPanel));
  RunFrames(60 * 2);  // 2.0 s of the 2.1
  EXPECT_FALSE(fail->closeShown);
  // 12 more frames are 0.2 s at 60 frames a second. With the check above, this pins the appearance
  // between 2.0 and about 2.2 s after the show has ended.
  EXPECT_TRUE(RunUntil([&] { return fail->closeShown; }, 12));
  EXPECT_TRUE(Panel().Find("btnCloseBg").Active());

  // Tapping a background closes the panel, the battle screen and the result scene.
  ASSERT_TRUE(Panel().Find("btnCloseBg").Click());
  EXPECT_TRUE(RunUntil([&] { return !Opened(PANEL_ID::BattleFailPanel) && !ResultScene(); }));
  EXPECT_FALSE(Opened(PANEL_ID::BattlePanel));
}

TEST_F(BattleFailPanelTest, ThePauseDialogClosesWhenThePanelOpens) {
  Open(PANEL_ID::BattlePanel);
  // The battle screen and the dialog are put up first, so that the defeat panel has something to
  // close.
  Open(PANEL_ID::BattleSuspendPanel);
  ASSERT_TRUE(OpenFail(Type::FUBEN));
  RunFrames(2);
  EXPECT_FALSE(Opened(PANEL_ID::BattleSuspendPanel));
}

TEST_F(BattleFailPanelTest, OnlyTheEarlyBattleTypesOpenTheCoachingWithTheirType) {
  struct Case {
    int32_t type;
    bool coached;
  };
  const Case cases[] = {{1, true},   {2, true},   {3, true},   {17, true},  {19, true},  {6, false}, {7, false},
                        {8, false},  {18, false}, {21, false}, {23, false}, {25, false}, {30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The recorder keeps its calls from one case to the next, so it is emptied before the panel
    // opens.
    coach().calls.clear();
    BattleFailPanel* fail = OpenFail(c.type);
    ASSERT_TRUE(RunUntilShown(fail));
    RunFrames(60);  // 1.0 s: not yet
    EXPECT_FALSE(Opened(PANEL_ID::GuideBattleFailPanel));
    // 60 + 12 = 72 frames, or 1.2 s: the coaching is due between 1.0 and 1.2 s after the show,
    // well before the close backgrounds at 2.1 s.
    RunFrames(12);
    EXPECT_EQ(Opened(PANEL_ID::GuideBattleFailPanel), c.coached);
    // Type 17 must leave exactly one call, SetBattleType(17). For type 18 the list must be empty,
    // so a coach that was told a type without being opened fails too.
    EXPECT_EQ(coach().calls, c.coached ? std::vector<std::string>{"SetBattleType(" + std::to_string(c.type) + ")"}
                                       : std::vector<std::string>{});
    ui->Destroy(PANEL_ID::GuideBattleFailPanel);
    ui->Destroy(PANEL_ID::BattleFailPanel);
    // The panel and the result scene both have to be gone, or the next case would start with what
    // this one left behind.
    RunUntil([&] { return !Opened(PANEL_ID::BattleFailPanel) && !ResultScene(); });
  }
}

TEST_F(BattleFailPanelTest, WithoutTheShowTheCoachingAndTheCloseBackgroundsComeAtOnce) {
  Open(PANEL_ID::BattlePanel);
  // The panel opened with its 3D flag switched off.
  Engine::GameObject* go = OpenAsync(PANEL_ID::BattleFailPanel, true);
  ASSERT_TRUE(go);
  BattleFailPanel* fail = go->GetComponent<BattleFailPanel>();
  fail->Create("", Type::FUBEN, 7, ModelWithMvp(Type::FUBEN));
  // Checked before a frame has run: without the show, Create itself brings out the close
  // backgrounds instead of starting the 2.1 s wait.
  EXPECT_TRUE(fail->closeShown);
  RunFrames(2);
  EXPECT_TRUE(Opened(PANEL_ID::GuideBattleFailPanel));
  EXPECT_EQ(ResultScene(), nullptr);
  EXPECT_TRUE(Panel().Find("objUI").Active());
  EXPECT_TRUE(Panel().Find("btnCloseBg").Active());
}

TEST_F(BattleFailPanelTest, TheWaysToGrowChangeTheTabAndOpenTheirScreenOnlyWhenUnlocked) {
  struct Case {
    const char* button;
    int32_t lockedTab;    // the main-screen tab to lock, or -1
    int32_t lockedPanel;  // the unlock to withhold, or -1
    // The one tab change expected from the tap, or -1 when the lock must suppress it.
    int64_t tab;
    int32_t opens;        // 0: none
  };
  const Case cases[] = {
      {"btnHeroList", -1, -1, 3, 0},
      {"btnBuZhen", -1, -1, 4, 0},
      {"btnChenLiePin", -1, -1, 1, PANEL_ID::ChenLiePinListPanel},
      {"btnMainSkill", -1, -1, 0, PANEL_ID::MainSkillPanel2},
      {"btnZhaoMu", -1, -1, 1, PANEL_ID::ZhaoMuPanel},
      {"btnTuJian", -1, -1, 1, PANEL_ID::HuoBanTuJianListPanel},
      {"btnHeroList", 3, -1, -1, 0},
      {"btnBuZhen", 4, -1, -1, 0},
      {"btnChenLiePin", -1, PANEL_ID::ChenLiePinListPanel, -1, 0},
      {"btnMainSkill", -1, PANEL_ID::MainSkillPanel2, -1, 0},
      {"btnZhaoMu", -1, PANEL_ID::ZhaoMuPanel, -1, 0},
      // The codex follows the recruitment screen's unlock, not its own.
      {"btnTuJian", -1, PANEL_ID::ZhaoMuPanel, -1, 0},
      {"btnTuJian", -1, PANEL_ID::HuoBanTuJianListPanel, 1, PANEL_ID::HuoBanTuJianListPanel},
  };
  // One panel serves the whole table, which works because these buttons leave it open. FUBEN also
  // brings up the coaching, so that is removed before the taps begin.
  ASSERT_TRUE(Shown(Type::FUBEN));
  ui->Destroy(PANEL_ID::GuideBattleFailPanel);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " locked tab " + std::to_string(c.lockedTab) + " panel " +
                 std::to_string(c.lockedPanel));
    tabs.clear();
    // Both locks are set afresh for each row, so a lock never carries over. With tab 3 locked,
    // btnHeroList must send no tab change at all; with -1 the list is empty and the same tap sends
    // tab 3.
    neighbours().lockedTabs = c.lockedTab < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.lockedTab};
    LockOnly(c.lockedPanel);
    ASSERT_TRUE(Tap(c.button));
    EXPECT_EQ(tabs, c.tab < 0 ? std::vector<int64_t>{} : std::vector<int64_t>{c.tab});
    // The whole list of screens is checked, not just the expected one. A row with opens 0 thus
    // demands that none of them is open, and a row with a screen that no second one came along.
    for (int32_t id : kScreensOpened) EXPECT_EQ(Opened(id), id == c.opens) << id;
    // The defeat panel stays: its buttons do not close it.
    EXPECT_TRUE(Opened(PANEL_ID::BattleFailPanel));
    // Whatever the tap opened is removed, otherwise the next row would find it still open.
    for (int32_t id : kScreensOpened) ui->Destroy(id);
    RunFrames(2);
  }
}

TEST_F(BattleFailPanelTest, MainLevelClosesThePanelAndTheCoachingAndOpensTheMainLevelCoach) {
  ASSERT_TRUE(Shown(Type::FUBEN));
  ASSERT_TRUE(Opened(PANEL_ID::GuideBattleFailPanel));
  // Kept to tell the coach opened by the defeat from the one the button opens, as both live under
  // the same panel id.
  Engine::Ref<Engine::GameObject> firstCoach = ui->GetPanelById(PANEL_ID::GuideBattleFailPanel);
  // Drops the SetBattleType call of the first coach, so the list below holds only what the button
  // caused.
  coach().calls.clear();
  ASSERT_TRUE(Tap("btnMainLevel"));
  EXPECT_TRUE(RunUntil([&] { return !Opened(PANEL_ID::BattleFailPanel) && Opened(PANEL_ID::GuideBattleFailPanel); }));
  EXPECT_NE(ui->GetPanelById(PANEL_ID::GuideBattleFailPanel), firstCoach.Get());
  // The new coach gets Init(8) and no battle type, unlike the one that a defeat opens by itself.
  EXPECT_EQ(coach().calls, std::vector<std::string>{"Init(8)"});
  EXPECT_FALSE(Opened(PANEL_ID::BattlePanel));
}

TEST_F(BattleFailPanelTest, TheLogOpensTheTestBattleLogForType20AndTheBattleLogOtherwise) {
  struct Case {
    int32_t type;
    int32_t log;
  };
  for (const Case& c : {Case{Type::FUBEN, PANEL_ID::BattleLogPanel}, Case{Type::CESHI_ZHANDOU, PANEL_ID::BattleCeShiLogPanel}}) {
    SCOPED_TRACE(c.type);
    // The records of given models are shared by the panels of a kind and outlive them, so both are
    // emptied for each case.
    RecordingStatsPanel<PANEL_ID::BattleLogPanel>::Given().clear();
    RecordingStatsPanel<PANEL_ID::BattleCeShiLogPanel>::Given().clear();
    ASSERT_TRUE(Shown(c.type));
    ASSERT_TRUE(Tap("btnLog"));
    ASSERT_TRUE(RunUntil([&] { return Opened(c.log); }));
    const auto& given = c.log == PANEL_ID::BattleLogPanel ? RecordingStatsPanel<PANEL_ID::BattleLogPanel>::Given()
                                                          : RecordingStatsPanel<PANEL_ID::BattleCeShiLogPanel>::Given();
    // Exactly one model may be handed over, and by pointer it must be the one the defeat was
    // opened with.
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0], failModel);
    for (int32_t id : {PANEL_ID::BattleLogPanel, PANEL_ID::BattleCeShiLogPanel, PANEL_ID::GuideBattleFailPanel,
                       PANEL_ID::BattleFailPanel})
      ui->Destroy(id);
    RunUntil([&] { return !Opened(PANEL_ID::BattleFailPanel) && !ResultScene(); });
  }
}

TEST_F(BattleFailPanelTest, TheSettingButtonOpensTheMvpSetting) {
  // The button lies under objUI, which stays hidden until the show has ended, so the tap comes
  // after Shown.
  ASSERT_TRUE(Shown(Type::BOSS));
  ASSERT_TRUE(Tap("btnShowSetting"));
  EXPECT_TRUE(RunUntil([&] { return Opened(PANEL_ID::BattleMVPSettingPanel); }));
}

TEST_F(BattleFailPanelTest, AnMvpWithoutAHeroRowHidesThePortraitAndTheShowStillEnds) {
  // The second argument replaces the MVP's template id with one the hero table lacks. The show
  // normally waits for its hero, so this also proves that a missing one doesn't hold the interface
  // back for good.
  BattleFailPanel* fail = OpenFail(Type::BOSS, 424242);
  ASSERT_TRUE(RunUntilShown(fail));
  EXPECT_FALSE(Panel().Find("objUI/heroIconMVP").Active());
  EXPECT_TRUE(log->Contains("MVP template 424242 has no hero row"));
  EXPECT_TRUE(RunUntil([&] { return fail->closeShown; }));
}

// The golden only detects change (recorded from this code's output); the portrait's template
// and the shown buttons are pinned above and here by hand.
TEST_F(BattleFailPanelTest, TheDefeatLayout) {
  BattleFailPanel* fail = Shown(Type::BOSS);
  ASSERT_TRUE(fail);
  // The row is asserted before its id is read. The dump is taken once the close backgrounds are
  // out, when the layout no longer depends on how far the show has run.
  ASSERT_TRUE(fail->heroIconMVP->staticHeroVo);
  EXPECT_EQ(fail->heroIconMVP->staticHeroVo->id, kHeroTemplate);
  EXPECT_EQ(Panel().Find("objUI/title").Text(), "战斗失败");
  ExpectDump(Panel(), "BattleFailPanel-defeat.txt");
}

TEST_F(BattleFailPanelTest, APanelNobodySetUpMayBeClosedOnItsFirstFrame) {
  Open(PANEL_ID::BattlePanel);
  UiObject panel = Open(PANEL_ID::BattleFailPanel);
  ASSERT_TRUE(panel);
  // Create was never called, so no show will run to bring the backgrounds. The panel must allow
  // closing by itself, or the back key below would be refused as it is during a show.
  EXPECT_TRUE(panel.get()->GetComponent<BattleFailPanel>()->closeShown);
  EXPECT_TRUE(log->Contains("BattleFailPanel: opened without a lost battle"));
  EXPECT_TRUE(ui->DestroyTopPanel());
  EXPECT_TRUE(RunUntil([&] { return !Opened(PANEL_ID::BattleFailPanel); }));
}

// The package without the result scene: the show cannot load.
class BattleFailPanelWithoutSceneTest : public BattleFailPanelTest {
 public:
  // Set in the constructor because that runs before SetUp, where the screens are started.
  BattleFailPanelWithoutSceneTest() { withResultScene = false; }
};

TEST_F(BattleFailPanelWithoutSceneTest, TheInterfaceShowsAtOnceAndThePanelCanStillBeLeft) {
  BattleFailPanel* fail = OpenFail(Type::FUBEN);
  ASSERT_TRUE(RunUntilShown(fail));
  EXPECT_TRUE(log->Contains("BattleFailPanel: the result scene did not load"));
  // Losing the scene skips the show only: the close backgrounds and the coaching must still
  // arrive.
  EXPECT_TRUE(RunUntil([&] { return fail->closeShown && Opened(PANEL_ID::GuideBattleFailPanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
