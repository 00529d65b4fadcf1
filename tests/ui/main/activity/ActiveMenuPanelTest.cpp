#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "core/services/IModelFactory.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/economy/PayModel.h"
#include "models/events/Active15Model.h"
#include "models/exploration/WuJinTaskModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/main/activity/ActiveMenuPanel.h"
#include "ui/main/IZhongJiWuXianPreview.h"
#include "ui/main/MainScreens.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

constexpr int64_t kNow = 1'700'000'000'000;
constexpr int64_t kHour = 3'600'000;
// The events' window. Count-downs truncate to whole seconds and a frame moves the clock by
// 1/60 s, so ends and starts a label shows lie half a second past the whole value.
constexpr int64_t kStart = kNow - kHour;
constexpr int64_t kEnd = kNow + kHour + 500;

// The activity menu over this login's models, with every event running from an hour ago to an
// hour ahead (kStart to kEnd, announced two hours ago), the daily features unlocked, the main
// character at level 20, no notch, and test screens at every id the menu opens.
class ActiveMenuPanelTest : public ScreenTest {
 protected:
  static constexpr int32_t kOpened[] = {
      PANEL_ID::QianDaoPanel,       PANEL_ID::Active15Panel,           PANEL_ID::Active30Panel,
      PANEL_ID::WuJinTaskPanel,     PANEL_ID::ShuangMianYuGaoPanel,    PANEL_ID::ShuangMianBossPanel,
      PANEL_ID::ZhongJiWuXianPanel, PANEL_ID::ZhongJiWuXianYuGaoPanel, PANEL_ID::WuXianBossPanel,
      PANEL_ID::DravikCCCPrePanel,  PANEL_ID::DravikCCCPanel};

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    pool = DataPool::instance;
    pool->SetServerTime(kNow);
    MainScreens::InstallActiveMenu(menuScope);
    UsePrefab(PathOf(PANEL_ID::ActiveMenuPanel));
    AddPublicPanels();
    for (int32_t id : kOpened) AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id}));
    StartAssets();
    CreateManager();
    localStorage::setItem(NotichFit::kHeightKey, "0");
    ClearDots();
    ZhongJiWuXianPreviewSeam::standIn().calls.clear();
    RunningEverywhere();
  }
  void TearDown() override {
    ClearDots();
    menuScope.End();
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  static void ClearDots() {
    RedPointManager& dots = RedPointManager::Instance();
#define VEYRUN_CLEAR_DOT(name) dots.name = false;
    VEYRUN_RED_POINT_FLAGS(VEYRUN_CLEAR_DOT)
#undef VEYRUN_CLEAR_DOT
  }

  ModelSet& m() { return *pool->models; }

  void RunningEverywhere() {
    m().roleVo->level = 20;
    m().payModel->lastQianDaoDay = 3;
    m().wuJinTaskModel->startTime = kStart, m().wuJinTaskModel->endTime = kEnd;
    DravikCCCModel& ccc = *m().dravikCCCModel;
    ccc.preTime = kStart - kHour, ccc.startTime = kStart, ccc.endTime = kEnd;
    ZJWXBossModel& zjwx = *m().zJWXBossModel;
    zjwx.needRoleLv = 16, zjwx.previewTime = kStart - kHour, zjwx.startTime = kStart, zjwx.endTime = kEnd;
    WuXianBossModel& boss = *m().wuXianBossModel;
    boss.needRoleLv = 16, boss.startTime = kStart, boss.endTime = kEnd;
    ShuangMianBossModel& twin = *m().shuangMianBossModel;
    twin.preTime = kStart - kHour, twin.startTime = kStart, twin.endTime = kEnd;
    m().active15Model->startTime = kStart, m().active15Model->endTime = kEnd;
  }

  // The server clock back at kNow and one frame of 1/60 s: the count-downs read kNow + 16 ms.
  void Resync() {
    pool->SetServerTime(kNow);
    RunFrames(1);
  }
  // Real time forward, then one frame.
  void Advance(double seconds) {
    Engine::Player::AdvanceRealTime(seconds);
    RunFrames(1);
  }

  // Locks panel 73, the gate of the daily features.
  void LockDaily() {
    SystemOpenVo vo;
    vo.panelId = PANEL_ID::HuoBanTuJianListPanel;
    vo.open = false;
    m().systemOpenModel->systemOpenVos.push_back(vo);
  }

  UiObject OpenMenu() {
    menu = Open(PANEL_ID::ActiveMenuPanel);
    panel = menu.get() ? menu.get()->GetComponent<ActiveMenuPanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    return menu;
  }

  UiObject Entry(const std::string& name) const {
    const bool group1 = name == "btnActive30" || name == "btnQianDao" || name == "btnWuJinTask";
    return menu.Find("scrollerPanel/totalFitWidget/" + std::string(group1 ? "fitWidget1/" : "fitWidget2/") + name);
  }
  UiObject Widget(const std::string& path) const { return menu.Find("scrollerPanel/totalFitWidget/" + path); }
  static float Y(const UiObject& object) { return object.get()->transform()->localPosition().y; }
  static int Height(const UiObject& object) { return object.get()->GetComponent<Ui::Widget>()->height; }

  DataPool* pool = nullptr;
  InstallScope modelLayer;
  InstallScope menuScope;
  UiObject menu;
  ActiveMenuPanel* panel = nullptr;
};

