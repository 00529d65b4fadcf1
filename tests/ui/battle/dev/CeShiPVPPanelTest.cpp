/*
 * Drives the battle test bench screen with clicks, drags, typed fields and stored keys, then
 * compares its cells, labels, log lines, storage and the shared battleCeShiModel with expected
 * values. The fixture fills hotfix slots so that starting a battle or replay only adds a word to a
 * list, while virtual battles and the two series tests are really fought. A test opens the bench,
 * places heroes with ShowView or through the screen, and reads the whole grid back as one vector
 * of ids. Closing takes frames, so WaitClosed has to pass before the stored record is read or the
 * bench is opened again. The model and the stored keys outlive a bench, and several tests reopen
 * it to check what it picks up from them.
 */
#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "battle/core/BattleCenter.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Random.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/dev/CeShiBalanceRuns.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/battle/dev/CeShiPvPItem.h"
#include "ui/battle/dev/CeShiShuXingPanel.h"
#include "ui/battle/formation/BattleStartTool.h"

namespace Veyrun::Testing {
namespace {

using Engine::Input;
using Engine::KeyCode;

constexpr int32_t kSword = 80300001;  // the fixture hero table's hero
constexpr int32_t kBow = 80300002;
// Floor 3 of the tower table points at enemy template 7001, so typing 3 must end with 7001 in
// ceShiPveBattleId.
constexpr int32_t kTowerLevel = 3;
constexpr int32_t kTowerTemplate = 7001;
// The number typed in the dungeon field. The template it selects has 500000 added, so 2 stands for
// template 500002.
constexpr int32_t kDungeon = 2;
// The keys the bench writes on closing. They are blanked before and after a test, so one test's
// record does not become the next one's starting state.
constexpr const char* kKeys[] = {"CESHIDATA", "CESHIDATAIFBOSS", "CESHIDATAguanKaId", "CESHIDATAfubenBatId"};

// The bench over the battle fixture's tables, with a second bench hero, hero 1 (the practice
// target), a tower floor with its template and a dungeon template; the bench's battle and replay
// entries and the attribute screen's set-up are recorded instead of run.
class CeShiPVPPanelTest : public BattleScreenTest {
 protected:
  // The prefabs are registered before StartScreens, and the keys are blanked and the slots filled
  // before a test can open the bench, which reads the keys as it opens.
  void SetUp() override {
    BattleScreenTest::SetUp();
    AddPublicPanels();
    UsePrefab(PathOf(PANEL_ID::CeShiPVPPanel));
    // The strength test's totals panel and its rows.
    UsePrefab(PathOf(PANEL_ID::XuNiZhanDouTongJiPanel));
    UsePrefab(XuNiZhanDouTongJiBar::kPrefabPath);
    // Uses the attribute screen's prefab when the registry has one and otherwise builds a bare
    // screen with the same component, so the right-click test can open the panel either way.
    if (const std::string path = PathOf(PANEL_ID::CeShiShuXingPanel); Assets::PrefabRegistry::Contains(path))
      UsePrefab(path);
    else
      AddScreen(PANEL_ID::CeShiShuXingPanel,
                ScreenBuilder<CeShiShuXingPanel>({.name = "CeShiShuXingPanel", .panelIdString = "CeShiShuXingPanel"}));
    StartScreens();
    AddTables();
    // Kept so that TearDown can put the path back. Until then the bench reads its replay file from
    // the test's temp directory.
    oldData_ = Engine::Application::persistentDataPath();
    Engine::Application::SetPersistentDataPath(temp.string());
    for (const char* key : kKeys) localStorage::setItem(key, "");
    Slot<&BattleStartTool::InitShiYanZhanDou>([this](BattleStartTool*) { starts.push_back("test battle"); });
    Slot<&BattleStartTool::PLAYtheManHuangBatDataStrBattle>([this](BattleStartTool*) { starts.push_back("PVE replay"); });
    Slot<&BattleStartTool::PLAYthePVPBatDataStrBattle>([this](BattleStartTool*) { starts.push_back("PVP replay"); });
    Slot<&CeShiShuXingPanel::InitCeShiByCeShiVo>(
        [this](CeShiShuXingPanel*, std::shared_ptr<CeShiHeroVo> vo) { shown = std::move(vo); });
  }
  // The slots go first, because their functions capture this fixture and must not be callable once
  // it is gone. The mouse buttons are released in case a test stopped in the middle of a drag.
  void TearDown() override {
    for (auto it = clears_.rbegin(); it != clears_.rend(); ++it) (*it)();
    for (const char* key : kKeys) localStorage::setItem(key, "");
    Engine::Application::SetPersistentDataPath(oldData_);
    for (KeyCode key : {KeyCode::Mouse0, KeyCode::Mouse1}) Input::ReleaseKey(key);
    BattleScreenTest::TearDown();
  }

  // Fills the hotfix slot of Method and queues its clearing. Method is a template argument, so the
  // clearing lambda needs no capture and fits the plain void() list.
  template <auto Method, class F>
  void Slot(F fn) {
    VEYRUN_HOTFIX_SLOT_(Method).Fill(std::move(fn));
    clears_.push_back([] { VEYRUN_HOTFIX_SLOT_(Method).Clear(); });
  }

  void AddTables() {
    StaticDataPool& store = *StaticDataPool::instance;
    // A copy, not a reference: the push_back calls below may move the pool's storage. Both new
    // heroes keep the fixture hero's other values and differ in id, name and icon.
    StaticHeroVo bow = store.staticHeroPool->datapool.front();
    bow.id = kBow, bow.name = "弓手", bow.icon = "hero_gongshou";
    StaticHeroVo target = bow;
    target.id = 1, target.name = "靶子", target.icon = "bazi";
    store.staticHeroPool->datapool.push_back(bow);
    store.staticHeroPool->datapool.push_back(target);

    auto floors = std::make_shared<StaticWuJinPool>();
    StaticWuJinVo floor;
    floor.level = kTowerLevel, floor.battleId = kTowerTemplate;
    floors->datapool.push_back(floor);
    store.staticWuJinPool = floors;
    // Builds a pool holding a single enemy template with a wolf on each listed cell. The cells are
    // grid indexes, and 20 to 39 are camp 2.
    auto Template = [](int32_t id, std::vector<int32_t> cells) {
      StaticBattleEnemyVo t;
      t.tempLateId = id;
      for (int32_t cell : cells) {
        EnemyBuZhenVo slot;
        slot.posId = cell, slot.enemyHeroId = kWolf;
        t.buZhenVos.push_back(slot);
      }
      auto pool = std::make_shared<StaticBattleEnemyPool>();
      pool->datapool.push_back(t);
      return pool;
    };
    store.staticBattleWuJinPool = Template(kTowerTemplate, {22, 27});
    // Cell 45 lies past the grid: left out.
    store.staticBattleMeiRiPool = Template(kDungeon + 500000, {31, 45});
  }

