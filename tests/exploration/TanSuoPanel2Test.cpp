// The exploration main screen over a test package: its own description (the layer's install),
// small stand-in screens at the ids it opens, the models of a login filled through the inbound
// dispatch or set by hand, and a bare exploration scene whose first frame (the map load) is
// switched off, so that the screen's binding to it is seen without a map.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "exploration/ExplorationInstall.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/ITanSuoPanelScreens.h"
#include "exploration/ui/ShouChongLiBaoButton.h"
#include "ui/common/widgets/TalkBubbleComponent.h"
#include "exploration/ui/markers/TanSuoGuideComponent.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/TanSuoRushButton.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"
#include "exploration/ui/markers/TanSuoTaskStateComponent.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "exploration/ui/tasks/TanSuoTaskTrackingComponent2.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/panels/DownloadButton.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/WholeRoleInfo.h"
#include "exploration/TanSuoSceneHolder.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/reader/TableReport.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/hero/maincharacter/MainWeiJieUpResultPanel.h"
#include "ui/common/widgets/SelfJoyStick.h"
#include "ui/main/prompts/IStartTipScreens.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

using P = TanSuoPanel2;

// Unlock rows: the small map (79) at tower floor 2, the smithing event (157) at tower floor 5.
constexpr const char* kUnlockRows =
    "h\r\n"
    "1,3,2,79,a,i,d,0,0,0,0\r\n"
    "2,3,5,157,a,i,d,0,0,0,0\r\n";

// Builds the JSON of response 1008, where "a" is the tower floor and the other fields are zero or
// empty. TowerMessage(4) yields {"pd":1008,"a":4,...}. Tests pass it to Respond, so the floor
// reaches the models through the normal dispatch instead of being set by hand.
std::string TowerMessage(int floor) {
  return R"({"pd":1008,"a":)" + std::to_string(floor) + R"(,"b":0,"c":[],"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0})";
}

// Response 1054 with newbie pack 17's offer opened now, so its button shows.
std::string NewbieOfferOpenedNow() {
  // Entries of "f" and "g" belong together by position: pack 17 goes with the one time in "g". The
  // server time is read when the function is called, so call it after SetUp has run and just
  // before the screen is opened.
  return R"({"pd":1054,"f":[17],"g":[)" + std::to_string(DataPool::instance->GetServerTime()) + "]}";
}

// Response 1201 listing the maps with nothing done on them, the first one current.
std::string MapMessage(const std::vector<int32_t>& ids) {
  // Needs at least one id, since ids.front() below becomes the current map. MapMessage({1, 2})
  // lists maps 1 and 2 and makes 1 the current one. The array is created explicitly because a
  // default Json value is null, not an empty list.
  Json maps = Json::array();
  for (int32_t id : ids) {
    Json map = {{"a", id}};
    // Each of the remaining fields must be present as an array, empty here because nothing has
    // been done on the map.
    for (const char* key : {"b", "c", "d", "e", "f", "g", "h"}) map[key] = Json::array();
    maps.push_back(map);
  }
  // The nested braces become a JSON object because every inner pair starts with a string. "b"
  // takes the first id given, so the order of the caller's list decides the current map.
  Json message = {{"pd", 1201}, {"a", maps}, {"b", ids.front()}, {"c", 0}, {"d", 0}, {"e", 0}};
  return message.dump();
}

// Response 1202 with the finished task ids in "b" and nothing in "a". An empty vector still
// serialises as [], so TaskMessage({}) says that no task is finished. The ids decide which of the
// task-gated buttons show.
std::string TaskMessage(const std::vector<int32_t>& finished) {
  Json message = {{"pd", 1202}, {"a", Json::array()}, {"b", finished}};
  return message.dump();
}

// The screens the exploration screen opens; 358 and 435 can be closed by the back key, so the
// panel manager counts them as on top.
constexpr int32_t kStandInScreens[] = {PANEL_ID::TanSuoSmallMapPanel2,
                                       PANEL_ID::TanSuoMapListPanel,   PANEL_ID::WeiJieTargetTipPanel,
                                       PANEL_ID::TanSuoDialogPanel,    PANEL_ID::MainWeiJieUpResultPanel};
// Built with a close button in SetUp, unlike the screens above. The rank-tip cases treat the two
// differently: the first holds the tip back and the second does not. The prompt-queue test also
// uses the first entry as an example of a screen that is not a TanSuoPanel2.
constexpr int32_t kTopScreens[] = {PANEL_ID::WuJinPanel, PANEL_ID::WuJinGuaJiPanel};

