// The daily-dungeon map screen (415) over scene 11: the starting overlays and question, the
// level overlay's counters, total and result panel, the report of a won map fight, and the
// fights it must leave to the enter panel.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/BattleEndReport.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "features/pve/daily_dungeon/map/DailyMapFixture.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevelUI.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

using namespace dailymap;

// Drives the real map screen the way the game does, with server records given to Respond, events
// on the EventCenter and button clicks, and runs frames in between so that loading and refreshes
// can finish. The result and enter panels are swapped for recorders that log their Create calls,
// and outgoing packets land in sent as text. A test reaches the level overlay through OpenInLevel,
// or starts a fight with MapFight and ends it with Result, then looks at the widgets, the
// recorders or Battles. Records have to arrive before the screen opens when a test needs a level
// in progress.
class RecordingResult : public RecordingScreen, public IEverydayFuBenResultPanel {
 public:
  void Create(int32_t type, int32_t nowId) override {
    // Logs both arguments in one string, so "Create 2 1" means type 2 and level 1. Tests compare
    // the whole calls list, which also catches a second Create.
    calls.push_back("Create " + std::to_string(type) + " " + std::to_string(nowId));
  }
};

class RecordingDailyEnter : public RecordingScreen, public IEverydayFuBenEnterPanel {
 public:
  void Create(int32_t type) override { calls.push_back("Create " + std::to_string(type)); }
};

// Scene 11 as its asset holds it: the walkable scene with the daily map.
PrefabBuilder DailyScene() {
  return [](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("EverydayFuBenScene", parent);
    // The root stays inactive until every reference below is set, so that no component becomes
    // active on a half-wired scene.
    root->SetActive(false);
    auto* listener = root->AddComponent<_3DClickListener>();
    Engine::GameObject* offset = Engine::GameObject::Create("CameraOffset", root->transform());
    // The camera hangs under the offset object, and the scene is given both: moving
    // cameraOffsetTrans moves the camera along with it.
    Engine::GameObject* lens = Engine::GameObject::Create("OverlayCamera", offset->transform());
    auto* camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    auto* scene = root->AddComponent<Normal3DScene>();
    scene->intSceneId = Scenes::EverydayFuBenScene;
    scene->overlayCamera = camera;
    scene->cameraOffsetTrans = offset->transform();
    scene->_3DClickListener = listener;
    scene->cellTrans = Engine::GameObject::Create("Cells", root->transform())->transform();
    scene->animTrans = Engine::GameObject::Create("Anims", root->transform())->transform();
    scene->mainCharactor =
        Engine::GameObject::Create("Avatar", root->transform())->AddComponent<Normal3DMainCharactorCell>();
    // The map component sits on the same object as the scene component. Map() depends on this,
    // because it looks the map up on the scene's own game object.
    auto* map = root->AddComponent<EverydayFuBenMap>();
    map->normal3DScene = scene;
    map->mapTrans = Engine::GameObject::Create("Map", root->transform())->transform();
    // Activation comes last, after the scene and map fields are filled. Wire new fields above this
    // line.
    root->SetActive(true);
    return root;
  };
}

// Builds a fight result with a recognisable replay. The count is set apart from the lists, so a
// report can say 7 items while lists and seed are still filled; that shows the screen decides by
// count and not by what the lists hold.
std::shared_ptr<const BattleEndReport> Report(int32_t result, int32_t count) {
  auto report = std::make_shared<BattleEndReport>();
  // In these tests 1 is a won fight and 2 a lost one.
  report->jieJuType = result;
  report->count = count;
  report->remUseSkiFrames = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{30, 95});
  report->remUseSkis = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 0});
  report->seed = 4711;
  return report;
}