  // Returns null when the panel has no bench component, which is why callers wrap it in
  // ASSERT_TRUE before touching a cell.
  CeShiPVPPanel* OpenBench() {
    screen = Open(PANEL_ID::CeShiPVPPanel);
    return bench();
  }
  CeShiPVPPanel* bench() const {
    return screen.get() ? screen.get()->GetComponent<CeShiPVPPanel>() : nullptr;
  }
  // Goes through models on each call, so a test that swaps in a new BattleCeShiModel sees the new
  // one here.
  BattleCeShiModel& model() const { return *models->battleCeShiModel; }
  // Dereferences without a check: the bench has to be open and i below kCells.
  CeShiPvPItem& Cell(int i) const { return *bench()->ceShiPvPItems[static_cast<size_t>(i)].Get(); }
  UiObject CellObject(int i) const { return screen.Find("bench/grid/item" + std::to_string(i)); }
  std::shared_ptr<const StaticHeroVo> Hero(int32_t id) const {
    const StaticHeroPool& pool = *StaticDataPool::instance->staticHeroPool;
    return pool.Hold(pool.GetStaticDataVo(id));
  }
  // Hero ids of the cells, -1 empty; a table enemy as its id negated.
  std::vector<int32_t> Grid() const {
    // The sign keeps a table wolf apart from a placed hero with the same id. A table enemy of hero
    // id 1 would read as -1, the mark of an empty cell, so the tables here must not use one.
    std::vector<int32_t> ids;
    for (int i = 0; i < CeShiPVPPanel::kCells; ++i) {
      const CeShiPvPItem& c = Cell(i);
      ids.push_back(c.ifPVE ? -c.nowHeroId : c.ceShiHeroVo->templateId);
    }
    return ids;
  }
  // Only sets the field's text; the bench acts on it when a button such as btnShuaXinGuanKa is
  // clicked. Ui::Input is the text control, not the Engine::Input imported above for the mouse.
  void Type(const char* field, const std::string& text) {
    screen.Find(std::string("bench/") + field).get()->GetComponent<Ui::Input>()->Set(text);
  }
  std::string Field(const char* field) const {
    return screen.Find(std::string("bench/") + field).get()->GetComponent<Ui::Input>()->value();
  }
  std::string Label(const std::string& path) const { return screen.Find("bench/" + path).Text(); }
  bool Click(const char* button) const { return screen.Find(std::string("bench/") + button).Click(); }
  bool BenchOpen() const { return ui->HadOpenPanel(PANEL_ID::CeShiPVPPanel); }
  // Closed and gone: the record is written when the bench is destroyed.
  bool WaitClosed() {
    // Waits for both signs: the panel no longer counts as open, and the static instance is empty
    // again.
    return RunUntil([&] { return !BenchOpen() && !CeShiPVPPanel::instance.Get(); });
  }
  bool WaitTip(const std::string& text) {
    // Looks through the tips again on each poll and wants the whole text to match, not a part of
    // it.
    return RunUntil([&] {
      for (auto* tip : ui->tipsTrans->gameObject()->GetComponentsInChildren<TestTipsPanel>(true))
        if (tip->desc == text) return true;
      return false;
    });
  }
  void WriteReplay(const std::string& text) {
    // Binary mode keeps the byte count exact, which the size-limit case relies on. The temporary
    // stream closes at the end of the statement, so the file is complete before the replay button
    // is clicked.
    std::ofstream(temp / CeShiPVPPanel::kReplayFile, std::ios::binary) << text;
  }

  // The pointer over a point of the bench's own space.
  void PointAt(Engine::Vector3 at) const {
    // Turns a bench point p into the screen position (p - tempCanvas_C_V3) * uiScreenScale. Both
    // values come from the open bench, so it must exist before the pointer is placed.
    const CeShiPVPPanel& b = *bench();
    Input::SetMousePosition({(at.x - b.tempCanvas_C_V3.x) * b.uiScreenScale,
                             (at.y - b.tempCanvas_C_V3.y) * b.uiScreenScale, 0});
  }
  static Engine::Vector3 Centre(int cell) {
    // The division is done on integers before the cast, which gives the row. Cell 22 is column 2,
    // row 4, so its centre is (0, 100).
    return {static_cast<float>(cell % 5) * 100 - 200, static_cast<float>(cell / 5) * 100 - 300, 0};
  }
  // Press on the cell with the left button, move to `to`, release there.
  void DragTo(int from, Engine::Vector3 to) {
    // The stages get frames of their own, so the bench sees the button go down over the cell, then
    // the pointer at its target with the button still held, and only then the release.
    PointAt(Centre(from));
    Input::PressKey(KeyCode::Mouse0);
    RunFrames(1);
    CellObject(from).Press(true);
    RunFrames(1);
    PointAt(to);
    RunFrames(1);
    Input::ReleaseKey(KeyCode::Mouse0);
    // The release reaches the cell before the bench's frame, as the toolkit delivers it.
    CellObject(from).Press(false);
    RunFrames(1);
  }

  // The open bench screen, set by OpenBench; the lookups of cells, fields and labels go through
  // it.
  UiObject screen;
  // What the filled slots recorded, in call order. Empty means no shown battle and no replay was
  // started.
  std::vector<std::string> starts;
  // The hero record last handed to the attribute screen; null until that happens.
  std::shared_ptr<CeShiHeroVo> shown;

