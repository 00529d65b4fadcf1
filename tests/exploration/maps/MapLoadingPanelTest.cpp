// The map loading screen: the map's name from the scene's row or, opened by the main screen,
// from the current map; and what its closing starts, once each.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/defines/GameEventTypeDefine.h"
#include "core/services/StandIns.h"
#include "exploration/maps/MapScreensFixture.h"
#include "exploration/ui/maps/TanSuoMapLoadingPanel.h"
#include "framework/ui/SceneManagers.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainScreens.h"
#include "ui/main/prompts/StartJuQingPanel.h"

namespace Veyrun::Testing {
namespace {

using L = TanSuoMapLoadingPanel;

class MapLoadingPanelTest : public MapScreensTest {
 protected:
  void SetUp() override {
    MapScreensTest::SetUp();
    AddMap(1, 0, "森林");
    AddMap(2, 0, "雪原");
    GuideSeam::standIn().calls.clear();
    State(1, 0, true);
  }
  void TearDown() override {
    GuideSeam::standIn().calls.clear();
    MapScreensTest::TearDown();
  }

  // No Create here: the panel opens as the main screen opens it, without a scene row, and takes
  // the name from the current map. A failed lookup returns null, which callers check.
  L* OpenLoading() {
    screen = Open(PANEL_ID::TanSuoMapLoadingPanel);
    L* panel = screen ? screen.get()->GetComponent<L>() : nullptr;
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  // The frames let what the closing sets off, such as another screen opening, take place before
  // the test looks.
  void Close() {
    ui->DestroyInt(PANEL_ID::TanSuoMapLoadingPanel);
    RunFrames(3);
  }
  // Held and finished are separate lists in the model: this fills just tasks, so a test can have a
  // task in both.
  void Hold(int32_t id) {
    auto task = std::make_shared<TanSuoTaskVo>();
    task->id = id;
    model->tasks.push_back(task);
  }
  UiObject screen;
};

TEST_F(MapLoadingPanelTest, ShowsTheSceneRowOrElseTheCurrentMap) {
  Start();
  L* panel = OpenLoading();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->txtMapName->text, "森林") << "opened by the main screen: the current map";
  // Map 1 is still current, so the new name shows that a given row wins over it.
  panel->Create(maps->Hold(maps->GetStaticDataVo(2)));
  EXPECT_EQ(panel->txtMapName->text, "雪原");
}

TEST_F(MapLoadingPanelTest, ClosingStartsTheTutorialThePromptsAndTheArrivalEffectOnce) {
  Start();
  // A main panel that only records its prompt start (it is never switched on).
  Engine::GameObject* holder = Engine::GameObject::Create("MainPanelHolder");
  holder->SetActive(false);
  auto* mainPanel = holder->AddComponent<MainPanel>();
  Engine::GameObject* sceneRoot = Engine::GameObject::Create("MainScene");
  sceneRoot->SetActive(false);
  auto* scene = sceneRoot->AddComponent<MainSceneManager>();
  scene->mainPanel = mainPanel;
  // The main scene is found through this static reference, so it has to be set before the screen
  // closes and is cleared below before the objects are destroyed.
  MainSceneManager::mainSceneInstance = Engine::Ref<MainSceneManager>(scene);
  int prompts = 0;
  VEYRUN_HOTFIX_FILL(&MainPanel::CheckStartTip, [&](MainPanel* p) { prompts += p == mainPanel; });
  int effects = 0;
  listeners.Listen(GameEventTypeDefine::ShowChuanSongEffect, [&](const Payload&) { ++effects; });
  model->showChuanSongEft = true;
  ASSERT_NE(OpenLoading(), nullptr);
  Close();
  EXPECT_EQ(GuideSeam::standIn().calls, (std::vector<std::string>{"Init", "StartGuide"}));
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(effects, 1);
  // Closing uses the flag up, which is why the second closing further down leaves effects at 1.
  EXPECT_FALSE(model->showChuanSongEft);
  // Without a teleport between maps no effect.
  ASSERT_NE(OpenLoading(), nullptr);
  Close();
  EXPECT_EQ(effects, 1);
  MainSceneManager::mainSceneInstance = Engine::Ref<MainSceneManager>();
  Engine::Object::Destroy(sceneRoot);
  Engine::Object::Destroy(holder);
  RunFrames(1);
}

TEST_F(MapLoadingPanelTest, TheArrivalTaskIsReportedOnlyWhileHeldAndUnfinished) {
  struct Case {
    const char* name;
    bool held;
    bool finished;
    int reports;
  };
  const Case cases[] = {
      {"held and open", true, false, 1},
      {"not held", false, false, 0},
      {"held and finished", true, true, 0},
  };
  Start();
  Connect();
  // RequestsSoFar returns the whole log of the connection, so seen marks where the last case
  // ended. If the first case left 1 request, the second looks from index 1 on.
  size_t seen = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model->tasks.clear();
    model->finishedTaskIds.clear();
    if (c.held) Hold(L::kArrivalTaskId);
    if (c.finished) model->finishedTaskIds.push_back(L::kArrivalTaskId);
    ASSERT_NE(OpenLoading(), nullptr);
    Close();
    const auto requests = RequestsSoFar();
    const auto fresh = std::vector<std::pair<int32_t, int32_t>>(requests.begin() + static_cast<std::ptrdiff_t>(seen),
                                                                requests.end());
    seen = requests.size();
    // Counted and not compared as a list, so other requests sent by the closing do not disturb the
    // case.
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), std::pair<int32_t, int32_t>{4, L::kArrivalTaskId}), c.reports);
  }
}

// A new role's opening story (the screen that no Part opens by a fixed id) comes when the map is
// there, while its task is held and not finished; the tutorial it will start is waiting by then.
TEST_F(MapLoadingPanelTest, TheOpeningStoryOpensAsTheMapLoadingClosesWhileItsTaskIsHeldAndOpen) {
  // The story screen is not taken from the fixture's installs: it gets its own scope here, and its
  // prefab is registered before Start.
  InstallScope story;
  MainScreens::InstallStartJuQing(story);
  UsePrefab(PathOf(PANEL_ID::StartJuQingPanel));
  struct Case {
    const char* name;
    bool held;
    bool finished;
    bool opens;
  };
  const Case cases[] = {
      {"held and open", true, false, true},
      {"not held", false, false, false},
      {"held and finished", true, true, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model->tasks.clear();
    model->finishedTaskIds.clear();
    if (c.held) Hold(StartJuQingPanel::kTaskId);
    if (c.finished) model->finishedTaskIds.push_back(StartJuQingPanel::kTaskId);
    // Emptied per case because each closing adds the same two calls: without this the second case
    // would see four.
    GuideSeam::standIn().calls.clear();
    ASSERT_NE(OpenLoading(), nullptr);
    Close();
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::StartJuQingPanel), c.opens);
    EXPECT_EQ(GuideSeam::standIn().calls, (std::vector<std::string>{"Init", "StartGuide"}))
        << "the tutorial starts before the story is told";
    // Closed after each case, opened or not: a story left from the first would make the next ones
    // report it as open.
    ui->DestroyInt(PANEL_ID::StartJuQingPanel);
    RunFrames(3);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
