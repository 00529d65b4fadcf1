/*
 * Checks three timed event entries on two screens that share one entry template, the list panel
 * and the hub component. A test sends event windows and a tower floor as server messages, opens a
 * screen, sets the clock back and runs one frame, then reads labels, positions, dots or the screen
 * a tap opened. Model data, the server clock, red-dot flags, event listeners and hook slots are
 * shared state outside the screens, so the fixture builds or clears what the tests touch around
 * each one. Messages and tables have to be in place before the screen opens, unless the test is
 * about a later change.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/main/homecity/HomeCityActiveCompont.h"
#include "ui/main/MainScreens.h"
#include "ui/main/activity/XianShiActivePanel.h"
#include "ui/main/homecity/AdComponent.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

// Server time in epoch milliseconds; the windows below are offsets from it.
constexpr int64_t kNow = 1'700'000'000'000;
constexpr int64_t kSecond = 1000;
constexpr int64_t kHour = 3600 * kSecond;
// Half a second past a whole count-down, so the frames a test runs never change the seconds shown.
constexpr int64_t kHalf = 500;
constexpr int32_t kHero = 5001;
// Tables() never adds a hero with this id, so a recruitment row that features it points at
// nothing.
constexpr int32_t kNoTemplateHero = 5002;
// Any catalogue id: the test's host screen of the hub component.
constexpr int32_t kHost = PANEL_ID::HeroPanel;

// Takes the place of the recruitment screen. Keeping each model id in call order lets a test
// compare with a one-element list, which fails on a wrong id as well as on a second Create.
class RecordingRecruit : public BasePanel, public IXianDingZhaoMuTarget {
 public:
  std::vector<int32_t> created;
  void Create(int32_t modelId) override { created.push_back(modelId); }
};

// The forging counterpart: Create carries no argument here, so a count is enough to tell one call
// from none or two.
class RecordingForging : public BasePanel, public IXianShiDaZaoTarget {
 public:
  int created = 0;
  void Create() override { ++created; }
};

using PanelEntries = XianShiActiveEntries<XianShiActivePanel, BasePanel>;
using HubEntries = XianShiActiveEntries<HomeCityActiveCompont, Engine::Behaviour>;

// The list panel and the hub component over this login's models, a recruitment table whose
// first row features kHero, and recording event screens.
class XianShiActiveTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kNow);
    // A good table by default. A test that needs a bad one calls Tables() again before it opens a
    // screen.
    Tables(kHero, true);
    MainScreens::InstallXianShiActive(screens);
    MainScreens::InstallAdComponent(screens);
    for (const std::string& path : {PathOf(PANEL_ID::XianShiActivePanel), std::string(AdComponent::kCellPath),
                                    std::string(AdComponent::kSelectPath)})
      UsePrefab(path);
    AddPublicPanels();
    AddScreen(
        PANEL_ID::XianDingZhaoMuPanel,
        ScreenBuilder<RecordingRecruit>({.name = "XianDingZhaoMuPanel", .intPanelId = PANEL_ID::XianDingZhaoMuPanel}));
    AddScreen(
        PANEL_ID::XianShiDaZaoPanel,
        ScreenBuilder<RecordingForging>({.name = "XianShiDaZaoPanel", .intPanelId = PANEL_ID::XianShiDaZaoPanel}));
    // The hub component is no panel of its own, so it is hung as a child under a plain host panel.
    // Tests open kHost and then search the children for the component.
    AddScreen(kHost,
              ScreenDescription({.name = "Hub", .intPanelId = kHost}).Children({HomeCityActiveCompont::Describe()}));
    // Both names grow from the hero row's icon "xdzm1": the hub loads it as it is, the list panel
    // loads it with "A" appended.
    for (const char* name : {"xdzm1", "xdzm1A"})
      AddAsset(std::string("PicRes/XDZM/smallIcon/") + name + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
  }

  void TearDown() override {
    // A test may fill these slots with lambdas that hold a reference to one of its locals. They
    // are emptied before the base teardown, so no handler can reach a local that no longer exists.
    VEYRUN_HOTFIX_FILL(&PanelEntries::OnShop, nullptr);
    VEYRUN_HOTFIX_FILL(&HubEntries::OnShop, nullptr);
    RedPointManager& dots = RedPointManager::Instance();
    // The flags live in a singleton that outlasts the test; one left true would light a dot in the
    // next test.
    for (bool RedPointManager::*flag : kEventFlags) dots.*flag = false;
    // The screens go first, while the tables and models they read still exist; the model layer,
    // installed first, ends last.
    ScreenTest::TearDown();
    screens.End();
    tables.reset();
    modelLayer.End();
  }

  // The recruitment table's one row features `hero`; the hero table holds kHero when `withHero`.
  void Tables(int32_t hero, bool withRow) {
    tables = std::make_unique<StaticDataPool>();
    auto events = std::make_shared<StaticXianDingZhaoMuPool>();
    // Only the recruitment row depends on withRow. The hero table below gets kHero in either case,
    // so a missing hero is made by passing another id as `hero`.
    if (withRow) {
      StaticXianDingZhaoMuVo row;
      row.id = 1, row.heroId = hero;
      events->datapool.push_back(row);
    }
    tables->staticXianDingZhaoMuPool = events;
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo featured;
    // The icon is the stem of the portrait's texture name, and shotName is the name that ends the
    // label "后免费获得艾琳".
    featured.id = kHero, featured.icon = "xdzm1", featured.shotName = "艾琳";
    heroes->datapool.push_back(featured);
    tables->staticHeroPool = heroes;
  }

  // The three events' windows (epoch ms; 0 sends nothing) and the tower floor, as the server sends them.
  struct Windows {
    // The defaults let a test name just the events it needs. An event whose end stays 0 is not
    // sent at all, so its model keeps what it held before.
    int64_t pre1 = 0, start1 = 0, end1 = 0;
    int64_t start2 = 0, end2 = 0;
    int64_t startF = 0, endF = 0;
    int32_t floor = 0;
  };
  void Send(const Windows& w) {
    // Builds one window message: "e" is the start, "f" the end, and "h" the announcement time,
    // which is left out when it is 0.
    auto window = [](int32_t code, int64_t start, int64_t end, int64_t pre) {
      std::string m =
          R"({"pd":)" + std::to_string(code) + R"(,"e":)" + std::to_string(start) + R"(,"f":)" + std::to_string(end);
      if (pre) m += R"(,"h":)" + std::to_string(pre);
      return m + "}";
    };
    // The end decides whether a message goes out, not the start; a start of 0 with an end set is
    // sent as 0.
    if (w.end1) Respond(window(Opcodes::RESPONSE_XIANDINGZHAOMU, w.start1, w.end1, w.pre1));
    if (w.end2) Respond(window(Opcodes::RESPONSE_XIANDINGZHAOMU2, w.start2, w.end2, 0));
    if (w.endF) Respond(window(Opcodes::RESPONSE_XIANSHICLP, w.startF, w.endF, 0));
    // The floor is sent every time, even when it is 0.
    Respond(R"({"pd":1008,"a":)" + std::to_string(w.floor) + "}");
  }

  // The clock back at `at`, and one frame of the per-frame rules.
  void Settle(int64_t at = kNow) {
    // The clock is set before the frame, so the screen reads `at` plus that one frame. With a
    // start at kNow + 2 h + 500 ms, a frame of about 16 ms leaves 7,200,484 ms, which truncates to
    // 7200 s and shows "02:00:00". Without the extra half second the label would read "01:59:59".
    DataPool::instance->SetServerTime(at);
    RunFrames(1);
  }

  // Three flags for each of the three events. TearDown clears just these, so a test that sets
  // another flag must add it here or reset it itself.
  static constexpr bool RedPointManager::*kEventFlags[] = {
      &RedPointManager::blXianDingZhaoMu,        &RedPointManager::blXianDingZhaoMuShop,
      &RedPointManager::blXianDingZhaoMuZhuanJi, &RedPointManager::blXianDingZhaoMu2,
      &RedPointManager::blXianDingZhaoMuShop2,   &RedPointManager::blXianDingZhaoMuZhuanJi2,
      &RedPointManager::blXianShiDaZao,          &RedPointManager::blXianShiDaZaoShop,
      &RedPointManager::blXianShiDaZaoZhuanJi};

  InstallScope modelLayer;
  InstallScope screens;
  // Owns the static tables for the whole test; calling Tables() again destroys the previous pool.
  std::unique_ptr<StaticDataPool> tables;
};

// One entry of the list panel on the injected clock: shown or not, its label, and what a tap gives.
struct EntryCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* entry;  // below widgetActive
  const char* label;
  // Windows relative to kNow; the floor.
  int64_t pre, start, end;
  int32_t floor;
  bool shown;
  const char* text;
  const char* tip;  // "" for none
  int32_t opened;   // 1 or 2: recruitment screen with that model; 3: forging screen; 0 none
};

class XianShiActiveEntryTest : public XianShiActiveTest, public ::testing::WithParamInterface<EntryCase> {};

// The floor locks are strict, and the cases sit on both sides of each: 100 is still locked and 101
// opens recruitment 1, 3 and 4 do the same for recruitment 2, 150 and 151 for forging. Before a
// start, the answer to a tap comes from the window and not from the floor, which is why those
// cases use a floor past the lock.
const EntryCase kEntryCases[] = {
    {"Recruit1BeforeStart", "btnXianDingZhaoMu", "txtXianDingZhaoMu", -kHour, 2 * kHour + kHalf, 5 * kHour, 200, true,
     "02:00:00", "限时招募02:00:00后开启", 0},
    {"Recruit1AfterEnd", "btnXianDingZhaoMu", "txtXianDingZhaoMu", -5 * kHour, -4 * kHour, -kHour, 200, false, "", "",
     0},
    {"Recruit1RunningLocked", "btnXianDingZhaoMu", "txtXianDingZhaoMu", -2 * kHour, -kHour, 3 * kHour + kHalf, 100,
     true, "03:00:00", "通关蛮荒试炼100层开启", 0},
    {"Recruit1Running", "btnXianDingZhaoMu", "txtXianDingZhaoMu", -2 * kHour, -kHour, 3 * kHour + kHalf, 101, true,
     "03:00:00", "", 1},
    {"Recruit2Floor3", "btnXianDingZhaoMu2", "txtXianDingZhaoMu2", 0, -kHour, kHour + kHalf, 3, true, "免费获得2个圣光",
     "通关蛮荒试炼3层开启", 0},
    {"Recruit2Floor4", "btnXianDingZhaoMu2", "txtXianDingZhaoMu2", 0, -kHour, kHour + kHalf, 4, true, "01:00:00后结束",
     "", 2},
    // 26 hours show 26; before the start the entry shows, and a tap answers nothing.
    {"Recruit2BeforeStart", "btnXianDingZhaoMu2", "txtXianDingZhaoMu2", 0, 26 * kHour + kHalf, 30 * kHour, 4, true,
     "26:00:00后赠送英雄品质伙伴", "", 0},
    {"Recruit2AfterEnd", "btnXianDingZhaoMu2", "txtXianDingZhaoMu2", 0, -2 * kHour, -kHour, 4, false, "", "", 0},
    {"ForgingBeforeStart", "btnXianShiDaZao", "txtXianShiDaZao", 0, kHour + kHalf, 3 * kHour, 151, true,
     "01:00:00后开始", "限时打造01:00:00后开启", 0},
    {"ForgingRunningLocked", "btnXianShiDaZao", "txtXianShiDaZao", 0, -kHour, kHour + kHalf, 150, true,
     "免费获得两个陈列品套装", "通关蛮荒试炼150层开启", 0},
    {"ForgingRunning", "btnXianShiDaZao", "txtXianShiDaZao", 0, -kHour, 50 * kHour + kHalf, 151, true, "50:00:00后结束",
     "", 3},
};

TEST_P(XianShiActiveEntryTest, ShowsItsWindowAndAnswersATap) {
  const EntryCase& c = GetParam();
  Windows w;
  const std::string entry = c.entry;
  // Picks the window that belongs to the entry under test. The other two keep an end of 0 and are
  // not sent, so no other event takes part.
  int64_t* start = entry == "btnXianDingZhaoMu" ? &w.start1 : entry == "btnXianDingZhaoMu2" ? &w.start2 : &w.startF;
  int64_t* end = entry == "btnXianDingZhaoMu" ? &w.end1 : entry == "btnXianDingZhaoMu2" ? &w.end2 : &w.endF;
  // A 0 must stay 0 and not become kNow, because Send reads 0 as "no announcement time".
  if (c.pre) w.pre1 = kNow + c.pre;
  *start = kNow + c.start;
  *end = kNow + c.end;
  w.floor = c.floor;
  Send(w);
  // Run once before opening, so the screen's first look at the windows happens at kNow, and again
  // after it, to take back the time that opening used.
  Settle();
  UiObject panel = Open(PANEL_ID::XianShiActivePanel);
  Settle();
  UiObject button = panel.Find("widgetActive/" + entry);
  // A hidden entry is still found, so this fails only when the object is missing; whether it shows
  // is the next check.
  ASSERT_TRUE(button);
  EXPECT_EQ(button.get()->activeSelf(), c.shown);
  if (!c.shown) return;
  EXPECT_EQ(button.Find(c.label).Text(), c.text);
  ASSERT_TRUE(button.Click());
  // The whole list is compared, so a second tip from the same tap fails too.
  if (*c.tip) {
    ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
  }
  // Both recruitment entries lead to the same screen; what tells them apart is the model id handed
  // to Create, which equals the expected number.
  if (c.opened == 1 || c.opened == 2) {
    ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::XianDingZhaoMuPanel); }));
    auto* screen = ui->GetPanelComponentById<RecordingRecruit>(PANEL_ID::XianDingZhaoMuPanel);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->created, std::vector<int32_t>{c.opened});
  } else if (c.opened == 3) {
    ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::XianShiDaZaoPanel); }));
    auto* screen = ui->GetPanelComponentById<RecordingForging>(PANEL_ID::XianShiDaZaoPanel);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->created, 1);
  }
  // Silence gives nothing to wait for, so the tap gets 30 frames to produce a tip before its
  // absence counts. Recruit2BeforeStart is the case that comes here.
  if (!*c.tip && !c.opened) {
    RunFrames(30);
    EXPECT_TRUE(Tips().empty());
  }
  // Also holds for the taps that gave a tip: the tip replaces the screen and does not come on top
  // of it.
  if (!c.opened) {
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XianDingZhaoMuPanel));
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XianShiDaZaoPanel));
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, XianShiActiveEntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(XianShiActiveTest, Recruit1BeforeItsStartShowsTheFreeHeroAndThePreStartObject) {
  Send({.pre1 = kNow - kHour, .start1 = kNow + 2 * kHour + kHalf, .end1 = kNow + 5 * kHour, .floor = 200});
  UiObject panel = Open(PANEL_ID::XianShiActivePanel);
  Settle();
  UiObject entry = panel.Find("widgetActive/btnXianDingZhaoMu");
  EXPECT_EQ(entry.Find("objXianDingZhaoMuPre/txtXianDingZhaoMuPre").Text(), "后免费获得艾琳");
  EXPECT_TRUE(entry.Find("objXianDingZhaoMuPre").Active());
  EXPECT_FALSE(entry.Find("objXianDingZhaoMuStart").Active());
  auto* screen = panel.get()->GetComponent<XianShiActivePanel>();
  // While the event is only announced, the target is its start, kept to the millisecond; the cut
  // to whole seconds happens in the label.
  EXPECT_EQ(screen->xiandingzhaomuTargetTime, kNow + 2 * kHour + kHalf);
  // The panel's portrait is the "A" variant; its handle joins the panel's list.
  const std::string portrait = "PicRes/XDZM/smallIcon/xdzm1A";
  // The texture arrives some frames after the screen opens, so the test waits for it and does not
  // read it at once.
  ASSERT_TRUE(RunUntil([&] { return screen->imgXianDingZhaoMu->mainTexture == portrait; }));
  EXPECT_FALSE(screen->assetHandles.empty());
  // Once started: the start object and the count-down to the end.
  Settle(kNow + 3 * kHour - kHalf);
  EXPECT_FALSE(entry.Find("objXianDingZhaoMuPre").Active());
  EXPECT_TRUE(entry.Find("objXianDingZhaoMuStart").Active());
  // The clock stands at 3 h less 500 ms and the end at 5 h, so 2 h and half a second remain, less
  // one frame.
  EXPECT_EQ(entry.Find("txtXianDingZhaoMu").Text(), "02:00:00");
}

TEST_F(XianShiActiveTest, Recruit1LeftOpenPastItsEndStaysAtZero) {
  // The screen opens inside the window and the clock passes the end afterwards. Recruit1AfterEnd
  // has the other order, an end already past at opening, and there the entry is hidden. Floor 200
  // keeps the lock's tip out of the answer.
  Send({.pre1 = kNow - 2 * kHour, .start1 = kNow - kHour, .end1 = kNow + kHour, .floor = 200});
  UiObject panel = Open(PANEL_ID::XianShiActivePanel);
  Settle(kNow + 2 * kHour);
  UiObject entry = panel.Find("widgetActive/btnXianDingZhaoMu");
  EXPECT_TRUE(entry.Active());
  // The clock is an hour past the end; the count-down stops at zero and does not go negative.
  EXPECT_EQ(entry.Find("txtXianDingZhaoMu").Text(), "00:00:00");
  ASSERT_TRUE(entry.Click());
  ASSERT_TRUE(RunUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips(), std::vector<std::string>{"限时招募00:00:00后开启"});
}

TEST_F(XianShiActiveTest, NoDataAndPartialMessagesShowWhatTheModelsHold) {
  // 1220 without its end: the model keeps endTime 0, and an end of 0 shows nothing.
  Respond(R"({"pd":1220,"e":)" + std::to_string(kNow - kHour) + "}");
  // Floor 200 is past all three locks, so the entries below are hidden by their windows alone.
  Respond(R"({"pd":1008,"a":200})");
  UiObject panel = Open(PANEL_ID::XianShiActivePanel);
  Settle();
  for (const char* entry : {"btnXianDingZhaoMu", "btnXianDingZhaoMu2", "btnXianShiDaZao"})
    EXPECT_FALSE(panel.Find(std::string("widgetActive/") + entry).get()->activeSelf()) << entry;
  // A later partial 1223 (only its end) runs from the start it holds (0): running now.
  Respond(R"({"pd":1223,"f":)" + std::to_string(kNow + kHour + kHalf) + "}");
  Settle();
  UiObject forging = panel.Find("widgetActive/btnXianShiDaZao");
  EXPECT_TRUE(forging.Active());
  // The end is 1 h and 500 ms ahead of kNow, and the missing start of 0 lies before any current
  // time.
  EXPECT_EQ(forging.Find("txtXianShiDaZao").Text(), "01:00:00后结束");
}

// One way for the recruitment data to be unusable, with a piece of the log line that must report
// it.
struct BadTable {
  const char* name;
  int32_t hero;
  bool row;
  const char* logged;
};

class XianShiActiveBadTableTest : public XianShiActiveTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(XianShiActiveBadTableTest, HidesRecruit1AndLogs) {
  // Replaces the good table from SetUp before the screen opens and looks up its hero.
  Tables(GetParam().hero, GetParam().row);
  // Announced an hour ago and starting in an hour: with the good table such an entry shows, as in
  // Recruit1BeforeStart, so hiding it here comes from the table.
  Send({.pre1 = kNow - kHour, .start1 = kNow + kHour, .end1 = kNow + 5 * kHour, .floor = 200});
  UiObject panel = Open(PANEL_ID::XianShiActivePanel);
  Settle();
  EXPECT_FALSE(panel.Find("widgetActive/btnXianDingZhaoMu").get()->activeSelf());
  EXPECT_TRUE(log->Contains(GetParam().logged));
}

// The two breaks in the chain from event to hero: no recruitment row, or a row whose hero has no
// entry. The 5002 in the expected text is kNoTemplateHero written out, so the two must change
// together.
INSTANTIATE_TEST_SUITE_P(Tables, XianShiActiveBadTableTest,
                         ::testing::Values(BadTable{"NoRow", kHero, false, "\"Config/XianDingZhaoMu\" has no row"},
                                           BadTable{"NoTemplate", kNoTemplateHero, true,
                                                    "features hero 5002, which has no hero template"}),
                         [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

TEST_F(XianShiActiveTest, StacksRecruit2Recruit1ForgingAndRestacksWhenForgingEnds) {
  // All three events are running, and their ends are spread out (forging at 2 h, recruitment 2 at
  // 4 h, recruitment 1 at 5 h) so that each later clock step removes exactly one entry.
  Send({.pre1 = kNow - kHour,
        .start1 = kNow - kHalf,
        .end1 = kNow + 5 * kHour + kHalf,
        .start2 = kNow - kHour,
        .end2 = kNow + 4 * kHour + kHalf,
        .startF = kNow - kHour,
        .endF = kNow + 2 * kHour + kHalf,
        .floor = 200});
  UiObject panel = Open(PANEL_ID::XianShiActivePanel);
  Settle();
  auto* screen = panel.get()->GetComponent<XianShiActivePanel>();
  // Entries of 140 stacked from the container's top (its pivot) with no gap.
  auto y = [](const Engine::Ref<Ui::Widget>& w) { return w->transform()->localPosition().y; };
  // An entry's position is its middle: -70 for the first, then 140 lower each time, giving -210
  // and -350. The container is 3 x 140 = 420 high.
  EXPECT_EQ(screen->lastActiveCount, 3);
  EXPECT_FLOAT_EQ(y(screen->widgetXianDingZhaoMu2), -70);
  EXPECT_FLOAT_EQ(y(screen->widgetXianDingZhaoMu), -210);
  EXPECT_FLOAT_EQ(y(screen->widgetXianShiDaZao), -350);
  EXPECT_EQ(screen->widgetActive->height, 420);
  // The dump must not depend on how fast the portrait loads, so it waits until a texture is set.
  ASSERT_TRUE(RunUntil([&] { return !screen->imgXianDingZhaoMu->mainTexture.empty(); }));
  // The wait moved the clock, and the dumped subtree holds count-down labels; this puts them back
  // to their kNow values.
  Settle();
  // Recorded from this code's output: it only detects a change; the values above are the pins.
  ExpectDump(panel.Find("widgetActive"), "XianShiActivePanel-three-stacked.txt");

  Settle(kNow + 3 * kHour);
  // Forging stood last in the stack, so the two entries above keep their places and only the
  // height drops, to 2 x 140 = 280.
  EXPECT_FALSE(panel.Find("widgetActive/btnXianShiDaZao").get()->activeSelf());
  EXPECT_EQ(screen->lastActiveCount, 2);
  EXPECT_FLOAT_EQ(y(screen->widgetXianDingZhaoMu2), -70);
  EXPECT_FLOAT_EQ(y(screen->widgetXianDingZhaoMu), -210);
  EXPECT_EQ(screen->widgetActive->height, 280);
  // Then recruitment 2 ends: recruitment 1 moves up to the top.
  Settle(kNow + 4 * kHour + kSecond);
  // Recruitment 2 ends at 4 h and 500 ms, so the clock had to go a full second past 4 h to be
  // beyond it.
  EXPECT_FALSE(panel.Find("widgetActive/btnXianDingZhaoMu2").get()->activeSelf());
  EXPECT_EQ(screen->lastActiveCount, 1);
  EXPECT_FLOAT_EQ(y(screen->widgetXianDingZhaoMu), -70);
  EXPECT_EQ(screen->widgetActive->height, 140);
}

TEST_F(XianShiActiveTest, DotsFollowTheirFlagsOnTheSubscribedResponses) {
  Send({.start2 = kNow - kHour, .end2 = kNow + kHour, .startF = kNow - kHour, .endF = kNow + kHour, .floor = 200});
  UiObject panel = Open(PANEL_ID::XianShiActivePanel);
  Settle();
  const char* dots[] = {"btnXianDingZhaoMu/ptXianDingZhaoMu", "btnXianDingZhaoMu2/ptXianDingZhaoMu2",
                        "btnXianShiDaZao/ptXianShiDaZao"};
  // Reads the dot's own switch and ignores its parents. That matters for the first dot: no window
  // was sent for recruitment 1, so its entry is hidden while its dot still follows the flag.
  auto shown = [&](int i) { return panel.Find(std::string("widgetActive/") + dots[i]).get()->activeSelf(); };
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown(i)) << dots[i];
  RedPointManager& flags = RedPointManager::Instance();
  // Each event's own response sets only its own dot, from any of its three flags.
  struct Step {
    bool RedPointManager::*flag;
    int32_t code;
    int dot;
  };
  // Each step raises a different kind of flag, so between them the plain, shop and ZhuanJi flags
  // are each tried once.
  const Step steps[] = {{&RedPointManager::blXianDingZhaoMuShop, Opcodes::RESPONSE_XIANDINGZHAOMU, 0},
                        {&RedPointManager::blXianDingZhaoMuZhuanJi2, Opcodes::RESPONSE_XIANDINGZHAOMU2, 1},
                        {&RedPointManager::blXianShiDaZao, Opcodes::RESPONSE_XIANSHICLP, 2}};
  for (const Step& step : steps) {
    flags.*(step.flag) = true;
    for (const Step& other : steps)
      if (other.code != step.code) EventCenter::instance().CallEvent(other.code);
    // The flag is already true and the other two events have been raised, yet the dot stays dark;
    // only its own response makes it look at the flag.
    EXPECT_FALSE(shown(step.dot)) << dots[step.dot];
    EventCenter::instance().CallEvent(step.code);
    EXPECT_TRUE(shown(step.dot)) << dots[step.dot];
    flags.*(step.flag) = false;
  }
  // The shop response sets all three.
  for (const Step& step : steps) flags.*(step.flag) = true;
  // No frame runs before the checks, so the dots must change inside the event call itself.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(shown(i)) << dots[i];
}

TEST_F(XianShiActiveTest, ClosingEitherScreenEndsItsSubscriptions) {
  int shopCalls = 0;
  // The two screens instantiate the shared template separately, each with its own OnShop slot, so
  // both are filled to feed one counter.
  VEYRUN_HOTFIX_FILL(&PanelEntries::OnShop, [&shopCalls](PanelEntries*, const Payload&) { ++shopCalls; });
  VEYRUN_HOTFIX_FILL(&HubEntries::OnShop, [&shopCalls](HubEntries*, const Payload&) { ++shopCalls; });
  const int32_t codes[] = {Opcodes::RESPONSE_SHOP, Opcodes::RESPONSE_XIANDINGZHAOMU, Opcodes::RESPONSE_XIANDINGZHAOMU2,
                           Opcodes::RESPONSE_XIANSHICLP, Opcodes::RESPONSE_WUJING};
  for (int32_t screen : {int32_t(PANEL_ID::XianShiActivePanel), kHost}) {
    SCOPED_TRACE(screen);
    // Other objects may listen to the same codes, so the counts are compared with those taken just
    // before this screen opened.
    std::vector<size_t> before;
    for (int32_t code : codes) before.push_back(EventCenter::instance().ListenerCount(code));
    Open(screen);
    for (size_t i = 0; i < std::size(codes); ++i)
      EXPECT_EQ(EventCenter::instance().ListenerCount(codes[i]), before[i] + 1) << codes[i];
    // Drops the call counted for the previous screen in the loop.
    shopCalls = 0;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP);
    EXPECT_EQ(shopCalls, 1);
    ui->DestroyInt(screen);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(screen); }));
    // The panel has left the manager by now; closing tweens and one more frame are allowed to
    // finish before the listener counts are read.
    ASSERT_TRUE(RunUntilTweensEnd());
    RunFrames(1);
    for (size_t i = 0; i < std::size(codes); ++i)
      EXPECT_EQ(EventCenter::instance().ListenerCount(codes[i]), before[i]) << codes[i];
    // Equal counts alone would not show whose listeners remain. Raising every code again proves
    // that no OnShop of the closed screen still runs.
    for (int32_t code : codes) EventCenter::instance().CallEvent(code);
    EXPECT_EQ(shopCalls, 1);
  }
}

// --- The hub component

TEST_F(XianShiActiveTest, HubEntriesAreCarouselBannersAndATapOpensTheList) {
  Send({.pre1 = kNow - kHour,
        .start1 = kNow + kHour,
        .end1 = kNow + 5 * kHour,
        .start2 = kNow - kHour,
        .end2 = kNow + 4 * kHour + kHalf,
        .startF = kNow - kHour,
        .endF = kNow + 2 * kHour,
        .floor = 200});
  UiObject hub = Open(kHost);
  Settle();
  auto* component = hub.get()->GetComponentInChildren<HomeCityActiveCompont>(true);
  ASSERT_NE(component, nullptr);
  // No unlock entry for the codex panel is added here, and the group shows without one; a locked
  // entry hides it, as the test of the codex unlock checks.
  EXPECT_TRUE(component->groupView->activeSelf());
  ASSERT_NE(component->adComponent.Get(), nullptr);
  // One banner for each entry that shows: recruitment 1 is announced, the other two are running.
  EXPECT_EQ(component->adComponent->btnList.size(), 3u);
  for (const auto* entry : {&component->btnXianDingZhaoMu, &component->btnXianDingZhaoMu2, &component->btnXianShiDaZao})
    EXPECT_TRUE((*entry)->activeSelf());
  EXPECT_EQ(component->txtXianDingZhaoMu2->text, "04:00:00后结束");
  // The hub's portrait has no suffix.
  ASSERT_TRUE(RunUntil([&] { return component->imgXianDingZhaoMu->mainTexture == "PicRes/XDZM/smallIcon/xdzm1"; }));
  // Any entry opens the list panel (the tap itself: the carousel decides where its banners sit).
  component->BtnClick(component->btnXianDingZhaoMu2.Get());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::XianShiActivePanel); }));
}

TEST_F(XianShiActiveTest, HubEntryEndingRebuildsTheCarousel) {
  Send({.startF = kNow - kHour, .endF = kNow + kHour, .floor = 200});
  UiObject hub = Open(kHost);
  Settle();
  auto* component = hub.get()->GetComponentInChildren<HomeCityActiveCompont>(true);
  ASSERT_NE(component, nullptr);
  AdComponent* carousel = component->adComponent.Get();
  ASSERT_NE(carousel, nullptr);
  // The container where the carousel keeps banners that are not on show; a banner's parent
  // therefore tells whether it is in the row.
  Engine::Transform* park = carousel->objContainer->transform();
  // The one visible banner sits in the carousel's row, out of its parking container.
  EXPECT_NE(component->btnXianShiDaZao->transform()->parent(), park);
  // Its end hides it, and the rebuild that follows hands it back.
  Settle(kNow + 2 * kHour);
  // One frame past the end is enough for both effects, the hiding and the move back to the
  // container.
  EXPECT_FALSE(component->btnXianShiDaZao->activeSelf());
  EXPECT_EQ(component->btnXianShiDaZao->transform()->parent(), park);
}

TEST_F(XianShiActiveTest, HubGroupWaitsForTheCodexUnlockLookedAtOnlyAtStart) {
  // Recruitment 2 is running and past its floor lock, so the group has something to show and only
  // the codex lock can hide it.
  Send({.start2 = kNow - kHour, .end2 = kNow + kHour, .floor = 200});
  SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  ASSERT_NE(unlocks, nullptr);
  auto codexRow = std::make_shared<StaticSystemOpenVo>();
  // The locked entry must exist before the screen opens, since that is the moment the lock is
  // read.
  unlocks->systemOpenVos.push_back({PANEL_ID::HuoBanTuJianListPanel, codexRow, false});
  UiObject hub = Open(kHost);
  Settle();
  auto* component = hub.get()->GetComponentInChildren<HomeCityActiveCompont>(true);
  ASSERT_NE(component, nullptr);
  EXPECT_FALSE(component->groupView->activeSelf());
  // Unlocking now, followed by three responses and a frame, must change nothing: the group keeps
  // the decision it made when it started.
  unlocks->systemOpenVos.back().open = true;
  for (int32_t code : {Opcodes::RESPONSE_WUJING, Opcodes::RESPONSE_SHOP, Opcodes::RESPONSE_XIANDINGZHAOMU})
    EventCenter::instance().CallEvent(code);
  Settle();
  EXPECT_FALSE(component->groupView->activeSelf());
}

// Scripts find the shared methods under each class's own name.
TEST(XianShiActiveSlots, EachClassHasItsOwnNamedSlots) {
  // No screen is opened, so the slots must be registered without one. Exactly one match is
  // required: none means the name was never registered, and two would mean that a script naming
  // one method reaches more than one slot.
  for (const char* cls : {"HomeCityActiveCompont", "XianShiActivePanel"})
    for (const char* method : {"OnShop", "OnXianDingZhaoMu", "OnXianDingZhaoMu2", "OnXianShiDaZao", "OnWuJin",
                               "ShowView", "Update", "BtnClick", "ResetLiBaoPos", "Start", "OnDestroy"})
      EXPECT_EQ(HotFix::Registry::Instance().Find(std::string(cls) + "." + method).size(), 1u) << cls << "." << method;
  // Checked apart from the loop because it is expected under the hub component's name and not
  // asked of the list panel.
  EXPECT_EQ(HotFix::Registry::Instance().Find("HomeCityActiveCompont.OnMainTask").size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
