// The race trial's challenge screen and what follows a fight: the stage and skip box by
// progress, the win and loss requests with their replay lists and defaults, only battle type
// 19 taken, the daily cut-off, the fully cleared type, the ranking, the record panel after a
// single challenge, the level the battle's level bar reads, and the result and record panels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/competitive/ranking/RankingPanel.h"
#include "features/pve/race_trial/RaceTrialFixture.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianResultPanel.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/records/BestDataModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/AbyssTables.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/view/BattleFxCenter.h"
#include "core/defines/GameDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Widget.h"
#include "ui/battle/bars/BattleStateBars.h"
#include "ui/battle/bars/IRaceTrialLevel.h"
#include "ui/common/rewards/DropItem.h"
#include "base/HotFix.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

using R = ShenGeShiLianRules;

// Drives the challenge screen by feeding it server packets with Respond, raising battle results
// and tapping its buttons, then reads its widgets, the model's run flag and the captured requests.
// A trial response has to come before the screen is opened, because the screen is configured from
// the type's entry in the model. ShenGeShiLianRunTest adds a replacement for the fight start so
// that runs can be followed without a battle, and ShenGeShiLianResultPanelTest uses the same
// helpers for the panels that follow a fight.
class ShenGeShiLianChallengePanelTest : public RaceTrialTest {
 protected:
  ShenGeShiLianChallengePanel* Challenge() const {
    return ui->GetPanelComponentById<ShenGeShiLianChallengePanel>(PANEL_ID::ShenGeShiLianChallengePanel);
  }
  // The type's entry is looked up here, before the panel exists, and handed to Create once the
  // object is built. Returns null when the screen does not come up, so callers assert on the
  // result; the extra frame lets the first refresh finish.
  ShenGeShiLianChallengePanel* OpenChallenge(int32_t type) {
    auto vo = models->shenGeShiLianModel->GetShenGeShiLianVo(type);
    ui->CreateAsync(PANEL_ID::ShenGeShiLianChallengePanel, [vo](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<ShenGeShiLianChallengePanel>() : nullptr) panel->Create(vo);
    });
    if (!Shown(PANEL_ID::ShenGeShiLianChallengePanel)) return nullptr;
    RunFrames(1);
    return Challenge();
  }
  // A finished battle with result 1 for a win or 2 for a loss. The other figures are arbitrary but
  // distinct, so a request that mixes up two fields fails: 1234 comes back as time, 481 as bzId
  // and 777 as seed.
  static std::shared_ptr<const BattleEndReport> Report(int32_t result, int32_t count = BattleEndReport::kItemCount) {
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = result;
    report->battleFm = 1234;
    report->buZhenId = 481;
    report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{30, 95});
    report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 4});
    report->seed = 777;
    report->count = count;
    return report;
  }
  // Takes seconds, as kRaceMidnight does, while the server clock is set in milliseconds.
  void At(int64_t epochSeconds) { DataPool::instance->SetServerTime(epochSeconds * 1000); }
};

