// The contest team order and its team bar: the drop test at 60 units, the exchange of two teams'
// contents with the indexes kept, the three saves of 20 cells, the closing answer that reloads
// the formation screen, the registered heroes during the preliminary; and the bar's icons,
// power, skill slots and delayed taps.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/competitive/contest/WeiMianZhanBuZhenPanel.h"
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"
#include "features/competitive/contest/WeiMianZhanFixture.h"
#include "models/hero/SkillMainModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/info/HeroChaKanPanel.h"
#include "ui/hero/skills/HeroSkillScreens.h"

namespace Veyrun::Testing {
namespace {

using P = WeiMianZhanBuZhenPanel;

// The payloads of BuZhenUpdate, in order.
class UpdateRecorder final : public Engine::Behaviour {
 public:
  std::vector<bool> payloads;
  // The fallback is true, so an event without a bool would be recorded as true and could not pass
  // for the false that the closing test expects.
  void On(const Payload& p) { payloads.push_back(p.AsBool(true)); }
};

// Hero indexes first … first + count - 1.
std::vector<int32_t> Span(int32_t first, int32_t count) {
  // Span(8, 7) is 8 to 14. A count of 0 gives an empty list.
  std::vector<int32_t> out;
  for (int32_t i = 0; i < count; ++i) out.push_back(first + i);
  return out;
}

// Shared ground for the order screen and its team bars. Tests store formations 620 to 622, open
// the screen and read the heroes back from the bars with Shown. The formation screen stands in on
// a bare layout, its Init replaced by a recorder that fills reloads, while the hero details screen
// uses its real prefab.
class WeiMianZhanBuZhenPanelTest : public WeiMianZhanScreensTest {
 protected:
  void SetUp() override {
    WeiMianZhanScreensTest::SetUp();
    // The formation screen's own class on a bare layout with its contest swap button.
    AddScreen(PANEL_ID::BuZhenPanel, Prefab::Node("BuZhenPanel")
                                         .Add(Prefab::Panel(0))
                                         .Add(Prefab::Script<BuZhenPanel>([](BuZhenPanel& p) {
                                           p.intPanelId = PANEL_ID::BuZhenPanel;
                                           p.useDestroyTween = false;
                                         }))
                                         .Children({Prefab::Node("btnWeiMianZhanZhengTiHuan")
                                                        .Add(Prefab::Button())
                                                        .Bind(&BuZhenPanel::btnWeiMianZhanZhengTiHuan)}));
    // Unlike a finished load, this never calls the callback, so a test that needs the formation
    // screen to be loaded has to set loadFinish itself.
    HotFix::MethodSlot<&BuZhenPanel::InitMap>().Fill([](BuZhenPanel*, const std::string&, BuZhenPanel::MapFinish) {});
    HotFix::MethodSlot<&BuZhenPanel::Init>().Fill(
        [this](BuZhenPanel*, const Payload& index) { reloads.push_back(static_cast<int32_t>(index.AsInt(0))); });
    // The real hero details screen.
    heroScreens = InstallScope::Claim("WeiMianZhanBuZhenPanelTest", "ui");
    HeroSkillScreens::Install(heroScreens);
    UsePrefab(PathOf(PANEL_ID::HeroChaKanPanel));
    SetNow(Utc8(2025, 1, 10, 12));
    // The contest times are worked out again after the clock is set. On this date the preliminary
    // is not running, so the rows show the player's own heroes unless a test moves the clock.
    contest().SetTargetTime();
  }
  void TearDown() override {
    HotFix::MethodSlot<&BuZhenPanel::InitMap>().Clear();
    HotFix::MethodSlot<&BuZhenPanel::Init>().Clear();
    WeiMianZhanScreensTest::TearDown();
    // The scope outlives the base clean-up, which may still have the hero screens open, and ends
    // last.
    heroScreens.End();
  }
  // Teams of 7, 7 and 5 heroes (1–7, 8–14, 15–19) with skills (1, 2, 3), (4, 5, 6), (7, 8, 9).
  void ThreeTeams() {
    OwnHeroes(19);
    Store(620, 7, 1);
    Store(621, 7, 8);
    Store(622, 5, 15);
    // Writes into the stored formations themselves, so it has to follow the Store calls. Team t =
    // 1 gets skills 4, 5 and 6, and with nine different ids a save shows which team its skills
    // came from.
    for (int32_t t = 0; t < 3; ++t)
      models->buZhenModel->GetBuZhenVo(620 + t)->skills = {3 * t + 1, 3 * t + 2, 3 * t + 3};
  }
  UiObject OpenOrder() {
    UiObject screen = Open(PANEL_ID::WeiMianZhanBuZhenPanel);
    RunFrames(1);
    return screen;
  }
  P* Panel() const { return ui->GetPanelComponentById<P>(PANEL_ID::WeiMianZhanBuZhenPanel); }
  // Rows count from 0 here, so row 0 is the one for formation 620. The checked access reports a
  // missing row instead of reading past the list.
  WeiMianZhanBuZhenBar* RowAt(size_t i) const { return Panel()->teamBars.at(i).Get(); }
  WeiMianZhanCommonTeamBar* BarAt(size_t i) const { return RowAt(i)->infoBar.Get(); }
  // The hero indexes a row shows, 0 for an empty entry.
  std::vector<int32_t> Shown(size_t i) const {
    // This Shown hides the base fixture's function of the same name, which takes a panel id. Tests
    // that want that one must write WeiMianZhanScreensTest::Shown.
    std::vector<int32_t> out;
    for (const auto& hero : BarAt(i)->heros) out.push_back(hero ? hero->index : 0);
    return out;
  }
  void Drop(size_t row, float dx, float dy) {
    // The offset is relative to where the row stands: row 0 at y 300 with dy -141 is let go at y
    // 159. A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(Ui::Events::Drag(RowAt(row)->gameObject(), {dx, dy}));
    RunFrames(1);
  }

