// The main panel over the test package: its tab bar and locks, the full-screen tabs, the dots,
// the play-window poll and its listeners. The tab screens other than the formation screen come
// with later layers: here they are recording screens, and the main-character and hero screens
// name their test classes as their layers will.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/settings/RealTimeQualityTest.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/StandIns.h"
#include "framework/ui/SceneManagers.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/DaTieModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Panel.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/login/ServerTables.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/main/FangChenMiPoll.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainScene.h"
#include "ui/main/homecity/AdComponent.h"
#include "ui/main/homecity/HomeCityPanel.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "framework/ui/SceneId.h"
#include "ui/main/MainTabScreens.h"
#include "ui/main/roleinfo/RoleInfoBar.h"
#include "ui/main/prompts/StartTip.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

using Events = GameEventTypeDefine;

// A full-screen tab's screen: it reports itself open when it starts, as those screens do.
class TabScreen : public BasePanel {
 public:
  // The base Start runs first, then the screen raises PnOpen with itself as payload. The main
  // panel learns of the screen from that event, so a screen without this class opens but does not
  // hide it.
  void Start() override {
    BasePanel::Start();
    EventCenter::instance().CallEvent(Events::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  }
};
// These classes add no behaviour. They exist to be distinct types: SetUp registers them by typeid
// for tabs 0 and 3, and the main panel compares the opened screen's type with the registered one.
class TestMainCharactorPanel : public TabScreen {};
class TestHeroListPanel : public TabScreen {};
// Not the hero screen itself: the exact type test leaves it alone.
class TestHeroListSubPanel : public TestHeroListPanel {};

// Builds a task row with just its id and description lines. The locked-tab tips take their wording
// from these lines.
StaticTanSuoTaskVo TaskRow(int32_t id, std::vector<std::string> desc) {
  StaticTanSuoTaskVo row;
  row.id = id;
  row.desc = std::move(desc);
  return row;
}

// Fixture that installs the layers, registers a screen for each id the tabs can open, and offers
// helpers for starting the panel and waiting on screens. Tests set the finished tasks before
// StartPanel when the starting locks matter, because the panel reads them while it starts.
class MainPanelTest : public ScreenTest {
 protected:
  // Screens whose content does not matter to these tests. A plain screen that opens and closes
  // under the right id is enough; the hero and main-character screens need their own types and are
  // added separately.
  static constexpr int32_t kPlainScreens[] = {
      PANEL_ID::HomeCityPanel, PANEL_ID::TanSuoPanel2,        PANEL_ID::BuZhenPanel,
      PANEL_ID::TanSuoMapLoadingPanel, PANEL_ID::ChongZhiMethodPanel, PANEL_ID::LingYuanGouPanel,
  };