// The stage shown is the one after the progress: progress 0 gives level 1, id 101, and progress 1
// gives level 2. The 10% matches the field that Trial fills with 10 × type.
TEST_F(ShenGeShiLianChallengePanelTest, ProgressZeroShowsLevelOneWithTheSkipBoxLockedUntilTheFirstClear) {
  Respond(Trial({{1, 0, true}}));
  RunFrames(1);
  ShenGeShiLianChallengePanel* panel = OpenChallenge(1);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->txtLevel.Get()->text, "1");
  EXPECT_EQ(panel->txtName.Get()->text, "第1关");
  EXPECT_EQ(panel->txtJianbuff.Get()->text, "10%");
  EXPECT_FALSE(panel->checkSkipBuZhen.Get()->Enable());
  // No 1215 has arrived yet, so there is no record to show even though one has been asked for.
  EXPECT_FALSE(panel->groupBest.Get()->activeSelf());
  // Opening asks for the records exactly once, with operate 19 and the id of the stage shown.
  const std::vector<Json> asked = Sent(57);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("operate", 0), 19);
  EXPECT_EQ(asked[0].value("id", 0), StageId(1, 1));
  // The level bar of a race-trial battle reads the stage shown.
  ASSERT_TRUE(RaceTrialLevelSeam::Get().NowBattle());
  EXPECT_EQ(RaceTrialLevelSeam::Get().NowBattle()->level, 1);
  // A tap on the locked box explains it.
  panel->OnCheckDisable();
  RunFrames(1);
  EXPECT_EQ(Tips(), std::vector<std::string>{"通关第一关之后开启。"});
  // The open screen follows a new response by itself, without another Create; the level bar's
  // stage moves with it.
  Respond(Trial({{1, 1, true}}));
  RunFrames(2);
  EXPECT_EQ(panel->txtLevel.Get()->text, "2");
  EXPECT_TRUE(panel->checkSkipBuZhen.Get()->Enable());
  EXPECT_EQ(RaceTrialLevelSeam::Get().NowBattle()->level, 2);
  ExpectDump(UiObject(panel->gameObject()), "features/pve/race_trial_challenge.txt");  // only detects change
}

// Type 1 stands at progress 1, so the fight is for stage 102 and the skip box is unlocked. Type 2
// is there only to show that its key survives the loss.
TEST_F(ShenGeShiLianChallengePanelTest, AWinSendsItsReplayListsAndALossTheDefaultsAndClearsOnlyItsSkipKey) {
  Respond(Trial({{1, 1, true}, {2, 1, false}}));
  RunFrames(1);
  // Both keys are stored before the screen opens, since the box is expected to come up already
  // ticked.
  Store::PlayerPrefs::SetInt(R::SkipBuZhenKey(1), 1);
  Store::PlayerPrefs::SetInt(R::SkipBuZhenKey(2), 1);
  ShenGeShiLianChallengePanel* panel = OpenChallenge(1);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->checkSkipBuZhen.Get()->Selected());
  BattleOf(R::kBattleType);
  // Drops the records request sent on opening, so the 57 counted below can only come from the win.
  sent.clear();
  RaiseResult(Report(1));
  const std::vector<Json> won = Sent(56);
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(won[0].value("operate", 0), 1);
  EXPECT_EQ(won[0].value("id", 0), StageId(1, 2));
  EXPECT_EQ(won[0].value("time", 0), 1234);
  EXPECT_EQ(won[0].value("bzId", 0), 481);
  EXPECT_EQ(won[0]["fList"], Json::array({30, 95}));
  EXPECT_EQ(won[0]["sList"], Json::array({2, 4}));
  EXPECT_EQ(won[0].value("seed", 0), 777);
  EXPECT_EQ(panel->lastTime, 1234);
  ASSERT_EQ(Sent(57).size(), 1u) << "the records of the stage just fought are asked again";

  // Cleared again so that the win's request is not counted with the loss's.
  sent.clear();
  RaiseResult(Report(2));
  const std::vector<Json> lost = Sent(56);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].value("operate", 0), 5);
  // The fallback 99 tells an id sent as 0 apart from one that is absent.
  EXPECT_EQ(lost[0].value("id", 99), 0);
  EXPECT_EQ(lost[0].value("time", 0), -1);
  EXPECT_EQ(lost[0].value("bzId", 0), -1);
  // The fallback 9 works the same way: 0 means the key was written as 0, not that it is missing.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(R::SkipBuZhenKey(1), 9), 0);
  EXPECT_EQ(Store::PlayerPrefs::GetInt(R::SkipBuZhenKey(2), 9), 1) << "another type keeps its key";
  EXPECT_FALSE(panel->checkSkipBuZhen.Get()->Selected());
}

