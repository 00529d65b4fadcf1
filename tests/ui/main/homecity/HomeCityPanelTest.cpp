// The home city hub over a small city at scene 17 (two buildings; the tests that look at what the
// panel forwards record the scene's tap and drag through their hot-fix slots), the unlock table
// and the models of a login filled through the inbound dispatch, and the red-dot flags set by hand.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IModelFactory.h"
#include "core/services/StandIns.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/SystemOpenModel.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/WholeRoleInfo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/TableReport.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/markers/NormalMapTracking.h"
#include "ui/main/MainScreens.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/homecity/AdComponent.h"
#include "ui/main/homecity/HomeCityButton.h"
#include "ui/main/homecity/HomeCityPanel.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

using P = HomeCityPanel;
// The scene's tap by building name (its other OnClick takes a picked object).
constexpr auto kForwardedTap = static_cast<void (HomeCityScene::*)(const std::string&)>(&HomeCityScene::OnClick);

// The 19 buttons directly under groupBuild: the 16 that kDotOwners names as carriers of a dot, and
// btnWuJin, btnShop and btnMuShen, which have none. ShownButtons() looks up each name, so each
// must exist in the tree.
constexpr const char* kButtonNames[] = {
    "btnChenLieGuan",   "btnDaZaoGuan",    "btnTuJianGuan",     "btnZhaoMu",  "btnWuJin",
    "btnWuJinJinJie",   "btnPVP",          "btnShenYuan",       "btnFuBen",   "btnShop",
    "btnShenGeShiLian", "btnQunXingZanGe", "btnShenHuaShiLian", "btnXueZhan", "btnXueZhanDianFeng",
    "btnWeiMianZhan",   "btnJiTan",        "btnShouLingZhan",   "btnMuShen",
};

// Each dot and the button that carries it.
const std::map<std::string, std::string> kDotOwners = {
    {"ptChenLieGuan", "btnChenLieGuan"},
    {"ptDaZao", "btnDaZaoGuan"},
    {"ptTuJianGuan", "btnTuJianGuan"},
    {"ptZhaoMu", "btnZhaoMu"},
    {"ptWuJinJinJie", "btnWuJinJinJie"},
    {"ptPVP", "btnPVP"},
    {"ptShenYuan", "btnShenYuan"},
    {"ptFuBen", "btnFuBen"},
    {"ptShenGeShiLian", "btnShenGeShiLian"},
    {"ptQunXingZanGe", "btnQunXingZanGe"},
    {"ptShenHuaShiLian", "btnShenHuaShiLian"},
    {"ptXueZhan", "btnXueZhan"},
    {"ptXueZhanDianFeng", "btnXueZhanDianFeng"},
    {"ptWeiMianZhan", "btnWeiMianZhan"},
    {"ptJiTan", "btnJiTan"},
    {"ptShouLingZhan", "btnShouLingZhan"},
};

void ResetDots() {
  // The manager is a single shared object, so a flag left on would light a dot in the next test.
  // The flag list itself drives the macro, which means that a flag added there is reset here
  // without further work.
  RedPointManager& m = RedPointManager::Instance();
#define VEYRUN_TEST_RESET(name) m.name = false;
  VEYRUN_RED_POINT_FLAGS(VEYRUN_TEST_RESET)
#undef VEYRUN_TEST_RESET
}

// A feature screen over the city: it says so when it starts and when it goes.
class CoverPanel : public BasePanel {
 public:
  // The payload tells the two moments apart: true when the panel starts, false when it goes. The
  // hub acts on false alone, so the order of the two calls matters to the guide test.
  void Start() override {
    BasePanel::Start();
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, true);
  }
  void OnDestroy() override {
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, false);
    BasePanel::OnDestroy();
  }
};

// Unlock rows: ZhaoMu at tower floor 4, WuJin after task 5, WuJinJinJie at role level 30, the
// forging hall at tower floor 6.
constexpr const char* kUnlockRows =
    "h\r\n"
    "1,3,4,101,a,i,d,0,0,0,0\r\n"
    "2,2,5,358,a,i,d,0,0,0,0\r\n"
    "3,1,30,357,a,i,d,0,0,0,0\r\n"
    "4,3,6,31,a,i,d,0,0,0,0\r\n";

