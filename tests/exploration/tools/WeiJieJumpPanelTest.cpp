// The rank jump panel (4007) over the exploration world: the goal guide, the tower panels and the
// rank target panel are test screens; the world's answer of the map with enemies left, the tips
// and the goal guide's configuration are recorded.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/TestListeners.h"
#include "exploration/ui/tools/TanSuoWeiJieJumpPanel.h"
#include "framework/ui/SceneManagers.h"
#include "models/exploration/WuJinModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/main/MainPanel.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun::Testing {
namespace {

using CreateById = void (MuBiaoGuidePanel::*)(int32_t, int32_t, int32_t);

struct GuideCall {
  int32_t guideId, param1, param2;
  bool operator==(const GuideCall&) const = default;
};

class WeiJieJumpPanelTest : public TanSuoWorldTest {
 public:
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::TanSuoWeiJieJumpPanel));
    AddScreen(PANEL_ID::MuBiaoGuidePanel,
              ScreenBuilder<MuBiaoGuidePanel>(
                  {.name = "MuBiaoGuidePanel", .intPanelId = PANEL_ID::MuBiaoGuidePanel, .useDestroyTween = false}));
    for (auto [id, name] : {std::pair{PANEL_ID::WeiJieTargetPanel, "WeiJieTargetPanel"},
                            std::pair{PANEL_ID::WuJinPanel, "WuJinPanel"},
                            std::pair{PANEL_ID::WuJinGuaJiPanel, "WuJinGuaJiPanel"}})
      AddScreen(id, ScreenBuilder({.name = name, .intPanelId = id, .useDestroyTween = false}));
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Start, [](TanSuo3DScene*) {});
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::GetRemainEnemyMap, [this](TanSuo3DScene*) { return remain; });
    VEYRUN_HOTFIX_FILL(&UIManager::CreateTipsPanel, [this](UIManager*, std::string_view text) { tips.emplace_back(text); });
    HotFix::MethodSlot<static_cast<CreateById>(&MuBiaoGuidePanel::Create)>().Fill(
        [this](MuBiaoGuidePanel*, int32_t id, int32_t p1, int32_t p2) { guides.push_back({id, p1, p2}); });
    events.Listen(GameEventTypeDefine::ChangeMainPanel, [this](const Payload& p) { tabs.push_back(p.AsInt(-1)); });
    events.Listen(GameEventTypeDefine::TanSuoAutoTracking, [this](const Payload&) { ++trackings; });
    DataPool::instance->models->wujinModel->nowLevel = 4;
  }
  void TearDown() override {
    events.Clear();
    TanSuoWorldTest::TearDown();
  }

  // The panel open under the main screen showing tab `page`, with scene 6 open when `world`; the
  // rank target panel open beside it.
  void OpenPanel(int32_t page = TanSuoWeiJieJumpPanel::kTanSuoTab, bool world = true) {
    StartAssets();
    CreateManager<MainSceneManager>();
    scenes = CreateSceneManager();
    RunFrames(1);
    if (world) {
      ASSERT_NE(OpenScene(), nullptr);
    }
    Engine::GameObject* holder = Engine::GameObject::Create("MainPanelHolder");
    holder->SetActive(false);
    mainPanel = holder->AddComponent<MainPanel>();
    auto* manager = dynamic_cast<MainSceneManager*>(ui);
    ASSERT_NE(manager, nullptr);
    manager->mainPanel = Engine::Ref<MainPanelBase>(mainPanel.Get());
    mainPanel->nowPage = page;
    ASSERT_TRUE(Open(PANEL_ID::WeiJieTargetPanel));
    panel = Open(PANEL_ID::TanSuoWeiJieJumpPanel);
    ASSERT_TRUE(panel);
  }
  bool IsOpen(int32_t id) const { return ui->HadOpenPanel(id); }
  // Frames until the goal guide was configured, then `extra` more.
  void ClickAndSettle(const char* button, int extra = 2) {
    ASSERT_TRUE(panel.Find(button).Click());
    RunUntil([this] { return !guides.empty(); }, 60);
    RunFrames(extra);
  }

  int32_t remain = -1;
  std::vector<std::string> tips;
  std::vector<GuideCall> guides;
  std::vector<int64_t> tabs;
  int trackings = 0;
  TestListeners events;
  Engine::Ref<MainPanel> mainPanel;
  UiObject panel;
};