 private:
  std::string oldData_;
  // One clearing function per filled slot, run last to first by TearDown.
  std::vector<std::function<void()>> clears_;
};

// A grid with no hero and no enemy, in the form Grid() returns; tests overwrite the cells they
// expect to be filled.
std::vector<int32_t> Empty() { return std::vector<int32_t>(CeShiPVPPanel::kCells, -1); }

// The bench's own layout after a fresh opening. The golden was recorded from this code's output:
// it only detects change; the values below it are the Part's, pinned by hand.
TEST_F(CeShiPVPPanelTest, AFreshInstallOpensWithTheDefaultsAndClosingWritesTheRecord) {
  ASSERT_TRUE(OpenBench());
  ExpectDump(screen.Find("bench"), "CeShiPVPPanel.txt");
  // Cell i at (i mod 5 × 100 − 200, ⌊i / 5⌋ × 100 − 300).
  EXPECT_EQ(screen.Find("bench/grid/item7").get()->transform()->localPosition(), Engine::Vector3(0, -200, 0));
  // 39 mod 5 is 4, giving x 200, and 39 / 5 is 7, giving y 400: the far corner of the grid.
  EXPECT_EQ(screen.Find("bench/grid/item39").get()->transform()->localPosition(), Engine::Vector3(200, 400, 0));
  // The camps split the grid in halves: 19 is camp 1's last cell and 20 is camp 2's first.
  EXPECT_EQ(Cell(19).initCamp, 1);
  EXPECT_EQ(Cell(20).initCamp, 2);
  EXPECT_EQ(model().ceShiWeiJie, 46);
  EXPECT_EQ(model().ceShiXing, 30);
  EXPECT_EQ(model().ceShiMaxShenQi, 0);
  EXPECT_EQ(model().ceShiCamp1Pfb, 100);
  EXPECT_EQ(model().ceShiCamp2Pfb, 100);
  EXPECT_EQ(model().ceShiMainSkiLv, 1);
  EXPECT_EQ(model().camp1MainSkiIds, (std::array<int32_t, 3>{}));
  EXPECT_FALSE(model().ceShiIfBOSS);
  // -1 means that no enemy template is chosen, so camp 2 is made of placed heroes.
  EXPECT_EQ(model().ceShiPveBattleId, -1);
  EXPECT_EQ(Grid(), Empty());
  EXPECT_EQ(Field("txtGuanKaLv"), "0");
  EXPECT_EQ(Field("txtFuBenBoss"), "0");
  for (const char* box : {"checkIfBoss", "checkIfPVE", "checkIfZiDong", "checkIfWuDi", "checkIfManNu"})
    EXPECT_EQ(Label(std::string(box) + "/txtState"), "当前关闭") << box;
  EXPECT_FALSE(screen.Find("panelSelectObj").Active());
  EXPECT_EQ(CeShiPVPPanel::instance.Get(), bench());

  ASSERT_TRUE(Click("btnLeave"));
  ASSERT_TRUE(WaitClosed());
  // Twenty-one numbers joined by bars. It starts with the 46 and 30 checked in the model above, so
  // the defaults are written out even though nothing was changed.
  EXPECT_EQ(localStorage::getItem("CESHIDATA"), "46|30|0|0|100|100|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(localStorage::getItem("CESHIDATAIFBOSS"), "false");
  EXPECT_EQ(localStorage::getItem("CESHIDATAguanKaId"), "0");
  EXPECT_EQ(localStorage::getItem("CESHIDATAfubenBatId"), "0");
  EXPECT_EQ(CeShiPVPPanel::instance.Get(), nullptr);
}

TEST_F(CeShiPVPPanelTest, AStoredRecordOfTwentyOneWholeNumbersIsShownAndAnyOtherLeavesTheModel) {
  struct Case {
    const char* record;
    int32_t level;  // ceShiWeiJie after opening; the model starts at 1
    int32_t camp2Skill;
  };
  // One good record, then one of 20 numbers, one of 22, and one with a letter in the twentieth
  // place. A bad record is refused as a whole: its leading 50 is readable, yet the level stays 1.
  const Case cases[] = {
      {"50|31|2|0|150|90|3|1|2|3|4|5|6|7|8|60001|0|0|60002|60003|60004", 50, 60004},
      {"50|31|2|0|150|90|3|1|2|3|4|5|6|7|8|60001|0|0|60002|60003", 1, 0},
      {"50|31|2|0|150|90|3|1|2|3|4|5|6|7|8|60001|0|0|60002|60003|60004|9", 1, 0},
      {"50|31|2|0|150|90|3|1|2|3|4|5|6|7|8|60001|0|0|60002|x|60004", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // A new model for each case, otherwise the 50 loaded by the first would still be there in the
    // refused ones. The refused cases expect the model's own 1, not the 46 that a fresh install
    // gets.
    models->battleCeShiModel = std::make_shared<BattleCeShiModel>();
    localStorage::setItem("CESHIDATA", c.record);
    // The boss flag has its own key, so it is loaded even when the long record is refused.
    localStorage::setItem("CESHIDATAIFBOSS", "true");
    ASSERT_TRUE(OpenBench());
    EXPECT_EQ(model().ceShiWeiJie, c.level);
    EXPECT_EQ(model().camp2MainSkiIds[2], c.camp2Skill);
    EXPECT_TRUE(model().ceShiIfBOSS);
    EXPECT_EQ(Label("checkIfBoss/txtState"), "当前开启");
    // Closing overwrites CESHIDATA, so the next round must store its record after this wait and
    // before opening.
    ui->Destroy(PANEL_ID::CeShiPVPPanel);
    ASSERT_TRUE(WaitClosed());
  }
}

TEST_F(CeShiPVPPanelTest, AStoredTowerLevelWinsOverADungeonNumberAndShowsItsEnemies) {
  localStorage::setItem("CESHIDATAguanKaId", std::to_string(kTowerLevel));
  localStorage::setItem("CESHIDATAfubenBatId", std::to_string(kDungeon));
  ASSERT_TRUE(OpenBench());
  EXPECT_EQ(Field("txtGuanKaLv"), "3");
  // Both numbers were stored, but the tower level has a floor, so the dungeon field is set back to
  // 0.
  EXPECT_EQ(Field("txtFuBenBoss"), "0");
  EXPECT_EQ(model().ceShiPveBattleId, kTowerTemplate);
  std::vector<int32_t> expected = Empty();
  // The two cells of template 7001. The enemies appear on opening, with no click on the refresh
  // button.
  expected[22] = expected[27] = -kWolf;
  EXPECT_EQ(Grid(), expected);
  EXPECT_EQ(Label("grid/item22/txtHeroName"), "狼");
  // A table enemy takes no input.
  EXPECT_TRUE(CellObject(22).Click());
  EXPECT_FALSE(screen.Find("panelSelectObj").Active());
}

TEST_F(CeShiPVPPanelTest, TheRefreshButtonPicksTheTowerThenTheDungeonTemplateAndStoresTheFields) {
  struct Case {
    const char* level;
    const char* dungeon;
    const char* desc;
    int32_t battleId;
    std::string fields;  // level and dungeon field afterwards
    int32_t enemyCell;   // -1 none
  };
  // Level 3 has a floor, so dungeon 2 is ignored and reset. Level 0 has none, so dungeon 2 gives
  // 500002. In the last row x is not a number and 9 would need template 500009, which the table
  // lacks, so both fields fall back to 0.
  const Case cases[] = {
      {"3", "2", "蛮荒3关", kTowerTemplate, "3|0", 22},
      {"0", "2", "副本500002", 500002, "0|2", 31},
      {"x", "9", "无正确关卡", -1, "0|0", -1},
  };
  ASSERT_TRUE(OpenBench());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    // Placed again for each case, to show that a refresh empties camp 2 even when no template is
    // found.
    Cell(25).ShowView(Hero(kSword));
    Type("txtGuanKaLv", c.level);
    Type("txtFuBenBoss", c.dungeon);
    ASSERT_TRUE(Click("btnShuaXinGuanKa"));
    EXPECT_EQ(Label("txtShowPveDesc"), c.desc);
    EXPECT_EQ(model().ceShiPveBattleId, c.battleId);
    EXPECT_EQ(Field("txtGuanKaLv") + "|" + Field("txtFuBenBoss"), c.fields);
    EXPECT_EQ(localStorage::getItem("CESHIDATAguanKaId") + "|" + localStorage::getItem("CESHIDATAfubenBatId"), c.fields);
    EXPECT_EQ(Cell(25).ceShiHeroVo->templateId, -1) << "camp 2 is emptied";
    if (c.enemyCell >= 0) {
      EXPECT_EQ(Grid()[static_cast<size_t>(c.enemyCell)], -kWolf);
    }
  }
  EXPECT_TRUE(WaitTip("没有可用的PVE战斗表格敌人关卡"));
}

TEST_F(CeShiPVPPanelTest, TheRandomLineUpFillsSevenCellsACampNeverNineteenOrThirtyNineWithItsSeed) {
  ASSERT_TRUE(OpenBench());
  // Fixes the engine's random state right before the click, so the line-up drawn is the same on
  // every run.
  Engine::Random::InitState(12345);
  ASSERT_TRUE(Click("btnSuiJiPVP"));
  const std::vector<int32_t> grid = Grid();
  int camp1 = 0, camp2 = 0;
  for (int i = 0; i < CeShiPVPPanel::kCells; ++i)
    if (grid[static_cast<size_t>(i)] != -1) (i < 20 ? camp1 : camp2) += 1;
  EXPECT_EQ(camp1, 7);
  EXPECT_EQ(camp2, 7);
  // The last cell of each camp stays free, so a random hero lands on one of the other 19.
  EXPECT_EQ(grid[19], -1);
  EXPECT_EQ(grid[39], -1);
  // The start against table enemies expects this same number without seeding Random first, so it
  // does not depend on the InitState call above.
  EXPECT_EQ(model().remberSeed, 7869786);
  EXPECT_EQ(bench()->remSuiJiShu, 7869786);
  EXPECT_EQ(Label("txtShowPveDesc"), "不使用表格");
  EXPECT_EQ(model().ceShiPveBattleId, -1);
}

TEST_F(CeShiPVPPanelTest, AStoredLineUpRestoresOnlyItsListedHeroesAndItsSeedFromFourteenParts) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int, int32_t>> heroes;  // cell, hero
    int32_t seed;                                 // remberSeed afterwards; it starts at 0
  };
  // Six filler parts. Hero 0 places nothing, so cell 0 stays empty in the expected grids although
  // it is named here.
  const std::string six = "#0|0#0|0#0|0#0|0#0|0#0|0";
  // A line is the seed followed by parts of hero|cell. The first row has 1 + 6 + 1 + 6 = 14 parts,
  // so seed 123 comes back; the second has 2, so its heroes are placed but the seed stays 0. In
  // the third, a non-number, cell 99 and a part with three fields are skipped, yet its 16 parts
  // still bring back seed 7.
  const Case cases[] = {
      {"whole", "随机数123布阵:#80300001|12" + six + "#80300002|25" + six, {{12, kSword}, {25, kBow}}, 123},
      {"fewer than 14 parts", "随机数55布阵:#80300001|3#80300002|30", {{3, kSword}, {30, kBow}}, 0},
      {"bad slots skipped", "随机数7布阵:#x|3#80300001|99#1|4#80300002|5|6" + six + six, {{4, 1}}, 7},
      {"unknown hero", "随机数8布阵:#999|2#80300001|1" + six + six, {{1, kSword}}, 8},
  };
  ASSERT_TRUE(OpenBench());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model().remberSeed = 0;
    // This hero is not in the stored lines and must be gone afterwards: a restore replaces the
    // grid instead of adding to it.
    Cell(0).ShowView(Hero(kSword));
    // With a stored line present, the same button restores it instead of drawing a random line-up.
    bench()->chunShuJu_JiLu = c.text;
    ASSERT_TRUE(Click("btnSuiJiPVP"));
    std::vector<int32_t> expected = Empty();
    for (const auto& [cell, hero] : c.heroes) expected[static_cast<size_t>(cell)] = hero;
    EXPECT_EQ(Grid(), expected);
    EXPECT_EQ(model().remberSeed, c.seed);
  }
}