// The floor travels in "a" and the remaining fields are zero or empty. Floor 4 is enough for the
// first unlock row, floor 6 for the fourth as well.
std::string TowerMessage(int floor) {
  return R"({"pd":1008,"a":)" + std::to_string(floor) + R"(,"b":0,"c":[],"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0})";
}

class HomeCityPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    FillTables();
    ResetDots();
    // `playing` is static. A test that ends in the middle of a flight would leave it on, and the
    // next test's taps would be dropped.
    HomeCityScene::playing = false;
    // The guide test compares the whole list of calls, so one left over from an earlier test would
    // spoil it.
    GuideSeam::standIn().calls.clear();
    MainScreens::InstallHomeCity(hubScope);
    // The carousel of the limited-time entries nested in the hub.
    MainScreens::InstallAdComponent(hubScope);
    for (const char* path : {AdComponent::kCellPath, AdComponent::kSelectPath}) UsePrefab(path);
    // The flat variant is put under the same panel id, so a test opens either one in the same way.
    if (flat)
      AddScreen(PANEL_ID::HomeCityPanel, P::Describe(false));
    else
      UsePrefab(PathOf(PANEL_ID::HomeCityPanel));
    // Without this asset the request for the scene fails, which is the case that the fixture with
    // withScene off looks at.
    if (withScene) AddPrefab(SceneIds::GetSceneString(Scenes::HomeCityScene), SceneDescription());
    // Without a closing tween the panel is gone soon after DestroyInt(), and its OnDestroy() sends
    // the event within the few frames a test waits.
    AddScreen(PANEL_ID::JiTanPanel,
              ScreenBuilder<CoverPanel>(
                  {.name = "JiTanPanel", .intPanelId = PANEL_ID::JiTanPanel, .useDestroyTween = false}));
    // Plain screens that send no event of their own. They are the targets of the two buildings and
    // also serve as panels that do not cover the city.
    for (int32_t id : {PANEL_ID::ShopPanel, PANEL_ID::PVPPanel})
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CreateSceneManager();
  }
  void TearDown() override {
    // The recording functions hold a pointer to this fixture. Left in their slots, they would
    // write into a destroyed object when the next test taps or drags.
    VEYRUN_HOTFIX_FILL(kForwardedTap, nullptr);
    VEYRUN_HOTFIX_FILL(&HomeCityScene::OnDrag, nullptr);
    HomeCityScene::playing = false;
    ResetDots();
    GuideSeam::standIn().calls.clear();
    hubScope.End();
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    // The model layer ends after the base tear-down, so it outlasts everything that the base
    // fixture still takes apart.
    modelLayer.End();
  }

  static Prefab::Node SceneDescription() {
    std::vector<Prefab::Node> buildings;
    // The building names equal the button names because a tap reaches the scene as a name.
    // panelIdString names the screen that opens when the flight to the building arrives.
    buildings.push_back(
        HomeCityScene::Building({.name = "btnPVP", .panelIdString = "PVPPanel", .position = {-10, 0, 0}}));
    buildings.push_back(
        HomeCityScene::Building({.name = "btnShop", .panelIdString = "ShopPanel", .position = {10, 0, 0}}));
    return HomeCityScene::Describe(std::move(buildings));
  }
  // The scene's forwarded taps and drags are recorded instead of run.
  void RecordForwards() {
    // Tests that skip this helper run the scene's real tap and drag. The slots stay filled until
    // TearDown() empties them.
    VEYRUN_HOTFIX_FILL(kForwardedTap, [this](HomeCityScene*, const std::string& name) { taps.push_back(name); });
    VEYRUN_HOTFIX_FILL(&HomeCityScene::OnDrag,
                       [this](HomeCityScene*, const Engine::Vector3& delta) { drags.push_back(delta); });
  }

  void FillTables() {
    tables = std::make_unique<StaticDataPool>();
    // One report serves both tables. A malformed row stops the set-up here instead of appearing
    // later as a button that does not unlock.
    Tables::TableReport report("Config/SystemOpen");
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    ranks->AddData(StaticDataPool::LoadData("h\r\n30,10,9001,传奇,d,ic,2,1,3|0|100,88,,120\r\n", &report));
    tables->staticZhuJueWeiJiePool = ranks;
    auto rows = std::make_shared<StaticSystemOpenPool>();
    rows->AddData(StaticDataPool::LoadData(kUnlockRows, &report));
    ASSERT_TRUE(report.empty());
    tables->staticSystemOpenPool = rows;
  }

  ModelSet& Models() { return *DataPool::instance->models; }

  // The hub, open, with its scene loaded.
  UiObject OpenHub() {
    UiObject hub = Open(PANEL_ID::HomeCityPanel);
    panel = hub ? hub.get()->GetComponent<P>() : nullptr;
    // The wait applies just where a scene can arrive: the flat hub asks for none, and without the
    // asset the wait would run to its limit and fail.
    if (panel && withScene && !flat) {
      EXPECT_TRUE(RunUntil([this] { return panel->homeCityScene.Get() != nullptr; }));
      RunFrames(1);  // the buildings' first frame
    }
    return hub;
  }
  UiObject Button(const UiObject& hub, const std::string& name) { return hub.Find("groupBuild/" + name); }
  std::set<std::string> ShownButtons(const UiObject& hub) {
    std::set<std::string> shown;
    // activeSelf looks at the button's own switch, so a hidden parent does not change the answer.
    for (const char* name : kButtonNames)
      if (Button(hub, name).get()->activeSelf()) shown.insert(name);
    return shown;
  }
  std::set<std::string> ShownDots(const UiObject& hub) {
    std::set<std::string> shown;
    // A dot counts by its own switch even under a hidden button. ptDaZao can thus be reported as
    // shown while btnDaZaoGuan is locked.
    for (const auto& [dot, owner] : kDotOwners)
      if (Button(hub, owner).Find(dot).get()->activeSelf()) shown.insert(dot);
    return shown;
  }

  bool withScene = true;
  bool flat = false;
  // Two scopes because they end at different times: hubScope before the base tear-down, modelLayer
  // after it.
  InstallScope modelLayer;
  InstallScope hubScope;
  std::unique_ptr<StaticDataPool> tables;
  // Set by OpenHub(), and null when the hub did not open. It must not be used after the hub has
  // been destroyed.
  P* panel = nullptr;
  std::vector<std::string> taps;
  std::vector<Engine::Vector3> drags;
};

