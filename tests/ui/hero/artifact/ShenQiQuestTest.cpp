// The artifact quests (start confirm, quest list, give-up, activation), the artifact screen and
// the showcase, with one quest played end to end against the scripted logic server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "models/hero/ShenQiModel.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/artifact/HeroShenQiGetPanel.h"
#include "ui/hero/artifact/HeroShenQiPanel.h"
#include "ui/hero/artifact/ShenQiConfirmPanel.h"
#include "ui/hero/artifact/ShenQiDisplay.h"
#include "ui/hero/artifact/ShenQiFixture.h"
#include "ui/hero/artifact/ShenQiTaskBar.h"
#include "ui/hero/artifact/ShenQiTaskPanel.h"

namespace Veyrun::Testing {
namespace {

using Quests = std::vector<std::pair<int32_t, int32_t>>;  // template id, operate

// Adds the quest screens and a three-row task table to the artifact fixture. Most tests feed
// server messages in with Respond and read the packets captured in sent; the last one runs the
// same path over a link to a scripted server. Both ways update the ShenQiModel that quest points
// to, and the screens follow its state.
class ShenQiQuestTest : public ShenQiTest {
 protected:
  void SetUp() override {
    ShenQiTest::SetUp();
    for (int32_t id : {PANEL_ID::ShenQiTaskPanel, PANEL_ID::ShenQiConfirmPanel, PANEL_ID::HeroShenQiPanel,
                       PANEL_ID::HeroShenQiGetPanel})
      UsePrefab(PathOf(id));
    UsePrefab(ShenQiTaskBar::kPrefabPath);
    UsePrefab(HeroShenQiPanel::kRowPath);
    // Task 1: kind 1, 3 to reach; task 2: kind 45, 5; task 3: kind 2, 10.
    auto tasks = std::make_shared<StaticShenQiTaskPool>();
    // The columns are id, kind and target. The kinds matter to the rows: kind 1 shows no numbers
    // and kind 45 offers no go button.
    const int32_t rows[][3] = {{1, 1, 3}, {2, 45, 5}, {3, 2, 10}};
    for (const auto& r : rows) {
      StaticShenQiTaskVo row;
      row.id = r[0], row.type = r[1], row.target = r[2], row.desc = "任务" + std::to_string(r[0]);
      tasks->datapool.push_back(row);
    }
    tables->staticShenQiTaskPool = tasks;
    quest = ModelOf(&ModelSet::shenQiModel);
  }
  void TearDown() override {
    // Null in the tests that never start a server, where the reset does nothing. Otherwise the
    // server goes before the base takes the rest down.
    server.reset();
    ShenQiTest::TearDown();
  }
  // Opens the quest screen for the hero, with the artifact's display data built from the hero's
  // template id. The three frames give the list time to build its rows. It returns null if the
  // screen did not open.
  ShenQiTaskPanel* Quest(const std::shared_ptr<HeroVo>& hero) {
    questScreen = Open(PANEL_ID::ShenQiTaskPanel);
    auto* panel = questScreen ? questScreen.get()->GetComponent<ShenQiTaskPanel>() : nullptr;
    if (panel) panel->Create(hero.get(), ShenQiDisplay::Artifact(hero->templateId));
    RunFrames(3);
    return panel;
  }
  // Bars that are empty or of another type are left out. A new quest state rebuilds the list, so
  // these pointers hold only until then and Rows has to be called again.
  std::vector<ShenQiTaskBar*> Rows(ShenQiTaskPanel* panel) const {
    std::vector<ShenQiTaskBar*> out;
    for (const auto& bar : panel->scroller.Get()->bars)
      if (auto* row = dynamic_cast<ShenQiTaskBar*>(bar.Get())) out.push_back(row);
    return out;
  }
  // Quest packets carry pktId 106. The operate value tells the actions apart: 1 starts a quest, 2
  // activates the artifact and 3 gives up.
  Quests QuestRequests() const {
    Quests out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 106)
        out.emplace_back(packet.value("heroTemplateId", 0), packet.value("operate", 0));
    }
    return out;
  }
  // Builds the quest state message from (task id, progress) pairs. For template 131 and {{1, 3}}
  // it gives {"pd":1096,"id":131,"tasks":[{"a":1,"b":3,"c":0}]}. The comma goes in front of every
  // entry but the first, so an empty list stays valid JSON.
  static std::string TaskReply(int32_t id, const std::vector<std::pair<int32_t, int32_t>>& tasks) {
    std::string list;
    for (const auto& [task, num] : tasks)
      list += (list.empty() ? "" : ",") + std::string(R"({"a":)") + std::to_string(task) + R"(,"b":)" +
              std::to_string(num) + R"(,"c":0})";
    return R"({"pd":1096,"id":)" + std::to_string(id) + R"(,"tasks":[)" + list + "]}";
  }