class TanSuoPanel2Test : public ScreenTest {
 protected:
  // A derived fixture that wants another scene has to set sceneWithoutScript before calling this,
  // because the scene prefab is chosen here once. Tables, prefabs and screens are all registered
  // before the assets and the managers are started.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    FillTables();
    // This flag lives in a shared manager and would carry over from the maps test, whose last case
    // leaves it true. It is therefore cleared here and again in TearDown.
    RedPointManager::Instance().blTanSuoDiYuMode = false;
    TanSuoPanelScreensSeam::standIn().calls.clear();
    // The scene is only a holder here: its own start would load a map.
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, [](TanSuo3DScene*) {});
    ExplorationScreens::InstallTanSuoPanel(screens);
    UsePrefab(PathOf(PANEL_ID::TanSuoPanel2));
    // Both descriptions are registered under the same scene path, so the screen asks for its scene
    // in the same way in either case. Only the script found on the loaded scene differs.
    AddPrefab(SceneIds::GetSceneString(Scenes::TanSuo3DScene),
              sceneWithoutScript ? PlainSceneDescription() : TanSuoSceneHolderDescription());
    // The dialog and the rank-up result are of their own classes, their own starts left out.
    VEYRUN_HOTFIX_FILL(&TanSuoDialogPanel::Start, [](TanSuoDialogPanel* p) { p->BasePanel::Start(); });
    // The qualified call runs the base class's Start alone, so the panel is still set up as an
    // ordinary panel while the content of its own Start is skipped.
    VEYRUN_HOTFIX_FILL(&MainWeiJieUpResultPanel::Start, [](MainWeiJieUpResultPanel* p) { p->BasePanel::Start(); });
    for (int32_t id : kStandInScreens) {
      const ScreenSpec spec{.name = "Screen" + std::to_string(id), .intPanelId = id, .useDestroyTween = false};
      if (id == PANEL_ID::TanSuoSmallMapPanel2)
        AddScreen(id, ScreenBuilder<TanSuoSmallMapPanel2>(spec));
      else if (id == PANEL_ID::TanSuoDialogPanel)
        AddScreen(id, ScreenBuilder<TanSuoDialogPanel>(spec));
      else if (id == PANEL_ID::MainWeiJieUpResultPanel)
        AddScreen(id, ScreenBuilder<MainWeiJieUpResultPanel>(spec));
      else
        AddScreen(id, ScreenBuilder(spec));
    }
    // The progress panel's own script, its Create recorded by the tests that tap its button.
    AddScreen(PANEL_ID::TanSuoProgressPanel,
              ScreenBuilder<TanSuoProgressPanel>({.name = "Screen" + std::to_string(PANEL_ID::TanSuoProgressPanel),
                                                  .intPanelId = PANEL_ID::TanSuoProgressPanel,
                                                  .useDestroyTween = false}));
    for (int32_t id : kTopScreens)
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id),
                                   .intPanelId = id,
                                   .closeButtons = 1,
                                   .useDestroyTween = false}));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CreateSceneManager();
  }
  // Hooks belong to a method, not to an object, so one left filled would act in the next test.
  // CheckClick and the two Create hooks are filled by a test with lambdas that refer to its local
  // variables and are cleared only here, before anything can call them after those locals are
  // gone.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, nullptr);
    VEYRUN_HOTFIX_FILL(&MuBiaoGuidePanel::CheckClick, nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuoSmallMapPanel2::Create, nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuoProgressPanel::Create, nullptr);
    VEYRUN_HOTFIX_FILL(&TanSuoDialogPanel::Start, nullptr);
    VEYRUN_HOTFIX_FILL(&MainWeiJieUpResultPanel::Start, nullptr);
    RedPointManager::Instance().blTanSuoDiYuMode = false;
    TanSuoPanelScreensSeam::standIn().calls.clear();
    screens.End();
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }


  // A 3D scene of scene 6's id that is no exploration scene.
  static Prefab::Node PlainSceneDescription() {
    using namespace Prefab;
    // The id and the name match the real scene, so the scene manager can load it as scene 6. The
    // script is a bare Base3DScene, which makes a search for a TanSuo3DScene on it come back
    // empty.
    return Node("TanSuo3DScene").Add(Script<Base3DScene>([](Base3DScene& scene) {
      scene.sceneIdString = "TanSuo3DScene";
      scene.intSceneId = Scenes::TanSuo3DScene;
    }));
  }

  // Must stay a void function: ASSERT_TRUE leaves it with a plain return. It replaces the whole
  // table pool, so a test that needs another table adds it to `tables` after SetUp and before
  // opening the screen.
  void FillTables() {
    tables = std::make_unique<StaticDataPool>();
    Tables::TableReport report("Config/SystemOpen");
    auto rows = std::make_shared<StaticSystemOpenPool>();
    // One report collects the problems of both loads and is checked after each, so a failed check
    // points to the table loaded just before it.
    rows->AddData(StaticDataPool::LoadData(kUnlockRows, &report));
    ASSERT_TRUE(report.empty());
    tables->staticSystemOpenPool = rows;
    // A zero-cost offer left, so that its button shows in the row of shop buttons.
    auto offers = std::make_shared<StaticLingYuanGouPool>();
    offers->AddData(StaticDataPool::LoadData("h\r\n1,300,90,3|1|300\r\n", &report));
    ASSERT_TRUE(report.empty());
    tables->staticLingYuanGouPool = offers;
  }

  // Shares its name with the Models scope used in SetUp. That works because a name followed by ::
  // is looked up among namespaces and types only, so this method does not hide it there.
  ModelSet& Models() { return *DataPool::instance->models; }
  TanSuoModel& Exploration() { return *Models().tanSuoModel; }

  // Sends the complete role answer with only field "h", the level, replaced. Calling it a second
  // time with a higher number is how the tests raise the level while the screen is open. It also
  // serves as a plain role answer where a button is re-examined on that message.
  void RespondRole(int32_t level) {
    Json message = Json::parse(kWholeRoleInfo);
    message["h"] = level;
    Respond(message.dump());
  }

  // The screen, open, with its scene bound.
  UiObject OpenScreen(bool waitForScene = true) {
    UiObject screen = Open(PANEL_ID::TanSuoPanel2);
    panel = screen ? screen.get()->GetComponent<P>() : nullptr;
    if (panel && waitForScene) {
      // EXPECT is used since ASSERT cannot appear in a function that returns a value. The wait is
      // needed because the scene arrives asynchronously, some time after the screen itself is
      // open.
      EXPECT_TRUE(RunUntil([this] { return panel->tansuoMap.Get() != nullptr; }));
    }
    return screen;
  }

  // The idle time the server clock shows `seconds` after the last collection.
  void IdleFor(int64_t seconds, int32_t banked = 0) {
    WuJinModel& tower = *Models().wujinModel;
    tower.guajiOverSecond = banked;
    tower.lastGuaJiTime = DataPool::instance->GetServerTime() - seconds * 1000;
    RunFrames(1);
  }

  // Reads track 0 and gives an empty string when nothing plays there. Returning std::string makes
  // EXPECT_EQ compare text, not pointers, against the literals in the case tables.
  std::string BoxAnimation() const {
    Engine::SkeletonAnimation::TrackEntry* entry = panel->skeletonAnimation->GetCurrent(0);
    return entry ? entry->animation : "";
  }

  // Positions are local to the parent, so expected numbers in the layout tests are in the row's or
  // column's own space and do not depend on where the row sits on the screen.
  static float X(const UiObject& object) { return object.get()->transform()->localPosition().x; }
  static float Y(const UiObject& object) { return object.get()->transform()->localPosition().y; }

  // Closes a stand-in screen the way its close button would.
  void CloseScreen(int32_t id) {
    // The frame run here counts towards the delay before the rank tip, which matters when adding
    // frames to the tests that measure it.
    ui->DestroyInt(id);
    RunFrames(1);
  }

  // Read once, in SetUp; changing it in a test body has no effect on the scene already registered.
  bool sceneWithoutScript = false;
  // Ended at different points of TearDown: the screens' registrations go before the tables and the
  // base fixture, the model layer last of all.
  InstallScope modelLayer;
  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
  // Does not own the panel. It points at the screen from the latest OpenScreen call and dangles
  // once that screen is destroyed, so tests with several cases open the screen anew in each one.
  P* panel = nullptr;
};