// The layout goldens are recorded from the screen's own output and only detect change; the
// positions below are worked by hand from the authored sizes (entries 240x120, the separator 20
// high, the visible area 920 high between the markers).
TEST_F(ActiveMenuPanelTest, EveryEntryStacksFromTheTopOfItsBlock) {
  RedPointManager::Instance().blActive30 = true;
  RedPointManager::Instance().blWuXianBoss = true;
  OpenMenu();
  Resync();
  ExpectDump(menu, "ActiveMenuPanel-all.txt");
  const Ui::ClipRegion clip = menu.Find("scrollerPanel").get()->GetComponent<Ui::Panel>()->baseClipRegion();
  EXPECT_EQ(clip, (Ui::ClipRegion{0, 0, 260, 920}));
  EXPECT_EQ(Y(Widget("")), 460);
  EXPECT_EQ(Height(Widget("fitWidget1")), 360);
  EXPECT_EQ(Height(Widget("fitWidget2")), 600);
  EXPECT_EQ(Y(Widget("fitWidget1")), 0);
  EXPECT_EQ(Y(Widget("imgLine")), -360);
  EXPECT_EQ(Y(Widget("fitWidget2")), -380);
  const char* group2[] = {"btnDravikCCC", "btnZJWXBoss", "btnWuXianBoss", "btnShuangMianBoss", "btnActive15"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Y(Entry(group2[i])), -60 - 120 * i) << group2[i];
  EXPECT_TRUE(Entry("btnActive30").Find("ptActive30").Active());
  EXPECT_FALSE(Entry("btnQianDao").Find("ptQiandao").Active());
  EXPECT_TRUE(Entry("btnWuXianBoss").Find("ptWuXianBoss").Active());
  EXPECT_EQ(Entry("btnActive15").Find("txtActive15Time").Text(), "01:00:00后结束");
  EXPECT_EQ(Entry("btnZJWXBoss").Find("txtZJWXBossTime").Text(), "01:00:00后结束");
}

TEST_F(ActiveMenuPanelTest, HiddenEntriesCloseUpAndTheBlocksFollow) {
  m().payModel->lastQianDaoDay = 7;  // the 7-day sign-in is done
  m().roleVo->level = 15;            // below both boss ladders
  m().active15Model->endTime = kNow - 1;
  OpenMenu();
  Resync();
  ExpectDump(menu, "ActiveMenuPanel-stacked.txt");
  EXPECT_FALSE(Entry("btnQianDao").Active());
  EXPECT_FALSE(Entry("btnZJWXBoss").Active());
  EXPECT_FALSE(Entry("btnWuXianBoss").Active());
  EXPECT_FALSE(Entry("btnActive15").Active());
  EXPECT_EQ(Height(Widget("fitWidget1")), 240);
  EXPECT_EQ(Y(Entry("btnWuJinTask")), -180);
  EXPECT_EQ(Y(Widget("imgLine")), -240);
  EXPECT_EQ(Y(Widget("fitWidget2")), -260);
  EXPECT_EQ(Height(Widget("fitWidget2")), 240);
  EXPECT_EQ(Y(Entry("btnShuangMianBoss")), -180);
}