TEST_F(CeShiPVPPanelTest, ADropOffTheGridOnItsOwnCellOnAHeroOrOnAnEnemyGivesItsResult) {
  struct Case {
    const char* name;
    Engine::Vector3 to;
    std::vector<std::pair<int, int32_t>> after;  // cell, id (negated for an enemy)
  };
  // Dropping past the grid removes the hero. By the layout, y 470 lies nearer to row 8 at 500 than
  // to row 7 at 400, and row 8 would start at cell 40. The last case also shows that a camp 1 hero
  // may be dropped into camp 2.
  const Case cases[] = {
      {"off the grid", {0, 600, 0}, {{1, kBow}, {22, -kWolf}, {27, -kWolf}}},
      {"past the 40 cells", {0, 470, 0}, {{1, kBow}, {22, -kWolf}, {27, -kWolf}}},
      {"own cell", Centre(0), {{0, kSword}, {1, kBow}, {22, -kWolf}, {27, -kWolf}}},
      {"a hero: swapped", Centre(1), {{0, kBow}, {1, kSword}, {22, -kWolf}, {27, -kWolf}}},
      {"an enemy: replaced", Centre(22), {{1, kBow}, {22, kSword}, {27, -kWolf}}},
  };
  localStorage::setItem("CESHIDATAguanKaId", std::to_string(kTowerLevel));
  ASSERT_TRUE(OpenBench());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The refresh brings back both wolves, one of which the enemy case replaces, and it has to
    // come before the heroes are placed for the new round.
    Type("txtGuanKaLv", "3");
    ASSERT_TRUE(Click("btnShuaXinGuanKa"));
    Cell(0).ShowView(Hero(kSword));
    Cell(1).ShowView(Hero(kBow));
    DragTo(0, c.to);
    std::vector<int32_t> expected = Empty();
    for (const auto& [cell, id] : c.after) expected[static_cast<size_t>(cell)] = id;
    EXPECT_EQ(Grid(), expected);
    // Whatever the drop did, the drag must be fully over: no item held, no line position, and the
    // floating icon parked at x -700, left of the grid, whose first column is at -200.
    EXPECT_FALSE(bench()->ifInBuildMoveState);
    EXPECT_EQ(bench()->tempSelectItem.Get(), nullptr);
    EXPECT_EQ(bench()->nowLinePosId, -1);
    EXPECT_EQ(screen.Find("bench/tempIcon").get()->transform()->localPosition().x, -700);
    // The camp lists follow the drop.
    size_t heroes = 0;
    // Only positive ids count, because the camp lists hold placed heroes and not table enemies. In
    // the last case that is 2: the bow on 1 and the sword on 22.
    for (const auto& [cell, id] : c.after) heroes += id > 0;
    EXPECT_EQ(model().heroesCamp1.size() + model().heroesCamp2.size(), heroes);
  }
}