  // The layers go in as models, tables, main UI, tab screens, and TearDown ends them in the
  // reverse order. A layer added here needs its end at the matching place there.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    auto tasks = std::make_shared<StaticTanSuoTaskPool>();
    // The texts are chosen to exercise the tip's wording. "拜访。长老。" with a second line "第二条" must
    // appear as "拜访长老": the first line is used alone, and the full stop inside it goes as well as
    // the one at its end.
    tasks->datapool = {TaskRow(MainPanel::kTaskBuZhen, {"击败守卫。"}),
                       TaskRow(MainPanel::kTaskZhuJue, {"拜访。长老。", "第二条"}),
                       TaskRow(MainPanel::kTaskHuoBan, {"寻找伙伴"})};
    tables->staticTanSuoTaskPool = tasks;
    uiMain = UiMain::Install();
    // Tab 4 gets no test class, since the formation screen's real class comes with the main UI
    // install. When the flag is set, tabs 0 and 3 keep their installed classes too.
    if (!installedTabScreens) {
      MainTabScreens::Register(tabScreens, 0, typeid(TestMainCharactorPanel));
      MainTabScreens::Register(tabScreens, 3, typeid(TestHeroListPanel));
    }
    AddPublicPanels();
    UsePrefab(RoleInfoBar::kPrefabPath);
    for (int32_t id : kPlainScreens) {
      // The hub tests register the real home city prefab below, so the plain screen must not take
      // that id first.
      if (realHub && id == PANEL_ID::HomeCityPanel) continue;
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id),
                                   .panelIdString = std::string(PanelIds::Name(id)),
                                   .useDestroyTween = false}));
    }
    if (realHub) {
      // The hub as the layer registers it, with its carousel and its default city.
      for (const std::string& path : {PathOf(PANEL_ID::HomeCityPanel), std::string(AdComponent::kCellPath),
                                      std::string(AdComponent::kSelectPath),
                                      SceneIds::GetSceneString(Scenes::HomeCityScene)})
        UsePrefab(path);
    }
    AddScreen(PANEL_ID::MainCharactorPanel,
              ScreenBuilder<TestMainCharactorPanel>(
                  {.name = "MainCharactorPanel", .panelIdString = "MainCharactorPanel", .useDestroyTween = false}));
    AddScreen(PANEL_ID::HeroListPanel,
              ScreenBuilder<TestHeroListPanel>(
                  {.name = "HeroListPanel", .panelIdString = "HeroListPanel", .useDestroyTween = false}));
    GuideSeam::standIn().calls.clear();
    ModelServices::FangChenMiHelperSeam::standIn() = {};
    // The device's frame rate counts as judged unless a test clears it: no watcher listens.
    Store::PlayerPrefs::SetInt(RealTimeQualityTest::kPrefKey, 1);
    // The dot flags live in a shared instance. A flag left set, such as blCaiCai, would light a
    // tab's dot in the next test, so the instance is replaced both here and in TearDown.
    RedPointManager::Instance() = RedPointManager();
  }

  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    // The hot-fix fills capture counters that are locals of the test body, and those are gone by
    // now. They are dropped before the teardown below can run a filled method and write through a
    // dead reference.
    HotFix::Registry::Instance().ClearAll();
    server.reset();
    ScreenTest::TearDown();
    tabScreens.End();
    uiMain.End();
    tables.reset();
    modelLayer.End();
    RedPointManager::Instance() = RedPointManager();
  }

  // Replaces the whole list and tells nobody. Before StartPanel that is enough; on a running panel
  // a test must also raise 1202 to have the dots and locks read again.
  void Finished(std::vector<int32_t> ids) { models().tanSuoModel->finishedTaskIds = std::move(ids); }
  // These three tasks open all five tabs: tabs 0 and 1 share kTaskZhuJue, and tab 2 needs none.
  // kTaskXinShou is left out, as it opens no tab.
  void FinishAll() { Finished({MainPanel::kTaskBuZhen, MainPanel::kTaskZhuJue, MainPanel::kTaskHuoBan}); }

  // Assets written, the main scene's manager up and the main panel started under it.
  void StartPanel() {
    StartAssets();
    manager = CreateManager<MainSceneManager>("MainUIRoot");
    panel = UiMain::PlaceMainPanel(*manager);
    ASSERT_NE(panel, nullptr);
    // Waiting for started() alone would be too early, because the role info bar and the init flag
    // are awaited as well. A failed ASSERT here leaves just this helper, so the calling test still
    // goes on.
    ASSERT_TRUE(RunUntil([&] { return panel->started() && panel->roleInfoBar && panel->init; }));
  }

  ModelSet& models() { return *DataPool::instance->models; }
  // The index is the tab's position in the bar, 0 to 4, and is not checked. It must not be called
  // before the panel has filled its select group.
  SelectBtn* Tab(int32_t index) const { return panel->selectGroup->selects[index].Get(); }
  // Goes through the UI object as a player's click does, while Change raises the event. The two
  // routes reach the tab change separately, so tests of the locks try both.
  bool Click(int32_t index) { return UiObject(Tab(index)->gameObject()).Click(); }
  bool PanelShown() const { return panel->gameObject()->activeSelf(); }
  // The tips shown, once `count` of them have loaded (false when they do not come).
  bool AwaitTips(size_t count, int maxFrames = 600) {
    // Waits for at least `count` tips, not exactly that many. A test that must rule out extra tips
    // compares the list or its size afterwards, or calls this with few frames and expects false.
    return RunUntil([&] { return Tips().size() >= count; }, maxFrames);
  }
  void Change(const Payload& payload) { EventCenter::instance().CallEvent(Events::ChangeMainPanel, payload); }
  // Frames until the screen of `panelId` is open (and has had its first frame).
  bool Opened(int32_t panelId) {
    return RunUntil([&] {
      // A screen that exists but is hidden does not count as open here. This matters for the
      // exploration screen, which stays loaded while another tab is shown.
      auto* screen = ui->GetPanelComponentById<BasePanel>(panelId);
      return screen && screen->gameObject()->activeInHierarchy();
    });
  }
  bool Closed(int32_t panelId) {
    // Asks the UI manager's record of open panels rather than the object's active state, so a
    // screen that is merely hidden does not pass as closed.
    return RunUntil([&] { return !ui->HadOpenPanel(panelId); });
  }
  // The full-screen tab's screen is up and has hidden the main panel.
  void ExpectHiddenBy(int32_t panelId) {
    ASSERT_TRUE(Opened(panelId));
    // The screen can be up a little before the main panel reacts to its PnOpen, hence a second
    // wait instead of an immediate check.
    EXPECT_TRUE(RunUntil([&] { return !PanelShown(); }));
  }
  // The player closes the hero screen: the main panel is back, on the hub tab `hub`.
  void CloseHeroes(int32_t hub) {
    ui->Destroy(PANEL_ID::HeroListPanel);
    ASSERT_TRUE(Closed(PANEL_ID::HeroListPanel));
    // No further frames are run before these checks, so the panel must be back by the time the
    // hero screen has left the open list. Both the panel's page and the bar's selection are
    // compared, because they are separate values that must agree.
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel->nowPage, hub);
    EXPECT_EQ(panel->selectGroup->nowSelect, hub);
  }

  // Tab 1 opens the hub the layer registers instead of a plain screen.
  bool realHub = false;
  // The tab screens' classes are only those the main screens' install names.
  bool installedTabScreens = false;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope uiMain;
  InstallScope tabScreens;
  std::unique_ptr<ScriptedLogicServer> server;
  // Neither pointer owns its object. After a test destroys the panel's object, `panel` dangles
  // until it is assigned again.
  MainSceneManager* manager = nullptr;
  MainPanel* panel = nullptr;
};

class MainPanelHubTest : public MainPanelTest {
 protected:
  // The flag is set in the constructor because the test framework builds the fixture before it
  // calls SetUp, which reads the flag.
  MainPanelHubTest() { realHub = true; }
};

class MainPanelTabClassesTest : public MainPanelTest {
 protected:
  MainPanelTabClassesTest() { installedTabScreens = true; }
};