TEST_F(ActiveMenuPanelTest, TheScrollAreaFitsBetweenTheMarkersBelowTheNotch) {
  struct Case {
    const char* stored;
    float height;
  } cases[] = {{"0", 920}, {"40", 880}, {"1000", 0}};
  for (const Case& c : cases) {
    localStorage::setItem(NotichFit::kHeightKey, c.stored);
    OpenMenu();
    const Ui::ClipRegion clip = menu.Find("scrollerPanel").get()->GetComponent<Ui::Panel>()->baseClipRegion();
    EXPECT_EQ(clip.height, c.height) << c.stored;
    EXPECT_EQ(clip.width, 260) << c.stored;
    EXPECT_EQ(Y(Widget("")), c.height / 2) << c.stored;
    ui->Destroy(PANEL_ID::ActiveMenuPanel);
    ASSERT_TRUE(RunUntil([&] { return !menu; })) << c.stored;
  }
  EXPECT_TRUE(log->Contains("the notch leaves no room"));
}

// Each tap at a moment of its event's window: a tip, or the screen it opens.
TEST_F(ActiveMenuPanelTest, TapsOpenTheirScreenOnlyInsideTheirWindow) {
  constexpr const char* kEnded = "活动已结束";
  struct Case {
    const char* entry;
    int64_t at;
    int32_t level;
    int32_t opens;    // 0: a tip instead
    const char* tip;  // when no screen opens
  } cases[] = {
      {"btnQianDao", kNow, 20, PANEL_ID::QianDaoPanel, nullptr},
      {"btnActive15", kNow, 20, PANEL_ID::Active15Panel, nullptr},
      {"btnActive30", kNow, 20, PANEL_ID::Active30Panel, nullptr},
      // The tower entry refuses from its end on.
      {"btnWuJinTask", kEnd - 1, 20, PANEL_ID::WuJinTaskPanel, nullptr},
      {"btnWuJinTask", kEnd, 20, 0, kEnded},
      // The others only once the end is past.
      {"btnShuangMianBoss", kStart - 1, 20, PANEL_ID::ShuangMianYuGaoPanel, nullptr},
      {"btnShuangMianBoss", kEnd, 20, PANEL_ID::ShuangMianBossPanel, nullptr},
      {"btnShuangMianBoss", kEnd + 1, 20, 0, kEnded},
      {"btnZJWXBoss", kStart - 1, 20, PANEL_ID::ZhongJiWuXianYuGaoPanel, nullptr},
      {"btnZJWXBoss", kStart, 20, PANEL_ID::ZhongJiWuXianPanel, nullptr},
      {"btnZJWXBoss", kEnd, 20, PANEL_ID::ZhongJiWuXianPanel, nullptr},
      {"btnZJWXBoss", kEnd + 1, 20, 0, kEnded},
      {"btnWuXianBoss", kStart - 1, 20, 0, "活动未开启"},
      {"btnWuXianBoss", kStart, 20, PANEL_ID::WuXianBossPanel, nullptr},
      {"btnWuXianBoss", kEnd, 20, PANEL_ID::WuXianBossPanel, nullptr},
      {"btnWuXianBoss", kEnd + 1, 20, 0, kEnded},
      {"btnDravikCCC", kNow, 13, 0, "主角位阶达到白银4阶可以参与活动"},
      {"btnDravikCCC", kEnd + 1, 13, 0, "主角位阶达到白银4阶可以参与活动"},
      {"btnDravikCCC", kStart - 1, 14, PANEL_ID::DravikCCCPrePanel, nullptr},
      {"btnDravikCCC", kEnd, 14, PANEL_ID::DravikCCCPanel, nullptr},
      {"btnDravikCCC", kEnd + 1, 14, 0, kEnded},
  };
  OpenMenu();
  for (const Case& c : cases) {
    const std::string label =
        std::string(c.entry) + " at " + std::to_string(c.at - kNow) + " level " + std::to_string(c.level);
    // Every entry is shown at kNow; the clock moves only for the tap.
    pool->SetServerTime(kNow);
    m().roleVo->level = 20;
    panel->ShowView({});
    m().roleVo->level = c.level;
    pool->SetServerTime(c.at);
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(Entry(c.entry).Click()) << label;
    if (c.opens != 0) {
      EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(c.opens); }, 60)) << label;
      EXPECT_EQ(Tips().size(), tipsBefore) << label;
      ui->Destroy(c.opens);
      ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(c.opens); })) << label;
    } else {
      ASSERT_TRUE(RunUntil([&] { return Tips().size() > tipsBefore; }, 60)) << label;
      EXPECT_EQ(Tips().back(), c.tip) << label;
      for (int32_t id : kOpened) EXPECT_FALSE(ui->HadOpenPanel(id)) << label << " opened " << id;
    }
  }
  // The ultimate boss preview was set up once, to count down to the start.
  EXPECT_EQ(ZhongJiWuXianPreviewSeam::standIn().calls, std::vector<std::string>{"Create(1)"});
}