TEST_F(HomeCityPanelTest, OpeningAnnouncesThePanelThenLoadsTheSceneAndBindsTheMarkers) {
  std::vector<bool> sceneAtOpen;
  // The listener has to be in place before the hub opens, because the event is raised during the
  // opening.
  EventCenter::instance().AddListener(GameEventTypeDefine::PnOpen,
                                      CallBackFunctionWithObject::Named(nullptr, "seen", [&](const Payload& payload) {
                                        const auto* opened = payload.As<Engine::Ref<BasePanel>>();
                                        ASSERT_NE(opened, nullptr);
                                        auto* hub = dynamic_cast<P*>(opened->Get());
                                        ASSERT_NE(hub, nullptr);
                                        sceneAtOpen.push_back(hub->homeCityScene.Get() != nullptr);
                                      }));
  UiObject hub = OpenHub();
  ASSERT_NE(panel, nullptr);
  // One entry with the value false: the event came once, at a time when the hub had no scene yet.
  EXPECT_EQ(sceneAtOpen, std::vector<bool>{false});
  HomeCityScene* scene = panel->homeCityScene.Get();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(_3DSceneManager::Instance->layer1.nowScene.Get(), scene) << "scene 17 sits in layer 1";
  EXPECT_EQ(panel->normalMapTrackingComponent->followingCamera.Get(), scene->overlayCamera.Get());
  EXPECT_FALSE(hub.Find("groupUIButton").Active());
}

TEST_F(HomeCityPanelTest, TheHubCarriesTheChatStripWithTheNewestWorldLine) {
  UiObject hub = OpenHub();
  ASSERT_NE(panel, nullptr);
  Respond(R"({"pd":1005,"c":1,"a":"甲","b":"城里见","d":0,"e":0,"f":0,"g":0,"i":"r-甲","j":1})");
  RunFrames(1);
  const UiObject line = hub.Find("ChatSimpleComponent/objChat/fitContainer/chatSimpleBar0/fitContainer");
  // Name and text sit in two labels. Joining them checks the line as the player reads it, wherever
  // the colon belongs.
  EXPECT_EQ(line.Find("txtName").Text() + line.Find("txtDesc").Text(), "甲：城里见");
}