  // Points into the model set, which owns it.
  ShenQiModel* quest = nullptr;
  UiObject questScreen;
  std::unique_ptr<ScriptedLogicServer> server;
};

// Before the first quest state of a login the id is 0: no quest runs then, as with -1.
TEST_F(ShenQiQuestTest, WithNoQuestRunningTheTasksShowTheirTextsAndStartOpensTheConfirm) {
  for (const int32_t none : {0, -1}) {
    SCOPED_TRACE(none);
    // The two rounds use indexes 10 and 9, so each has a hero record of its own.
    auto hero = Artifact(none + 10, 0);
    // Only the first round starts the app; by the second the UIManager exists.
    if (!UIManager::Instance()) Start();
    quest->id = none;
    quest->tasks.clear();
    ShenQiTaskPanel* panel = Quest(hero);
    ASSERT_NE(panel, nullptr);
    const std::vector<ShenQiTaskBar*> rows = Rows(panel);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(rows[i]->txtDesc.Get()->text, "任务" + std::to_string(i + 1));
      EXPECT_EQ(rows[i]->txtProgress.Get()->gameObject()->activeSelf(), i != 0) << "task 1 shows no numbers";
      EXPECT_EQ(rows[i]->imgProgress.Get()->fillAmount, 0.0f);
      EXPECT_FALSE(On(rows[i]->btnGo));
      EXPECT_FALSE(On(rows[i]->imgFinish));
    }
    EXPECT_EQ(rows[2]->txtProgress.Get()->text, "0/10");
    EXPECT_TRUE(On(panel->btnStart));
    EXPECT_FALSE(Greyed(panel->btnStart));
    EXPECT_FALSE(On(panel->btnJiHuo));
    EXPECT_FALSE(On(panel->btnFangQi));
    EXPECT_EQ(panel->txtShenQiName.Get()->text, "圣剑");
    // Comes from level 1 of the skill, where the 100 in descParam takes the place of #.
    EXPECT_EQ(panel->txtDesc.Get()->text, "造成100点伤害");
    UiObject(panel->btnStart.Get()).Click();
    UiObject confirm = Shown(PANEL_ID::ShenQiConfirmPanel);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm.get()->GetComponent<ShenQiConfirmPanel>()->heroTemplateId, kTemplate);
    UiObject(confirm.get()->GetComponent<ShenQiConfirmPanel>()->btnCancel.Get()).Click();
    ClosePanel(panel);
    // Both screens have to be gone before the next round opens them, or it could find the old
    // ones.
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::ShenQiTaskPanel) && !IsOpen(PANEL_ID::ShenQiConfirmPanel); }));
  }
}

TEST_F(ShenQiQuestTest, AnotherHerosQuestGreysStartAndItsTapOnlyTips) {
  auto hero = Artifact(1, 0);
  Start();
  CaptureSends();
  // Any running quest of a template other than the hero's 131 blocks the start.
  quest->id = 141;
  ShenQiTaskPanel* panel = Quest(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Greyed(panel->btnStart));
  UiObject(panel->btnStart.Get()).Click();
  RunFrames(5);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "当前已有神器任务正在进行");
  EXPECT_FALSE(IsOpen(PANEL_ID::ShenQiConfirmPanel));
  EXPECT_TRUE(QuestRequests().empty());
}