class EverydayFuBenPanelTest : public DailyMapTest {
 public:
  // Prefabs and screens are registered before StartAssets, and the UI and scene managers are
  // created after it. Keep that order when adding another screen.
  void SetUp() override {
    DailyMapTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::EverydayFuBenPanel));
    AddPrefab(SceneIds::GetSceneString(Scenes::EverydayFuBenScene), DailyScene());
    // Registers the recorders under the real panel ids, so the code under test opens them without
    // knowing the difference.
    RecordScreen<RecordingResult>(PANEL_ID::EverydayFuBenResultPanel, "EverydayFuBenResultPanel");
    RecordScreen<RecordingDailyEnter>(PANEL_ID::EverydayFuBenEnterPanel, "EverydayFuBenEnterPanel");
    // The screen the map is opened from.
    AddScreen(PANEL_ID::EverydayFuBenListPanel,
              ScreenBuilder({.name = "EverydayFuBenListPanel", .intPanelId = PANEL_ID::EverydayFuBenListPanel}));
    StartAssets(false);
    CreateManager();
    CreateSceneManager();
    CaptureSends();
  }

  // Gives null while scene 11 is not there yet, so callers either assert on it or poll it with
  // RunUntil.
  EverydayFuBenMap* Map() {
    Base3DScene* s = _3DSceneManager::Instance->Get3DScene(Scenes::EverydayFuBenScene);
    return s ? s->gameObject()->GetComponent<EverydayFuBenMap>() : nullptr;
  }

  // The screen with the level of type 2 in progress shown in its overlay.
  UiObject OpenInLevel(const std::vector<int32_t>& kills, const std::vector<int32_t>& opened) {
    // The record goes in before the screen opens, because the screen looks for a level in progress
    // when it starts and then asks about it.
    Respond(Daily(kType, 1, kills, opened));
    RunFrames(1);
    UiObject panel = Open(PANEL_ID::EverydayFuBenPanel);
    // Cancelling the question leaves the menu on screen, which gives the event below a known
    // starting point.
    if (ui->HasConfirmPanel()) ui->PressConfirmCancel();
    RunFrames(2);
    // This event, carrying the type, is what turns the menu into the level overlay. Cancelling
    // alone does not, as the cancel test shows.
    EventCenter::instance().CallEvent(GameEventTypeDefine::EverydayFubenMapChange, Payload(kType));
    RunFrames(3);
    return panel;
  }

  // Picks the fight reports out of the captured packets. Packet 243 is shared by several
  // operations: 2 is the report counted here, while 5 is the quit that the give-up test looks for.
  std::vector<std::string> Battles() const {
    std::vector<std::string> out;
    for (const std::string& s : sent)
      if (s.find("\"operate\":2") != std::string::npos && s.find("\"pktId\":243") != std::string::npos)
        out.push_back(s);
    return out;
  }

  // Ends a fight by raising the battle result event directly, so no battle has to be played.
  static void Result(const std::shared_ptr<const BattleEndReport>& report) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload::Of(report));
  }

  // Starts the fight through DailyDungeonCells instead of tapping a cell, so a test can name the
  // enemy by its table id.
  void MapFight(int32_t enemy) {
    const auto* row = tables->staticEverydayFuBenEnemyPool->GetStaticDataVoById(enemy);
    DailyDungeonCells::StartFight(tables->staticEverydayFuBenEnemyPool->Hold(row));
  }
};

TEST_F(EverydayFuBenPanelTest, WithoutATypeOrALevelInProgressTheMenuShowsAndNothingIsAsked) {
  UiObject panel = Open(PANEL_ID::EverydayFuBenPanel);
  RunFrames(2);
  EXPECT_TRUE(panel.Find("groupUI/groupMenu").Active());
  EXPECT_FALSE(panel.Find("groupUI/groupLevel").Active());
  EXPECT_FALSE(ui->HasConfirmPanel());
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Map()->mapTrans->childCount(), 1) << "the hub is handed to the map once the scene is there";
  // No level is built at this point, so the one child counted above is the hub alone.
  EXPECT_FALSE(Map()->level);
  // Recorded from the screen's own output: it only detects change.
  ExpectDump(panel.Find("groupUI"), "features/pve/daily_dungeon/EverydayFuBenPanel-menu.txt");
}

TEST_F(EverydayFuBenPanelTest, TheScreenItIsOpenedFromHidesUntilItCloses) {
  // The list has to be opened first, since the behaviour concerns a screen that is already there
  // when the map opens.
  UiObject list = Open(PANEL_ID::EverydayFuBenListPanel);
  Open(PANEL_ID::EverydayFuBenPanel);
  RunFrames(2);
  EXPECT_FALSE(list.get()->activeSelf()) << "a screen below would take the taps meant for the map";
  ui->Destroy(PANEL_ID::EverydayFuBenPanel);
  RunFrames(2);
  EXPECT_TRUE(list.get()->activeSelf());
}