// Recorded from the panel's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change. The
// Part's values are pinned above the dump: which buttons the locks hide, which carry a dot and
// which dots the flags show.
TEST_F(HomeCityPanelTest, TheButtonLayoutFollowsTheLocksAndTheDots) {
  // The update runs before the hub opens, so the locks are already known when the buttons are
  // first drawn.
  Models().systemOpenModel->Update();  // rows 1 to 4 closed
  RedPointManager::Instance().blPVP = true;
  RedPointManager::Instance().blShouLingZhanEmail = true;
  UiObject hub = OpenHub();
  std::set<std::string> expected(std::begin(kButtonNames), std::end(kButtonNames));
  // Four rows lock five buttons, since btnChenLieGuan has no row of its own and goes with
  // btnDaZaoGuan.
  for (const char* locked : {"btnZhaoMu", "btnWuJin", "btnWuJinJinJie", "btnDaZaoGuan", "btnChenLieGuan"})
    expected.erase(locked);
  EXPECT_EQ(ShownButtons(hub), expected);
  EXPECT_EQ(ShownDots(hub), (std::set<std::string>{"ptPVP", "ptShouLingZhan"}));
  for (const char* plain : {"btnWuJin", "btnShop", "btnMuShen"})
    EXPECT_EQ(Button(hub, plain).get()->transform()->childCount(), 0u) << plain << " has no dot";
  // Matches the length of kButtonNames, so a button added to the hub but not to that list fails
  // here.
  EXPECT_EQ(hub.Find("groupBuild").get()->transform()->childCount(), 19u);
  ExpectDump(hub.Find("groupBuild"), "HomeCityPanel-buttons.txt");
}

TEST_F(HomeCityPanelTest, UnlocksShowOnTheRoleAndMainTaskResponsesOnly) {
  Models().systemOpenModel->Update();
  UiObject hub = OpenHub();
  const auto shown = [&](const char* name) { return Button(hub, name).get()->activeSelf(); };
  ASSERT_FALSE(shown("btnZhaoMu"));

  Respond(TowerMessage(4));
  // The model already knows of the unlock at this point; what lags behind is the button.
  EXPECT_TRUE(Models().systemOpenModel->CheckOpen(PANEL_ID::ZhaoMuPanel));
  EXPECT_FALSE(shown("btnZhaoMu")) << "the tower response does not refresh the buttons";
  // The list in "b" holds task 5, which the second unlock row waits for.
  Respond(R"({"pd":1202,"a":[],"b":[5]})");
  EXPECT_TRUE(shown("btnWuJin")) << "unlocked by this main-task response";
  EXPECT_TRUE(shown("btnZhaoMu")) << "the earlier unlock shows at this response";

  Respond(TowerMessage(6));
  EXPECT_FALSE(shown("btnDaZaoGuan"));
  EXPECT_FALSE(shown("btnChenLieGuan"));
  std::string role = kWholeRoleInfo;
  // The text replaced is five characters long, so level 1 becomes 30, the level of the third
  // unlock row. find() takes the first match, which has to be the role's level.
  role.replace(role.find("\"h\":1"), 5, "\"h\":30");
  Respond(role);
  EXPECT_TRUE(shown("btnWuJinJinJie")) << "unlocked by this role response";
  EXPECT_TRUE(shown("btnDaZaoGuan"));
  EXPECT_TRUE(shown("btnChenLieGuan")) << "the exhibition hall follows the forging hall";
}