TEST_F(TanSuoPanel2Test, TheIdleBoxFollowsTheIdleTimeCappedAtTheMaximum) {
  // Floor 4 is the lowest floor at which the gate test below finds the idle box shown.
  Respond(TowerMessage(4));
  UiObject screen = OpenScreen();
  ASSERT_NE(panel, nullptr);
  struct Case {
    int64_t seconds;
    int32_t banked;
    int32_t state;
    const char* animation;
    const char* label;
  };
  // The rows sit on both sides of each limit. Below 1800 s the state is 1, from 1800 s it is 2,
  // and from 64800 s it is 3, where the label stops at 18:00:00. Each limit belongs to the higher
  // state: 64799 s still reads 17:59:59 in state 2, while one second more gives state 3.
  const Case cases[] = {
      {0, 0, 1, "budong", "00:00:00"},
      {1799, 0, 1, "budong", "00:29:59"},
      {1800, 0, 2, "dong", "00:30:00"},
      {1000, 800, 2, "dong", "00:30:00"},  // banked seconds count as idle
      {64799, 0, 2, "dong", "17:59:59"},
      {64800, 0, 3, "dong2", "18:00:00"},
      {200000, 0, 3, "dong2", "18:00:00"},
      {-5, 0, 1, "budong", "00:00:00"},  // a last collection ahead of the server clock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s away, " + std::to_string(c.banked) + " banked");
    IdleFor(c.seconds, c.banked);
    EXPECT_EQ(panel->nowState, c.state);
    EXPECT_EQ(BoxAnimation(), c.animation);
    EXPECT_EQ(screen.Find("groupUI/widgetFit2/groupGuaJi/txtGuaJi").Text(), c.label);
  }
  // Last collections the server cannot have meant give a clear answer, not an overflow.
  Models().wujinModel->guajiOverSecond = 0;
  // Subtracting this value from the server time would not fit in 64 bits. The expected answer is
  // the full box at the cap, just as for a very long absence. The maximum further down lies in the
  // far future and must read as no idle time, like the -5 case.
  Models().wujinModel->lastGuaJiTime = std::numeric_limits<int64_t>::min();
  RunFrames(1);
  EXPECT_EQ(BoxAnimation(), "dong2");
  EXPECT_EQ(screen.Find("groupUI/widgetFit2/groupGuaJi/txtGuaJi").Text(), "18:00:00");
  Models().wujinModel->lastGuaJiTime = std::numeric_limits<int64_t>::max();
  RunFrames(1);
  EXPECT_EQ(BoxAnimation(), "budong");
  EXPECT_EQ(screen.Find("groupUI/widgetFit2/groupGuaJi/txtGuaJi").Text(), "00:00:00");
}

TEST_F(TanSuoPanel2Test, TheBoxAnimationRestartsOnlyWhenTheStateChanges) {
  UiObject screen = OpenScreen();
  // Settles the box in state 1 before the count is taken, so that the first setting of an
  // animation is not mistaken for a restart.
  IdleFor(10);
  const int set = panel->skeletonAnimation->setCount;
  IdleFor(20);
  // 1700 s is still under the 1800 s limit, so the label moves on while the animation is left
  // alone. The step to 1900 s crosses it and must set the animation exactly once more; a restart
  // on every frame would keep the box stuck at its first picture.
  IdleFor(1700);
  EXPECT_EQ(panel->skeletonAnimation->setCount, set);
  IdleFor(1900);
  EXPECT_EQ(panel->skeletonAnimation->setCount, set + 1);
  EXPECT_TRUE(panel->skeletonAnimation->GetCurrent(0)->loop);
}

TEST_F(TanSuoPanel2Test, HoursAreNotWrappedAndPrintThreeDigitsPastNinetyNine) {
  // Two digits are a minimum width for the hours, not a limit: 360000 / 3600 is 100 and prints as
  // 100:00:00. There is no wrapping into days either.
  const std::map<int64_t, std::string> texts = {
      {59, "00:00:59"}, {3600, "01:00:00"}, {359999, "99:59:59"}, {360000, "100:00:00"}, {3599999, "999:59:59"}};
  for (const auto& [seconds, text] : texts) EXPECT_EQ(P::GuaJiText(seconds), text) << seconds;
  UiObject screen = OpenScreen();
  // Raises the cap to 400 hours, or 1440000 s; with the usual 18 hours the label could not pass
  // 18:00:00. 365000 s is then 101 h (363600 s), 23 min (1380 s) and 20 s. The animation stays
  // "dong" because the full state follows this raised maximum, not a fixed 64800 s.
  panel->maxGuaDuration = 400 * 3600;
  IdleFor(365000);
  EXPECT_EQ(screen.Find("groupUI/widgetFit2/groupGuaJi/txtGuaJi").Text(), "101:23:20");
  EXPECT_EQ(BoxAnimation(), "dong");
}

TEST_F(TanSuoPanel2Test, TheTowerFloorGatesTheIdleBoxAndItsButton) {
  struct Case {
    int floor;
    bool shown;
    std::vector<std::string> tips;
    bool opensTower;
  };
  const Case cases[] = {
      {3, false, {P::kGuaJiLockedTip}, false},
      {4, true, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("floor " + std::to_string(c.floor));
    Respond(TowerMessage(c.floor));
    UiObject screen = OpenScreen();
    UiObject box = screen.Find("groupUI/widgetFit2/groupGuaJi");
    EXPECT_EQ(box.get()->activeSelf(), c.shown);
    // Tips pile up over all the cases, so each case compares only those added after this point.
    const size_t tipsBefore = Tips().size();
    // A hidden box takes no tap; a guide hand on it still reaches the handler, which answers
    // by the floor.
    if (c.shown) {
      EXPECT_TRUE(box.Find("btnGuaJi").Click());
    } else {
      panel->BtnClick(panel->btnGuaJi.Get());
    }
    RunFrames(3);
    const std::vector<std::string> tips = Tips();
    EXPECT_EQ(std::vector<std::string>(tips.begin() + static_cast<std::ptrdiff_t>(tipsBefore), tips.end()), c.tips);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::WuJinPanel), c.opensTower);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::WuJinGuaJiPanel), c.opensTower);
    // The tower screen is asked for first, then the idle-reward screen over it.
    std::vector<int32_t> asked;
    // A second tap with the opening itself replaced by a recorder. The checks above show that both
    // screens open, but not in which order they were requested. The recorder refers to `asked`, so
    // it is removed again right after the tap.
    VEYRUN_HOTFIX_FILL(&UIManager::CreateAsync,
                       [&asked](UIManager*, int32_t id, PanelFinish, bool, int32_t) { asked.push_back(id); });
    panel->BtnClick(panel->btnGuaJi.Get());
    VEYRUN_HOTFIX_FILL(&UIManager::CreateAsync, nullptr);
    const std::vector<int32_t> both = {PANEL_ID::WuJinPanel, PANEL_ID::WuJinGuaJiPanel};
    EXPECT_EQ(asked, c.opensTower ? both : std::vector<int32_t>{});
    // Everything is closed so that the next case starts from a freshly opened screen and
    // HadOpenPanel does not answer for a panel of this one.
    ui->DestroyInt(PANEL_ID::TanSuoPanel2);
    for (int32_t id : kTopScreens) ui->DestroyInt(id);
    RunFrames(2);
  }
}