TEST_F(CeShiPVPPanelTest, ACoveredBenchIgnoresTheReleaseAndClosingTheCoverCancelsTheDrag) {
  ASSERT_TRUE(OpenBench());
  Cell(0).ShowView(Hero(kSword));
  // Set by hand in place of a real covering panel. The target is off the grid, where an uncovered
  // bench would have removed the hero.
  bench()->ifHadBeZheZhao = true;
  DragTo(0, {0, 600, 0});
  EXPECT_TRUE(bench()->ifInBuildMoveState) << "covered: the release is not handled";
  EXPECT_EQ(Grid()[0], kSword);
  bench()->ifHadBeZheZhao = false;
  // Ends the drag without a drop, so the hero is still on the cell it was picked up from.
  bench()->ClearOldSelectItem();
  EXPECT_FALSE(bench()->ifInBuildMoveState);
  EXPECT_EQ(bench()->tempSelectItem.Get(), nullptr);
  EXPECT_EQ(Grid()[0], kSword);
}

TEST_F(CeShiPVPPanelTest, ALeftClickOnAHeroDoesNothingARightClickOpensItsAttributes) {
  ASSERT_TRUE(OpenBench());
  Cell(7).ShowView(Hero(kSword));
  // Left.
  Input::PressKey(KeyCode::Mouse0);
  // Click() names no mouse button, so this press and release beforehand are what tell the bench
  // whether it was a left or a right click.
  RunFrames(1);
  Input::ReleaseKey(KeyCode::Mouse0);
  RunFrames(1);
  EXPECT_TRUE(CellObject(7).Click());
  // Gives a wrongly opened attribute screen time to appear before its absence is checked.
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CeShiShuXingPanel));
  EXPECT_FALSE(screen.Find("panelSelectObj").Active());
  // Right.
  Input::PressKey(KeyCode::Mouse1);
  RunFrames(1);
  Input::ReleaseKey(KeyCode::Mouse1);
  RunFrames(1);
  EXPECT_TRUE(CellObject(7).Click());
  // The panel may open some frames later, so the wait is for the recorded hero. On failure the
  // whole log is printed to show how far it got.
  ASSERT_TRUE(RunUntil([&] { return shown != nullptr; })) << [&] {
    std::string all;
    for (const auto& line : log->Lines()) all += line.text + "\n";
    return all;
  }();
  // Compares pointers: the attribute screen gets the cell's own record, so a change made there is
  // a change to the cell.
  EXPECT_EQ(shown, Cell(7).ceShiHeroVo);
  EXPECT_EQ(shown->templateId, kSword);
  EXPECT_EQ(shown->posId, 7);
}

TEST_F(CeShiPVPPanelTest, AClickOnAnEmptyCellWaitsForAHeroOfTheListAndTheListCloses) {
  ASSERT_TRUE(OpenBench());
  EXPECT_TRUE(CellObject(4).Click());
  EXPECT_EQ(bench()->nowSelPos, 4);
  EXPECT_TRUE(screen.Find("panelSelectObj").Active());
  EXPECT_TRUE(screen.Find("bench/grid/item4/objShowSel").Active());
  EXPECT_TRUE(CellObject(9).Click());
  EXPECT_FALSE(screen.Find("bench/grid/item4/objShowSel").Active()) << "one cell waits at a time";
  // Called directly in place of picking a row of the list. It fills the cell held in nowSelPos and
  // resets that to -1, so the second call below finds no target.
  bench()->ShangChang(Hero(kBow));
  EXPECT_EQ(Grid()[9], kBow);
  EXPECT_EQ(Label("grid/item9/txtHeroName"), "弓手");
  EXPECT_EQ(bench()->nowSelPos, -1);
  EXPECT_FALSE(screen.Find("panelSelectObj").Active());
  bench()->ShangChang(Hero(kSword));
  EXPECT_EQ(Grid()[9], kBow) << "no cell waits";

  EXPECT_TRUE(CellObject(3).Click());
  // Leaving the list without choosing must also take the mark off the waiting cell.
  ASSERT_TRUE(screen.Find("panelSelectObj/btnCloseSelect").Click());
  EXPECT_FALSE(screen.Find("panelSelectObj").Active());
  EXPECT_FALSE(screen.Find("bench/grid/item3/objShowSel").Active());
}

TEST_F(CeShiPVPPanelTest, StartingNeedsBothCampsAndOpensTheTestBattleWithTheLineUpLogged) {
  ASSERT_TRUE(OpenBench());
  Cell(12).ShowView(Hero(kSword));
  ASSERT_TRUE(Click("btnStart"));
  EXPECT_TRUE(WaitTip("上阵伙伴不能为0"));
  EXPECT_TRUE(starts.empty());
  // The refused start has already collected the camp lists, so camp 1 holds its hero although no
  // battle began.
  EXPECT_EQ(model().heroesCamp1.size(), 1u);

  Cell(25).ShowView(Hero(kSword));
  // Set just before the start, so that the 99 in the logged line can only come from the model.
  model().remberSeed = 99;
  ASSERT_TRUE(Click("btnStart"));
  ASSERT_TRUE(WaitClosed());
  EXPECT_EQ(starts, std::vector<std::string>{"test battle"});
  // Pads one hero to seven parts a camp. The logged line then has 14, the number a restore needs
  // to take over the seed as well.
  const std::string six = "#0|0#0|0#0|0#0|0#0|0#0|0";
  EXPECT_TRUE(log->Contains("随机数99布阵:#80300001|12" + six + "#80300001|25" + six));
  EXPECT_TRUE(log->Contains("开始实体播放战斗!"));
  // The camp lists outlive the bench; the next one shows them again.
  ASSERT_TRUE(OpenBench());
  std::vector<int32_t> expected = Empty();
  expected[12] = expected[25] = kSword;
  EXPECT_EQ(Grid(), expected);
  // Eight camp-1 heroes: the line lists the first seven.
  for (int i = 0; i < 8; ++i) Cell(i).ShowView(Hero(kSword));
  model().remberSeed = 0;
  ASSERT_TRUE(Click("btnStart"));
  ASSERT_TRUE(WaitClosed());
  // Parts follow cell order, so cells 0 to 6 make up camp 1. The hero still on cell 12 from the
  // earlier bench falls outside the seven, just like the one on cell 7.
  EXPECT_TRUE(log->Contains("随机数0布阵:#80300001|0#80300001|1#80300001|2#80300001|3#80300001|4#80300001|5#80300001|6"
                            "#80300001|25" + six));
  EXPECT_FALSE(log->Contains("#80300001|7"));
}