  InstallScope heroScreens;
  std::vector<int32_t> reloads;
};

TEST_F(WeiMianZhanBuZhenPanelTest, TheRowsShowTheThreeStoredTeams) {
  ThreeTeams();
  Start();
  OpenOrder();
  ASSERT_EQ(Panel()->teamBars.size(), 3u);
  EXPECT_EQ(Shown(0), Span(1, 7));
  EXPECT_EQ(Shown(1), Span(8, 7));
  EXPECT_EQ(Shown(2), Span(15, 5));
  EXPECT_EQ(Panel()->tempBuZhen3->index, 622);
  // A width of 5 turns a position into its cell as y × 5 + x, so (4, 3) is cell 19, the last of
  // 20.
  EXPECT_EQ(Panel()->tempBuZhen3->width, 5);
  // Working copies: the stored formations are not the rows' records.
  EXPECT_NE(Panel()->tempBuZhen1, models->buZhenModel->GetBuZhenVo(620));
}

// One drop: the row dragged, counted from 0, its offset, and the heroes all three rows must show
// afterwards.
struct DropCase {
  const char* name;
  size_t row;
  float dx, dy;
  std::vector<int32_t> first, second, third;
};
// GoogleTest calls this to print a parameter, which puts the case's name in a failure message
// instead of the raw bytes of the struct.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class WeiMianZhanBuZhenDrops : public WeiMianZhanBuZhenPanelTest, public testing::WithParamInterface<DropCase> {};

// Rows stand at y 300, 100 and -100.
TEST_P(WeiMianZhanBuZhenDrops, ADropWithin60UnitsOfAnotherRowExchangesTheTeams) {
  const DropCase& c = GetParam();
  ThreeTeams();
  Start();
  OpenOrder();
  Drop(c.row, c.dx, c.dy);
  EXPECT_EQ(Shown(0), c.first);
  EXPECT_EQ(Shown(1), c.second);
  EXPECT_EQ(Shown(2), c.third);
  // The row snaps back and its depths return.
  EXPECT_FLOAT_EQ(RowAt(c.row)->transform()->localPosition().y, 300.0f - 200.0f * static_cast<float>(c.row));
  // A dragged row is raised to be drawn over the others. If its depths stayed there, it would go
  // on covering them after the drop.
  for (const auto& w : RowAt(c.row)->widgets) EXPECT_LT(w->depth, WeiMianZhanBuZhenBar::kDragDepth);
}

// At59 ends at y 159, 59 from the row at 100, and exchanges. At60 ends at 160, exactly 60 away,
// and does not, so the limit itself is outside. Diagonal59 lifts the last row to y 52.5, 35 to the
// side and 47.5 below the middle row: the root of 1225 + 2256.25 is just over 59, so the distance
// counts both axes. OnItsOwnPlace is at distance 0 from itself, which must not count as a hit.
INSTANTIATE_TEST_SUITE_P(Distances, WeiMianZhanBuZhenDrops,
                         testing::Values(DropCase{"At59", 0, 0, -141, Span(8, 7), Span(1, 7), Span(15, 5)},
                                         DropCase{"At60", 0, 0, -140, Span(1, 7), Span(8, 7), Span(15, 5)},
                                         DropCase{"Diagonal59", 2, 35, 152.5f, Span(1, 7), Span(15, 5), Span(8, 7)},
                                         DropCase{"OnItsOwnPlace", 1, 0, 0, Span(1, 7), Span(8, 7), Span(15, 5)},
                                         DropCase{"FarFromAll", 1, 0, 100, Span(1, 7), Span(8, 7), Span(15, 5)}),
                         [](const testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(WeiMianZhanBuZhenPanelTest, NearTwoRowsTheFirstInScreenOrderWins) {
  ThreeTeams();
  Start();
  OpenOrder();
  // Row 3 moved beside row 1; row 2 dropped close to both.
  RowAt(2)->transform()->SetLocalPosition({30, 300, 0});
  // Keeps the remembered starting place equal to where the row now stands.
  RowAt(2)->startPos = {30, 300, 0};
  // Row 1 is let go at y 290, 10 from the first row and about 31.6 from the moved one. Both are
  // within 60, and only one exchange may follow.
  Drop(1, 0, 190);
  EXPECT_EQ(Shown(0), Span(8, 7));
  EXPECT_EQ(Shown(1), Span(1, 7));
  EXPECT_EQ(Shown(2), Span(15, 5));
}

TEST_F(WeiMianZhanBuZhenPanelTest, ConfirmSavesTheExchangedContentsUnderTheRowsIndexes) {
  ThreeTeams();
  Start();
  OpenOrder();
  // Released at y 150, 50 from the second row, so teams 1 and 2 change places.
  Drop(0, 0, -150);
  // Shown at once.
  EXPECT_EQ(Shown(0), Span(8, 7));
  EXPECT_EQ(Shown(1), Span(1, 7));
  // Nothing stored changes before confirm.
  EXPECT_EQ(models->buZhenModel->GetBuZhenVo(620)->poses.front().heroIndex, 1);
  UiObject(Panel()->btnOK.Get()).Click();
  const std::vector<Json> saves = Sent(Opcodes::REQUEST_MULTI_BUZHEN);
  ASSERT_EQ(saves.size(), 3u);
  const auto cells = [](std::vector<int32_t> first) {
    first.resize(20, 0);
    return first;
  };
  // The index belongs to the row and stays, while heroes and skills travel together: 620 now
  // carries heroes 8 to 14 with skills 4, 5 and 6, and 621 gets what 620 had.
  EXPECT_EQ(saves[0]["sysId"], 620);
  EXPECT_EQ(saves[0]["heros"].get<std::vector<int32_t>>(), cells(Span(8, 7)));
  EXPECT_EQ(saves[0]["skills"].get<std::vector<int32_t>>(), (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(saves[1]["sysId"], 621);
  EXPECT_EQ(saves[1]["heros"].get<std::vector<int32_t>>(), cells(Span(1, 7)));
  EXPECT_EQ(saves[1]["skills"].get<std::vector<int32_t>>(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(saves[2]["sysId"], 622);
  EXPECT_EQ(saves[2]["heros"].get<std::vector<int32_t>>(), cells(Span(15, 5)));
  // The name may be left out or sent as null, but a save from here must not carry one.
  EXPECT_TRUE(!saves[0].contains("bzName") || saves[0]["bzName"].is_null());
  // The button takes no further taps.
  UiObject(Panel()->btnOK.Get()).Click();
  // The sent list was not cleared, so the count staying at 3 means the second tap added nothing.
  EXPECT_EQ(Sent(Opcodes::REQUEST_MULTI_BUZHEN).size(), 3u);
}

TEST_F(WeiMianZhanBuZhenPanelTest, TheSavedCellListAlwaysHas20EntriesAndLeavesOutCellsOffTheGrid) {
  OwnHeroes(3);
  auto vo = models->buZhenModel->GetBuZhenVo(620);
  vo->poses = {{1, 4, 3}, {2, 0, 0}, {3, 5, 3}};  // cell 19, cell 0, and one past the grid
  // Nothing was stored under 620, so the filled formation is added by hand. The other two stay
  // missing, and their rows still save 20 zeros each.
  models->buZhenModel->buzhenVos.push_back(vo);
  Start();
  OpenOrder();
  UiObject(Panel()->btnOK.Get()).Click();
  const std::vector<Json> saves = Sent(Opcodes::REQUEST_MULTI_BUZHEN);
  ASSERT_EQ(saves.size(), 3u);
  std::vector<int32_t> expected(20, 0);
  // Hero 1 at (4, 3) goes to 3 × 5 + 4 = 19 and hero 2 to cell 0. Hero 3 at (5, 3) would come to
  // 20, one past the end, so it is left out and logged.
  expected[19] = 1, expected[0] = 2;
  EXPECT_EQ(saves[0]["heros"].get<std::vector<int32_t>>(), expected);
  EXPECT_EQ(saves[1]["heros"].get<std::vector<int32_t>>(), std::vector<int32_t>(20, 0));
  EXPECT_TRUE(log->Contains("outside the grid"));
}

TEST_F(WeiMianZhanBuZhenPanelTest, TheFirstAnswerClosesTheScreenAndReloadsTheFormationScreen) {
  ThreeTeams();
  Start();
  // The formation screen has to be open beforehand with an index of its own, as that is the team
  // it must load again: 621, not the first row's 620.
  Open(PANEL_ID::BuZhenPanel).get()->GetComponent<BuZhenPanel>()->nowIndex = 621;
  OpenOrder();
  auto* recorder = Engine::GameObject::Create("UpdateRecorder")->AddComponent<UpdateRecorder>();
  const auto listener = CallBackFunctionWithObject::Make(recorder, &UpdateRecorder::On);
  EventCenter::instance().AddListener(GameEventTypeDefine::BuZhenUpdate, listener);
  UiObject(Panel()->btnOK.Get()).Click();
  // One answer for each of the three saves. Only the first may act, otherwise reloads and the
  // recorded payloads would hold three entries.
  for (int i = 0; i < 3; ++i) EventCenter::instance().CallEvent(Opcodes::RESPONSE_BUZHEN, Payload());
  EventCenter::instance().RemoveListener(GameEventTypeDefine::BuZhenUpdate, listener);
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
  EXPECT_EQ(reloads, (std::vector<int32_t>{621}));
  EXPECT_EQ(recorder->payloads, (std::vector<bool>{false}));
}

TEST_F(WeiMianZhanBuZhenPanelTest, TheFormationScreensSwapButtonOpensAndConfiguresThisScreen) {
  ThreeTeams();
  Start();
  UiObject formation = Open(PANEL_ID::BuZhenPanel);
  // The replaced InitMap never reports back, so the loaded state is set here before the swap
  // button is tapped.
  formation.get()->GetComponent<BuZhenPanel>()->loadFinish = true;
  ASSERT_TRUE(formation.Find("btnWeiMianZhanZhengTiHuan").Click());
  ASSERT_TRUE(WeiMianZhanScreensTest::Shown(PANEL_ID::WeiMianZhanBuZhenPanel));
  RunFrames(1);
  EXPECT_EQ(Shown(0), Span(1, 7));
  EXPECT_EQ(Shown(2), Span(15, 5));
}

TEST_F(WeiMianZhanBuZhenPanelTest, DuringThePreliminaryTheRowsShowTheRegisteredHeroes) {
  ThreeTeams();
  // Registered copies of heroes 1–6 only, with their own power.
  for (int32_t i = 1; i <= 6; ++i) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = i, hero->templateId = 3000 + i, hero->zhanli = 1000;
    contest().heros.push_back(hero);
  }
  SetNow(Utc8(2025, 1, 18));
  contest().SetTargetTime();
  Start();
  OpenOrder();
  // Formation 620 holds heroes 1 to 7 and hero 7 is not registered. Its entry stays as an empty
  // place, so the others keep their positions. Template 3001 marks the registered copy, where the
  // player's own hero has 1001.
  EXPECT_EQ(Shown(0), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(BarAt(0)->heros[0]->templateId, 3001);
  // The empty entry adds nothing and hides its icon.
  EXPECT_EQ(BarAt(0)->txtZhanLi->text, "6000");
  EXPECT_FALSE(BarAt(0)->heroIcons[6]->gameObject()->activeSelf());
  // Outside the preliminary the player's own heroes.
  SetNow(Utc8(2025, 1, 23));
  // The choice between registered and own heroes is made on each ShowView from the current time,
  // so the open row changes over without being created again.
  RowAt(0)->ShowView();
  EXPECT_EQ(BarAt(0)->heros[0]->templateId, 1001);
  // The preliminary's opening and close themselves are outside it.
  for (int64_t edge : {contest().GetTargetTime(0, 1), contest().GetTargetTime(0, 2)}) {
    SCOPED_TRACE(edge);
    SetNow(edge);
    RowAt(0)->ShowView();
    EXPECT_EQ(BarAt(0)->heros[0]->templateId, 1001);
  }
}

// ---------------------------------------------------------------------------------------------
// The team bar

class WeiMianZhanCommonTeamBarTest : public WeiMianZhanBuZhenPanelTest {
 protected:
  // The main-skill table answers from `rows`.
  void SetUp() override {
    WeiMianZhanBuZhenPanelTest::SetUp();
    tables->staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
    // Looks into the fixture's rows at the time of each call, so a test may add rows later.
    // Pointers handed out earlier stay valid, since adding to a std::map does not move its
    // entries. TearDown clears the slot because it captures this fixture.
    HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Fill(
        [this](const StaticMainSkillPool*, int32_t id, int32_t) -> const StaticSkillVo* {
          auto it = rows.find(id);
          return it == rows.end() ? nullptr : &it->second;
        });
  }
  void TearDown() override {
    HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Clear();
    WeiMianZhanBuZhenPanelTest::TearDown();
  }
  void MainSkillRow(int32_t id) {
    StaticSkillVo row;
    row.id = id, row.level = 1, row.icon = "skill" + std::to_string(id);
    rows[id] = row;
  }
  std::map<int32_t, StaticSkillVo> rows;
  static std::shared_ptr<SkillMainLevelVo> Skill(int32_t id) {
    auto s = std::make_shared<SkillMainLevelVo>();
    s->templateId = id, s->level = 1;
    return s;
  }
  std::vector<bool> IconsShown(size_t row) const {
    std::vector<bool> out;
    for (const auto& icon : BarAt(row)->heroIcons) out.push_back(icon->gameObject()->activeSelf());
    return out;
  }
  std::vector<bool> SkillsShown(size_t row) const {
    std::vector<bool> out;
    for (const auto& slot : BarAt(row)->skillIcon) out.push_back(slot->gameObject()->activeSelf());
    return out;
  }
};

TEST_F(WeiMianZhanCommonTeamBarTest, FiveHeroesOnSevenIconsHideTheLastTwoAndSumTheirPower) {
  ThreeTeams();
  Start();
  OpenOrder();
  // Row 3: heroes 15–19 of power 100 × index.
  EXPECT_EQ(IconsShown(2), (std::vector<bool>{true, true, true, true, true, false, false}));
  // 100 × 85 = 8500, the sum over the five heroes shown.
  EXPECT_EQ(BarAt(2)->txtZhanLi->text, std::to_string(100 * (15 + 16 + 17 + 18 + 19)));
  // A caller's power is shown as given; a later team shows the hidden icons again.
  BarAt(2)->Create(BarAt(0)->heros, {}, 4321);
  EXPECT_EQ(BarAt(2)->txtZhanLi->text, "4321");
  EXPECT_EQ(IconsShown(2), std::vector<bool>(7, true));
}

TEST_F(WeiMianZhanCommonTeamBarTest, OnlySkillsWithARowAreShown) {
  MainSkillRow(60001);
  MainSkillRow(60003);
  ThreeTeams();
  Start();
  OpenOrder();
  // The empty entry in the middle hides its own slot and does not pull 60003 forward into it.
  BarAt(0)->Create({}, {Skill(60001), nullptr, Skill(60003)}, 0);
  EXPECT_EQ(SkillsShown(0), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(BarAt(0)->txtZhanLi->text, "0");
  // A skill without a row, and slots past the list, are hidden.
  BarAt(0)->Create({}, {Skill(60002)}, 0);
  EXPECT_EQ(SkillsShown(0), (std::vector<bool>{false, false, false}));
  // The rows take the player's main skills of the formation's ids.
  auto learned = Skill(60003);
  models->skillMainModel->skills.push_back(learned);
  models->buZhenModel->GetBuZhenVo(620)->skills = {0, 60003, 0};
  // The rows work on copies taken when the screen opens, so the changed skills show only after it
  // is closed and opened again.
  ui->Destroy(PANEL_ID::WeiMianZhanBuZhenPanel);
  RunFrames(60);
  OpenOrder();
  EXPECT_EQ(SkillsShown(0), (std::vector<bool>{false, true, false}));
}

TEST_F(WeiMianZhanCommonTeamBarTest, IconTapsOpenTheHeroOnlyFromAFifthOfASecond) {
  ThreeTeams();
  Start();
  // Opened without OpenOrder, which would already run a frame, so that the first tap falls at the
  // very start of the waiting time.
  UiObject screen = Open(PANEL_ID::WeiMianZhanBuZhenPanel);
  Engine::GameObject* icon = BarAt(0)->heroIcons[0]->gameObject();
  Ui::Events::Click(icon);
  RunFrames(2);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroChaKanPanel)) << "a tap before 0.2 s";
  // Together with the two frames before, 14 frames at 60 a second make about 0.23 s, just past the
  // 0.2 s from which taps count.
  RunFrames(12);
  Ui::Events::Click(icon);
  ASSERT_TRUE(WeiMianZhanScreensTest::Shown(PANEL_ID::HeroChaKanPanel));
  auto* details = ui->GetPanelComponentById<HeroChaKanPanel>(PANEL_ID::HeroChaKanPanel);
  ASSERT_NE(details->heroVo.Get(), nullptr);
  EXPECT_EQ(details->heroVo->index, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