TEST_F(ShenQiQuestTest, EveryQuestStateRebuildsTheListAndActivateWaitsForEveryTarget) {
  auto hero = Artifact(1, 0);
  Start();
  CaptureSends();
  // The state arrives before the screen opens, so the screen has to take it from the model. Task 1
  // is at 3 of 3, task 2 at 2 of 5 and task 3 at 4 of 10.
  Respond(TaskReply(kTemplate, {{1, 3}, {2, 2}, {3, 4}}));
  RunFrames(2);
  ShenQiTaskPanel* panel = Quest(hero);
  ASSERT_NE(panel, nullptr);
  std::vector<ShenQiTaskBar*> rows = Rows(panel);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(On(panel->btnStart));
  EXPECT_TRUE(On(panel->btnFangQi));
  EXPECT_FALSE(On(panel->btnJiHuo));
  // Done; unfinished of kind 45 (no go); unfinished.
  EXPECT_TRUE(On(rows[0]->imgFinish));
  EXPECT_FALSE(On(rows[0]->btnGo));
  EXPECT_FALSE(On(rows[1]->btnGo));
  EXPECT_FALSE(On(rows[1]->imgFinish));
  EXPECT_TRUE(On(rows[2]->btnGo));
  EXPECT_EQ(rows[2]->txtProgress.Get()->text, "4/10");
  EXPECT_FLOAT_EQ(rows[2]->imgProgress.Get()->fillAmount, 0.4f);
  // Recorded from the screen's own output: it only detects change; the values are pinned here.
  ExpectDump(questScreen, "ShenQiTaskPanel-running.txt");
  // The activate button is hidden while tasks are open, so the handler is called directly. It must
  // refuse by itself with a tip and send nothing.
  panel->BtnClick(panel->btnJiHuo.Get());
  RunFrames(3);
  EXPECT_EQ(Tips().back(), "神器任务未完成");
  EXPECT_TRUE(QuestRequests().empty());

  // Progress may pass the target: 12 of 10 counts as done, so all three tasks are finished and
  // activate takes the place of give-up.
  Respond(TaskReply(kTemplate, {{1, 3}, {2, 5}, {3, 12}}));
  RunFrames(3);
  // The rows fetched earlier belong to the old list. A count of 3 and not 6 shows that the list
  // was emptied before it was filled again.
  rows = Rows(panel);
  EXPECT_EQ(rows.size(), 3u) << "rebuilt from empty";
  EXPECT_TRUE(On(panel->btnJiHuo));
  EXPECT_FALSE(On(panel->btnFangQi));
  // The first tap sends the request and turns off the button's collider, so the second one sends
  // nothing.
  UiObject(panel->btnJiHuo.Get()).Click();
  UiObject(panel->btnJiHuo.Get()).Click();
  EXPECT_EQ(QuestRequests(), (Quests{{kTemplate, 2}}));
  EXPECT_FALSE(panel->btnJiHuo.Get()->GetComponent<Engine::BoxCollider>()->enabled);
}

TEST_F(ShenQiQuestTest, GivingUpAsksThenSendsAndClosesAtOnce) {
  auto hero = Artifact(1, 0);
  Start();
  CaptureSends();
  Respond(TaskReply(kTemplate, {{3, 1}}));
  RunFrames(2);
  ShenQiTaskPanel* panel = Quest(hero);
  ASSERT_NE(panel, nullptr);
  // The tap only opens the question; the request goes out after its OK button.
  UiObject(panel->btnFangQi.Get()).Click();
  UiObject dialog = Shown(PANEL_ID::ConfirmPanel);
  ASSERT_TRUE(dialog);
  auto* ask = dialog.get()->GetComponent<TestConfirmPanel>();
  EXPECT_EQ(ask->request.desc, "已完成的进度将归零，是否放弃当前神器任务？");
  EXPECT_EQ(ask->request.strTitle, "提示");
  EXPECT_TRUE(ask->request.exceptGuide);
  UiObject(ask->btnOK.Get()).Click();
  EXPECT_EQ(QuestRequests(), (Quests{{kTemplate, 3}}));
  // No answer is ever fed in here, so the screen closes on the confirmed tap itself.
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::ShenQiTaskPanel); }));
}

TEST_F(ShenQiQuestTest, TheStartConfirmSendsOnceAndClosesOnTheNextQuestState) {
  Start();
  CaptureSends();
  UiObject confirm = Open(PANEL_ID::ShenQiConfirmPanel);
  auto* panel = confirm ? confirm.get()->GetComponent<ShenQiConfirmPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  // The confirm needs only the template id, so this test owns no hero.
  panel->Create(kTemplate);
  // Two taps in a row must give one start request.
  UiObject(panel->btnOK.Get()).Click();
  UiObject(panel->btnOK.Get()).Click();
  EXPECT_EQ(QuestRequests(), (Quests{{kTemplate, 1}}));
  // Without an answer the confirm stays open. This separates closing on the quest state from
  // closing on the tap.
  RunFrames(10);
  EXPECT_TRUE(IsOpen(PANEL_ID::ShenQiConfirmPanel));
  Respond(TaskReply(kTemplate, {{1, 0}}));
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::ShenQiConfirmPanel); }));
}