// The full-screen tabs know the layer's real screens: each, reporting itself open while its tab
// is current, hides the main panel, and closing it returns to the hub tab shown last.
TEST_F(MainPanelTabClassesTest, TheRealTabScreensHideThePanelAndTheirCloseReturnsToTheHub) {
  FinishAll();
  StartPanel();
  struct Case {
    const char* label;
    int32_t tab;
    std::function<BasePanel*(Engine::GameObject*)> screen;
  };
  const Case cases[] = {
      {"main character", 0, [](Engine::GameObject* go) -> BasePanel* { return go->AddComponent<MainCharactorPanel>(); }},
      {"hero roster", 3, [](Engine::GameObject* go) -> BasePanel* { return go->AddComponent<HeroListPanel>(); }},
      {"formation", 4, [](Engine::GameObject* go) -> BasePanel* { return go->AddComponent<BuZhenPanel>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Change(Payload(c.tab));
    RunFrames(2);
    ASSERT_EQ(panel->nowPage, c.tab);
    EXPECT_TRUE(PanelShown()) << "the test screen at the tab's id is not the tab's class";
    // Never woken: only its type is raised.
    Engine::GameObject* holder = Engine::GameObject::Create(c.label);
    // The holder is switched off before the component is added. On an active object the real
    // screen would wake and start, needing a prefab and data that this test does not set up.
    holder->SetActive(false);
    Engine::Ref<BasePanel> screen(c.screen(holder));
    EventCenter::instance().CallEvent(Events::PnOpen, Payload::Of(screen));
    EXPECT_FALSE(PanelShown());
    EventCenter::instance().CallEvent(Events::PnClose, Payload::Of(screen));
    EXPECT_TRUE(PanelShown());
    // Tab 2 is the starting hub tab and no case visits tab 1, so each close returns to 2. The next
    // case therefore starts from the same state.
    EXPECT_EQ(panel->nowPage, 2);
  }
}

TEST_F(MainPanelHubTest, TheHomeCityTabOpensTheHubOverItsCity) {
  FinishAll();
  StartPanel();
  // The hub opens a city scene beneath itself, so a scene manager has to exist before the click.
  // The hub screen can open before its city is there, which is why the city is awaited separately
  // below.
  CreateSceneManager();
  ASSERT_TRUE(Click(1));
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  auto* hub = ui->GetPanelComponentById<HomeCityPanel>(PANEL_ID::HomeCityPanel);
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(RunUntil([&] { return hub->homeCityScene.Get() != nullptr; }));
  EXPECT_EQ(panel->nowPage, 1);
}

TEST_F(MainPanelTest, WithTheFormationTaskUnfinishedTheBarIsHiddenUntilTheServerReportsIt) {
  StartPanel();
  EXPECT_EQ(panel->nowPage, 2);
  // With kTaskBuZhen unfinished the whole bar is hidden, not just tab 4. The panel still opens tab
  // 2's screen by itself.
  EXPECT_FALSE(panel->selectGroup->gameObject()->activeSelf());
  EXPECT_FALSE(Tab(4)->Enable());
  ASSERT_TRUE(Opened(PANEL_ID::TanSuoPanel2));
  EXPECT_EQ(panel->objTanSuoPanel.Get(), ui->GetPanelById(PANEL_ID::TanSuoPanel2));
  EXPECT_EQ(MainSceneManager::mainSceneInstance.Get(), manager);
  EXPECT_EQ(manager->mainPanel.Get(), panel);

  // The logic server finishes the task.
  server = std::make_unique<ScriptedLogicServer>();
  LinkTo(*server);
  // The finished id travels in "b" while "a" is empty. Going through the server link rather than
  // Finished() also covers the path from the received packet to the model and then to the panel's
  // listener.
  server->Send(0, Json{{"pd", 1202}, {"a", Json::array()}, {"b", {MainPanel::kTaskBuZhen}}}.dump());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->selectGroup->gameObject()->activeSelf(); }));
  EXPECT_TRUE(Tab(4)->Enable());
  // Finishing the formation task reveals the bar but opens tab 4 alone; tabs 0 and 3 keep waiting
  // for their own tasks.
  EXPECT_FALSE(Tab(0)->Enable());
  EXPECT_FALSE(Tab(3)->Enable());
}

TEST_F(MainPanelTest, ALockedTabShowsItsTaskAndChangesNothingByClickOrByEvent) {
  // Leaves kTaskZhuJue unfinished, so tab 0 is locked while tab 3 stays usable for the last step
  // of this test.
  Finished({MainPanel::kTaskBuZhen, MainPanel::kTaskHuoBan});
  StartPanel();
  const std::string tip = "完成任务：拜访长老后开启主角系统。";
  ASSERT_TRUE(Click(0));
  ASSERT_TRUE(AwaitTips(1));
  EXPECT_EQ(Tips(), std::vector<std::string>{tip});
  Change(Payload(0));
  ASSERT_TRUE(AwaitTips(2));
  EXPECT_EQ(Tips(), (std::vector<std::string>{tip, tip}));
  EXPECT_EQ(panel->nowPage, 2);
  EXPECT_EQ(panel->lastPage, 2);
  EXPECT_EQ(panel->selectGroup->nowSelect, 2);
  // A refused change must not leave this flag set. If it did, the next close of a full-screen tab
  // would be ignored and the main panel would stay hidden, which the tab 3 round trip below would
  // reveal.
  EXPECT_FALSE(panel->blockPnClose);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::TanSuoPanel2));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MainCharactorPanel));
  // A later full-screen tab still gives the main panel back when it closes.
  Change(Payload(3));
  ExpectHiddenBy(PANEL_ID::HeroListPanel);
  CloseHeroes(2);
}