TEST_F(WeiJieJumpPanelTest, EveryEnemyBeatenSwitchesTheTabShowsTheTipAndStays) {
  OpenPanel(/*page=*/1);
  remain = -1;
  ASSERT_TRUE(panel.Find("groupTanSuo/btnGoTanSuo").Click());
  RunFrames(3);
  EXPECT_EQ(tabs, (std::vector<int64_t>{2}));
  EXPECT_EQ(tips, (std::vector<std::string>{"探索地图中的怪物已全被消灭，请前往领取挂机奖励"}));
  EXPECT_TRUE(guides.empty());
  EXPECT_FALSE(IsOpen(PANEL_ID::MuBiaoGuidePanel));
  EXPECT_TRUE(IsOpen(PANEL_ID::TanSuoWeiJieJumpPanel));
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiJieTargetPanel));
}

TEST_F(WeiJieJumpPanelTest, TheTabEventIsLeftOutWhenTheExplorationTabShowsAlready) {
  OpenPanel(/*page=*/2);
  ASSERT_TRUE(panel.Find("groupTanSuo/btnGoTanSuo").Click());
  RunFrames(2);
  EXPECT_TRUE(tabs.empty());
  EXPECT_EQ(tips.size(), 1u);
}

TEST_F(WeiJieJumpPanelTest, TheCurrentMapGuidesThenTracksAndClosesBothPanelsATenthLater) {
  OpenPanel();
  remain = kMap;
  ASSERT_TRUE(panel.Find("groupTanSuo/btnGoTanSuo").Click());
  ASSERT_TRUE(RunUntil([this] { return !guides.empty(); }, 60));
  EXPECT_EQ(guides, (std::vector<GuideCall>{{25, 0, 0}}));
  // Not yet: the step waits 0.1 s of game time.
  EXPECT_EQ(trackings, 0);
  EXPECT_TRUE(IsOpen(PANEL_ID::TanSuoWeiJieJumpPanel));
  ASSERT_TRUE(RunUntil([this] { return trackings > 0; }, 30));
  RunFrames(2);
  EXPECT_EQ(trackings, 1);
  EXPECT_FALSE(IsOpen(PANEL_ID::TanSuoWeiJieJumpPanel));
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiJieTargetPanel));
  EXPECT_TRUE(IsOpen(PANEL_ID::MuBiaoGuidePanel));
}

TEST_F(WeiJieJumpPanelTest, AnotherMapGuidesThereAndClosesBothPanelsAtOnce) {
  OpenPanel();
  remain = kOtherMap;
  ClickAndSettle("groupTanSuo/btnGoTanSuo");
  EXPECT_EQ(guides, (std::vector<GuideCall>{{26, kOtherMap, 0}}));
  EXPECT_FALSE(IsOpen(PANEL_ID::TanSuoWeiJieJumpPanel));
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiJieTargetPanel));
  RunFrames(12);
  EXPECT_EQ(trackings, 0);
}

TEST_F(WeiJieJumpPanelTest, WithoutTheExplorationSceneOnlyTheTabChanges) {
  OpenPanel(/*page=*/3, /*world=*/false);
  remain = kMap;
  ASSERT_TRUE(panel.Find("groupTanSuo/btnGoTanSuo").Click());
  RunFrames(3);
  EXPECT_EQ(tabs, (std::vector<int64_t>{2}));
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(guides.empty());
  EXPECT_TRUE(IsOpen(PANEL_ID::TanSuoWeiJieJumpPanel));
}

TEST_F(WeiJieJumpPanelTest, APendingTrackingStepDiesWithThePanel) {
  OpenPanel();
  remain = kMap;
  ASSERT_TRUE(panel.Find("groupTanSuo/btnGoTanSuo").Click());
  ASSERT_TRUE(RunUntil([this] { return !guides.empty(); }, 60));
  ui->DestroyInt(PANEL_ID::TanSuoWeiJieJumpPanel);
  RunFrames(30);
  EXPECT_EQ(trackings, 0);
  // The rank target panel was closed by nothing.
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiJieTargetPanel));
}