TEST_F(TanSuoPanel2Test, ANewFloorShowsTheBoxAndPutsTheShopRowBelowIt) {
  Respond(TowerMessage(3));
  UiObject screen = OpenScreen();
  UiObject column = screen.Find("groupUI/widgetFit2");
  // The column's top edge is at y 0 of its own space: alone, the shop row sits there.
  EXPECT_FLOAT_EQ(Y(column.Find("widgetFit2_1")), 0);
  // Sent to the open screen, so the box and the new layout must come from its reaction to the
  // message, not from a fresh start.
  Respond(TowerMessage(4));
  EXPECT_TRUE(column.Find("groupGuaJi").Active());
  EXPECT_FLOAT_EQ(Y(column.Find("groupGuaJi")), 0);
  // Below the box's 150 and the gap of 2.
  EXPECT_FLOAT_EQ(Y(column.Find("widgetFit2_1")), -152);
}

TEST_F(TanSuoPanel2Test, TheTopRowShowsTheUnlockedButtonsLeftToRightWithNoGaps) {
  struct Case {
    const char* name;
    int floor;                     // the small map and the progress rewards open at floor 2
    std::vector<int32_t> finished;  // 1 the speed button, 11000009 the rush button, 11000013 the map list
    std::vector<std::string> row;   // the shown buttons, left to right
    bool rush;
  };
  const Case cases[] = {
      // Unlocks stay open once reached, so the floors only rise.
      {"nothing open", 1, {}, {"downloadButton"}, false},
      {"speed only", 1, {1}, {"downloadButton", "tanSuoSpeedUpButton"}, false},
      {"rush only", 1, {P::kRushTaskId}, {"downloadButton"}, true},
      {"small map open", 2, {1}, {"downloadButton", "btnTanSuoProgress", "btnSmallMap", "tanSuoSpeedUpButton"}, false},
      {"map list too",
       2,
       {1, P::kMapListTaskId},
       {"downloadButton", "btnTanSuoProgress", "btnSmallMap", "btnMap", "tanSuoSpeedUpButton"},
       false},
  };
  // The full set in its left-to-right order. Filtering it by activeSelf gives the shown names, and
  // the position loop then proves that they really lie in that order without holes.
  const char* all[] = {"downloadButton", "btnTanSuoProgress", "btnSmallMap", "btnMap", "tanSuoSpeedUpButton"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Respond(TowerMessage(c.floor));
    Respond(TaskMessage(c.finished));
    UiObject screen = OpenScreen();
    UiObject row = screen.Find("groupUI/widgetFit");
    std::vector<std::string> shown;
    for (const char* name : all)
      if (row.Find(name).get()->activeSelf()) shown.push_back(name);
    // The first centre is the left edge, -350, plus half a button, 48. The step is 98, so the
    // fourth button is at -302 + 294 = -8 and the fifth at 90.
    EXPECT_EQ(shown, c.row);
    // 96 wide each with a gap of 2, from the left edge of the 700-wide row: centres -302, -204, …
    for (size_t i = 0; i < c.row.size(); ++i)
      EXPECT_FLOAT_EQ(X(row.Find(c.row[i])), -302 + 98.0f * static_cast<float>(i)) << c.row[i];
    // The rush button sits directly under groupUI, outside the row, so showing it must not shift
    // the row's buttons.
    EXPECT_EQ(screen.Find("groupUI/tanSuoRushButton").get()->activeSelf(), c.rush);
    ui->DestroyInt(PANEL_ID::TanSuoPanel2);
    RunFrames(2);
  }
}

TEST_F(TanSuoPanel2Test, TheMapListButtonAppearsWhenItsTaskIsDoneAndTheRowCloses) {
  Respond(TowerMessage(2));
  Respond(TaskMessage({1}));
  UiObject screen = OpenScreen();
  UiObject row = screen.Find("groupUI/widgetFit");
  EXPECT_FALSE(row.Find("btnMap").get()->activeSelf());
  // The fourth place of the row. When the map-list button appears it takes this place and pushes
  // the speed button one step of 98 further, to 90.
  EXPECT_FLOAT_EQ(X(row.Find("tanSuoSpeedUpButton")), -8);
  Respond(TaskMessage({1, P::kMapListTaskId}));
  EXPECT_TRUE(row.Find("btnMap").get()->activeSelf());
  EXPECT_FLOAT_EQ(X(row.Find("btnMap")), -8);
  EXPECT_FLOAT_EQ(X(row.Find("tanSuoSpeedUpButton")), 90);
}

TEST_F(TanSuoPanel2Test, PointsAndRedDotsFollowTheMaps) {
  Respond(TowerMessage(2));
  Respond(MapMessage({1, 2}));
  // The loop below writes through nowMap and mapVos[1]. The first id sent is the current map, so
  // entry 1 is the other one, and both have to exist before they are touched.
  ASSERT_EQ(Exploration().mapVos.size(), 2u);
  ASSERT_NE(Exploration().nowMap, nullptr);
  UiObject screen = OpenScreen();
  UiObject progress = screen.Find("groupUI/widgetFit/btnTanSuoProgress");
  UiObject mapPt = screen.Find("groupUI/widgetFit/btnMap/mapPt");
  struct Case {
    const char* name;
    int32_t points;
    bool nowTip, otherTip, hellDot;
    bool progressDot, mapDot;
  };
  // The progress button's dot follows the current map's reward alone. The map list's dot lights
  // for a reward on another map or for the hell maps' flag, so the current map's reward leaves it
  // dark.
  const Case cases[] = {
      {"none", 0, false, false, false, false, false},
      {"points and this map's reward", 35, true, false, false, true, false},
      {"another map's reward", 35, false, true, false, false, true},
      {"the hell maps' dot", 120, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Exploration().nowMap->totalJiFen = c.points;
    Exploration().nowMap->tip = c.nowTip;
    Exploration().mapVos[1]->tip = c.otherTip;
    RedPointManager::Instance().blTanSuoDiYuMode = c.hellDot;
    // Fields set by hand notify nobody. Raising the world response's event without a payload makes
    // the screen read them again.
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_WORLD);
    EXPECT_EQ(progress.Find("txtProgress").Text(), std::to_string(c.points));
    EXPECT_EQ(progress.Find("tansuoPropressPt").get()->activeSelf(), c.progressDot);
    // activeSelf reads the dot's own switch. That matters here because no finished task has been
    // sent to open the map-list button that contains it.
    EXPECT_EQ(mapPt.get()->activeSelf(), c.mapDot);
  }
}