TEST_F(MainPanelTest, TheLockedTabTipsNameEachTabsTask) {
  StartPanel();
  struct Case {
    int32_t tab;
    std::string tip;
  };
  // Tabs 0 and 1 wait for the same task, so their tips share the first half and differ in the
  // system they name. Tab 2 has no case because it has no lock.
  const std::vector<Case> cases = {
      {0, "完成任务：拜访长老后开启主角系统。"},
      {1, "完成任务：拜访长老后开启主城。"},
      {3, "完成任务：寻找伙伴后开启伙伴系统。"},
      {4, "完成任务：击败守卫后开启布阵系统。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // Tips from earlier cases remain in the list, so each case counts from the current size and
    // then requires exactly one more.
    const size_t before = Tips().size();
    EXPECT_FALSE(MainPanel::CheckMainBtnOpen(c.tab));
    ASSERT_TRUE(AwaitTips(before + 1));
    ASSERT_EQ(Tips().size(), before + 1);
    EXPECT_EQ(Tips().back(), c.tip);
  }
}

TEST_F(MainPanelTest, ClosingAFullScreenTabReturnsToTheHubTabShownLast) {
  FinishAll();
  StartPanel();
  // From tab 2 to the heroes and back.
  ASSERT_TRUE(Click(3));
  ExpectHiddenBy(PANEL_ID::HeroListPanel);
  CloseHeroes(2);
  // From tab 1 the same returns to tab 1.
  ASSERT_TRUE(Click(1));
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  ASSERT_TRUE(Click(3));
  ExpectHiddenBy(PANEL_ID::HeroListPanel);
  CloseHeroes(1);
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  // From tab 0 to tab 3 by event and back: the hub tab visited last.
  ASSERT_TRUE(Click(0));
  ExpectHiddenBy(PANEL_ID::MainCharactorPanel);
  Change(Payload(3));
  ExpectHiddenBy(PANEL_ID::HeroListPanel);
  // Going from tab 0 to tab 3 closes tab 0's screen as part of the change. That close must not be
  // taken for the player leaving, or the main panel would come back over the hero screen.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::MainCharactorPanel));
  // lastPage holds the last hub tab, 1 or 2, not the tab just left. It is still 1 after tabs 0 and
  // 3, so closing the heroes returns to tab 1.
  EXPECT_EQ(panel->lastPage, 1);
  CloseHeroes(1);
}

TEST_F(MainPanelTest, OnlyTheExactTabScreenHidesThePanel) {
  FinishAll();
  StartPanel();
  // Puts a subclass of the registered hero class at the hero screen's path. It raises PnOpen like
  // its base, so a test by inheritance would hide the panel where the exact type comparison does
  // not.
  ASSERT_TRUE(Prefab::Register(PathOf(PANEL_ID::HeroListPanel),
                               ScreenDescription<TestHeroListSubPanel>(
                                   {.name = "HeroListSubPanel", .panelIdString = "HeroListPanel", .useDestroyTween = false})));
  ASSERT_TRUE(Click(3));
  ASSERT_TRUE(Opened(PANEL_ID::HeroListPanel));
  EXPECT_TRUE(PanelShown());
  ui->Destroy(PANEL_ID::HeroListPanel);
  ASSERT_TRUE(Closed(PANEL_ID::HeroListPanel));
  // The close of a screen that is not the tab's class is ignored in the same way, so the panel
  // stays on tab 3 and does not return to the hub.
  EXPECT_EQ(panel->nowPage, 3);
}

TEST_F(MainPanelTest, TheBattleScreenHidesThePanelWhileOpen) {
  FinishAll();
  StartPanel();
  // Never woken: only its type is raised.
  Engine::GameObject* holder = Engine::GameObject::Create("BattlePanel");
  holder->SetActive(false);
  Engine::Ref<BasePanel> battle(holder->AddComponent<BattlePanel>());
  EventCenter::instance().CallEvent(Events::PnOpen, Payload::Of(battle));
  EXPECT_FALSE(PanelShown());
  EventCenter::instance().CallEvent(Events::PnClose, Payload::Of(battle));
  EXPECT_TRUE(PanelShown());
  // Hiding for a battle is not a tab change: the page is the same before and after.
  EXPECT_EQ(panel->nowPage, 2);
}

TEST_F(MainPanelTest, AReclickClosesWhatIsAboveTheTabsScreenAndKeepsIt) {
  FinishAll();
  StartPanel();
  ASSERT_TRUE(Click(1));
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  // The object's address is kept so that the later comparison can tell a screen that was left
  // alone from one that was closed and opened again.
  Engine::GameObject* homeCity = ui->GetPanelById(PANEL_ID::HomeCityPanel);
  ASSERT_NE(OpenAsync(PANEL_ID::LingYuanGouPanel), nullptr);
  ASSERT_TRUE(Click(1));
  ASSERT_TRUE(Closed(PANEL_ID::LingYuanGouPanel));
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::HomeCityPanel), homeCity);
  EXPECT_EQ(panel->nowPage, 1);
}

TEST_F(MainPanelTest, TheExplorationTabShowsTheSameScreenEachVisit) {
  FinishAll();
  StartPanel();
  ASSERT_TRUE(Opened(PANEL_ID::TanSuoPanel2));
  Engine::GameObject* tanSuo = panel->objTanSuoPanel.Get();
  ASSERT_NE(tanSuo, nullptr);
  ASSERT_TRUE(Click(1));
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  // Leaving tab 2 hides its screen without closing it, and coming back shows the same object. The
  // home city screen, by contrast, is closed when its tab is left.
  EXPECT_FALSE(tanSuo->activeSelf());
  ASSERT_TRUE(Click(2));
  RunFrames(2);
  EXPECT_EQ(panel->objTanSuoPanel.Get(), tanSuo);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::TanSuoPanel2), tanSuo);
  EXPECT_TRUE(tanSuo->activeSelf());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::HomeCityPanel));
}