TEST_F(ActiveMenuPanelTest, TheBossLadderWaitsGreyUntilItsStartAndStaysInPlaceWhenItEnds) {
  RedPointManager::Instance().blWuXianBoss = true;
  m().roleVo->level = 15;
  OpenMenu();
  EXPECT_FALSE(Entry("btnWuXianBoss").Active()) << "below needRoleLv even while the event runs";

  // The window as the server sends it: starting in 1 h 2 min 5 s, for two hours.
  m().roleVo->level = 16;
  const int64_t start = kNow + 3'725'500;
  const int64_t end = start + 2 * kHour + 500;
  Respond(R"({"pd":1017,"a":1,"b":0,"d":)" + std::to_string(start) + R"(,"e":)" + std::to_string(end) + "}");
  Resync();
  UiObject boss = Entry("btnWuXianBoss");
  auto* sprite = boss.get()->GetComponent<Ui::Sprite>();
  ASSERT_TRUE(boss.Active());
  EXPECT_EQ(sprite->color, (Engine::Color{0, 0, 0, 1})) << "greyed while announced";
  EXPECT_FALSE(boss.Find("ptWuXianBoss").Active()) << "no dot before the start";
  EXPECT_EQ(boss.Find("txtWuXianBossTime").Text(), "01:02:05后开启");

  // The start passes between two frames, not on one: the entry still takes its live look.
  Engine::Player::AdvanceRealTime(3725.5);
  RunFrames(2);
  EXPECT_EQ(sprite->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(boss.Find("ptWuXianBoss").Active());
  EXPECT_EQ(boss.Find("txtWuXianBossTime").Text(), "02:00:00后结束");

  // The end: hidden and "活动已结束", and the entries below keep their places.
  const float twinY = Y(Entry("btnShuangMianBoss"));
  const int blockHeight = Height(Widget("fitWidget2"));
  pool->SetServerTime(end);
  RunFrames(1);
  EXPECT_FALSE(boss.Active());
  EXPECT_EQ(boss.Find("txtWuXianBossTime").Text(), "活动已结束");
  EXPECT_EQ(Y(Entry("btnShuangMianBoss")), twinY);
  EXPECT_EQ(Height(Widget("fitWidget2")), blockHeight);
}

TEST_F(ActiveMenuPanelTest, TimedEntriesCountDownAndCloseUpAtTheirEnd) {
  ZJWXBossModel& zjwx = *m().zJWXBossModel;
  zjwx.startTime = kNow + 65'500;  // announced, starting in 65 s
  zjwx.endTime = kNow + 131'000;
  m().dravikCCCModel->endTime = kNow + 10'500;
  m().active15Model->endTime = kNow + 4'500;
  OpenMenu();
  Resync();
  EXPECT_EQ(Entry("btnZJWXBoss").Find("txtZJWXBossTime").Text(), "00:01:05后开始");
  EXPECT_EQ(Entry("btnDravikCCC").Find("txtDravikCCCTime").Text(), "00:00:10后结束");
  EXPECT_EQ(Entry("btnActive15").Find("txtActive15Time").Text(), "00:00:04后结束");
  EXPECT_EQ(Y(Entry("btnZJWXBoss")), -180);

  // The 15-day event ends first: it goes and the block closes up at once.
  Advance(4.5);
  EXPECT_FALSE(Entry("btnActive15").Active());
  EXPECT_EQ(Height(Widget("fitWidget2")), 480);
  EXPECT_EQ(Entry("btnDravikCCC").Find("txtDravikCCCTime").Text(), "00:00:05后结束");

  Advance(6.0);
  EXPECT_FALSE(Entry("btnDravikCCC").Active());
  EXPECT_EQ(Y(Entry("btnZJWXBoss")), -60);
  EXPECT_EQ(Height(Widget("fitWidget2")), 360);

  Advance(55.0);
  EXPECT_EQ(Entry("btnZJWXBoss").Find("txtZJWXBossTime").Text(), "00:01:05后结束");
  Advance(66.0);
  EXPECT_FALSE(Entry("btnZJWXBoss").Active());
  // A hidden entry comes back only through its handler.
  zjwx.endTime = kNow + 10 * kHour;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ZHONGJIBOSS);
  EXPECT_TRUE(Entry("btnZJWXBoss").Active());
}