TEST_F(TanSuoPanel2Test, TheShopRowLaysOutTheShownButtonsFromItsLeftEdge) {
  Respond(TowerMessage(4));
  Respond(NewbieOfferOpenedNow());
  UiObject screen = OpenScreen();
  UiObject shops = screen.Find("groupUI/widgetFit2/widgetFit2_1");
  EXPECT_FALSE(shops.Find("datieButton").get()->activeSelf()) << "the smithing event opens at floor 5";
  // Shown shop buttons stand 96 apart starting at 0, with no extra gap. Once the smithing button
  // takes the first place, the other two move on to 96 and 192.
  EXPECT_FLOAT_EQ(X(shops.Find("shouChongLiBaoButton")), 0);
  EXPECT_FLOAT_EQ(X(shops.Find("lingyuangouButton")), 96);
  Respond(TowerMessage(5));
  RespondRole(1);  // the smithing button is looked at on the role's answer
  EXPECT_TRUE(shops.Find("datieButton").get()->activeSelf());
  EXPECT_FLOAT_EQ(X(shops.Find("datieButton")), 0);
  EXPECT_FLOAT_EQ(X(shops.Find("shouChongLiBaoButton")), 96);
  EXPECT_FLOAT_EQ(X(shops.Find("lingyuangouButton")), 192);
  // The first-charge button hiding itself lays the row out again.
  shops.Find("shouChongLiBaoButton").get()->SetActive(false);
  // Switching the object off by hand does not announce the change, so the callback that the screen
  // gave the button is called here in its place. The remaining offer button then closes up from
  // 192 to 96.
  panel->shouChongLiBaoButton->activeCallBack();
  EXPECT_FLOAT_EQ(X(shops.Find("lingyuangouButton")), 96);
}

TEST_F(TanSuoPanel2Test, TheDownloadButtonGoingRelaysTheTopRow) {
  Respond(TowerMessage(2));
  UiObject screen = OpenScreen();
  UiObject row = screen.Find("groupUI/widgetFit");
  EXPECT_FLOAT_EQ(X(row.Find("btnTanSuoProgress")), -204);
  row.Find("downloadButton").get()->SetActive(false);
  // As with the first-charge button, the notice is given by hand. The progress button moves from
  // the second place of the row, -204, to the first, -302.
  panel->downloadButton->onActiveChange();
  EXPECT_FLOAT_EQ(X(row.Find("btnTanSuoProgress")), -302);
}

// Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): they only detect change. The
// positions the Part decides are pinned by hand in the layout tests above.
TEST_F(TanSuoPanel2Test, BothLayoutsMatchTheirDumps) {
  Respond(TowerMessage(4));
  Respond(NewbieOfferOpenedNow());
  Respond(TaskMessage({1, P::kRushTaskId}));
  UiObject screen = OpenScreen();
  // A chosen idle time gives the dump a repeatable label, 01:06:40, and the middle box state.
  IdleFor(4000);
  ExpectDump(screen.Find("groupUI/widgetFit"), "TanSuoPanel2-top-row.txt");
  ExpectDump(screen.Find("groupUI/widgetFit2"), "TanSuoPanel2-left-column.txt");
}

TEST_F(TanSuoPanel2Test, TheMapListButtonTipsWhileTheAvatarPlaysAnEvent) {
  Respond(TaskMessage({P::kMapListTaskId}));
  UiObject screen = OpenScreen();
  // Set directly on the avatar, since no event is played in this bare scene. The same button is
  // tapped before and after clearing the flag, so the refusal can only come from it.
  panel->tansuoMap->mainCharactor->playingEvent = true;
  EXPECT_TRUE(screen.Find("groupUI/widgetFit/btnMap").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{P::kNoTeleportTip});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoMapListPanel));
  panel->tansuoMap->mainCharactor->playingEvent = false;
  EXPECT_TRUE(screen.Find("groupUI/widgetFit/btnMap").Click());
  EXPECT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::TanSuoMapListPanel); }));
  // Still the one tip from the refused tap; the successful one adds none.
  EXPECT_EQ(Tips().size(), 1u);
}

TEST_F(TanSuoPanel2Test, TheSmallMapAndTheProgressRewardsAreGivenTheirMap) {
  auto maps = std::make_shared<StaticTanSuoMapPool>();
  StaticTanSuoMapVo row;
  row.id = 1;
  maps->datapool.push_back(row);
  tables->staticTanSuoMapPool = maps;
  Respond(TowerMessage(2));
  Respond(MapMessage({1}));
  UiObject screen = OpenScreen();
  // The scene's own start is switched off in SetUp, so nothing has given it a map row. The test
  // puts one in, taken from the same pool that the table now holds, before any button passes it
  // on.
  panel->tansuoMap->staticTanSuoMapVo = maps->Hold(maps->GetStaticDataVo(1));
  std::vector<bool> guideClicks;
  std::vector<int32_t> progressMaps;
  // A null row is recorded as -1, so that a wrong call shows up as a failed comparison instead of
  // a crash inside the hook.
  VEYRUN_HOTFIX_FILL(&TanSuoProgressPanel::Create, [&](TanSuoProgressPanel*, const StaticTanSuoMapVo* map) {
    progressMaps.push_back(map ? map->id : -1);
  });
  // The guide must be handed the transform of the whole screen, not that of the tapped button; the
  // recorded value is true only for the former.
  VEYRUN_HOTFIX_FILL(&MuBiaoGuidePanel::CheckClick, [&](Engine::Transform* clicked) {
    guideClicks.push_back(clicked == panel->transform());
  });
  std::vector<int32_t> smallMapRows;
  VEYRUN_HOTFIX_FILL(&TanSuoSmallMapPanel2::Create,
                     [&](TanSuoSmallMapPanel2*, std::shared_ptr<const StaticTanSuoMapVo> row, TanSuo3DScene* s) {
                       // Records the id only if a row came along and the scene is the very one
                       // bound to the screen; otherwise -1 makes the comparison fail.
                       smallMapRows.push_back(row && s == panel->tansuoMap.Get() ? row->id : -1);
                     });
  UiObject rowButtons = screen.Find("groupUI/widgetFit");
  EXPECT_TRUE(rowButtons.Find("btnSmallMap").Click());
  EXPECT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::TanSuoSmallMapPanel2); }));
  EXPECT_TRUE(rowButtons.Find("btnTanSuoProgress").Click());
  EXPECT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::TanSuoProgressPanel); }));
  EXPECT_EQ(smallMapRows, std::vector<int32_t>{1});
  EXPECT_EQ(progressMaps, std::vector<int32_t>{1}) << "the progress panel is given the current map's row";
  EXPECT_TRUE(TanSuoPanelScreensSeam::standIn().calls.empty());
  EXPECT_EQ(guideClicks, std::vector<bool>{true}) << "the goal guide hears of the tap while the dot is off";
  // With the dot lit the goal guide is not told.
  ui->DestroyInt(PANEL_ID::TanSuoProgressPanel);
  RunFrames(2);
  // Lighting the dot takes both steps: the tip on the current map and the event that makes the
  // screen look at it. The tap after it is accepted, but the number of guide calls stays at 1.
  Exploration().nowMap->tip = true;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WORLD);
  EXPECT_TRUE(rowButtons.Find("btnTanSuoProgress").Click());
  EXPECT_EQ(guideClicks.size(), 1u);
}