// The type is read from the battle screen and not from the report, so the same winning report is
// tried once with no battle screen and once over a battle of another type.
TEST_F(ShenGeShiLianChallengePanelTest, OnlyARaceTrialBattlesResultIsReported) {
  Respond(Trial({{1, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(OpenChallenge(1));
  sent.clear();
  RaiseResult(Report(1));  // no battle screen at all
  BattleOf(2);             // the daily dungeon's
  RaiseResult(Report(1));
  EXPECT_TRUE(Sent(56).empty());
}

// The limit is 86400 − 120 = 86280 seconds after midnight and includes that second: 23:58:00 is
// refused and 23:57:59 still passes. Both sides are tried, so a shift of one second shows up.
TEST_F(ShenGeShiLianChallengePanelTest, FromTwentyThreeFiftyEightNoFightStartsAndTheDialogOffersToClose) {
  Respond(Trial({{2, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenGeShiLianListPanel));
  ShenGeShiLianChallengePanel* panel = OpenChallenge(2);
  ASSERT_TRUE(panel);
  ShenGeShiLianModel& trial = *models->shenGeShiLianModel;
  At(kRaceMidnight + 86400 - 120);  // Monday 23:58:00
  panel->BtnClick(panel->btnLianXu.Get());
  EXPECT_FALSE(trial.lianXu) << "no run starts";
  // The dialog is not there at once after the tap; a few frames let it come up.
  RunFrames(5);
  ASSERT_TRUE(ui->HasConfirmPanel());
  auto* confirm = dynamic_cast<TestConfirmPanel*>(ui->nowConfirmPanel.Get());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->request.desc, "试炼已关闭，请00:00后重新进入");
  // The continuous run's next stage is refused the same way.
  trial.lianXu = true;
  EXPECT_FALSE(panel->CheckTime());
  // Confirming closes the list screen as well as the challenge screen, which is why the list was
  // opened first.
  ui->PressConfirmOK();
  // Closing takes time, so about two thirds of a second of frames pass before the panels are
  // looked for.
  RunFrames(40);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianChallengePanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianListPanel));

  // The flag was set by hand above; reset it, or the last check would pass without the tap doing
  // anything.
  trial.lianXu = false;
  panel = OpenChallenge(2);
  ASSERT_TRUE(panel);
  At(kRaceMidnight + 86400 - 121);  // 23:57:59
  EXPECT_TRUE(panel->CheckTime());
  panel->BtnClick(panel->btnLianXu.Get());
  EXPECT_TRUE(trial.lianXu) << "the run starts";
}

// With progress 3 of 3 there is no stage 4 to move to, so the screen stays on level 3 and sets
// max.
TEST_F(ShenGeShiLianChallengePanelTest, AFullyClearedTypeRefusesBothButtonsAndEndsTheRun) {
  Respond(Trial({{1, kLevels, true}}));
  RunFrames(1);
  // Set before opening, to show that configuring the screen with a cleared type is enough to end a
  // run.
  models->shenGeShiLianModel->lianXu = true;
  ShenGeShiLianChallengePanel* panel = OpenChallenge(1);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->max);
  EXPECT_FALSE(models->shenGeShiLianModel->lianXu);
  EXPECT_EQ(panel->txtLevel.Get()->text, std::to_string(kLevels));
  panel->BtnClick(panel->btnChallenge.Get());
  panel->BtnClick(panel->btnLianXu.Get());
  RunFrames(2);
  // One tip for each button, and the run button must not have set the flag again.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"当前试炼已达最大关卡", "当前试炼已达最大关卡"}));
  EXPECT_FALSE(models->shenGeShiLianModel->lianXu);
}

TEST_F(ShenGeShiLianChallengePanelTest, RaceTypeThreesRankingIsList483) {
  Respond(Trial({{3, 0, true}}));
  RunFrames(1);
  ShenGeShiLianChallengePanel* panel = OpenChallenge(3);
  ASSERT_TRUE(panel);
  panel->BtnClick(panel->btnRanking.Get());
  ASSERT_TRUE(Shown(PANEL_ID::RankingShenGePanel));
  EXPECT_EQ(ui->GetPanelComponentById<RankingPanel>(PANEL_ID::RankingShenGePanel)->nowType, 483);
  // Type 7 is outside the four race types and falls back to list 480.
  EXPECT_EQ(R::RankingId(7), 480);
}

// Records are asked for on the first Create and after a win. Type 2 at progress 1 is stage 202, so
// that id in the later request also proves that the win uses the reconfigured stage and not the
// 101 the screen opened with.
TEST_F(ShenGeShiLianChallengePanelTest, ASecondCreateReconfiguresWithoutAskingForRecordsUntilAWin) {
  Respond(Trial({{1, 0, true}, {2, 1, true}}));
  RunFrames(1);
  ShenGeShiLianChallengePanel* panel = OpenChallenge(1);
  ASSERT_TRUE(panel);
  // The first opening has already asked for 101; without this the check for no request would fail.
  sent.clear();
  panel->Create(models->shenGeShiLianModel->GetShenGeShiLianVo(2));
  RunFrames(2);
  EXPECT_EQ(panel->staticShenGeShiLianVo->id, StageId(2, 2));
  EXPECT_TRUE(Sent(57).empty());
  BattleOf(R::kBattleType);
  RaiseResult(Report(1));
  const std::vector<Json> asked = Sent(57);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("id", 0), StageId(2, 2));
}

// Which panel appears depends on which records carry the player's name: only the fastest gives
// panel 2, only the lowest power gives panel 3, both give panel 1.
TEST_F(ShenGeShiLianChallengePanelTest, ASingleChallengeShowsTheRecordPanelWhenThePlayerHeldARecordImprovedOrNot) {
  Respond(Trial({{1, 1, true}}));
  RunFrames(1);
  ShenGeShiLianChallengePanel* panel = OpenChallenge(1);
  ASSERT_TRUE(panel);
  // No 1215 has come in yet, so this call must pass without a record panel.
  panel->PlayRecord(false);
  RunFrames(5);
  EXPECT_FALSE(panel->CheckRecord()) << "a record not yet received is not held";
  const std::pair<std::string, std::string> holders[] = {{kMe, ""}, {"别人", kMe}, {kMe, kMe}};
  const int32_t expected[] = {PANEL_ID::ShenGeShiLianUpdateRecode2Panel, PANEL_ID::ShenGeShiLianUpdateRecode3Panel,
                              PANEL_ID::ShenGeShiLianUpdateRecode1Panel};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Progress 1 means stage 102 is on screen, so the records must carry that id to count as this
    // stage's.
    Respond(Best(StageId(1, 2), holders[i].first, 2000, holders[i].second, 500));
    RunFrames(2);
    EXPECT_TRUE(panel->CheckRecord());
    // In frames, against the stored 2000: the panel has to appear because the player holds the
    // record, not because this fight beat it.
    panel->lastTime = 2500;  // this fight was slower: not improved
    panel->PlayRecord(false);
    ASSERT_TRUE(Shown(expected[i]));
    // Removed and given time to go, so that the next round cannot find a leftover panel.
    ui->DestroyInt(expected[i]);
    RunFrames(40);
  }
}