TEST_F(MainPanelTest, TabChecksAndPanelIds) {
  Finished({MainPanel::kTaskBuZhen});
  StartPanel();
  // False here does not mean locked: index 2 has no task and 9 is no tab, and both answer false
  // without a tip. A locked tab also answers false but shows its task.
  EXPECT_FALSE(MainPanel::CheckMainBtnOpen(2));
  EXPECT_TRUE(MainPanel::CheckMainBtnOpen(4));
  EXPECT_FALSE(MainPanel::CheckMainBtnOpen(9));
  // A tip asked for would have loaded within these frames.
  EXPECT_FALSE(AwaitTips(1, 60));
  // Indexes outside 0 to 4 fall back to the home city's id, so 7 and -1 give -96 just as index 1
  // does.
  const std::map<int32_t, int32_t> ids = {{0, 61}, {1, -96}, {2, -94}, {3, 63}, {4, 62}, {7, -96}, {-1, -96}};
  for (auto [index, id] : ids) EXPECT_EQ(MainPanel::GetPanelIdByIndex(index), id) << index;
}

TEST_F(MainPanelTest, TheResultPanelsAskTheMainPanelWhetherATabIsOpen) {
  Finished({MainPanel::kTaskBuZhen});
  StartPanel();
  IBattleResultNeighbours& neighbours = BattleResultNeighboursSeam::Get();
  EXPECT_TRUE(neighbours.CheckMainBtnOpen(4));
  // The question has a side effect: asking about a locked tab also shows its tip, whoever asks.
  // The answer for the open tab 4 adds none, so exactly one tip is expected.
  EXPECT_FALSE(neighbours.CheckMainBtnOpen(3));
  ASSERT_TRUE(AwaitTips(1));
  EXPECT_EQ(Tips(), std::vector<std::string>{"完成任务：寻找伙伴后开启伙伴系统。"});
  // The rest still reaches what answered before.
  neighbours.PressTanSuoSpeedUp();
  EXPECT_EQ(BattleResultNeighboursSeam::standIn().calls.back(), "PressTanSuoSpeedUp");
}

TEST_F(MainPanelTest, ATabOutsideTheBarOrAPayloadThatIsNoIndexIsHandledSafely) {
  FinishAll();
  StartPanel();
  // A string is not converted even when it reads as a number, and an empty payload is refused too.
  // Both leave the tab alone and write a log line.
  Change(Payload(std::string("3")));
  Change(Payload());
  RunFrames(2);
  EXPECT_EQ(panel->nowPage, 2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::HeroListPanel));
  EXPECT_TRUE(log->Contains("MainPanel.ChangeMainPanel: the payload is not a boxed tab index; the tab stays 2"));
  // A real integer outside the bar is treated differently from a wrong payload: it changes to the
  // home city. The page is then stored as 1, not 7, so later comparisons work with an existing
  // tab.
  Change(Payload(7));
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  EXPECT_EQ(panel->nowPage, 1);
  EXPECT_EQ(panel->selectGroup->nowSelect, 1);
  panel->OnSelect(-3);
  EXPECT_EQ(panel->nowPage, 1);
  EXPECT_TRUE(log->Contains("MainPanel: tab -3 does not exist; the home city is shown"));
}

TEST_F(MainPanelTest, AHubTabAsksTheTutorialToStart) {
  FinishAll();
  StartPanel();
  // Starting the panel may already have called the tutorial, so the record is emptied to count
  // from here.
  GuideSeam::standIn().calls.clear();
  ASSERT_TRUE(Click(3));
  // Tab 3 is a full-screen tab and asks nothing; the request belongs to the hub tabs 1 and 2.
  EXPECT_TRUE(GuideSeam::standIn().calls.empty());
  Change(Payload(1));
  EXPECT_EQ(GuideSeam::standIn().calls, std::vector<std::string>{"ForceStart"});
  // The prompt queue, created once, showed nothing: the tutorial is asked again.
  panel->CheckStartTip();
  StartTip* queue = panel->startTip.get();
  panel->CheckStartTip();
  EXPECT_EQ(panel->startTip.get(), queue);
  Change(Payload(2));
  // Two checks of the prompt queue and one tab change have run since the last look, and together
  // they added exactly one request.
  EXPECT_EQ(GuideSeam::standIn().calls, (std::vector<std::string>{"ForceStart", "ForceStart"}));
}

TEST_F(MainPanelTest, ThePlayWindowPollRunsOnTheFirstFrameThenEveryMinuteAlsoWhileHidden) {
  FinishAll();
  StartAssets();
  // StartPanel is not used because it runs an unknown number of frames, and this test has to see
  // the panel's very first one.
  manager = CreateManager<MainSceneManager>("MainUIRoot");
  panel = UiMain::PlaceMainPanel(*manager);
  auto& helper = ModelServices::FangChenMiHelperSeam::standIn();
  RunFrames(1);  // the panel's first frame
  ASSERT_TRUE(panel->started());
  EXPECT_EQ(helper.kickOutChecks, 0);
  // Frames of a quarter second (below the engine's longest frame).
  Engine::Player::RunFrames(1, 0.25);
  EXPECT_EQ(helper.kickOutChecks, 1);
  // Hidden by a full-screen tab, it goes on; not before more than 60 s have passed.
  ASSERT_TRUE(Click(3));
  ASSERT_TRUE(RunUntil([&] { return !PanelShown(); }));
  // The poll's own time stamp is the base for the wait. The loop ends between 59.5 and 59.75 s
  // after it, where no check may have run yet; three more frames of 0.25 s bring that to at least
  // 60.25 s, past the limit.
  const float first = panel->kickOutPoll->checkKickOutTime;
  while (Engine::Time::time() - first < 59.5f) Engine::Player::RunFrames(1, 0.25);
  EXPECT_EQ(helper.kickOutChecks, 1);
  Engine::Player::RunFrames(3, 0.25);
  EXPECT_EQ(helper.kickOutChecks, 2);
}