TEST_F(TanSuoPanel2Test, TheSmallMapWaitsForTheScene) {
  Respond(TowerMessage(2));
  // The scene never comes.
  VEYRUN_HOTFIX_FILL(&_3DSceneManager::CreateAsync, [](_3DSceneManager*, int32_t, _3DSceneManager::SceneFinish, int32_t) {});
  UiObject screen = OpenScreen(false);
  VEYRUN_HOTFIX_FILL(&_3DSceneManager::CreateAsync, nullptr);
  // The tap itself is taken, so the button is shown and enabled. With no scene bound there is
  // nothing to hand to the small map, and no panel may open.
  EXPECT_TRUE(screen.Find("groupUI/widgetFit/btnSmallMap").Click());
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoSmallMapPanel2));
  EXPECT_TRUE(TanSuoPanelScreensSeam::standIn().calls.empty());
}

// The rank tip after a result screen closes: each case starts at one level, rises to another
// while the screen is open, and closes a screen with another one on top or not.
TEST_F(TanSuoPanel2Test, TheRankTipFollowsALevelRiseAfterAResultScreen) {
  struct Case {
    const char* name;
    int32_t from, to;
    int32_t closed;  // the screen that closes
    int32_t onTop;   // a screen left open on top; 0 none
    bool shown;
  };
  // The tip needs a rise in level, a closing dialog or rank-up result, and no screen on top other
  // than the idle-reward screen. A rise from 45 to 46 still shows it, while one from 46 to 47 does
  // not.
  const Case cases[] = {
      {"5 to 6", 5, 6, PANEL_ID::TanSuoDialogPanel, 0, true},
      {"46 to 47", 46, 47, PANEL_ID::TanSuoDialogPanel, 0, false},
      {"45 to 46", 45, 46, PANEL_ID::MainWeiJieUpResultPanel, 0, true},
      {"no rise", 7, 7, PANEL_ID::TanSuoDialogPanel, 0, false},
      {"under the idle-reward screen", 5, 6, PANEL_ID::TanSuoDialogPanel, PANEL_ID::WuJinGuaJiPanel, true},
      {"under the tower screen", 5, 6, PANEL_ID::TanSuoDialogPanel, PANEL_ID::WuJinPanel, false},
      {"after a screen that is no result", 5, 6, PANEL_ID::TanSuoMapListPanel, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TanSuoPanelScreensSeam::standIn().calls.clear();
    // The starting level has to be known before the screen opens, because the screen takes it as
    // the last level shown. The second answer then raises the level behind an open screen.
    RespondRole(c.from);
    UiObject screen = OpenScreen();
    RespondRole(c.to);
    OpenAsync(c.closed);
    if (c.onTop) OpenAsync(c.onTop);
    CloseScreen(c.closed);
    // With the frame run by CloseScreen this makes four frames, still short of the 0.1 s delay;
    // five more take it past. A change to the frame length used by the tests could upset this
    // check.
    RunFrames(3);
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::WeiJieTargetTipPanel)) << "not before 0.1 s";
    RunFrames(5);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::WeiJieTargetTipPanel), c.shown);
    EXPECT_EQ(TanSuoPanelScreensSeam::standIn().calls,
              c.shown ? std::vector<std::string>{"WeiJieTargetTipPanel.Play"} : std::vector<std::string>{});
    // The remembered level moves on only when the tip was really shown. Otherwise it keeps the old
    // number, which lets a later result screen still find the rise.
    EXPECT_EQ(panel->lastLevel, c.shown ? c.to : c.from);
    for (int32_t id : {int32_t{PANEL_ID::TanSuoPanel2}, int32_t{PANEL_ID::WeiJieTargetTipPanel}, c.onTop})
      if (id) ui->DestroyInt(id);
    RunFrames(2);
  }
}

TEST_F(TanSuoPanel2Test, ALevelHeldBackByAScreenOnTopShowsAfterTheNextResult) {
  RespondRole(5);
  UiObject screen = OpenScreen();
  RespondRole(6);
  OpenAsync(PANEL_ID::TanSuoDialogPanel);
  OpenAsync(PANEL_ID::WuJinPanel);
  CloseScreen(PANEL_ID::TanSuoDialogPanel);
  // Long enough for the delay to have passed, so the tip is being held back by the tower screen
  // and is not merely late.
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::WeiJieTargetTipPanel));
  EXPECT_EQ(panel->lastLevel, 5) << "remembered as not yet shown";
  CloseScreen(PANEL_ID::WuJinPanel);
  // The level does not change again here. The tip appears because the remembered 5 is still below
  // the current 6 when the next result screen closes with nothing on top.
  OpenAsync(PANEL_ID::MainWeiJieUpResultPanel);
  CloseScreen(PANEL_ID::MainWeiJieUpResultPanel);
  RunFrames(10);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::WeiJieTargetTipPanel));
  EXPECT_EQ(panel->lastLevel, 6);
}

TEST_F(TanSuoPanel2Test, TheRankTipCallDiesWithTheScreen) {
  RespondRole(5);
  UiObject screen = OpenScreen();
  RespondRole(6);
  OpenAsync(PANEL_ID::TanSuoDialogPanel);
  CloseScreen(PANEL_ID::TanSuoDialogPanel);
  // Only the one frame of CloseScreen has gone by, so the delayed call is still waiting when its
  // screen is destroyed. The ten frames that follow would let it fire if it were not dropped along
  // with the screen.
  ui->DestroyInt(PANEL_ID::TanSuoPanel2);
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::WeiJieTargetTipPanel));
  EXPECT_TRUE(TanSuoPanelScreensSeam::standIn().calls.empty());
}

TEST_F(TanSuoPanel2Test, TheCloseBackgroundsStayOnlyOnTheTestPlatform) {
  for (int32_t plat : {0, 1, 2}) {
    SCOPED_TRACE("platform " + std::to_string(plat));
    main->platId = plat;
    UiObject screen = OpenScreen(false);
    // Exactly one background is expected, so the single widget checked next stands for the whole
    // list.
    ASSERT_EQ(panel->btnCloseBgs.size(), 1u);
    EXPECT_EQ(screen.Find("groupUI/btnCloseBg").get()->activeSelf(), plat == 0);
    ui->DestroyInt(PANEL_ID::TanSuoPanel2);
    RunFrames(2);
  }
}

TEST_F(TanSuoPanel2Test, ALockedViewHidesTheControls) {
  UiObject screen = OpenScreen();
  EventCenter& bus = EventCenter::instance();
  bus.CallEvent(GameEventTypeDefine::TanSuoLockView, true);
  EXPECT_FALSE(screen.Find("groupUI").get()->activeSelf());
  // Sent while the controls are hidden, because a number wrongly read as "unlock" would bring them
  // back and be noticed.
  bus.CallEvent(GameEventTypeDefine::TanSuoLockView, 3);  // no boolean: logged, nothing changes
  EXPECT_FALSE(screen.Find("groupUI").get()->activeSelf());
  bus.CallEvent(GameEventTypeDefine::TanSuoLockView, false);
  EXPECT_TRUE(screen.Find("groupUI").get()->activeSelf());
}