TEST_F(HomeCityPanelTest, EachCodeShowsItsDotsFromItsFlags) {
  using Flag = bool RedPointManager::*;
  // The flags are switched on before the code is sent. `dots` is the complete set expected
  // afterwards, so a dot too many fails just as one too few does.
  struct Case {
    int32_t code;
    std::vector<Flag> flags;
    std::set<std::string> dots;
  };
  using R = RedPointManager;
  // Several codes appear more than once with different flags, because any one of those flags is
  // enough for the dot. An empty set marks a code that leaves the dot alone: blQunXingZanGe shows
  // at 1073 and 1213 but not at 1025.
  const std::vector<Case> cases = {
      {1204, {&R::blChenLiePin}, {"ptChenLieGuan"}},
      {1073, {&R::blTuJianHero, &R::blQunXingZanGe}, {"ptTuJianGuan", "ptQunXingZanGe"}},
      {1025, {&R::blTuJianHero}, {"ptTuJianGuan"}},
      {1025, {&R::blQunXingZanGe}, {}},
      {1214, {&R::blShenGeShiLian}, {"ptShenGeShiLian"}},
      {1213, {&R::blQunXingZanGe}, {"ptQunXingZanGe"}},
      {1221, {&R::blShenHuaShiLian}, {"ptShenHuaShiLian"}},
      {1047, {&R::blXueZhanBuZhen}, {"ptXueZhan"}},
      {1100, {&R::blXueZhan}, {"ptXueZhan"}},
      {1101, {&R::blXueZhanBiWu}, {"ptXueZhanDianFeng"}},
      {1102, {&R::blXueZhanEmail}, {"ptXueZhanDianFeng"}},
      {1209, {&R::blShenYuanCanZhan}, {"ptShenYuan"}},
      {1209, {&R::blShenYuanEveryday}, {"ptShenYuan"}},
      {1012, {&R::blPVP}, {"ptPVP"}},
      {1216, {&R::blEveryDayFuBen}, {"ptFuBen"}},
      {1003, {&R::blZhaoMu, &R::blDaZao, &R::blChenLiePin}, {"ptZhaoMu", "ptDaZao", "ptChenLieGuan"}},
      {1134, {&R::blWeiMianZhanEmail}, {"ptWeiMianZhan"}},
      {1132, {&R::blWeiMianZhanBiWu}, {"ptWeiMianZhan"}},
      {1133, {&R::blWeiMianZhanBaoMing}, {"ptWeiMianZhan"}},
      {1134, {&R::blWeiMianZhanDailyReward}, {"ptWeiMianZhan"}},
      {1134, {&R::blWeiMianZhanDuanWeiReward}, {"ptWeiMianZhan"}},
      {1019, {&R::blJiTan}, {"ptJiTan"}},
      {1149, {&R::blShouLingZhan}, {"ptShouLingZhan"}},
      {1146, {&R::blShouLingZhanBoss}, {"ptShouLingZhan"}},
      {1147, {&R::blShouLingZhanEmail}, {"ptShouLingZhan"}},
      {100171, {&R::blShouLingZhan}, {"ptShouLingZhan"}},
      {1227, {&R::blWuJinJinJie}, {"ptWuJinJinJie"}},
      {1001, {&R::blPVP, &R::blChenLiePin, &R::blJiTan}, {"ptPVP", "ptChenLieGuan", "ptJiTan"}},
      // The recruitment and forging dots change only at the opening and on the package response.
      {1001, {&R::blZhaoMu, &R::blDaZao}, {}},
      {1202, {&R::blPVP, &R::blZhaoMu}, {}},
  };
  UiObject hub = OpenHub();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ResetDots();
    // Init() reads the cleared flags and hides the dots of the case before. The new flags are set
    // after it, so a dot can appear through the event alone.
    panel->Init();
    ASSERT_TRUE(ShownDots(hub).empty());
    for (Flag flag : c.flags) RedPointManager::Instance().*flag = true;
    // The event carries no payload, so the handlers must take their answer from the flags.
    EventCenter::instance().CallEvent(c.code);
    EXPECT_EQ(ShownDots(hub), c.dots);
  }
}

TEST_F(HomeCityPanelTest, TapsGoToTheSceneByNameExceptWhileTheCameraFlies) {
  RecordForwards();
  UiObject hub = OpenHub();
  EXPECT_TRUE(Button(hub, "btnPVP").Click());
  // The test scene has no building called btnMuShen, yet the name is passed on: the panel does not
  // check whether the scene knows it.
  EXPECT_TRUE(Button(hub, "btnMuShen").Click());
  HomeCityScene::playing = true;
  // Click() still returns true, because the button itself takes the tap; it is the panel that
  // drops it.
  EXPECT_TRUE(Button(hub, "btnShop").Click());
  HomeCityScene::playing = false;
  EXPECT_EQ(taps, (std::vector<std::string>{"btnPVP", "btnMuShen"})) << "the tap while flying is dropped";
}