// The last entry of a block to go leaves the block at the height it had, so the blocks below it
// stay where they were.
TEST_F(ActiveMenuPanelTest, AnEmptyGroupKeepsItsHeight) {
  m().roleVo->level = 1;  // both boss ladders out of reach
  m().dravikCCCModel->endTime = kNow - 1;
  m().shuangMianBossModel->endTime = kNow + 8'500;
  m().active15Model->endTime = kNow + 4'500;
  OpenMenu();
  Resync();
  ASSERT_EQ(Height(Widget("fitWidget2")), 240);
  EXPECT_EQ(Height(Widget("")), 360 + 20 + 240);

  Advance(4.5);  // the 15-day event ends: the block closes up to the twin-faced boss
  EXPECT_FALSE(Entry("btnActive15").Active());
  EXPECT_EQ(Height(Widget("fitWidget2")), 120);
  EXPECT_EQ(Height(Widget("")), 360 + 20 + 120);

  Advance(4.0);  // the last entry goes: the stacking of an empty list changes nothing
  EXPECT_FALSE(Entry("btnShuangMianBoss").Active());
  EXPECT_EQ(Height(Widget("fitWidget2")), 120);
  EXPECT_EQ(Height(Widget("")), 360 + 20 + 120);
  EXPECT_EQ(Y(Widget("fitWidget2")), -380);

  // An entry back through its response: the block takes the height of what it shows.
  m().active15Model->endTime = kEnd;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ACTIVE15);
  EXPECT_TRUE(Entry("btnActive15").Active());
  EXPECT_FALSE(Entry("btnShuangMianBoss").Active()) << "only its own handler brings an entry back";
  EXPECT_EQ(Height(Widget("fitWidget2")), 120);
  EXPECT_EQ(Y(Entry("btnActive15")), -60);
}

TEST_F(ActiveMenuPanelTest, TheDailyGateAndTheSignInDays) {
  LockDaily();
  OpenMenu();
  EXPECT_FALSE(Entry("btnQianDao").Active());
  EXPECT_FALSE(Entry("btnDravikCCC").Active());
  EXPECT_TRUE(Entry("btnActive30").Active()) << "the 30-day entry is never hidden by the menu";
  m().systemOpenModel->systemOpenVos.clear();
  struct Case {
    int32_t day;
    bool shown;
  } cases[] = {{0, true}, {6, true}, {7, false}, {9, false}};
  for (const Case& c : cases) {
    m().payModel->lastQianDaoDay = c.day;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHONGZHI);
    EXPECT_EQ(Entry("btnQianDao").Active(), c.shown) << c.day;
  }
}