TEST_F(ShenQiQuestTest, TaskRowsReadBadRowsSafely) {
  // A target of 0 fills the bar once progress is not negative.
  const struct {
    int32_t num, target;
    float fill;
  } fills[] = {{0, 0, 1}, {5, 0, 1}, {-1, 0, 0}, {2, 4, 0.5f}, {6, 4, 1.5f}};
  // The fill is not capped: 6 of 4 gives 1.5. With a target of 0 there is no division, and only
  // the sign of the progress decides between 1 and 0.
  for (const auto& f : fills) EXPECT_FLOAT_EQ(ShenQiTaskBar::Fill(f.num, f.target), f.fill) << f.num << "/" << f.target;
  // A task id without a row keeps the row's layout texts.
  auto hero = Artifact(1, 0);
  Start();
  // Changed before the screen opens, because the screen builds its rows from these ids. Task 77
  // has no row in the task table.
  tables->staticShenQiPool->datapool[0].taskIds = {1, 77};
  // Empties the log, so that the count of 1 below covers this one opening.
  log->Clear();
  ShenQiTaskPanel* panel = Quest(hero);
  ASSERT_NE(panel, nullptr);
  const std::vector<ShenQiTaskBar*> rows = Rows(panel);
  // The unknown task still gets its bar, so the list keeps the length of taskIds.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->txtDesc.Get()->text, "任务");
  EXPECT_EQ(log->Count("no artifact task row 77"), 1u);
}

// The won artifact replaces the quest screen with the artifact screen of that hero.
TEST_F(ShenQiQuestTest, AnActivatedQuestOpensTheArtifactScreenWhichTapsButNeverHolds) {
  auto hero = Artifact(1, 0);
  Start();
  CaptureSends();
  // Sets the running quest directly, so the win can follow without playing the tasks.
  quest->id = kTemplate;
  ASSERT_NE(Quest(hero), nullptr);
  // This message lists the template ids of the artifacts won. The quest screen gives way to the
  // artifact screen on it, and the model keeps the list.
  Respond(R"({"pd":1095,"shenqis":[131]})");
  UiObject screen = Shown(PANEL_ID::HeroShenQiPanel);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(IsOpen(PANEL_ID::ShenQiTaskPanel));
  auto* panel = screen.get()->GetComponent<HeroShenQiPanel>();
  EXPECT_EQ(panel->heroVo, hero.get());
  EXPECT_EQ(quest->shenqis, std::vector<int32_t>{kTemplate});
  // Level 0 → 1 is a level-up of 青铜.
  hero->shenqi = 2;
  // Writing the level alone shows nothing; the screen redraws when this event arrives.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(5);
  EXPECT_EQ(panel->txtWeiJie.Get()->text, "青铜+2");
  EXPECT_EQ(panel->imgWeiJie.Get()->spriteName, "HUOBAN_qingtong");
  EXPECT_TRUE(On(panel->groupShengJie));
  EXPECT_EQ(panel->tsShuXing.Get()->childCount(), 4);
  // Recorded from the screen's own output: it only detects change; the values are pinned here.
  ExpectDump(screen, "HeroShenQiPanel-level2.txt");
  // Counts the level-up packets sent so far (pktId 104). It counts from the start of the capture,
  // so later checks compare totals.
  const auto levelUps = [this] {
    size_t n = 0;
    for (const std::string& text : sent) n += Json::parse(text, nullptr, false).value("pktId", 0) == 104;
    return n;
  };
  // Holds the button down for 20 frames without a click. This screen sends on a click only, so
  // holding must not start a series of level-ups.
  UiObject(panel->btnShengJie.Get()).Press(true);
  RunFrames(20);
  EXPECT_EQ(levelUps(), 0u) << "a press alone does nothing";
  UiObject(panel->btnShengJie.Get()).Click();
  EXPECT_EQ(levelUps(), 1u);
  hero->shenqi = 3;
  // The button is still pressed when the answer to the first step arrives. The total must stay at
  // 1, as a hold here does not send the next step.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);  // no hold: nothing follows
  RunFrames(20);
  UiObject(panel->btnShengJie.Get()).Press(false);
  EXPECT_EQ(levelUps(), 1u);
  // At the top both groups hide.
  hero->shenqi = 6;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(3);
  EXPECT_FALSE(On(panel->groupShengJie));
  EXPECT_FALSE(On(panel->groupTuPo));
  EXPECT_EQ(panel->imgWeiJie.Get()->spriteName, "HUOBAN_baiyin");
}