TEST_F(HomeCityPanelTest, TapsDuringTheFlightOutOrBackDoNothing) {
  // The taps are not recorded here, so the scene's real flight runs and sets `playing` itself.
  UiObject hub = OpenHub();
  HomeCityScene* scene = panel->homeCityScene.Get();
  ASSERT_TRUE(Button(hub, "btnPVP").Click());
  ASSERT_TRUE(HomeCityScene::playing) << "the flight to the arena started";
  EXPECT_TRUE(Button(hub, "btnShop").Click());
  // The scene still points at the first building, so the second tap did not redirect the flight.
  EXPECT_EQ(scene->nowButton->gameObject()->name(), "btnPVP");
  ASSERT_TRUE(Shown(PANEL_ID::PVPPanel, 300)) << "the arena opens on arrival";

  // Closing the arena starts the flight back, a second stretch of time in which taps have to be
  // ignored.
  ui->DestroyInt(PANEL_ID::PVPPanel);
  ASSERT_TRUE(RunUntil([] { return HomeCityScene::playing; }, 5)) << "the flight back started";
  EXPECT_TRUE(Button(hub, "btnShop").Click());
  ASSERT_TRUE(RunUntil([] { return !HomeCityScene::playing; }, 300));
  EXPECT_EQ(ui->GetPanelByIntId(PANEL_ID::ShopPanel), nullptr) << "the tap during the return was dropped";

  // The same button that was ignored twice now starts a flight, which shows that the block ends
  // with the return.
  EXPECT_TRUE(Button(hub, "btnShop").Click());
  EXPECT_TRUE(HomeCityScene::playing);
  EXPECT_EQ(scene->nowButton->gameObject()->name(), "btnShop");
}

TEST_F(HomeCityPanelTest, DragsTurnTheCameraWithTheSignReversed) {
  RecordForwards();
  UiObject hub = OpenHub();
  // Both strips lead to the same handler, which negates x and y and sets z to 0: (30, −12) arrives
  // as (−30, 12, 0).
  EXPECT_TRUE(hub.Find("dragTop").Drag({30, -12}));
  EXPECT_TRUE(hub.Find("dragBottom").Drag({-5, 7}));
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0].x, -30);
  EXPECT_EQ(drags[0].y, 12);
  EXPECT_EQ(drags[0].z, 0);
  EXPECT_EQ(drags[1].x, 5);
  EXPECT_EQ(drags[1].y, -7);
}

TEST_F(HomeCityPanelTest, ClosingAPanelThatCoversTheCityStartsTheGuideOnce) {
  UiObject hub = OpenHub();
  ASSERT_TRUE(Open(PANEL_ID::JiTanPanel));
  EXPECT_TRUE(GuideSeam::standIn().calls.empty()) << "a covering panel that starts does nothing here";
  ui->DestroyInt(PANEL_ID::JiTanPanel);
  RunFrames(2);
  // Comparing the whole list shows that the guide started exactly once, not merely at least once.
  EXPECT_EQ(GuideSeam::standIn().calls, std::vector<std::string>{"ForceStart"});

  // A panel that does not cover the city, and payloads of another type, start nothing.
  GuideSeam::standIn().calls.clear();
  ASSERT_TRUE(Open(PANEL_ID::ShopPanel));
  ui->DestroyInt(PANEL_ID::ShopPanel);
  RunFrames(2);
  // The number 0 is not the bool false, so it must not pass for "uncovered". The event after it
  // has no payload at all and must be ignored as well.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, 0);
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide);
  EXPECT_TRUE(GuideSeam::standIn().calls.empty());
}

TEST_F(HomeCityPanelTest, DisablingThePanelHidesTheSceneAndKeepsItsView) {
  UiObject hub = OpenHub();
  HomeCityScene* scene = panel->homeCityScene.Get();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(hub.Find("dragTop").Drag({12, -8}));
  RunFrames(30);  // the glide, if any, has ended
  Engine::Transform* pivot = scene->centerTrans.Get();
  // A copy of the angles, taken once the city is at rest, so a glide still running cannot pass for
  // a view that was lost.
  const Engine::Vector3 turned = pivot->localRotation().eulerAngles();
  // Without a real turn the comparisons below would hold even for a scene that had been reset.
  ASSERT_TRUE(turned.x != 0 || turned.y != 0) << "the drag turned the city";
  const Engine::Vector3 camera = scene->overlayCamera->transform()->position();

  hub.get()->SetActive(false);
  EXPECT_FALSE(scene->gameObject()->activeSelf());
  // A whole frame passes while the panel is hidden, so work that the scene does on a frame gets
  // its chance to disturb the view.
  RunFrames(1);
  hub.get()->SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(scene->gameObject()->activeSelf());
  const Engine::Vector3 after = pivot->localRotation().eulerAngles();
  EXPECT_FLOAT_EQ(after.x, turned.x);
  EXPECT_FLOAT_EQ(after.y, turned.y);
  const Engine::Vector3 cameraAfter = scene->overlayCamera->transform()->position();
  EXPECT_FLOAT_EQ(cameraAfter.x, camera.x);
  EXPECT_FLOAT_EQ(cameraAfter.y, camera.y);
  EXPECT_FLOAT_EQ(cameraAfter.z, camera.z) << "the zoom is kept";
  EXPECT_EQ(panel->homeCityScene.Get(), scene) << "the same scene, not a new one";
}