// The login-time prompt queue asks the screen whether it shows its own widgets; its other
// questions still reach whatever answered before the exploration layer.
TEST_F(TanSuoPanel2Test, ThePromptQueueSeesTheWidgetsWhileTheViewIsUnlocked) {
  // A scope of its own, separate from `screens`, so that the test can end this layer by itself and
  // see the seam become empty.
  InstallScope startTip;
  ExplorationScreens::InstallTanSuoStartTip(startTip);
  StartTipScreensSeam::standIn() = {};
  // Gives the earlier answerer one known reply. The queue has to pass the question about this id
  // on to it, and an id with no entry has to come back as nullopt.
  StartTipScreensSeam::standIn().classes = {{PANEL_ID::QiYueTipPanel, typeid(P)}};
  UiObject screen = OpenScreen();
  IStartTipScreens& queue = StartTipScreensSeam::Get();
  EXPECT_TRUE(queue.TanSuoGroupUI(*panel));
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, true);
  EXPECT_FALSE(queue.TanSuoGroupUI(*panel));
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, false);
  EXPECT_TRUE(queue.TanSuoGroupUI(*panel));
  // An open panel of another class: the exploration screen's answer must not be given for it.
  UiObject other = Open(kTopScreens[0]);
  ASSERT_TRUE(other);
  EXPECT_FALSE(queue.TanSuoGroupUI(*other.get()->GetComponent<BasePanel>()));
  EXPECT_EQ(queue.ScreenClass(PANEL_ID::QiYueTipPanel), std::type_index(typeid(P)));
  EXPECT_EQ(queue.ScreenClass(PANEL_ID::WuJinGuaJiPanel), std::nullopt);
  queue.WuJinGuaJiInitForce(nullptr);
  EXPECT_EQ(StartTipScreensSeam::standIn().calls, std::vector<std::string>{"WuJinGuaJiPanel.InitForce"});
  startTip.End();
  EXPECT_FALSE(StartTipScreensSeam::Installed());
  StartTipScreensSeam::standIn() = {};
}

TEST_F(TanSuoPanel2Test, TheSceneIsBoundToTheJoystickAndTheComponentsInOrder) {
  std::vector<std::string> inits;
  VEYRUN_HOTFIX_FILL(&TanSuoTaskTrackingComponent2::Init,
                     [&](TanSuoTaskTrackingComponent2*, TanSuo3DScene*) { inits.push_back("tracking"); });
  VEYRUN_HOTFIX_FILL(&TanSuoGuideComponent::Init, [&](TanSuoGuideComponent*, TanSuo3DScene*) { inits.push_back("guide"); });
  using RushInit = void (TanSuoRushButton::*)(TanSuo3DScene*);
  // The cast picks the one Init overload that takes a scene, which a bare &TanSuoRushButton::Init
  // could not do. The slot is therefore used directly, and is cleared in the same way below.
  VEYRUN_HOTFIX_SLOT_(static_cast<RushInit>(&TanSuoRushButton::Init)).Fill([&](TanSuoRushButton*, TanSuo3DScene*) {
    inits.push_back("rush");
  });
  VEYRUN_HOTFIX_FILL(&TanSuoSmallTaskComponent::Init,
                     [&](TanSuoSmallTaskComponent*, TanSuo3DScene*) { inits.push_back("tasks"); });
  UiObject screen = OpenScreen();
  // The hooks come off before the first assertion, since an ASSERT that fails leaves the test at
  // once and they would go on referring to `inits`.
  VEYRUN_HOTFIX_FILL(&TanSuoTaskTrackingComponent2::Init, nullptr);
  VEYRUN_HOTFIX_FILL(&TanSuoGuideComponent::Init, nullptr);
  VEYRUN_HOTFIX_SLOT_(static_cast<RushInit>(&TanSuoRushButton::Init)).Clear();
  VEYRUN_HOTFIX_FILL(&TanSuoSmallTaskComponent::Init, nullptr);
  EXPECT_EQ(inits, (std::vector<std::string>{"tracking", "guide", "rush", "tasks"}));
  TanSuo3DScene* scene = panel->tansuoMap.Get();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::TanSuo3DScene), scene);
  // One camera serves both overlays: talk bubbles and task marks are placed over the world through
  // it, so both must have received this same camera.
  Engine::Camera* overlay = scene->overlayCamera.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(panel->talkBubbleComponent->nowCamera.Get(), overlay);
  EXPECT_EQ(panel->talkBubbleComponent->bubbleType, TalkBubbleType::TanSuo);
  EXPECT_EQ(panel->tanSuoTaskStateComponent->nowCamera.Get(), overlay);
  SelfJoyStick* stick = panel->joyStick.Get();
  EXPECT_EQ(stick->tanSuo3DScene.Get(), scene);
  EXPECT_TRUE(stick->onChangeState && stick->callBack && stick->OnShowJoystick && stick->OnHideJoystick);
  EXPECT_TRUE(scene->OnCheckNeareatCell) << "the scene reports the nearest cell to the action button";
}

TEST_F(TanSuoPanel2Test, TheComponentsKeepTheSceneTheyAreGiven) {
  // No hooks this time: the real Init methods run, and each component must have kept the scene
  // that the order test only saw being passed.
  UiObject screen = OpenScreen();
  TanSuo3DScene* scene = panel->tansuoMap.Get();
  EXPECT_EQ(panel->trackingComponent->tanSuoMap.Get(), scene);
  EXPECT_EQ(panel->tanSuoGuideComponent->tansuoMap.Get(), scene);
  EXPECT_EQ(panel->tanSuoRushButton->tanSuo3DScene.Get(), scene);
  EXPECT_EQ(panel->tanSuoSmallTaskComponent->tanSuo3DScene.Get(), scene);
}