// The bar takes its number from the stage the challenge screen holds, so that screen is opened
// first. Type 2 at progress 1 is on stage 2, which the bar writes as 第2层.
TEST_F(ShenGeShiLianChallengePanelTest, TheBattlesLevelBarShowsTheStageOfTheChallengeScreen) {
  Respond(Trial({{2, 1, true}}));
  RunFrames(1);
  ASSERT_TRUE(OpenChallenge(2));
  Engine::GameObject* scene = Engine::GameObject::Create("BattleScene");
  scene->AddComponent<BattleFxCenter>();
  auto* control = scene->AddComponent<BattleControl>();
  control->battleModel = std::make_shared<BattleModel>();
  control->battleCenter = std::make_shared<BattleCenter>();
  // The battle type is set before the bar's Create, which gets the control and shows the level
  // group for this type.
  control->battleModel->battleType = BattleTypeDefine::SHENGE_SHILIAN;
  const Prefab::Node description = BattleStatePVE::Describe();
  Engine::GameObject* bar = Prefab::Build::Tree(description.name(), description, nullptr);
  RunFrames(1);
  auto* pve = bar->GetComponent<BattleStatePVE>();
  ASSERT_TRUE(pve);
  pve->Create(nullptr, nullptr, control);
  EXPECT_TRUE(pve->groupGuanKaLv->activeSelf());
  EXPECT_EQ(pve->txtGuanKaLv->text, "第2层");
  // The bar goes before the scene, because it was given the control that lives on the scene
  // object.
  Engine::Object::DestroyImmediate(bar);
  Engine::Object::DestroyImmediate(scene);
}