TEST_F(ShenQiQuestTest, TheShowcaseShowsTheArtifactOverItsOwnSceneAndTakesItAlong) {
  auto hero = Artifact(1, 0);
  Start();
  UiObject screen = Open(PANEL_ID::HeroShenQiGetPanel);
  auto* panel = screen ? screen.get()->GetComponent<HeroShenQiGetPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->Create(hero.get(), ShenQiDisplay::Artifact(kTemplate));
  EXPECT_EQ(panel->txtName.Get()->text, "圣剑");
  EXPECT_EQ(panel->txtShotDesc.Get()->text, "(短述)");
  EXPECT_EQ(panel->txtDesc.Get()->text, "很久以前");
  EXPECT_EQ(panel->txtSkillName.Get()->text, "圣光1");
  HeroShenQiGetScene* scene = nullptr;
  // The panel creates the scene itself and both it and its model load over several frames, so each
  // pass looks the scene up again and also waits for the model.
  ASSERT_TRUE(RunUntil([&scene] {
    Base3DScene* s = _3DSceneManager::Instance->Get3DScene(Scenes::HeroShenQiGetScene);
    scene = s ? s->gameObject()->GetComponent<HeroShenQiGetScene>() : nullptr;
    return scene && scene->modelObj.Get() != nullptr;
  }));
  EXPECT_EQ(scene->heroVo, hero.get());
  ClosePanel(panel);
  // Closing the panel must destroy its scene too.
  EXPECT_TRUE(RunUntil([] { return _3DSceneManager::Instance->Get3DScene(Scenes::HeroShenQiGetScene) == nullptr; }));
}

// One quest against the scripted logic server: start, live progress, activation.
TEST_F(ShenQiQuestTest, AQuestPlaysThroughTheLogicServer) {
  auto hero = Artifact(1, 0);
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  // Only quest packets get an answer; any other text gets an empty reply. Start is answered with
  // every target met (3, 5 and 10), so activation can follow at once, and activate with the list
  // of won artifacts.
  server->SetScript([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json packet = Json::parse(text, nullptr, false);
    if (!packet.is_object() || packet.value("pktId", 0) != 106) return reply;
    if (packet.value("operate", 0) == 1)
      reply.texts.push_back(TaskReply(packet.value("heroTemplateId", 0), {{1, 3}, {2, 5}, {3, 10}}));
    else if (packet.value("operate", 0) == 2)
      reply.texts.push_back(R"({"pd":1095,"shenqis":[)" + std::to_string(packet.value("heroTemplateId", 0)) + "]}");
    return reply;
  });
  LinkTo(*server);
  // No quest runs, so the start button is open for the hero.
  quest->id = -1;
  ShenQiTaskPanel* panel = Quest(hero);
  ASSERT_NE(panel, nullptr);
  UiObject(panel->btnStart.Get()).Click();
  UiObject confirm = Shown(PANEL_ID::ShenQiConfirmPanel);
  ASSERT_TRUE(confirm);
  UiObject(confirm.get()->GetComponent<ShenQiConfirmPanel>()->btnOK.Get()).Click();
  // The start goes out to the server and its answer sets the quest id, so the test waits for the
  // model and then for the confirm, which closes on the same state.
  ASSERT_TRUE(EntryTest::RunUntil([this] { return quest->id == kTemplate; }));
  ASSERT_TRUE(EntryTest::RunUntil([this] { return !IsOpen(PANEL_ID::ShenQiConfirmPanel); }));
  EXPECT_EQ(quest->tasks.size(), 3u);
  // The screen sets finish once all the tasks of its hero's quest have reached their targets, and
  // only then offers activation.
  ASSERT_TRUE(EntryTest::RunUntil([panel] { return panel->finish; }));
  EXPECT_TRUE(On(panel->btnJiHuo));
  UiObject(panel->btnJiHuo.Get()).Click();
  // The answer to activate opens the artifact screen, which ends the path from start to won
  // artifact.
  ASSERT_TRUE(EntryTest::RunUntil([this] { return IsOpen(PANEL_ID::HeroShenQiPanel); }));
  EXPECT_FALSE(IsOpen(PANEL_ID::ShenQiTaskPanel));
  EXPECT_EQ(quest->shenqis, std::vector<int32_t>{kTemplate});
}

}  // namespace
}  // namespace Veyrun::Testing