TEST_F(CeShiPVPPanelTest, AgainstTableEnemiesOnlyCampOneIsTakenWithTheFixedSeed) {
  localStorage::setItem("CESHIDATAguanKaId", std::to_string(kTowerLevel));
  ASSERT_TRUE(OpenBench());
  ASSERT_TRUE(Click("btnStart"));
  // A start would show as a closing bench within frames, so some are run before checking that it
  // is still open.
  RunFrames(2);
  EXPECT_TRUE(BenchOpen()) << "no hero in camp 1: nothing happens";
  EXPECT_TRUE(starts.empty());
  Cell(3).ShowView(Hero(kSword));
  ASSERT_TRUE(Click("btnStart"));
  ASSERT_TRUE(WaitClosed());
  EXPECT_EQ(starts, std::vector<std::string>{"test battle"});
  // The model's seed is replaced on this path; it was never set in this test.
  EXPECT_EQ(model().remberSeed, 7869786);
  EXPECT_EQ(model().heroesCamp1.size(), 1u);
  // The enemies are not copied into the camp 2 list; the battle is left with the template id
  // checked below.
  EXPECT_TRUE(model().heroesCamp2.empty());
  EXPECT_EQ(model().ceShiPveBattleId, kTowerTemplate);
}

TEST_F(CeShiPVPPanelTest, AfterAVirtualBattleTheBulkAndStrengthButtonsAreInertAndTheBenchStaysOpen) {
  ASSERT_TRUE(OpenBench());
  // The bench carries both headless components.
  EXPECT_NE(bench()->bugNumCs.Get(), nullptr);
  EXPECT_NE(bench()->ceShiCs.Get(), nullptr);
  // Kept so that both components can be put back after the check without them.
  const auto bulk = bench()->bugNumCs;
  const auto strength = bench()->ceShiCs;
  // Without them both buttons do nothing at all.
  bench()->bugNumCs = {};
  bench()->ceShiCs = {};
  for (const char* button : {"btnQiangDuCeShi", "btnBugCeShi"}) ASSERT_TRUE(Click(button));
  // A click that did nothing must not set this flag either, or the strength button would stay
  // inert later on.
  EXPECT_FALSE(bench()->inBattleXuNi);
  // With them, the strength test starts once.
  bench()->ceShiCs = strength;
  bench()->bugNumCs = bulk;
  Cell(2).ShowView(Hero(kSword));
  Cell(22).ShowView(Hero(kBow));
  ASSERT_TRUE(Click("btnXuNiTiaoZhan"));
  EXPECT_TRUE(log->Contains("开始虚拟播放战斗!"));
  EXPECT_TRUE(bench()->inBattleXuNi);
  ASSERT_TRUE(Click("btnQiangDuCeShi"));
  EXPECT_FALSE(log->Contains("开始数量测试战斗")) << "inert after a virtual battle";
  ASSERT_TRUE(Click("btnXuNiTiaoZhan"));
  EXPECT_TRUE(BenchOpen());
  EXPECT_TRUE(starts.empty());

  // The flag lives on the bench and not in the model, so a newly opened bench can start the
  // strength test again. The heroes come back from the camp lists.
  ui->Destroy(PANEL_ID::CeShiPVPPanel);
  ASSERT_TRUE(WaitClosed());
  ASSERT_TRUE(OpenBench());
  ASSERT_TRUE(Click("btnQiangDuCeShi"));
  EXPECT_TRUE(log->Contains("开始数量测试战斗"));
  EXPECT_TRUE(bench()->inBattleXuNi);
}

// The line the bench's runs log when a battle ends, "" when none has.
std::string EndLine(const Engine::LogRecorder& log, const std::string& what) {
  // Returns the first match in the log, so a second battle can be told apart only after the log
  // has been cleared.
  for (const Engine::LogLine& line : log.Lines())
    if (line.text.find(what) != std::string::npos) return line.text;
  return "";
}

TEST_F(CeShiPVPPanelTest, AVirtualBattleRunsWithoutModelsOnTheBenchSeedAndReachesTheTotals) {
  ASSERT_TRUE(OpenBench());
  Cell(2).ShowView(Hero(kSword));
  Cell(22).ShowView(Hero(kBow));
  model().remberSeed = 4321;
  ASSERT_TRUE(Click("btnXuNiTiaoZhan"));
  // The frame and the winner are not known yet, so the wait looks for this opening part; the full
  // line is put together later from the battle itself.
  const std::string ended = "the virtual battle of seed 4321 ended at frame ";
  ASSERT_TRUE(RunUntil([&] { return !EndLine(*log, ended).empty(); }));
  EXPECT_TRUE(BenchOpen());
  EXPECT_TRUE(starts.empty()) << "no battle is shown";
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel));
  const GuDingZhenRongCeShi& totals = *bench()->ceShiCs.Get();
  EXPECT_EQ(totals.camp1VinNum + totals.camp2VinNum, 1) << "its result came as event 110001";
  // A record for each fighter, the two heroes in their camps among them.
  std::vector<std::pair<int32_t, int32_t>> heroes;
  // Keeps the two placed heroes and sorts them, so the comparison does not depend on the order of
  // the records.
  for (const auto& [index, vo] : totals.ceShiBatDtaDic)
    if (vo.heroId == kSword || vo.heroId == kBow) heroes.emplace_back(vo.heroId, vo.camp);
  std::sort(heroes.begin(), heroes.end());
  EXPECT_EQ(heroes, (std::vector<std::pair<int32_t, int32_t>>{{kSword, 1}, {kBow, 2}}));
  EXPECT_FALSE(totals.nowWorking) << "a single battle is no series";
  const CeShiXuNiBattle& battle = bench()->bugNumCs.Get()->xuNiZhanDou;
  EXPECT_GT(battle.EndFrame(), 0) << "fought, not refused";
  EXPECT_EQ(EndLine(*log, ended), "BattleShuLiangCeShi: the virtual battle of seed 4321 ended at frame " +
                                      std::to_string(battle.EndFrame()) + ": camp " +
                                      std::to_string(battle.Winner()) + " won");

  // The button stays usable, and the same seed plays the same battle.
  const std::string first = EndLine(*log, ended);
  // Without this the wait below would find the first battle's line at once and compare it with
  // itself.
  log->Clear();
  ASSERT_TRUE(Click("btnXuNiTiaoZhan"));
  ASSERT_TRUE(RunUntil([&] { return !EndLine(*log, ended).empty(); }));
  // The line holds the end frame and the winner, so equal lines mean that the seed led to the same
  // outcome.
  EXPECT_EQ(EndLine(*log, ended), first);
  // The win counts are not reset between single virtual battles: they go from 1 to 2.
  EXPECT_EQ(totals.camp1VinNum + totals.camp2VinNum, 2);
}