// Fight starts recorded in place of the formation screen: (stage id, autoChallenge) each.
class ShenGeShiLianRunTest : public ShenGeShiLianChallengePanelTest {
 protected:
  // Replaced only after the base SetUp, and in place before any test can tap a button.
  void SetUp() override {
    ShenGeShiLianChallengePanelTest::SetUp();
    VEYRUN_HOTFIX_FILL(&BattleStartTool::InitShenGeShiLian,
                       [this](BattleStartTool*, std::shared_ptr<const StaticShenGeShiLianVo> stage,
                              std::shared_ptr<const StaticBattleEnemyVo>, BattleStartTool::Hook, bool autoChallenge) {
                         // A start without a stage is recorded as id 0 instead of being
                         // dereferenced, so it shows up as a wrong entry in the comparison.
                         starts.push_back({stage ? stage->id : 0, autoChallenge});
                       });
  }
  void TearDown() override {
    // The replacement holds this fixture's pointer and the registry is global, so it must be
    // emptied before the fixture dies or a later test would call into freed memory.
    HotFix::Registry::Instance().ClearAll();
    if (win) Engine::Object::DestroyImmediate(win);
    ShenGeShiLianChallengePanelTest::TearDown();
  }
  // The victory panel closing, as PnClose reports it.
  void CloseVictory() {
    // Built on the first call and reused, since a test may close the victory more than once;
    // TearDown destroys it.
    if (!win) {
      win = Engine::GameObject::Create("BattleWinPanel");
      // Made inactive before the component is added: it is only needed as the sender in the close
      // event, not as a working screen.
      win->SetActive(false);
      win->AddComponent<BattleWinPanel>();
    }
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose,
                                      Payload::Of(Engine::Ref<BasePanel>(win->GetComponent<BattleWinPanel>())));
  }
  std::vector<std::pair<int32_t, bool>> starts;
  Engine::GameObject* win = nullptr;
};

// Progress runs 1, 2, 3: the tap starts 102, the first close starts 103, and progress 3 leaves
// nothing to start.
TEST_F(ShenGeShiLianRunTest, ARunStartsTheNextStageOnceTheVictoryClosesAndEndsAtTheLastStage) {
  Respond(Trial({{1, 1, true}}));
  RunFrames(1);
  ShenGeShiLianChallengePanel* panel = OpenChallenge(1);
  ASSERT_TRUE(panel);
  panel->BtnClick(panel->btnLianXu.Get());
  EXPECT_TRUE(models->shenGeShiLianModel->lianXu);
  // The player's own tap starts with autoChallenge false; only the start that follows a closed
  // victory passes true.
  EXPECT_EQ(starts, (std::vector<std::pair<int32_t, bool>>{{StageId(1, 2), false}}));
  // Stage 2 won: the server moves the type on, the victory closes, stage 3 starts by itself.
  Respond(Trial({{1, 2, true}}));
  RunFrames(2);
  // Leaves only the records request that comes with the automatic start of stage 103.
  sent.clear();
  CloseVictory();
  EXPECT_EQ(starts.back(), (std::pair<int32_t, bool>{StageId(1, 3), true}));
  ASSERT_EQ(Sent(57).size(), 1u);
  EXPECT_EQ(Sent(57)[0].value("id", 0), StageId(1, 3));
  // The last stage won: the run ends, the result panel counts nothing down, the next tap refuses.
  Respond(Trial({{1, kLevels, true}}));
  // The response alone ends the run; no victory has closed since the previous check.
  RunFrames(2);
  EXPECT_FALSE(models->shenGeShiLianModel->lianXu);
  UiObject result = Open(PANEL_ID::ShenGeShiLianResultPanel);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result.get()->GetComponent<ShenGeShiLianResultPanel>()->groupWuJinLianXu.Get()->activeSelf());
  // Neither a closing victory nor a tap may add a start from here on, so the count is kept and
  // compared.
  const size_t started = starts.size();
  CloseVictory();
  panel->BtnClick(panel->btnLianXu.Get());
  RunFrames(2);
  EXPECT_EQ(starts.size(), started);
  EXPECT_EQ(Tips(), std::vector<std::string>{"当前试炼已达最大关卡"});
}