TEST_F(EverydayFuBenPanelTest, ALevelInProgressIsAskedAboutAndCancelKeepsTheMenu) {
  Respond(Daily(kType, 1, {}, {}));
  RunFrames(1);
  UiObject panel = Open(PANEL_ID::EverydayFuBenPanel);
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  // Comparing the text makes sure that this is the question about the level in progress and not
  // some other confirmation.
  EXPECT_EQ(dialog.get()->GetComponent<TestConfirmPanel>()->request.desc, EverydayFuBenPanel::kInProgressQuestion);
  EXPECT_TRUE(dialog.Find("BtnCancel").Click());
  RunFrames(3);
  EXPECT_TRUE(panel.Find("groupUI/groupMenu").Active());
  EXPECT_FALSE(panel.Find("groupUI/groupLevel").Active());
  // Cancel must not lead on to the enter panel either; the player simply stays on the menu.
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::EverydayFuBenEnterPanel), nullptr);
}

TEST_F(EverydayFuBenPanelTest, TheLevelOverlayCountsTurnFinishedExactlyAtTheRowCountAndSumsInTenThousands) {
  // One box opened and one enemy beaten give the 1/2 and 1/3 below, so both counters start
  // unfinished.
  UiObject panel = OpenInLevel({9001}, {kChest});
  UiObject level = panel.Find("groupUI/groupLevel");
  ASSERT_TRUE(level.Active());
  EXPECT_FALSE(panel.Find("groupUI/groupMenu").Active());
  EverydayFuBenLevelUI* overlay = level.get()->GetComponent<EverydayFuBenLevelUI>();
  // Reads the label's colour at the moment of the call, so the same helper works again after later
  // records have refreshed the overlay.
  const auto colour = [&](const char* path) { return level.Find(path).get()->GetComponent<Ui::Label>()->color; };
  EXPECT_EQ(level.Find("transTask/txtMapName").Text(), "金币副本");
  EXPECT_EQ(level.Find("transTask/txtItem").Text(), "拾取资源 (1/2)");
  EXPECT_EQ(level.Find("transTask/txtEnemy").Text(), "击败怪物 (1/3)");
  EXPECT_EQ(colour("transTask/txtItem"), overlay->colorUnFinish);
  EXPECT_EQ(level.Find("transTask/txtNum").Text(), "15万") << "six digits: in ten thousands";
  EXPECT_EQ(level.Find("transTask").get()->transform()->position(), level.Find("trasnLeft").get()->transform()->position())
      << "no saved setting: the left-hand place";
  // Recorded from the screen's own output: it only detects change; the texts above are pinned.
  ExpectDump(level, "features/pve/daily_dungeon/EverydayFuBenPanel-level.txt");

  // The second record arrives while the overlay is open, so this step also covers refreshing in
  // place. Boxes reach 2 of 2 while enemies stand at 2 of 3, which keeps the two colours apart.
  Respond(Daily(kType, 1, {9001, 9002}, {kChest, kPickup}));
  RunFrames(3);
  EXPECT_EQ(level.Find("transTask/txtItem").Text(), "拾取资源 (2/2)");
  EXPECT_EQ(colour("transTask/txtItem"), overlay->colorFinish);
  EXPECT_EQ(colour("transTask/txtEnemy"), overlay->colorUnFinish) << "2 of 3";
  EXPECT_EQ(level.Find("transTask/txtNum").Text(), "25万") << "150000 + 100000";
  // The result panel comes up although one enemy is still standing: the boxes alone decide it.
  Engine::GameObject* result = ui->GetPanelById(PANEL_ID::EverydayFuBenResultPanel);
  ASSERT_NE(result, nullptr) << "every box opened";
  EXPECT_EQ(result->GetComponent<RecordingResult>()->calls, std::vector<std::string>{"Create 2 1"});
  // Beating the boss makes it 3 of 3, and only now does the enemy line change colour.
  Respond(Daily(kType, 1, {9001, 9002, kBoss}, {kChest, kPickup}));
  RunFrames(3);
  EXPECT_EQ(colour("transTask/txtEnemy"), overlay->colorFinish);
}