TEST_F(TanSuoPanel2Test, TheSceneForwardsJoystickCallbacksAndTheJoystickFollowsTheScene) {
  std::vector<std::string> heard;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnChangeJoystickState,
                     [&](TanSuo3DScene*, bool on) { heard.push_back(on ? "state on" : "state off"); });
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnJoyStickShow, [&](TanSuo3DScene*) { heard.push_back("show"); });
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnJoyStickHide, [&](TanSuo3DScene*) { heard.push_back("hide"); });
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnJoyStickMove,
                     [&](TanSuo3DScene*, Engine::Vector3, float) { heard.push_back("move"); });
  std::vector<std::string> stick;
  VEYRUN_HOTFIX_FILL(&SelfJoyStick::Show, [&](SelfJoyStick*, bool btnPos) { stick.push_back(btnPos ? "at button" : "at touch"); });
  VEYRUN_HOTFIX_FILL(&SelfJoyStick::Hide, [&](SelfJoyStick*) { stick.push_back("hide"); });
  UiObject screen = OpenScreen();
  SelfJoyStick* s = panel->joyStick.Get();
  // Each callback is called as the joystick would call it, in an order that the recorded names
  // must repeat. This proves that every one leads to its own method of the scene and that none are
  // swapped.
  s->onChangeState(true);
  s->OnShowJoystick();
  s->callBack({1, 0, 0}, 1);
  s->OnHideJoystick();
  // The opposite direction, from an event to the joystick. True calls Show with btnPos false,
  // recorded as "at touch", and false calls Hide.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoJoyStickShow, true);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoJoyStickShow, false);
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnJoyStickShow, nullptr);
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnJoyStickHide, nullptr);
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnChangeJoystickState, nullptr);
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnJoyStickMove, nullptr);
  VEYRUN_HOTFIX_FILL(&SelfJoyStick::Show, nullptr);
  VEYRUN_HOTFIX_FILL(&SelfJoyStick::Hide, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"state on", "show", "move", "hide"}));
  EXPECT_EQ(stick, (std::vector<std::string>{"at touch", "hide"}));
}

TEST_F(TanSuoPanel2Test, HidingTheScreenHidesTheWorld) {
  UiObject screen = OpenScreen();
  TanSuo3DScene* scene = panel->tansuoMap.Get();
  // The scene is looked up through the scene manager, so it has to be switched off together with
  // the screen. Showing the screen again must switch the same object back on, which the pointer
  // comparison at the end confirms.
  screen.get()->SetActive(false);
  EXPECT_FALSE(scene->gameObject()->activeSelf());
  screen.get()->SetActive(true);
  EXPECT_TRUE(scene->gameObject()->activeSelf());
  EXPECT_EQ(panel->tansuoMap.Get(), scene) << "the same scene, not a new one";
}

TEST_F(TanSuoPanel2Test, DestroyingTheScreenTakesTheSceneAndTheListenersAway) {
  // Listener counts are taken before the screen opens, so listeners that belong to others do not
  // matter. While it is open each count must be at least one higher, as its components may listen
  // too; after it is destroyed each must return to exactly the old number.
  const int32_t codes[] = {100053, 100102, 1201, 1202, 100026, 1054, 1008, 1001};
  EventCenter& bus = EventCenter::instance();
  std::map<int32_t, size_t> before;
  for (int32_t code : codes) before[code] = bus.ListenerCount(code);
  UiObject screen = OpenScreen();
  for (int32_t code : codes) EXPECT_GE(bus.ListenerCount(code), before[code] + 1) << code;
  int ran = 0;
  // Counts calls to the handler in place of running it. An event raised after the screen is
  // destroyed must not reach it, so the count stays 0. The hook refers to `ran` and is removed
  // before the checks.
  VEYRUN_HOTFIX_FILL(&P::UpdateProgress, [&ran](P*, const Payload&) { ++ran; });
  ui->DestroyInt(PANEL_ID::TanSuoPanel2);
  RunFrames(2);
  EXPECT_FALSE(screen);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::TanSuo3DScene), nullptr);
  bus.CallEvent(Opcodes::RESPONSE_WORLD);
  VEYRUN_HOTFIX_FILL(&P::UpdateProgress, nullptr);
  EXPECT_EQ(ran, 0);
  for (int32_t code : codes) EXPECT_EQ(bus.ListenerCount(code), before[code]) << code;
}

TEST_F(TanSuoPanel2Test, ASceneThatArrivesAfterTheScreenWentIsTakenAway) {
  _3DSceneManager::SceneFinish held;
  // Keeps the screen's finish callback instead of loading anything, which leaves the request open
  // for as long as the test wants.
  VEYRUN_HOTFIX_FILL(&_3DSceneManager::CreateAsync,
                     [&held](_3DSceneManager*, int32_t, _3DSceneManager::SceneFinish onFinish, int32_t) {
                       held = std::move(onFinish);
                     });
  UiObject screen = OpenScreen(false);
  VEYRUN_HOTFIX_FILL(&_3DSceneManager::CreateAsync, nullptr);
  ASSERT_TRUE(held);
  ui->DestroyInt(PANEL_ID::TanSuoPanel2);
  RunFrames(1);
  Engine::GameObject* root = nullptr;
  // The hook is gone by now, so this call builds a real scene. Its root is handed to the kept
  // callback to play the late arrival: with the screen already destroyed, the callback has to
  // remove the scene instead of binding it.
  _3DSceneManager::Instance->CreateAsync(Scenes::TanSuo3DScene, [&root](Engine::GameObject* r) { root = r; });
  ASSERT_TRUE(RunUntil([&root] { return root != nullptr; }));
  held(root);
  RunFrames(1);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::TanSuo3DScene), nullptr);
}

// A scene 6 that carries no exploration scene: logged, and the screen works on without it.
class TanSuoPanel2BrokenSceneTest : public TanSuoPanel2Test {
 protected:
  // The flag has to be set first, because the base SetUp reads it when it registers the scene.
  void SetUp() override {
    sceneWithoutScript = true;
    TanSuoPanel2Test::SetUp();
  }
};

TEST_F(TanSuoPanel2BrokenSceneTest, IsLoggedAndLeavesTheJoystickUnbound) {
  Respond(TaskMessage({P::kMapListTaskId}));
  UiObject screen = OpenScreen(false);
  // The log line is the sign that the scene has arrived and been looked at. Waiting for a bound
  // scene, as OpenScreen does by default, would never end well here.
  ASSERT_TRUE(RunUntil([this] { return log->Contains("has no TanSuo3DScene"); }));
  EXPECT_EQ(panel->tansuoMap.Get(), nullptr);
  EXPECT_FALSE(panel->joyStick->callBack);
  EXPECT_EQ(panel->talkBubbleComponent->nowCamera.Get(), nullptr);
  // With no scene there is no avatar that could be playing an event, so the map list opens without
  // the refusal seen in the tip test.
  EXPECT_TRUE(screen.Find("groupUI/widgetFit/btnMap").Click());
  EXPECT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::TanSuoMapListPanel); }));
}

// Runs without the fixture, which installs only this one screen's description. Here the complete
// exploration layer is installed, to show that it registers the screen under the path by which the
// panel id finds it, and that ending the layer takes the entry out again.
TEST(TanSuoPanel2InstallTest, TheLayerRegistersTheScreenAtItsPanelsPath) {
  const std::string path = PanelCatalogue::GetPanelString(PANEL_ID::TanSuoPanel2);
  ASSERT_EQ(path, "UI/TanSuoPanel/TanSuoPanel2");
  InstallScope layer = Exploration::Install();
  EXPECT_TRUE(Assets::PrefabRegistry::Contains(path)) << "its description was refused";
  layer.End();
  EXPECT_FALSE(Assets::PrefabRegistry::Contains(path));
}

}  // namespace
}  // namespace Veyrun::Testing