TEST_F(CeShiPVPPanelTest, TheStrengthTestPlaysTheBenchLineUpsOnFreshSeedsThenShowsTheAverages) {
  ASSERT_TRUE(OpenBench());
  GuDingZhenRongCeShi& strength = *bench()->ceShiCs.Get();
  // Has to be set before the click; it is both the number of battles and the divisor of the
  // averages.
  strength.maxTimes = 3;
  Cell(2).ShowView(Hero(kSword));
  Cell(22).ShowView(Hero(kBow));
  // Each battle's figures, as the battle reports them.
  std::vector<TestBattleStats> reports;
  // Collects a copy of each battle's statistics and skips payloads of another type. It writes into
  // a local vector, so it is removed again once the series is over.
  const CallBackFunctionWithObject listener =
      CallBackFunctionWithObject::Named(nullptr, "reports", [&](const Payload& p) {
        if (const auto* stats = p.As<TestBattleStats>()) reports.push_back(*stats);
      });
  EventCenter::instance().AddListener(GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu, listener);
  ASSERT_TRUE(Click("btnQiangDuCeShi"));
  EXPECT_TRUE(log->Contains("开始数量测试战斗"));
  EXPECT_TRUE(strength.nowWorking);
  // The totals panel opens when the series has finished, so it serves as the end mark.
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::XuNiZhanDouTongJiPanel); }));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu, listener);
  EXPECT_FALSE(strength.nowWorking);
  EXPECT_EQ(strength.nowTime, 3);
  ASSERT_EQ(reports.size(), 3u) << "maxTimes battles, one report each";
  EXPECT_EQ(strength.camp1VinNum + strength.camp2VinNum, 3);
  // Each battle is compared with the one before it, so a series that stayed on one seed would fail
  // here.
  EXPECT_NE(reports[0].seed, reports[1].seed);
  EXPECT_NE(reports[1].seed, reports[2].seed);
  // Every battle of the bench's own line-ups: the same fighters each time.
  for (const TestBattleStats& r : reports) {
    EXPECT_EQ(r.heroInfos.size(), strength.ceShiBatDtaDic.size());
    EXPECT_GT(r.nowFrame, 0);
  }
  EXPECT_TRUE(log->Contains("GuDingZhenRongCeShi: the strength test ran 3 battles"));
  // A fighter's first battle only opens its record; the totals are averaged over maxTimes.
  for (const auto& [index, vo] : strength.ceShiBatDtaDic) {
    SCOPED_TRACE(index);
    int64_t damage = 0;
    // Starts at the second report but still divides by 3. With damages of 300, 500 and 400 the
    // record would show (500 + 400) / 3 = 300.
    for (size_t k = 1; k < reports.size(); ++k)
      for (const auto& info : reports[k].heroInfos)
        if (info->index == index) damage += info->hero_AllOT_Dmg;
    EXPECT_EQ(vo.allOT_Dmg, damage / 3);
  }
  EXPECT_EQ(model().heroesCamp1.size(), 1u);
  EXPECT_EQ(model().heroesCamp1[0]->posId, 2) << "the bench's line-ups stay";
}

TEST_F(CeShiPVPPanelTest, TheBulkTestPlaysRandomLineUpsOfSevenAndLogsEachToBeSetUpAgain) {
  // Seventy bench heroes, so that both camps' table positions hold seven.
  StaticHeroPool& heroes = *StaticDataPool::instance->staticHeroPool;
  // Copied by value, because adding seventy rows may move the pool's storage and leave a reference
  // dangling.
  const StaticHeroVo sword = *heroes.GetStaticDataVo(kSword);
  for (int32_t k = 0; k < 70; ++k) {
    StaticHeroVo copy = sword;
    copy.id = 90000 + k;
    heroes.datapool.push_back(copy);
  }
  ASSERT_TRUE(OpenBench());
  BattleShuLiangCeShi& bulk = *bench()->bugNumCs.Get();
  bulk.maxTimes = 2;
  // Behind a shared pointer, so copies of the function draw from one engine and do not repeat each
  // other's numbers. The fixed seed keeps the line-ups the same on every run.
  auto engine = std::make_shared<std::mt19937>(11);
  // The upper bound is left out: (0, 3) gives 0, 1 or 2. The distribution includes its upper end,
  // hence hi - 1, and hi must be greater than lo.
  bulk.random = [engine](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi - 1)(*engine); };
  ASSERT_TRUE(Click("btnBugCeShi"));
  EXPECT_TRUE(bench()->inBattleXuNi);
  ASSERT_TRUE(RunUntil([&] { return !bulk.nowWorking; }));
  EXPECT_EQ(bulk.nowTime, 2);
  ASSERT_EQ(bulk.suiJiMaths.size(), 2u);
  const std::string summary = EndLine(*log, "BattleShuLiangCeShi: the bulk test ran ");
  EXPECT_NE(summary.find("ran 2 battles"), std::string::npos) << summary;
  // No battle was refused, so the two counted above were both set up from their random line-ups.
  EXPECT_NE(summary.find("; 0 could not be set up"), std::string::npos) << summary;
  // One line-up line a battle, each on its own seed, seven heroes a camp.
  std::vector<std::string> lines;
  // rfind with position 0 matches only at the start of the text, which picks out the line-up
  // lines.
  for (const Engine::LogLine& line : log->Lines())
    if (line.text.rfind("随机数", 0) == 0) lines.push_back(line.text);
  ASSERT_EQ(lines.size(), 2u);
  for (size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(lines[k]);
    // Line k must carry the k-th drawn seed, so a logged line can be matched to its battle.
    EXPECT_EQ(lines[k].rfind("随机数" + std::to_string(static_cast<int32_t>(bulk.suiJiMaths[k])) + "布阵:", 0), 0u);
    // A filler part would mean that a camp had fewer than seven heroes.
    EXPECT_EQ(lines[k].find("#0|0"), std::string::npos);
  }
  // The last line-up is the bench model's: no hero on 19 or 39.
  ASSERT_EQ(model().heroesCamp1.size(), 7u);
  ASSERT_EQ(model().heroesCamp2.size(), 7u);
  for (const auto* camp : {&model().heroesCamp1, &model().heroesCamp2})
    for (const auto& hero : *camp) EXPECT_TRUE(hero->posId != 19 && hero->posId != 39) << hero->posId;
  // A second start waits for the bench to be opened again.
  ASSERT_TRUE(Click("btnBugCeShi"));
  EXPECT_FALSE(bulk.nowWorking);
}