// The player holds only the fastest clear of stage 102, which selects panel 2.
TEST_F(ShenGeShiLianRunTest, ASingleChallengeOffersTheRecordPanelOnceTheVictoryCloses) {
  Respond(Trial({{1, 1, true}}));
  RunFrames(1);
  ShenGeShiLianChallengePanel* panel = OpenChallenge(1);
  ASSERT_TRUE(panel);
  Respond(Best(StageId(1, 2), kMe, 2000, "别人", 500));
  RunFrames(2);
  panel->BtnClick(panel->btnChallenge.Get());
  EXPECT_FALSE(models->shenGeShiLianModel->lianXu);
  // The same event from another panel must be ignored, or closing any screen would bring up the
  // record panel.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(panel)));
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianUpdateRecode2Panel)) << "only the victory panel counts";
  CloseVictory();
  ASSERT_TRUE(Shown(PANEL_ID::ShenGeShiLianUpdateRecode2Panel));
  // The single entry is the tap itself.
  EXPECT_EQ(starts.size(), 1u) << "no next stage after a single challenge";
}

class ShenGeShiLianResultPanelTest : public ShenGeShiLianChallengePanelTest {};

// Progress 1 means stage 1 was just cleared: the before figure has no stage and shows 0 of item
// 10024, the after figure is 15 × 1 = 15.
TEST_F(ShenGeShiLianResultPanelTest, ClearingStageOneShowsAZeroBeforeRewardOfItsItem) {
  Respond(Trial({{1, 1, true}, {2, 2, false}}));
  RunFrames(1);
  ASSERT_TRUE(OpenChallenge(1));
  UiObject result = Open(PANEL_ID::ShenGeShiLianResultPanel);
  ASSERT_TRUE(result);
  auto* panel = result.get()->GetComponent<ShenGeShiLianResultPanel>();
  // An empty cell reads as -1, so it cannot pass for the zero count expected below.
  auto drop = [](const Engine::Ref<DropItem>& cell) { return cell.Get()->dropVo.value_or(DropVo(-1, -1, -1)); };
  EXPECT_EQ(drop(panel->dropLast).itemId, 10024);
  EXPECT_EQ(drop(panel->dropLast).itemNum, 0);
  EXPECT_EQ(drop(panel->dropNow).itemNum, 15);
  // Breakthrough: type 2 holds stage 2 (2) before and after; type 1 goes from none to 1.
  EXPECT_EQ(drop(panel->dropLastTuPo).itemNum, 2);
  EXPECT_EQ(drop(panel->dropNowTuPo).itemNum, 3);
  EXPECT_FALSE(panel->groupWuJinLianXu.Get()->activeSelf()) << "a single challenge has no countdown";
}

// Progress 3 compares stage 3 with stage 2: 15 × 3 = 45 after 15 × 2 = 30, and breakthrough 3
// after 2, as no other type is in the response.
TEST_F(ShenGeShiLianResultPanelTest, AfterTheLastStageBothFiguresAreTheStageNowHeld) {
  Respond(Trial({{1, kLevels, true}}));
  RunFrames(1);
  ASSERT_TRUE(OpenChallenge(1));
  UiObject result = Open(PANEL_ID::ShenGeShiLianResultPanel);
  ASSERT_TRUE(result);
  auto* panel = result.get()->GetComponent<ShenGeShiLianResultPanel>();
  EXPECT_EQ(panel->dropLast.Get()->dropVo->itemNum, 15 * (kLevels - 1));
  EXPECT_EQ(panel->dropNow.Get()->dropVo->itemNum, 15 * kLevels);
  EXPECT_EQ(panel->dropLastTuPo.Get()->dropVo->itemNum, kLevels - 1);
  EXPECT_EQ(panel->dropNowTuPo.Get()->dropVo->itemNum, kLevels);
}