struct TowerCase {
  const char* name;
  int32_t level;
  int32_t page;
  bool opens;
  std::vector<int64_t> tabs;
};

class TowerTable : public WeiJieJumpPanelTest, public ::testing::WithParamInterface<TowerCase> {};

TEST_P(TowerTable, TheTowerButtonNeedsTheFourthFloor) {
  const TowerCase& c = GetParam();
  DataPool::instance->models->wujinModel->nowLevel = c.level;
  OpenPanel(c.page);
  ASSERT_TRUE(panel.Find("groupWuJin/btnGoWuJin").Click());
  RunFrames(4);
  EXPECT_EQ(tabs, c.tabs);
  EXPECT_EQ(IsOpen(PANEL_ID::WuJinPanel), c.opens);
  EXPECT_EQ(IsOpen(PANEL_ID::WuJinGuaJiPanel), c.opens);
  EXPECT_EQ(IsOpen(PANEL_ID::TanSuoWeiJieJumpPanel), !c.opens);
  // The rank target panel stays either way.
  EXPECT_TRUE(IsOpen(PANEL_ID::WeiJieTargetPanel));
  if (c.opens) {
    EXPECT_TRUE(tips.empty());
  } else {
    EXPECT_EQ(tips, (std::vector<std::string>{"通关蛮荒试炼第三关之后可以领取挂机奖励"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TowerTable,
                         ::testing::Values(TowerCase{"Level0", 0, 1, false, {}},
                                           TowerCase{"Level3", 3, 1, false, {}},
                                           TowerCase{"Level4OtherTab", 4, 1, true, {2}},
                                           TowerCase{"Level4OnTab", 4, 2, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeiJieJumpPanelTest, TheTowerOpensItsPanelsInOrder) {
  OpenPanel();
  std::vector<int32_t> asked;
  VEYRUN_HOTFIX_FILL(&UIManager::CreateAsync,
                     [&asked](UIManager*, int32_t id, PanelFinish, bool, int32_t) { asked.push_back(id); });
  ASSERT_TRUE(panel.Find("groupWuJin/btnGoWuJin").Click());
  EXPECT_EQ(asked, (std::vector<int32_t>{PANEL_ID::WuJinPanel, PANEL_ID::WuJinGuaJiPanel}));
}

struct GreyCase {
  const char* name;
  bool row;
  int32_t kind;  // the unlock row's one condition kind
  bool grey;
};

class GreyTable : public WeiJieJumpPanelTest, public ::testing::WithParamInterface<GreyCase> {};

TEST_P(GreyTable, TheTowerButtonIsGreyOnlyWhileItsUnlockRowIsClosed) {
  const GreyCase& c = GetParam();
  if (c.row) {
    auto pool = std::make_shared<StaticSystemOpenPool>();
    StaticSystemOpenVo row;
    row.id = 1;
    row.panelId = PANEL_ID::WuJinPanel;
    StaticTanSuoTaskCondition condition;
    condition.type = c.kind;
    condition.id = 1;
    row.condition = {condition};
    pool->datapool.push_back(row);
    tables->staticSystemOpenPool = pool;
  }
  DataPool::instance->models->wujinModel->nowLevel = 1;
  OpenPanel();
  auto* sprite = panel.Find("groupWuJin/btnGoWuJin").get()->GetComponent<Ui::Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->color.r, c.grey ? 0.0f : 1.0f);
  // Grey or not, a low tower only tips.
  ASSERT_TRUE(panel.Find("groupWuJin/btnGoWuJin").Click());
  RunFrames(2);
  EXPECT_EQ(tips, (std::vector<std::string>{TanSuoWeiJieJumpPanel::kTowerLockedTip}));
  EXPECT_TRUE(IsOpen(PANEL_ID::TanSuoWeiJieJumpPanel));
}

INSTANTIATE_TEST_SUITE_P(Rows, GreyTable,
                         ::testing::Values(GreyCase{"NoRow", false, 0, false},
                                           GreyCase{"ClosedRow", true, StaticSystemOpenVo::kWuXianBoss, true},
                                           GreyCase{"OpenRow", true, 99, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veyrun::Testing