TEST_F(CeShiPVPPanelTest, AReplayFileIsReadGuardedAndOnlyAReplayRecordStartsItsBattle) {
  // Saved as text for the two good cases. Its seed 4242 shows that the file reached the shared
  // video model.
  BattleVideoModel record;
  record.battleType = 1001;
  record.seed = 4242;
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no file
    const char* button;
    const char* logged;
    const char* start;  // "" none
  };
  // An absent file and an empty one give the same message, while text that cannot be used names
  // the file. The large case is 4194305 spaces, one byte over the limit, and is turned away for
  // its size without being read.
  const Case cases[] = {
      {"missing", std::nullopt, "btnLuBao", "读取失败", ""},
      {"empty", std::string(), "btnLuBao", "读取失败", ""},
      {"malformed", std::string("{\"a\":"), "btnLuBao", "SendJsonToServer.txt is not a replay record", ""},
      {"not an object", std::string("[1,2]"), "btnPVPLuBao", "SendJsonToServer.txt is not a replay record", ""},
      {"over 4 MiB", std::string(BattleVideoModel::kMaxReplayTextBytes + 1, ' '), "btnLuBao",
       "over the 4194304 of a replay; not read", ""},
      {"PVE", record.GetStrByVideoModel(), "btnLuBao", "开始实体播放PVE录像带战斗!", "PVE replay"},
      {"PVP", record.GetStrByVideoModel(), "btnPVPLuBao", "开始实体播放PVP录像带战斗!", "PVP replay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's file, so the first case really has none; removing a file that
    // does not exist is no error here.
    std::filesystem::remove(temp / CeShiPVPPanel::kReplayFile);
    if (c.text) WriteReplay(*c.text);
    // Cleared so that a seed left by an earlier case cannot pass for one loaded in this one.
    models->battleVideoModel->seed = 0;
    starts.clear();
    log->Clear();
    // A refused file leaves the bench open and a started replay closes it, so it is opened again
    // only when needed.
    if (!BenchOpen()) {
      ASSERT_TRUE(OpenBench());
    }
    ASSERT_TRUE(Click(c.button));
    EXPECT_TRUE(log->Contains(c.logged));
    if (*c.start) {
      ASSERT_TRUE(WaitClosed());
      EXPECT_EQ(starts, std::vector<std::string>{c.start});
      EXPECT_EQ(models->battleVideoModel->seed, 4242);
    } else {
      RunFrames(2);
      EXPECT_TRUE(BenchOpen());
      EXPECT_TRUE(starts.empty());
      EXPECT_EQ(models->battleVideoModel->seed, 0);
    }
  }
}

TEST_F(CeShiPVPPanelTest, EachSwitchSetsItsFlagAndLabelAndEndlessEnergyHoldsUntilLogout) {
  struct Case {
    const char* box;
    // A pointer to member, so that one loop can check five different flags of the model.
    bool BattleCeShiModel::*flag;
  };
  const Case cases[] = {
      {"checkIfBoss", &BattleCeShiModel::ceShiIfBOSS},   {"checkIfPVE", &BattleCeShiModel::ceShiIfPVE},
      {"checkIfZiDong", &BattleCeShiModel::ceShiIfZiDong}, {"checkIfWuDi", &BattleCeShiModel::ceShiIfWuDi},
      {"checkIfManNu", &BattleCeShiModel::ceShiIfWuXianHuoLi},
  };
  ASSERT_TRUE(OpenBench());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    ASSERT_TRUE(Click(c.box));
    EXPECT_TRUE(model().*c.flag);
    EXPECT_EQ(Label(std::string(c.box) + "/txtState"), "当前开启");
  }
  // A second click switches the flag off again, and the label follows.
  ASSERT_TRUE(Click("checkIfPVE"));
  EXPECT_FALSE(model().ceShiIfPVE);
  EXPECT_EQ(Label("checkIfPVE/txtState"), "当前关闭");
  // The switches are not stored (the boss flag aside) but the model keeps them for the next bench.
  ui->Destroy(PANEL_ID::CeShiPVPPanel);
  ASSERT_TRUE(WaitClosed());
  // Of the flags switched on here, this one is written out when the bench closes.
  EXPECT_EQ(localStorage::getItem("CESHIDATAIFBOSS"), "true");
  ASSERT_TRUE(OpenBench());
  EXPECT_TRUE(model().ceShiIfWuXianHuoLi);
  EXPECT_EQ(Label("checkIfManNu/txtState"), "当前开启");
}

TEST_F(CeShiPVPPanelTest, PracticeTargetsClearAllAndTheTargetTeamFillTheirCells) {
  ASSERT_TRUE(OpenBench());
  // Cell 20 gets a target in place of this hero, while the one on 21 must simply vanish: adding
  // targets empties camp 2 first.
  Cell(20).ShowView(Hero(kSword));
  Cell(21).ShowView(Hero(kSword));
  ASSERT_TRUE(Click("btnAddBaZi"));
  std::vector<int32_t> expected = Empty();
  // Every second cell from 20 to 38, ten targets in all.
  for (int i = 20; i < 40; i += 2) expected[static_cast<size_t>(i)] = 1;
  EXPECT_EQ(Grid(), expected);

  bench()->YiJianMoBan();
  expected = Empty();
  // The full team takes all twenty cells of camp 2, including 39, which random line-ups leave
  // free.
  for (int i = 20; i < 40; ++i) expected[static_cast<size_t>(i)] = 1;
  EXPECT_EQ(Grid(), expected);

  // Clearing must drop the stored line as well, otherwise the next click on the random button
  // would bring its hero back.
  bench()->chunShuJu_JiLu = "随机数1布阵:#1|3";
  Type("txtGuanKaLv", "3");
  ASSERT_TRUE(Click("btnClearAll"));
  EXPECT_EQ(Grid(), Empty());
  EXPECT_TRUE(bench()->chunShuJu_JiLu.empty());
  EXPECT_EQ(Field("txtGuanKaLv"), "0");
  // The cleared level is stored at once, without waiting for the bench to close.
  EXPECT_EQ(localStorage::getItem("CESHIDATAguanKaId"), "0");
  EXPECT_EQ(model().ceShiPveBattleId, -1);
}

TEST_F(CeShiPVPPanelTest, TheSettingsButtonShowsTheSettingsComponentWhichItsCloseButtonHides) {
  ASSERT_TRUE(OpenBench());
  // The component is looked up from the root of the screen, beside the bench node, and starts
  // hidden.
  EXPECT_FALSE(screen.Find("setDataComponent").Active());
  ASSERT_TRUE(Click("btnOpenSet"));
  EXPECT_TRUE(screen.Find("setDataComponent").Active());
  ASSERT_TRUE(screen.Find("setDataComponent/btnClose").Click());
  EXPECT_FALSE(screen.Find("setDataComponent").Active());
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