// Each of the ten subscriptions redraws its entry while the menu is open, and none is left
// once it is gone.
TEST_F(ActiveMenuPanelTest, EachSubscriptionRedrawsItsEntryAndGoesWithTheMenu) {
  RedPointManager& dots = RedPointManager::Instance();
  struct Case {
    int32_t code;
    std::function<void()> change;
    const char* path;  // below the entry's block
    bool expected;
  };
  const Case cases[] = {
      {Opcodes::RESPONSE_CAICAI, [&] { m().dravikCCCModel->endTime = kNow - 1; }, "fitWidget2/btnDravikCCC", false},
      {Opcodes::RESPONSE_ROLE_INFO, [&] { m().dravikCCCModel->endTime = kEnd; }, "fitWidget2/btnDravikCCC", true},
      {Opcodes::RESPONSE_ZHONGJIBOSS, [&] { m().zJWXBossModel->needRoleLv = 21; }, "fitWidget2/btnZJWXBoss", false},
      {Opcodes::RESPONSE_ACTIVE15, [&] { m().active15Model->startTime = kNow; }, "fitWidget2/btnActive15", false},
      {Opcodes::RESPONSE_CHONGZHI, [&] { m().payModel->lastQianDaoDay = 7; }, "fitWidget1/btnQianDao", false},
      {Opcodes::RESPONSE_ACTIVE_MANHUANG, [&] { dots.blWuJinTask = true; }, "fitWidget1/btnWuJinTask/ptWuJinTask",
       true},
      {Opcodes::RESPONSE_WUXIANBOSS, [&] { m().wuXianBossModel->needRoleLv = 21; }, "fitWidget2/btnWuXianBoss", false},
      {Opcodes::RESPONSE_ACTIVE30, [&] { dots.blActive30 = true; }, "fitWidget1/btnActive30/ptActive30", true},
      {Opcodes::RESPONSE_BOSS_HUODONG_ME_INFO2, [&] { dots.blShuangMianBoss = true; },
       "fitWidget2/btnShuangMianBoss/ptShuangMianBoss", true},
      {Opcodes::RESPONSE_BOSS_HUODONG_DATA2, [&] { m().shuangMianBossModel->preTime = kNow; },
       "fitWidget2/btnShuangMianBoss", false},
  };
  EventCenter& bus = EventCenter::instance();
  std::vector<size_t> before;
  for (const Case& c : cases) before.push_back(bus.ListenerCount(c.code));
  OpenMenu();
  pool->SetServerTime(kNow);  // no frame runs between the cases: the clock stays there
  for (const Case& c : cases) {
    c.change();
    bus.CallEvent(c.code);
    EXPECT_EQ(Widget(c.path).Active(), c.expected) << c.code;
  }
  // Every handler counted from here on; one code while open shows the count works.
  int ran = 0;
  auto count = [&ran](ActiveMenuPanel*, const Payload&) { ++ran; };
  struct Clear {
    ~Clear() { HotFix::Registry::Instance().ClearAll(); }
  } clear;
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::UpdateDravikCCCButton, count);
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::UpdateZJWXButton, count);
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::UpdateActive15Button, count);
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::OnChongZhi, count);
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::OnWuJinTask, count);
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::OnWuXianBoss, count);
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::OnActive30, count);
  VEYRUN_HOTFIX_FILL(&ActiveMenuPanel::UpdateShuangMianButton, count);
  bus.CallEvent(Opcodes::RESPONSE_ACTIVE30);
  ASSERT_EQ(ran, 1);

  ui->Destroy(PANEL_ID::ActiveMenuPanel);
  ASSERT_TRUE(RunUntil([&] { return !menu; }));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(bus.ListenerCount(cases[i].code), before[i]) << cases[i].code;
    bus.CallEvent(cases[i].code);
  }
  EXPECT_EQ(ran, 1) << "a handler of the menu ran after it was gone";
}

}  // namespace
}  // namespace Veyrun::Testing