TEST_F(EverydayFuBenPanelTest, FiveDigitsShowAsTheyAre) {
  // The table is replaced before the level opens. The first two rewards add up to 99000 + 999 =
  // 99999, the largest five-digit sum, and the third row leaves its reward column empty.
  tables->staticEverydayFuBenResourcePool = Read<StaticEverydayFuBenResourcePool>(
      "3,1,9001,1|0|99000,box," + Real(10, 20) + ",1,0|0\r\n" + "4,1,9002,1|0|999,box," + Real(20, 20) +
      ",2,0|0\r\n" + "6,1,9002,,box," + Real(22, 20) + ",2,0|0\r\n");
  UiObject panel = OpenInLevel({9001, 9002}, {kChest, kPickup, 6});
  EXPECT_EQ(panel.Find("groupUI/groupLevel/transTask/txtNum").Text(), "99999") << "a box without reward adds 0";
}

TEST_F(EverydayFuBenPanelTest, ALevelWithoutBoxesOpensTheResultPanelAsSoonAsTheOverlayShowsAndHidesTheIcon) {
  // The single row has 2 in its second column, where the rows of the five-digit case have 1. Level
  // 1, opened below, therefore has no boxes, and 0 of 0 counts as finished.
  tables->staticEverydayFuBenResourcePool =
      Read<StaticEverydayFuBenResourcePool>("3,2,9001,1|0|5,box," + Real(10, 20) + ",1,0|0\r\n");
  UiObject panel = OpenInLevel({}, {});
  Engine::GameObject* result = ui->GetPanelById(PANEL_ID::EverydayFuBenResultPanel);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetComponent<RecordingResult>()->calls, std::vector<std::string>{"Create 2 1"});
  EXPECT_FALSE(panel.Find("groupUI/groupLevel/transTask/dropItem").Active()) << "no first box, no icon";
}

TEST_F(EverydayFuBenPanelTest, AWonMapFightIsReportedWithItsReplayWhenTheListIsLongEnough) {
  Open(PANEL_ID::EverydayFuBenPanel);
  RunFrames(2);
  // The counts 8 and 7 sit on either side of the limit: 8 is the smallest that still carries the
  // replay, and 7 is reported without it.
  struct Case {
    const char* what;
    int32_t result;
    int32_t count;
    std::vector<std::string> expected;  // fragments of the one report; none: no report
  } cases[] = {
      {"12 items: items 7, 8 and 9 copied", 1, 12, {R"("fList":[30,95])", R"("sList":[2,0])", R"("seed":4711)"}},
      {"8 items: still copied", 1, 8, {R"("seed":4711)"}},
      {"7 items: empty lists and seed 0", 1, 7, {R"("fList":[])", R"("sList":[])", R"("seed":0)"}},
      {"a loss sends nothing", 2, 12, {}},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that the size check below counts the reports of this fight alone.
    sent.clear();
    // A fight is started anew for each case, because a result uses it up and a second one would
    // not be reported.
    MapFight(9002);
    Result(Report(c.result, c.count));
    RunFrames(1);
    const std::vector<std::string> battles = Battles();
    if (c.expected.empty()) {
      EXPECT_TRUE(battles.empty()) << c.what;
      continue;
    }
    // Must be an ASSERT: the lines below read battles[0].
    ASSERT_EQ(battles.size(), 1u) << c.what;
    for (const std::string& fragment : c.expected)
      EXPECT_NE(battles[0].find(fragment), std::string::npos) << c.what << ": " << battles[0];
    // The report names the enemy that MapFight started, whether or not a replay comes with it.
    EXPECT_NE(battles[0].find(R"("id":9002)"), std::string::npos) << c.what;
  }
}

TEST_F(EverydayFuBenPanelTest, OnlyFightsAMapCellStartedWhileTheScreenIsOpenAreReportedOnce) {
  // A map fight of an earlier screen: the enemy is remembered, the result is not this screen's.
  MapFight(9001);
  // Opening comes after the first fight on purpose. The enemy is still remembered from before, yet
  // the win that follows must not be reported.
  Open(PANEL_ID::EverydayFuBenPanel);
  RunFrames(2);
  Result(Report(1, 12));
  RunFrames(1);
  EXPECT_TRUE(Battles().empty()) << "a fight started elsewhere (the enter panel) is left to its screen";
  MapFight(9002);
  Result(Report(1, 12));
  // A repeated result event for the same fight. The first one has already used the fight up, so
  // the count stays at 1.
  Result(Report(1, 12));
  RunFrames(1);
  EXPECT_EQ(Battles().size(), 1u) << "one report per map fight";
}

