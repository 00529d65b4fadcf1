// The hero-spirit altar: the slot heroes and their rows, the rank and progress from the altar
// value, the next slot's lock or button, the slot-opening request and its popup, the per-hero
// detail, and the power-rise popup.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/collections/altars/AltarsFixture.h"
#include "features/collections/altars/JiTanHeroInfoPanel.h"
#include "features/collections/altars/JiTanPanel.h"
#include "models/hero/JiTanModel.h"
#include "platform/ui/Widget.h"
#include "tables/reader/TableReport.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Drives the hero-spirit altar without a server. Tests push table rows, heroes and the altar value
// straight into the pools and models, call Start, then open the screen and compare its rows and
// labels with the expected ones. Clicks are checked through the captured requests, and server
// answers are imitated by passing Altar's text to Respond. Tables and models are filled before the
// screen opens, because these setters raise no event that would redraw it. A derived fixture adds
// the points table of the per-hero detail.
class JiTanPanelTest : public AltarsTest {
 protected:
  // Rows keep the order of the calls, which one test uses to build a table that is not sorted by
  // level. Without atts the rank grants nothing.
  void AddRank(int32_t level, int32_t exp, int32_t lLevel, int32_t sLevel, std::vector<AttributeVo> atts = {}) {
    StaticJiTanVo row;
    row.level = level, row.exp = exp, row.lLevel = lLevel, row.sLevel = sLevel, row.atts = std::move(atts);
    tables->staticJiTanPool->datapool.push_back(row);
  }
  void AddSlot(int32_t exp, int32_t openNum) {
    StaticJiTanOpenVo row;
    row.exp = exp, row.openNum = openNum;
    tables->staticJiTanOpenPool->datapool.push_back(row);
  }
  // Bronze 1 from 0, bronze 2 from 100, silver 1 from 300.
  void ThreeRanks() {
    // The expected labels tie 12 to attack, 14 to physical defence, 18 to magic defence and 10 to
    // health. Bronze 1 leaves out 14 and 18, so a missing attribute has to show as +0, and silver
    // 1 gives them different values, 30 and 25, so a mix-up of the two would be noticed.
    AddRank(1, 0, 1, 1, {AttributeVo(12, 50), AttributeVo(10, 1000)});
    AddRank(2, 100, 1, 2, {AttributeVo(12, 80), AttributeVo(14, 20), AttributeVo(18, 20), AttributeVo(10, 1500)});
    AddRank(3, 300, 2, 1, {AttributeVo(12, 120.5), AttributeVo(14, 30), AttributeVo(18, 25), AttributeVo(10, 2000)});
  }
  void SetAltar(int32_t value, int32_t openNum) {
    models->jiTanModel->yinglingNum = value;
    models->jiTanModel->openNum = openNum;
  }
  static std::string Altar(int32_t value, int32_t openNum) {
    return Json{{"pd", Opcodes::RESPONSE_YINGLING}, {"a", value}, {"b", openNum}, {"c", 1}}.dump();
  }

  UiObject OpenAltar() {
    UiObject screen = Open(PANEL_ID::JiTanPanel);
    RunFrames(3);
    return screen;
  }
  JiTanPanel* Panel() const { return ui->GetPanelComponentById<JiTanPanel>(PANEL_ID::JiTanPanel); }
  // The template ids of the list's cells row by row; 0 for an empty cell.
  std::vector<std::vector<int32_t>> Rows() const {
    std::vector<std::vector<int32_t>> rows;
    JiTanPanel* panel = Panel();
    // A closed screen or a list not yet made gives no rows at all, which differs from rows of
    // zeros.
    if (!panel || !panel->scrollView) return rows;
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<JiTanHeroBar*>(ref.Get())) {
        std::vector<int32_t> row;
        for (JiTanHeroCell* cell :
             {bar->cell0.Get(), bar->cell1.Get(), bar->cell2.Get(), bar->cell3.Get(), bar->cell4.Get()})
          row.push_back(cell && cell->heroVo ? cell->heroVo->templateId : 0);
        rows.push_back(row);
      }
    return rows;
  }
  float Fill(const UiObject& screen, const char* path) const {
    return screen.Find(path).get()->GetComponent<Ui::Sprite>()->fillAmount;
  }
};