TEST_F(MainPanelTest, APollDueDuringABattleRunsWhenTheBattleScreenCloses) {
  FinishAll();
  StartPanel();
  auto& helper = ModelServices::FangChenMiHelperSeam::standIn();
  // StartPanel has run enough frames for a first check, so the test compares with the count at
  // this point instead of zero.
  const int before = helper.kickOutChecks;
  Engine::GameObject* holder = Engine::GameObject::Create("BattlePanel");
  holder->SetActive(false);
  Engine::Ref<BasePanel> battle(holder->AddComponent<BattlePanel>());
  EventCenter::instance().CallEvent(Events::PnOpen, Payload::Of(battle));
  // 260 frames of 0.25 s make 65 s, more than the poll's minute. The check falls due within the
  // battle and is held back as pending.
  Engine::Player::RunFrames(260, 0.25);
  EXPECT_EQ(helper.kickOutChecks, before);
  EXPECT_TRUE(panel->kickOutPoll->pendingAfterBattle);
  EventCenter::instance().CallEvent(Events::PnClose, Payload::Of(battle));
  // No frame runs between the close and this check, so the held-back poll must run directly from
  // the PnClose event.
  EXPECT_EQ(helper.kickOutChecks, before + 1);
}

TEST_F(MainPanelTest, TheMapLoadingScreenBringsTheFrameRateWatcher) {
  // SetUp marks the device as judged. The mark is removed before the panel starts, because the
  // decision to create the watcher is made during the start.
  Store::PlayerPrefs::DeleteKey(RealTimeQualityTest::kPrefKey);
  FinishAll();
  StartPanel();
  Engine::GameObject* object = Engine::GameObject::Find(RealTimeQualityTest::kObjectName);
  ASSERT_NE(object, nullptr);
  EXPECT_NE(object->GetComponent<RealTimeQualityTest>(), nullptr);
}

TEST_F(MainPanelTest, AJudgedDeviceGetsNoFrameRateWatcher) {
  FinishAll();
  StartPanel();
  EXPECT_EQ(Engine::GameObject::Find(RealTimeQualityTest::kObjectName), nullptr);
}

TEST_F(MainPanelTest, ResponsesRefreshTheHomeCityDotOnce) {
  FinishAll();
  StartPanel();
  int refreshes = 0;
  // The fill counts calls instead of looking at the dot, since refreshing twice leaves the dot the
  // same as refreshing once.
  VEYRUN_HOTFIX_FILL(&MainPanel::UpdateZhuChengPoint, [&](MainPanel*) { ++refreshes; });
  for (int32_t code : {1142, 1082}) {
    SCOPED_TRACE(code);
    refreshes = 0;
    Respond(Json{{"pd", code}}.dump());
    RunFrames(1);
    EXPECT_EQ(refreshes, 1);
  }
  // The counter is taken out so that the panel's own method answers the next event and the dot
  // itself can be checked.
  HotFix::Registry::Instance().ClearAll();
  EXPECT_FALSE(panel->zhuChengPoint->activeSelf());
  RedPointManager::Instance().blCaiCai = true;
  EventCenter::instance().CallEvent(1142);
  EXPECT_TRUE(panel->zhuChengPoint->activeSelf());
}

TEST_F(MainPanelTest, DotsNeedTheirTabOpenExceptExploration) {
  Finished({MainPanel::kTaskBuZhen});
  RedPointManager& dots = RedPointManager::Instance();
  // All the flags are raised, so a dot that stays dark is dark because of its tab's lock and not
  // for want of a reason to show.
  dots.blRoleSkill = dots.blCaiCai = dots.blRoleHero = dots.blBuZhen = dots.blEmail = true;
  StartPanel();
  EXPECT_FALSE(panel->zhuJuePoint->activeSelf());
  EXPECT_FALSE(panel->zhuChengPoint->activeSelf());
  EXPECT_FALSE(panel->huoBanPoint->activeSelf());
  EXPECT_TRUE(panel->buZhenPoint->activeSelf());
  EXPECT_TRUE(panel->tanSuoPoint->activeSelf());
  FinishAll();
  // The new task list reaches the dots through this event; FinishAll changes the model alone.
  EventCenter::instance().CallEvent(1202);
  EXPECT_TRUE(panel->zhuJuePoint->activeSelf());
  EXPECT_TRUE(panel->zhuChengPoint->activeSelf());
  EXPECT_TRUE(panel->huoBanPoint->activeSelf());
}

TEST_F(MainPanelTest, PaymentOutcomesHideTheMaskAndTheMethodScreen) {
  FinishAll();
  StartPanel();
  Engine::GameObject* mask = panel->payRect->gameObject();
  EXPECT_FALSE(mask->activeSelf());
  // No payment is running, so the mask is shown by hand. It is shown again before PayFail, because
  // otherwise the second check would pass on the state PaySuccess left.
  mask->SetActive(true);
  ASSERT_NE(OpenAsync(PANEL_ID::ChongZhiMethodPanel), nullptr);
  EventCenter::instance().CallEvent(Events::PaySuccess);
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_TRUE(Closed(PANEL_ID::ChongZhiMethodPanel));
  mask->SetActive(true);
  EventCenter::instance().CallEvent(Events::PayFail);
  EXPECT_FALSE(mask->activeSelf());
  // The lock view hides the tab bar's group while true.
  EventCenter::instance().CallEvent(Events::TanSuoLockView, Payload(true));
  EXPECT_FALSE(panel->groupUI->activeSelf());
  EventCenter::instance().CallEvent(Events::TanSuoLockView, Payload(false));
  EXPECT_TRUE(panel->groupUI->activeSelf());
}