// The figure is what remains of five seconds: after 4.0 s it reads 1, and the panel goes shortly
// after 4.2 s, so 0 is not waited for.
TEST_F(ShenGeShiLianResultPanelTest, ARunsCountdownReadsFiveSecondsFirstAndClosesJustAfterFourPointTwo) {
  Respond(Trial({{1, 1, true}}));
  RunFrames(1);
  ASSERT_TRUE(OpenChallenge(1));
  // Set after the challenge screen is up and before the result panel opens, because the first text
  // is checked right away.
  models->shenGeShiLianModel->lianXu = true;
  UiObject result = Open(PANEL_ID::ShenGeShiLianResultPanel);
  ASSERT_TRUE(result);
  auto* panel = result.get()->GetComponent<ShenGeShiLianResultPanel>();
  EXPECT_TRUE(panel->groupWuJinLianXu.Get()->activeSelf());
  EXPECT_EQ(panel->txtWuJinLianXu.Get()->text, "5秒后挑战下一关");
  // During a run the panel closes by itself, so the backgrounds that close it on a tap are hidden.
  for (const auto& close : panel->btnCloseBgs) EXPECT_FALSE(close.Get()->activeSelf());
  RunFrames(240);  // 4.0 s
  ASSERT_TRUE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianResultPanel));
  EXPECT_EQ(panel->txtWuJinLianXu.Get()->text, "1秒后挑战下一关");
  // 256 frames at 60 a second are 4.27 s, just past the limit; the next 40 let the closing finish.
  RunFrames(16);  // past 4.2 s
  RunFrames(40);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianResultPanel));
}

// For both figures lower is better. The stored time is 2000 frames at 30 a second: 1830 beats it
// and reads 61 s, while 2400 does not, so 2000 / 30 = 66.7 is cut to 66 s. Power 900 never beats
// the stored 500.
TEST_F(ShenGeShiLianResultPanelTest, TheRecordPanelShowsTheBetterOfTheStoredAndThePlayersOwnResult) {
  Respond(Best(StageId(1, 1), "别人", 2000, "别人", 500));
  RunFrames(1);
  const std::pair<int32_t, const char*> times[] = {{1830, "01:01"}, {2400, "01:06"}};
  for (const auto& [mine, shown] : times) {
    SCOPED_TRACE(mine);
    UiObject record = Open(PANEL_ID::ShenGeShiLianUpdateRecode1Panel);
    ASSERT_TRUE(record);
    auto* panel = record.get()->GetComponent<ShenGeShiLianUpdateRecodePanel>();
    panel->Create(models->bestDataModel.get(), mine, 900, false);
    EXPECT_EQ(panel->txtFast.Get()->text, shown);
    EXPECT_EQ(panel->txtZhanLi.Get()->text, "500");
    // The player's name stands on both lines even where the figure shown is the stored one of
    // another player.
    EXPECT_EQ(panel->txtFastName.Get()->text, kMe);
    EXPECT_EQ(panel->txtZhanLiName.Get()->text, kMe);
    EXPECT_TRUE(panel->groupClose.Get()->activeSelf());
    ui->DestroyInt(PANEL_ID::ShenGeShiLianUpdateRecode1Panel);
    RunFrames(40);
  }
  EXPECT_EQ(R::ClearTimeText(1830), "01:01");
  UiObject record = Open(PANEL_ID::ShenGeShiLianUpdateRecode3Panel);
  ASSERT_TRUE(record);
  auto* panel = record.get()->GetComponent<ShenGeShiLianUpdateRecodePanel>();
  // With nothing stored to compare against, the 300 passed in is shown unchanged.
  panel->Create(nullptr, 100, 300, false);  // no model: the player's own figures
  EXPECT_EQ(panel->txtZhanLi.Get()->text, "300");
}

}  // namespace
}  // namespace Veyrun::Testing