TEST_F(JiTanPanelTest, TheSlotsHoldTheHeroesWithTheMostPointsFiveToARow) {
  ThreeRanks();
  // Fourteen heroes; 40 points twice and 30 points three times, listed out of template order.
  const int32_t heroes[][2] = {{110, 5}, {111, 40}, {112, 1}, {113, 30}, {105, 40}, {114, 2}, {115, 30},
                               {116, 3}, {101, 30}, {117, 4}, {118, 50}, {119, 6},  {120, 7}, {121, 8}};
  // More points come first and equal points go by the lower template id: 105 precedes 111 at 40
  // although 111 is added first, and the 30s run 101, 113, 115. The six slots are then full, so
  // the heroes with 8 points or fewer stay out.
  for (const auto& [id, points] : heroes) AddHero(id, points);
  SetAltar(0, 6);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{118, 105, 111, 101, 113}, {115, 0, 0, 0, 0}}));
  // 50 + 40 + 40 + 30 + 30 + 30.
  EXPECT_EQ(screen.Find("txtNowTotal").Text(), "220");
  // The cells show their hero's points; an empty cell none, and its icon hides.
  JiTanHeroBar* second = dynamic_cast<JiTanHeroBar*>(Panel()->scrollView->bars[1].Get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->cell0->txtYingLingZhi->text, "30");
  EXPECT_EQ(second->cell1->txtYingLingZhi->text, "");
  EXPECT_FALSE(second->cell1->heroIcon->gameObject()->activeSelf());
}

struct RankCase {
  const char* name;
  int32_t value;
  std::string level, step, icon, progress;
  float fill;
  std::string attack, physical, magic, hp;
};

// GoogleTest finds this by name lookup and prints the case's name in a failure instead of the
// struct's bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class JiTanRanks : public JiTanPanelTest, public testing::WithParamInterface<RankCase> {};

// The text and the bar measure differently: the text is the whole value over the next rank's
// threshold, the bar only the part gained since the current one. At 200 that is 200/300, but (200
// - 100) / (300 - 100) = 0.5.
TEST_P(JiTanRanks, TheAltarValueSetsTheRankProgressAndAttributes) {
  const RankCase& c = GetParam();
  ThreeRanks();
  SetAltar(c.value, 6);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(screen.Find("txtLiShiMax").Text(), std::to_string(c.value));
  EXPECT_EQ(screen.Find("txtLevel").Text(), c.level);
  EXPECT_EQ(screen.Find("txtsLevel").Text(), c.step);
  EXPECT_EQ(screen.Find("imgWeiJie").SpriteName(), c.icon);
  EXPECT_EQ(screen.Find("txtProgress").Text(), c.progress);
  EXPECT_FLOAT_EQ(Fill(screen, "imgProgress"), c.fill);
  EXPECT_EQ(screen.Find("txtGongJi").Text(), c.attack);
  EXPECT_EQ(screen.Find("txtWuFang").Text(), c.physical);
  EXPECT_EQ(screen.Find("txtFaFang").Text(), c.magic);
  EXPECT_EQ(screen.Find("txtShengMing").Text(), c.hp);
}