TEST_F(HomeCityPanelTest, ASceneThatArrivesWhileThePanelIsHiddenWaitsHidden) {
  // Hidden as it announces itself, before it asks for the scene.
  EventCenter::instance().AddListener(
      GameEventTypeDefine::PnOpen, CallBackFunctionWithObject::Named(nullptr, "hide", [](const Payload& payload) {
        if (const auto* opened = payload.As<Engine::Ref<BasePanel>>(); opened && opened->Get())
          opened->Get()->gameObject()->SetActive(false);
      }));
  // OpenHub() is not used, since the hub hides itself during the opening.
  Engine::GameObject* go = OpenAsync(PANEL_ID::HomeCityPanel);
  ASSERT_NE(go, nullptr);
  panel = go->GetComponent<P>();
  // Hiding the panel does not stop the load: the reference is filled in all the same.
  ASSERT_TRUE(RunUntil([this] { return panel->homeCityScene.Get() != nullptr; }));
  HomeCityScene* scene = panel->homeCityScene.Get();
  // On arrival the scene takes over the state of the panel, otherwise the city would show with no
  // hub above it.
  EXPECT_FALSE(scene->gameObject()->activeSelf());
  go->SetActive(true);
  // No frame runs in between, so enabling the panel shows the scene at once.
  EXPECT_TRUE(scene->gameObject()->activeSelf());
}

TEST_F(HomeCityPanelTest, ASceneThatArrivesAfterThePanelWentIsTakenAway) {
  // The request is held back until the panel has gone.
  _3DSceneManager::SceneFinish held;
  // The slot keeps the panel's callback and starts no load, which lets the test decide when the
  // scene arrives.
  VEYRUN_HOTFIX_FILL(&_3DSceneManager::CreateAsync,
                     [&held](_3DSceneManager*, int32_t, _3DSceneManager::SceneFinish onFinish, int32_t) {
                       held = std::move(onFinish);
                     });
  Engine::GameObject* go = OpenAsync(PANEL_ID::HomeCityPanel);
  RunFrames(1);
  // Emptied again so that the request further down really loads the scene.
  VEYRUN_HOTFIX_FILL(&_3DSceneManager::CreateAsync, nullptr);
  ASSERT_NE(go, nullptr);
  ASSERT_TRUE(held);
  ui->DestroyInt(PANEL_ID::HomeCityPanel);
  RunFrames(1);
  Engine::GameObject* root = nullptr;
  // The test loads the scene itself to have a real root object to hand to the late callback.
  _3DSceneManager::Instance->CreateAsync(Scenes::HomeCityScene, [&root](Engine::GameObject* r) { root = r; });
  ASSERT_TRUE(RunUntil([&root] { return root != nullptr; }));
  // By now the panel is destroyed, so the callback must not rely on it and has to remove the scene
  // that it receives.
  held(root);
  RunFrames(1);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::HomeCityScene), nullptr)
      << "nobody else would remove the scene the closed panel asked for";
}