// Every code of the listener table, with how many of the panel's handlers it runs.
const std::map<int32_t, size_t>& ListenedCodes() {
  static const std::map<int32_t, size_t> codes = [] {
    std::map<int32_t, size_t> c;
    for (int32_t code : {100012, 100015, 100016, 100026, 100027, 100030, 100053, 1001, 1003, 1025, 1047, 1026, 1208,
                         100170, 1050, 1212, 1228, 1008, 1012, 1019, 1052, 1054, 1073, 1082, 1085, 1100, 1101, 1102,
                         1129, 1130, 1132, 1133, 1134, 1140, 1142, 1146, 1147, 1149, 1204, 1209, 1213, 1214, 1216,
                         1217, 1219, 1221, 1222, 1225, 1227, 100164, 100171})
      c[code] = 1;
    // Assigning 2 replaces the count rather than adding to it. The panel's own handlers come to
    // 55: 51 codes with one each, and two each for 1201 and 1202. The poll's two on the battle
    // screen's events make 57.
    c[1201] = 2;
    c[1202] = 2;
    // The play-window poll of the scene watches the battle screen open and close too.
    c[100026] = 2;
    c[100027] = 2;
    return c;
  }();
  return codes;
}

TEST_F(MainPanelTest, EveryListenerGoesWithThePanel) {
  size_t total = 0;
  for (const auto& [code, count] : ListenedCodes()) total += count;
  // Guards the table itself: a listener added to the panel needs its code here and a new sum,
  // otherwise the loops below would not look at it.
  ASSERT_EQ(total, 55u + 2);
  FinishAll();
  std::map<int32_t, size_t> before;
  // Other parts may already listen to these codes, so the test compares differences. The counts
  // have to be taken before the panel starts.
  for (const auto& [code, count] : ListenedCodes()) before[code] = EventCenter::instance().ListenerCount(code);
  StartPanel();
  for (const auto& [code, count] : ListenedCodes())
    EXPECT_EQ(EventCenter::instance().ListenerCount(code), before[code] + count) << code;

  Engine::Object::Destroy(panel->gameObject());
  RunFrames(2);
  for (const auto& [code, count] : ListenedCodes())
    EXPECT_EQ(EventCenter::instance().ListenerCount(code), before[code]) << code;
  EXPECT_EQ(GuideSeam::standIn().calls.back(), "Destroy");
  // Raised again, nothing of the panel runs: not the platform logout either.
  int quits = 0;
  // If a listener had been left behind, the logout would reach this counter instead of really
  // quitting the game.
  VEYRUN_HOTFIX_FILL(&GameMain::Quit, [&](GameMain*, const Payload&) { ++quits; });
  // The screen events are passed over because this loop sends no payload, while elsewhere in these
  // tests they carry the screen concerned.
  for (const auto& [code, count] : ListenedCodes())
    if (code != Events::PnClose && code != Events::PnOpen) EventCenter::instance().CallEvent(code);
  EXPECT_EQ(quits, 0);
}

TEST_F(MainPanelTest, TheTabBarLayout) {
  // Recorded from the code's own output: it only detects change. The values pinned by hand are
  // the five tabs' order and spacing (144 apart, the middle one at 0), tab 1 selected and the
  // only dot shown the home city's.
  FinishAll();
  // Set before the panel starts, so the dot is already lit when the bar is first drawn. This is
  // another of the flags behind the home city's dot, besides blCaiCai.
  RedPointManager::Instance().blQianDao = true;
  StartPanel();
  ASSERT_TRUE(Click(1));
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  const char* names[] = {"btnZhuJue", "btnZhuCheng", "btnTanSuo", "btnHuoBan", "btnBuZhen"};
  for (int32_t i = 0; i < MainPanel::kTabCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Tab(i)->gameObject()->name(), names[i]);
    EXPECT_EQ(Tab(i)->index, i);
    // The row is centred on tab 2: index 0 sits at -288, index 2 at 0 and index 4 at 288.
    EXPECT_FLOAT_EQ(Tab(i)->transform()->localPosition().x, -288.0f + 144.0f * i);
  }
  EXPECT_TRUE(panel->zhuChengPoint->activeSelf());
  EXPECT_FALSE(panel->zhuJuePoint->activeSelf());
  ExpectDump(UiObject(panel->groupUI.Get()), "MainPanel-tabbar-home-city.txt");
}

TEST_F(MainPanelTest, NewcomerPacksAreAskedForOnceTheirTaskIsDone) {
  Finished({MainPanel::kTaskXinShou});
  // Capturing begins before the panel starts, because the request goes out during the start.
  CaptureSends();
  StartPanel();
  std::vector<Json> packs;
  for (const std::string& text : sent) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which the
    // is_object test drops. The default of -100 keeps a packet without a pktId from matching.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -100) == 35) packs.push_back(j);
  }
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_EQ(packs[0].value("oprate", 0), 21);
  EXPECT_EQ(packs[0].value("id", 0), 17);
}