// The cases sit on and around the thresholds: 99 is still bronze 1, while 100 is already bronze 2
// with an empty bar. From 300 on there is no next rank, so the text turns to MAX and the bar stays
// full however large the value. The lambda puts the case name into the test name, so names must be
// unique and made of identifier characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, JiTanRanks,
    testing::Values(
        // The first rank lacks both defences.
        RankCase{"Start", 0, "青铜1阶", "1", "WEIJIE_01", "0/100", 0.0f, "+50", "+0", "+0", "+1000"},
        RankCase{"JustBelowARank", 99, "青铜1阶", "1", "WEIJIE_01", "99/100", 0.99f, "+50", "+0", "+0", "+1000"},
        RankCase{"ExactlyAtARank", 100, "青铜2阶", "2", "WEIJIE_01", "100/300", 0.0f, "+80", "+20", "+20", "+1500"},
        RankCase{"HalfWay", 200, "青铜2阶", "2", "WEIJIE_01", "200/300", 0.5f, "+80", "+20", "+20", "+1500"},
        RankCase{"AtTheLastRank", 300, "白银1阶", "1", "WEIJIE_02", "MAX", 1.0f, "+120.5", "+30", "+25", "+2000"},
        RankCase{"AboveTheLastRank", 5000, "白银1阶", "1", "WEIJIE_02", "MAX", 1.0f, "+120.5", "+30", "+25", "+2000"}),
    [](const testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

TEST_F(JiTanPanelTest, ANextRankAtTheSameValueFillsTheBarInsteadOfDividingByZero) {
  // The table lists rank 3 before rank 2, so value 50 lies in rank 1's band and rank 2 starts
  // where rank 1 does.
  AddRank(1, 0, 1, 1);
  // The label 50/0 shows that the next rank is looked up by its level: level 2 asks for 0, while
  // the row that follows in the table, level 3, asks for 100. The plain quotient would be (50 - 0)
  // / (0 - 0); a full bar is the rule for that case.
  AddRank(3, 100, 1, 3);
  AddRank(2, 0, 1, 2);
  SetAltar(50, 6);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(screen.Find("txtLevel").Text(), "青铜1阶");
  EXPECT_EQ(screen.Find("txtProgress").Text(), "50/0");
  EXPECT_FLOAT_EQ(Fill(screen, "imgProgress"), 1.0f);
}

// openNum counts the slots already open, so the slot in question is openNum + 1. button and lock
// are both false when the table has no further slot.
struct SlotCase {
  const char* name;
  int32_t value;
  int32_t openNum;
  bool button, lock;
  std::string lockText;
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class JiTanSlots : public JiTanPanelTest, public testing::WithParamInterface<SlotCase> {};

TEST_P(JiTanSlots, TheNextSlotShowsItsNeededRankOrTheOpenButton) {
  const SlotCase& c = GetParam();
  ThreeRanks();
  // With rows for 7 and 8 alone, six open slots ask about slot 7, seven ask about slot 8, and
  // eight leave nothing to open.
  AddSlot(150, 7);
  AddSlot(300, 8);
  SetAltar(c.value, c.openNum);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(screen.Find("btnOpen").Active(), c.button);
  EXPECT_EQ(screen.Find("groupLock").Active(), c.lock);
  if (c.lock) {
    EXPECT_EQ(screen.Find("groupLock/txtLock").Text(), c.lockText);
  }
}

// The lock names the rank whose band contains the needed value, not the player's own: at 200 the
// player is bronze 2 while slot 8 names silver 1. Reaching the need exactly is enough, as 150
// shows against 149.
INSTANTIATE_TEST_SUITE_P(Cases, JiTanSlots,
                         testing::Values(
                             // Slot 7 needs 150, which lies in bronze 2's band.
                             SlotCase{"ValueBelowTheNeed", 149, 6, false, true, "青铜2阶"},
                             SlotCase{"ValueAtTheNeed", 150, 6, true, false, ""},
                             // Slot 8 needs 300, exactly silver 1.
                             SlotCase{"NextNeedsTheLastRank", 200, 7, false, true, "白银1阶"},
                             SlotCase{"EverySlotOpen", 9999, 8, false, false, ""}),
                         [](const testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST_F(JiTanPanelTest, OpeningASlotSendsTheNextCountAndTheAnswerOpensThePopupOnce) {
  ThreeRanks();
  AddSlot(100, 7);
  AddSlot(100, 8);
  for (int32_t i = 0; i < 8; ++i) AddHero(201 + i, 80 - i);
  SetAltar(200, 6);
  Start();
  UiObject screen = OpenAltar();
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{201, 202, 203, 204, 205}, {206, 0, 0, 0, 0}}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::JiTanOpenResultPanel)) << "the first drawing only records the slots";

  ASSERT_TRUE(screen.Find("btnOpen").Click());
  // The request names the count wanted after opening, 6 + 1 = 7, not the number of slots to add.
  const std::vector<Json> requests = Sent(Opcodes::REQUEST_YINGLING);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("operate", -1), 2);
  EXPECT_EQ(requests[0].value("num", -1), 7);
  EXPECT_EQ(models->jiTanModel->openNum, 6) << "nothing changes before the answer";

  // The popup follows from the count rising from 6 to 7 between two drawings; the value stays 200.
  Respond(Altar(200, 7));
  Shown(PANEL_ID::JiTanOpenResultPanel);
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{201, 202, 203, 204, 205}, {206, 207, 0, 0, 0}}));
  EXPECT_EQ(screen.Find("txtNowTotal").Text(), std::to_string(80 + 79 + 78 + 77 + 76 + 75 + 74));
  // The popup is closed and waited for, so that the later check can only fail on a newly opened
  // one.
  ui->Destroy(PANEL_ID::JiTanOpenResultPanel);
  RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::JiTanOpenResultPanel); });

  // A later answer with the same slots opens nothing.
  Respond(Altar(250, 7));
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::JiTanOpenResultPanel));
  EXPECT_EQ(screen.Find("txtLiShiMax").Text(), "250");
}