TEST_F(EverydayFuBenPanelTest, AResultWithoutAMapEnemyIsIgnored) {
  Open(PANEL_ID::EverydayFuBenPanel);
  RunFrames(2);
  // The remembered enemy is static and can outlive the screen and the test that set it, so it is
  // cleared by hand. Marking a fight as started then leaves only the missing enemy as a reason to
  // send nothing.
  EverydayFuBenPanel::nowBattleVo.reset();
  EverydayFuBenPanel::StartedMapFight();
  Result(Report(1, 12));
  RunFrames(1);
  EXPECT_TRUE(Battles().empty());
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(EverydayFuBenPanelTest, GivingUpSendsTheQuitClosesTheScreenAndOpensTheEnterPanel) {
  // A box is still unopened, so the result panel does not come between the overlay and the give-up
  // button.
  UiObject panel = OpenInLevel({9001}, {});
  ASSERT_TRUE(panel.Find("groupUI/groupLevel/btnGiveup").Click());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.get()->GetComponent<TestConfirmPanel>()->request.desc, EverydayFuBenLevelUI::kGiveUpQuestion);
  // Cleared just before the confirming click, so that the quit found below must come from it.
  sent.clear();
  ASSERT_TRUE(dialog.Find("BtnOK").Click());
  RunFrames(5);
  // Searches for the quit among whatever else was sent in those frames: packet 243 with operation
  // 5 and level id 1.
  const bool quit = std::any_of(sent.begin(), sent.end(), [](const std::string& s) {
    return s.find("\"pktId\":243") != std::string::npos && s.find("\"operate\":5") != std::string::npos &&
           s.find("\"id\":1") != std::string::npos;
  });
  EXPECT_TRUE(quit);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenPanel));
  Engine::GameObject* enter = ui->GetPanelById(PANEL_ID::EverydayFuBenEnterPanel);
  ASSERT_NE(enter, nullptr);
  // The enter panel is opened for type 2, the type just given up, so the player lands back where
  // that level is chosen.
  EXPECT_EQ(enter->GetComponent<RecordingDailyEnter>()->calls, std::vector<std::string>{"Create 2"});
}

TEST_F(EverydayFuBenPanelTest, ClosingLeavesTheLevelOnTheServerAndSendsNothing) {
  UiObject panel = OpenInLevel({9001}, {});
  sent.clear();
  ASSERT_TRUE(panel.Find("groupUI/groupLevel/btnClose").Click());
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::EverydayFuBenPanel));
  // Looks for packet 243 with any operation, so neither a quit nor a report may go out when the
  // screen is merely closed.
  EXPECT_TRUE(std::none_of(sent.begin(), sent.end(),
                           [](const std::string& s) { return s.find("\"pktId\":243") != std::string::npos; }));
}

TEST_F(EverydayFuBenPanelTest, AStartingTypeReachesTheMapOnceSceneElevenIsThere) {
  Respond(Daily(kType, 1, {9001}, {}));
  RunFrames(1);
  // Opened by a route that names the type before the screen starts.
  ui->CreateAsync(PANEL_ID::EverydayFuBenPanel, [](Engine::GameObject* go) {
    // The type is set in the creation callback, before the screen starts. The object is checked
    // first because the callback also allows for a null one.
    if (auto* screen = go ? go->GetComponent<EverydayFuBenPanel>() : nullptr) screen->InitType(kType);
  });
  // The scene loads over several frames. The condition checks map, level and cells in turn, so
  // that nothing is read before it exists.
  ASSERT_TRUE(RunUntil([&] { return Map() && Map()->level && !Map()->level->cells.empty(); }));
  EXPECT_EQ(Map()->level->type, kType);
  UiObject panel(ui->GetPanelById(PANEL_ID::EverydayFuBenPanel));
  EXPECT_TRUE(panel.Find("groupUI/groupLevel").Active());
  // The same kind of record does raise the question in the cancel test; the type given up front is
  // what makes the difference.
  EXPECT_FALSE(ui->HasConfirmPanel()) << "a starting type asks nothing";
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(EverydayFuBenPanelTest, ALockedViewHidesTheControlsUntilItIsUnlocked) {
  UiObject panel = Open(PANEL_ID::EverydayFuBenPanel);
  RunFrames(2);
  // No frames are run between the event and the check: the controls must disappear during the
  // event call itself.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload(true));
  EXPECT_FALSE(panel.Find("groupUI").Active());
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalLockView, Payload(false));
  EXPECT_TRUE(panel.Find("groupUI").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