TEST_F(HomeCityPanelTest, TheSubscriptionsGoAtRemovalAndNoHandlerRunsAfterwards) {
  // A multiset, so that a code subscribed to twice could be listed twice and count(code) would
  // give the number of listeners to expect.
  const std::multiset<int32_t> codes = {1204, 1073, 1025, 1001, 1202, 1214, 1213, 1221,  1003,
                                        1047, 1100, 1227, 1101, 1102, 1209, 1012, 1216,  100148,
                                        1134, 1132, 1133, 1019, 1149, 1146, 1147, 100171};
  ASSERT_EQ(codes.size(), 26u);
  EventCenter& bus = EventCenter::instance();
  UiObject hub = OpenHub();
  // The scene listens to some of these codes too: the panel's are what goes at removal.
  std::map<int32_t, size_t> opened;
  // Taken while the hub is open, so each number includes the scene's own listeners and the later
  // difference is the panel's share.
  for (int32_t code : codes) opened[code] = bus.ListenerCount(code);

  int ran = 0;
  VEYRUN_HOTFIX_FILL(&P::UpdatePVP, [&ran](P*, const Payload&) { ++ran; });
  VEYRUN_HOTFIX_FILL(&P::OnMainModelHide, [&ran](P*, const Payload&) { ++ran; });
  ui->DestroyInt(PANEL_ID::HomeCityPanel);
  ASSERT_TRUE(hub) << "destruction waits for the end of the frame";
  // Checked before the frame ends: the subscriptions go as soon as the panel is removed, while its
  // object still exists.
  for (int32_t code : codes) EXPECT_EQ(bus.ListenerCount(code), opened[code] - codes.count(code)) << code;
  bus.CallEvent(Opcodes::RESPONSE_JJC_DATA);
  // The payload false is the one that starts the guide, so a handler still subscribed would show
  // in `ran`.
  bus.CallEvent(GameEventTypeDefine::OnHomecityHide, false);
  RunFrames(1);
  EXPECT_FALSE(hub);
  // The same codes once more after the object is gone, when a subscription left behind would call
  // into a destroyed panel.
  for (int32_t code : codes) bus.CallEvent(code, false);
  VEYRUN_HOTFIX_FILL(&P::UpdatePVP, nullptr);
  VEYRUN_HOTFIX_FILL(&P::OnMainModelHide, nullptr);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(GuideSeam::standIn().calls.empty());
}

// Needs no fixture: it installs the layer itself and checks that ending the scope takes the
// registration away again.
TEST(HomeCityPanelInstallTest, TheLayerRegistersTheHubAtItsPanelsPath) {
  const std::string path = PanelCatalogue::GetPanelString(PANEL_ID::HomeCityPanel);
  ASSERT_EQ(path, "UI/HomeCityPanel/HomeCityPanel");
  InstallScope layer = UiMain::Install();
  EXPECT_TRUE(Assets::PrefabRegistry::Contains(path)) << "its description was refused";
  layer.End();
  EXPECT_FALSE(Assets::PrefabRegistry::Contains(path));
}

// Authored without the scene: the flat group shows, no scene is asked for, taps and drags do nothing.
class HomeCityPanelFlatTest : public HomeCityPanelTest {
 protected:
  void SetUp() override {
    // Set before the base set-up, which reads it when it chooses the description of the hub.
    flat = true;
    HomeCityPanelTest::SetUp();
  }
};

TEST_F(HomeCityPanelFlatTest, WithoutTheSceneTapsAndDragsAreIgnored) {
  RecordForwards();
  UiObject hub = OpenHub();
  ASSERT_NE(panel, nullptr);
  // Five frames give a request for the scene, if there were one, time to appear in the manager.
  RunFrames(5);
  EXPECT_TRUE(hub.Find("groupUIButton").Active());
  // Together with the next check this rules out both a load under way and a scene already in the
  // layer.
  EXPECT_FALSE(_3DSceneManager::Instance->IsLoading(Scenes::HomeCityScene));
  EXPECT_TRUE(_3DSceneManager::Instance->layer1.list.empty()) << "no scene was asked for";
  EXPECT_TRUE(Button(hub, "btnPVP").Click());
  EXPECT_TRUE(hub.Find("dragTop").Drag({3, 4}));
  // Both gestures were accepted by their controls, but nothing reached the scene's methods.
  EXPECT_TRUE(taps.empty());
  EXPECT_TRUE(drags.empty());
}

// No scene asset at scene 17.
class HomeCityPanelNoSceneTest : public HomeCityPanelTest {
 protected:
  void SetUp() override {
    // Has to come before the base set-up, where the scene's asset is registered or left out.
    withScene = false;
    HomeCityPanelTest::SetUp();
  }
};

TEST_F(HomeCityPanelNoSceneTest, ASceneThatDoesNotLoadIsLoggedAndLeavesTapsIgnored) {
  RecordForwards();
  UiObject hub = OpenHub();
  ASSERT_NE(panel, nullptr);
  // The wait is for the log line, because after a failed load there is no scene reference to wait
  // for.
  EXPECT_TRUE(RunUntil([this] { return log->Contains("the home city scene did not load"); }));
  EXPECT_EQ(panel->homeCityScene.Get(), nullptr);
  EXPECT_TRUE(Button(hub, "btnPVP").Click());
  EXPECT_TRUE(taps.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