TEST_F(JiTanPanelTest, AnAnswerMissingAKeyKeepsThatFieldAndRedrawsFromTheRest) {
  ThreeRanks();
  for (int32_t i = 0; i < 8; ++i) AddHero(201 + i, 80 - i);
  SetAltar(50, 6);
  Start();
  UiObject screen = OpenAltar();
  // b has the wrong type, which counts as missing: the count stays 6 while a takes the value from
  // 50 to 120 and the rank from bronze 1 to bronze 2.
  Respond(Json{{"pd", Opcodes::RESPONSE_YINGLING}, {"a", 120}, {"b", "seven"}, {"c", 1}}.dump());
  RunFrames(3);
  EXPECT_EQ(models->jiTanModel->openNum, 6);
  EXPECT_EQ(screen.Find("txtLiShiMax").Text(), "120");
  EXPECT_EQ(screen.Find("txtLevel").Text(), "青铜2阶");
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::JiTanOpenResultPanel));
  // A message that is no object is refused whole.
  EXPECT_FALSE(models->jiTanModel->Update(Json::array({300, 7})));
  EXPECT_EQ(models->jiTanModel->yinglingNum, 120);
  EXPECT_EQ(models->jiTanModel->openNum, 6);
}

TEST_F(JiTanPanelTest, TheRulesButtonOpensTheRulesPage) {
  ThreeRanks();
  Start();
  UiObject screen = OpenAltar();
  ASSERT_TRUE(screen.Find("btnRule").Click());
  Shown(PANEL_ID::JiTanRulePanel);
  EXPECT_TRUE(sent.empty());
}

TEST_F(JiTanPanelTest, ARiseInTotalPowerOpensThePowerPopupAfterTheFirstReading) {
  ThreeRanks();
  std::vector<bool> hidden;
  auto listener = CallBackFunctionWithObject::Named(
      nullptr, "test.homecity", [&hidden](const Payload& hide) { hidden.push_back(hide.AsBool()); });
  // Listening starts before the screen opens, or the first notice, true, would be missed. The
  // lambda holds hidden by reference, so the listener has to come off the shared EventCenter
  // before the test's locals go.
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, listener);
  Start();
  OpenAltar();
  // Stands in for a hero answer. The total is set before the event is raised, since the screen
  // reacts to the event and not to the field.
  const auto power = [this](int64_t total) {
    models->heroModel->totalZhanLi = total;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO);
    RunFrames(5);
  };
  power(1000);  // recorded, no popup
  power(900);   // a fall is recorded too
  power(900);   // the same power again is no rise
  EXPECT_TRUE(PowerRises().empty());
  power(1500);
  // The rise is measured from 900, the last reading, not from the first 1000.
  EXPECT_EQ(PowerRises(), (std::vector<std::pair<int64_t, int64_t>>{{900, 1500}}));
  EXPECT_EQ(Panel()->lastZhanLi, 1500);
  // Closing the screen must report false after the true of its opening. The wait and the extra
  // frames let that notice arrive before the listener is removed.
  ui->Destroy(PANEL_ID::JiTanPanel);
  RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::JiTanPanel); });
  RunFrames(2);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, listener);
  EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
}

// ---------------------------------------------------------------------------------------------
// The hero detail

class JiTanHeroInfoTest : public JiTanPanelTest {
 protected:
  // Gives each growth kind its own last digit, so a cell that reads the wrong column shows a wrong
  // number. With base = level * 10, 121 can only be level 12's levelExp and 36 level 3's
  // shengeExp.
  void AddPoints(int32_t level, int32_t base) {
    StaticJiTanExpVo row;
    row.level = level, row.levelExp = base + 1, row.wuqiExp = base + 2, row.yifuExp = base + 3, row.xieziExp = base + 4,
    row.shenqiExp = base + 5, row.shengeExp = base + 6, row.shenhuaExp = base + 7;
    tables->staticJiTanExpPool->datapool.push_back(row);
  }
};