TEST_F(MainPanelTest, TheTowersSavedFirstWinIsKeptWhileTheMainScreenLives) {
  main->loginName = "acc";
  // This local is a server list row and hides the fixture's scripted server of the same name. Its
  // id and the login name form the prefix of the preference key, here "acc_7_".
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 7;
  main->serverVo = server;
  struct Case {
    std::string saved;
    bool kept;
  };
  // The component is kept for a positive integer "zhanli". Zero, a text value and an empty
  // preference each leave it out, and the text value is also logged.
  const std::vector<Case> cases = {
      {R"({"winType1":1,"time1":900,"buzhenId1":700,"zhanli":4200})", true},
      {R"({"zhanli":0})", false},
      {R"({"zhanli":"many"})", false},
      {"", false},
  };
  StartAssets();
  manager = CreateManager<MainSceneManager>("MainUIRoot");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Store::PlayerPrefs::SetString("acc_7_WuJinJinJieTeam1Info", c.saved);
    // One manager serves all the cases, but the panel is placed anew for each, since the saved
    // value is read while the panel starts.
    panel = UiMain::PlaceMainPanel(*manager);
    ASSERT_TRUE(RunUntil([&] { return panel->started(); }));
    EXPECT_EQ(WuJinJinJieSkipCheckComponent::instance != nullptr, c.kept);
    if (c.kept) {
      EXPECT_EQ(WuJinJinJieSkipCheckComponent::instance->zhanLi, 4200);
    }
    Engine::Object::Destroy(panel->gameObject());
    RunFrames(2);
    // In the first case this shows that the component goes with the panel. It also means each
    // later case starts without one, so a leftover cannot pass for a kept win.
    EXPECT_EQ(WuJinJinJieSkipCheckComponent::instance, nullptr);
  }
  EXPECT_TRUE(log->Contains("preference acc_7_WuJinJinJieTeam1Info holds no integer \"zhanli\""));
}

TEST_F(MainPanelTest, TheZeroPriceOfferOpensOnceAfterTheFirstSmithingGame) {
  main->loginName = "acc";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 7;
  main->serverVo = server;
  StartPanel();
  // The count must be exactly 1: at 2 the first game is past and the offer stays away, even though
  // it has not been shown yet.
  models().daTieModel->gameTime = 2;
  panel->CheckJumpLingYuanGou();
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LingYuanGouPanel));
  models().daTieModel->gameTime = 1;
  panel->CheckJumpLingYuanGou();
  ASSERT_TRUE(Opened(PANEL_ID::LingYuanGouPanel));
  EXPECT_EQ(Store::PlayerPrefs::GetInt("acc_7_showedLingYuanGou"), 1);
  ui->Destroy(PANEL_ID::LingYuanGouPanel);
  ASSERT_TRUE(Closed(PANEL_ID::LingYuanGouPanel));
  // gameTime is still 1, so the saved preference is all that can hold the offer back now.
  panel->CheckJumpLingYuanGou();
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LingYuanGouPanel));
}

TEST_F(MainPanelTest, TheMinorsNoticeShowsOnlyToAMinorWhoStaysLoggedIn) {
  StartPanel();
  auto& helper = ModelServices::FangChenMiHelperSeam::standIn();
  struct Case {
    bool realName;
    bool kickOut;
    int32_t year;
    bool shown;
  };
  // 17 and 18 mark the age limit. The last two cases use age 12, well below it, so that in each a
  // single flag, the kick-out or the missing real-name setting, is what stops the notice.
  const std::vector<Case> cases = {
      {true, false, 17, true}, {true, false, 18, false}, {true, true, 12, false}, {false, false, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    helper.realNameEnable = c.realName;
    helper.kickOut = c.kickOut;
    models().roleVo->year = c.year;
    panel->CheckFangChenMiTip();
    // A fixed number of frames, because a case that expects no dialog has nothing to wait for.
    RunFrames(3);
    TestConfirmPanel* dialog = ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId);
    ASSERT_EQ(dialog != nullptr, c.shown);
    if (!dialog) continue;
    EXPECT_EQ(dialog->request.strTitle, "提示");
    EXPECT_TRUE(dialog->request.desc.starts_with("您目前为未成年人账号，已被纳入防沉迷系统。"));
    EXPECT_TRUE(dialog->request.exceptGuide);
    // The dialog is closed before the next case; if it stayed open, a case expecting none would
    // find this one.
    ui->Destroy(kConfirmPanelId);
    ASSERT_TRUE(Closed(kConfirmPanelId));
  }
}

TEST_F(MainPanelTest, ATeleportShowsTheExplorationScreenOnlyOnItsTab) {
  FinishAll();
  StartPanel();
  ASSERT_TRUE(Opened(PANEL_ID::TanSuoPanel2));
  ASSERT_TRUE(Click(1));
  ASSERT_TRUE(Opened(PANEL_ID::HomeCityPanel));
  models().tanSuoModel->chuansong = true;
  EventCenter::instance().CallEvent(1201);
  // The teleport mark is used up whichever tab is current, but on tab 1 the exploration screen
  // stays hidden. A mark left set would act on a later event.
  EXPECT_FALSE(models().tanSuoModel->chuansong);
  EXPECT_FALSE(panel->objTanSuoPanel->activeSelf());
  ASSERT_TRUE(Click(2));
  // Tab 2 has just shown the screen, so it is hidden by hand. Only then does the last check prove
  // that the event brought it back; the mark is set again because the first event cleared it.
  panel->objTanSuoPanel->SetActive(false);
  models().tanSuoModel->chuansong = true;
  EventCenter::instance().CallEvent(1201);
  EXPECT_TRUE(panel->objTanSuoPanel->activeSelf());
}

}  // namespace
}  // namespace Veyrun::Testing