TEST_F(JiTanHeroInfoTest, EachGrowthCellShowsItsLevelTextPointsAndLock) {
  ThreeRanks();
  StaticHeroVo hero;
  // These ids link the hero to its equipment rows. None is loaded for 73, which gives the
  // accessory its missing-row case.
  hero.id = 301, hero.wuqiId = 71, hero.yifuId = 72, hero.shipinId = 73;
  tables->staticHeroPool->datapool.push_back(hero);
  StaticHeroWeiJieVo rank;
  rank.level = 12, rank.lLevel = 3, rank.sLevel = 2;
  tables->staticHeroWeiJiePool->datapool.push_back(rank);
  // Weapon 71 level 5 (tier 2, step 4) and clothes 72 level 0 (tier 1, step 0).
  Tables::TableReport report("Config/HeroEquip");
  // The rows go through the table's own reader rather than into the pool by hand, and the empty
  // report shows that it accepted them.
  tables->staticEquipPool->AddData(StaticDataPool::LoadData(
      "header\r\n71,5,4,2,12|1,2|0|100,e,d,w,1,0\r\n72,0,0,1,12|1,2|0|100,e,d,w,1,0\r\n", &report));
  ASSERT_TRUE(report.empty());
  StaticHeroShenQiUpVo artifact;
  artifact.level = 0, artifact.lLevel = 1, artifact.sLevel = 0;
  tables->staticHeroShenQiUpPool->datapool.push_back(artifact);
  StaticHeroShouHuXingLevelVo guardian;
  guardian.level = 3, guardian.lLevel = 1, guardian.sLevel = 3;
  tables->staticHeroShouHuXingLevelPool->datapool.push_back(guardian);
  for (const auto& [level, lLevel] : {std::pair{0, 0}, std::pair{4, 2}, std::pair{9, 8}}) {
    StaticShenHuaVo row;
    row.level = level, row.lLevel = lLevel;
    tables->staticShenHuaPool->datapool.push_back(row);
  }
  // There is no row for level 2, the accessory's level, so that cell falls back to 0 points and
  // the log gets its line.
  for (int32_t level : {0, 3, 4, 5, 12}) AddPoints(level, level * 10);
  std::shared_ptr<HeroVo> owned = AddHero(301, 777);
  owned->level = 12, owned->wuqiLevel = 5, owned->yifuLevel = 0, owned->shipinLevel = 2, owned->shenqi = 0,
  owned->shouhuxing = 3, owned->shenhua = 4;
  SetAltar(0, 6);
  Start();
  OpenAltar();
  JiTanHeroBar* bar = dynamic_cast<JiTanHeroBar*>(Panel()->scrollView->bars[0].Get());
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(UiObject(bar->cell0->gameObject()).Click());
  UiObject detail = Shown(PANEL_ID::JiTanHeroInfoPanel);
  RunFrames(2);
  EXPECT_EQ(detail.Find("txtLevel").Text(), "777");

  // type picks the cell by name, cells/cell1 to cells/cell7. The level text comes from the
  // growth's own table, the points from the row of that level: weapon level 5 has tier 2 and step
  // 4, hence 白银+4, and 50 + 2 = 52 points.
  const struct {
    int type;
    std::string level, points;
    bool locked;
  } cells[] = {
      {1, "黄金2阶", "121", false},
      {2, "白银+4", "52", false},
      // An equipment level 0 has its row, and is still locked.
      {3, "青铜+0", "3", true},
      // No equipment row for the accessory's level 2: the text stays as authored, the cell is
      // locked, and there is no points row for level 2 either.
      {4, "", "0", true},
      // Artifact level 0 is locked.
      {5, "青铜0阶", "5", true},
      // Guardian-star tier 1 is named as tier 2.
      {6, "白银3阶", "36", false},
      // Tier 2 of a table whose last tier is 8: 25%.
      {7, "25%", "47", false},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.type);
    const UiObject cell = detail.Find("cells/cell" + std::to_string(c.type));
    EXPECT_EQ(cell.Find("txtLevel").Text(), c.level);
    EXPECT_EQ(cell.Find("txtYingLingZhi").Text(), c.points);
    EXPECT_EQ(cell.Find("objLock").Active(), c.locked);
    // objOpen is the exact opposite of objLock, so a cell showing both or neither fails.
    EXPECT_EQ(cell.Find("objOpen").Active(), !c.locked);
  }
  EXPECT_TRUE(log->Contains("Config/YingLingJiTanDian has no row for accessory level 2; hero 301 shows 0 points"));
}

}  // namespace
}  // namespace Veyrun::Testing
