// The formation screen's per-mode parts: the weekly arena's assist strip and slots, and the
// abyss's carried hit points and rage (the fills and the bars over the 3D grid).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "core/HeroBattleDataVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/ui/PanelId.h"
#include "models/competitive/XueZhanModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/screens/UiObject.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenXueZhanZhuZhanComponent.h"
#include "ui/battle/formation/ShenYuanBuZhenHPComponent.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"

namespace Veyrun::Testing {
namespace {

// Tests fill the tables and the models first and open the screen afterwards, because the assist
// strip draws from them when it starts. Later changes reach the parts through events: the arena
// reply for the strip, BuZhenHPUpdate for the abyss bars.
class BuZhenModeCellsTest : public BuZhenFixture {
 protected:
  // SetUp writes this quality into the hero row and BonusRows() into both bonus rows; the two must
  // agree, or no bonus is found for a hero.
  static constexpr int32_t kColor = 5;
  static constexpr int32_t kStarRank = 2;
  // Links the hero row to the skill row added in SetUp, whose rage cost divides the carried rage.
  static constexpr int32_t kActiveSkill = 81000001;

  void SetUp() override {
    BuZhenFixture::SetUp();
    UsePrefab(ShenYuanBuZhenHPCell::kPrefabPath);
    // A bare screen under the assist panel's id, enough for a test to see that it was opened.
    AddScreen(PANEL_ID::XueZhanZhuZhanPanel,
              ScreenBuilder({.name = "XueZhanZhuZhanPanel", .intPanelId = PANEL_ID::XueZhanZhuZhanPanel}));
    StaticDataPool& store = *StaticDataPool::instance;
    for (StaticHeroVo& row : store.staticHeroPool->datapool)
      if (row.id == kHeroTemplate) row.color = kColor, row.skillIdZhuDong = kActiveSkill;
    auto stars = std::make_shared<StaticHeroShengXingPool>();
    for (int32_t level : {0, 1, 2}) {
      StaticHeroShengXingVo row;
      row.level = level;
      // Star levels 0 and 1 map to rank 1 and level 2 to rank 2. A hero with xing 2 therefore
      // takes the second bonus row, one with xing 1 the first.
      row.lLevel = level == 2 ? kStarRank : 1;
      stars->datapool.push_back(row);
    }
    store.staticHeroShengXingPool = stars;
    // The skill is appended to a copy, so the skills already in the table remain, whereas the star
    // table above is replaced outright.
    auto skills = std::make_shared<StaticSkillPool>(*store.staticSkillPool);
    StaticSkillVo active;
    active.id = kActiveSkill, active.level = 1, active.skillNuQi = 100;
    skills->datapool.push_back(active);
    store.staticSkillPool = skills;
  }

  // Slot-opening rows by battle count, slots numbered from 1.
  static void OpenRows(const std::vector<int32_t>& battleTimes) {
    // Builds a new pool on each call, so a test has just the rows it names. OpenRows({0, 5, 10,
    // 20}) leaves slot 5 without a row.
    auto pool = std::make_shared<StaticXueZhanZhuZhanOpenPool>();
    for (size_t i = 0; i < battleTimes.size(); ++i)
      pool->datapool.push_back({.id = static_cast<int32_t>(i) + 1, .battleTime = battleTimes[i]});
    StaticDataPool::instance->staticXueZhanZhuZhanOpenPool = pool;
  }
  // Assist bonus rows: quality kColor, star rank 1 gives `rank1`, rank 2 `rank2` percent.
  static void BonusRows(float rank1, float rank2) {
    auto pool = std::make_shared<StaticXueZhanZhuZhanPool>();
    pool->datapool.push_back({.color = kColor, .star = 1, .add = rank1});
    pool->datapool.push_back({.color = kColor, .star = kStarRank, .add = rank2});
    StaticDataPool::instance->staticXueZhanZhuZhanPool = pool;
  }

  XueZhanModel& arena() const { return *models->xueZhanModel; }
  ShenYuanModel& abyss() const { return *models->shenYuanModel; }

  // The strip of the opened screen, shown as the weekly arena shows it.
  BuZhenXueZhanZhuZhanComponent* ShowStrip() {
    // Call this after the tables and the model are set. The strip's group is switched on by hand,
    // and the frame after that is needed because a component starts only once its object is
    // active.
    BuZhenPanel* p = OpenFormation();
    if (!p) return nullptr;
    p->groupZhuZhan->SetActive(true);
    RunFrames(1);  // its start
    return p->xueZhanZhuZhanComponent.Get();
  }
  // A missing label gives a text that no check expects, so the test fails with a readable message
  // instead of crashing.
  static std::string Text(const Engine::Ref<Ui::Label>& label) { return label ? label->text : "<none>"; }
};

// ---- The assist strip

TEST_F(BuZhenModeCellsTest, StripCountsAssistsAddsTheirBonusAndTellsTheBattlesToTheNextSlot) {
  Heroes(3);
  Hero(1)->xing = 1;  // rank 1: 5 %
  Hero(2)->xing = 2;  // rank 2: 10 %
  // Hero 3 is the one placed in the formation, so its power of 1000 is the base that the assists
  // raise.
  Hero(3)->zhanli = 1000;
  StoreFormation(BuZhenXueZhanZhuZhanComponent::kFormation, {{3, 1, 1}});
  BonusRows(5, 10);
  OpenRows({0, 5, 10, 20, 30});
  // Seven battles reach the rows for 0 and 5, which opens slots 1 and 2; slot 3 waits for 10.
  arena().totalBattleTime = 7;
  // Slot 3 names a hero the model does not hold: it counts and adds nothing.
  arena().zhuzhans = {1, 2, 77, 0, 0};
  BuZhenXueZhanZhuZhanComponent* strip = ShowStrip();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(Text(strip->txtUpNum), "3/5");
  // (5 + 10) % over 1000 power: 1150 − 1000.
  EXPECT_EQ(Text(strip->txtZhanLi), "+150");
  ASSERT_TRUE(strip->objOpen->activeSelf());
  EXPECT_EQ(Text(strip->txtOpen), "3");  // 10 − 7

  ASSERT_EQ(strip->cells.size(), 5u);
  struct Slot {
    bool locked;
    int32_t heroIndex;  // 0: none
    std::string add;
  };
  // Slot 3 stays locked although the list names hero 77 for it, and it shows no hero because the
  // model has none of that index.
  const Slot expected[] = {{false, 1, "5%"}, {false, 2, "10%"}, {true, 0, ""}, {true, 0, ""}, {true, 0, ""}};
  for (size_t s = 0; s < 5; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s + 1));
    XueZhanZhuZhanCell& cell = *strip->cells[s];
    EXPECT_EQ(cell.index, static_cast<int32_t>(s) + 1);
    EXPECT_EQ(cell.locked, expected[s].locked);
    EXPECT_EQ(cell.objLock->activeSelf(), expected[s].locked);
    // Hero indexes start at 1, so 0 can stand for no hero.
    EXPECT_EQ(cell.heroVo ? cell.heroVo->index : 0, expected[s].heroIndex);
    EXPECT_EQ(Text(cell.txtAdd), expected[s].add);
    // Unlocked: the hero's portrait, or the not-placed mark.
    EXPECT_EQ(cell.objActive->activeSelf(), !expected[s].locked);
    if (!expected[s].locked) {
      EXPECT_EQ(cell.heroIcon->gameObject()->activeSelf(), expected[s].heroIndex != 0);
      EXPECT_EQ(cell.objWeiShangZhen->activeSelf(), expected[s].heroIndex == 0);
    }
  }
}

TEST_F(BuZhenModeCellsTest, StripShowsTwoOfFiveAndNoOpeningOnceEverySlotIsOpen) {
  Heroes(2);
  OpenRows({0, 5, 10, 20});
  // Exactly the count of the last row: a slot opens when its number is reached, not when it is
  // passed.
  arena().totalBattleTime = 20;
  // Zeros are empty slots and are not counted, which gives two assists. The list has four entries,
  // so the fifth slot reads past its end.
  arena().zhuzhans = {0, 1, 0, 2};
  BuZhenXueZhanZhuZhanComponent* strip = ShowStrip();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(Text(strip->txtUpNum), "2/5");
  EXPECT_EQ(Text(strip->txtZhanLi), "+0");  // no formation 320: nothing to raise
  EXPECT_FALSE(strip->objOpen->activeSelf());
  // Slot 5 has no opening row: open, and empty past the list's end.
  XueZhanZhuZhanCell& fifth = *strip->cells[4];
  EXPECT_FALSE(fifth.locked);
  EXPECT_TRUE(fifth.objWeiShangZhen->activeSelf());
}

TEST_F(BuZhenModeCellsTest, StripRedrawsOnTheWeeklyArenaReplyAndItsButtonOpensTheAssistScreen) {
  Heroes(2);
  OpenRows({0, 0, 0, 0, 0});
  arena().zhuzhans = {1};
  BuZhenXueZhanZhuZhanComponent* strip = ShowStrip();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(Text(strip->txtUpNum), "1/5");
  // The model changes first and the event follows, as the strip reads the model again when the
  // event arrives. No frame runs before the check, so the redraw happens inside CallEvent().
  arena().zhuzhans = {1, 2};
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_XUEZHAN);
  EXPECT_EQ(Text(strip->txtUpNum), "2/5");

  EXPECT_TRUE(UiObject(strip->btnZhuZhan.Get()).Click());
  EXPECT_TRUE(Shown(PANEL_ID::XueZhanZhuZhanPanel)) << "the button opens 397";
  // Closed again so that the second check cannot be met by the screen the button opened; the
  // frames let it go.
  ui->Destroy(PANEL_ID::XueZhanZhuZhanPanel);
  RunFrames(2);
  EXPECT_TRUE(UiObject(strip->cells[1]->btnCell.Get()).Click());
  EXPECT_TRUE(Shown(PANEL_ID::XueZhanZhuZhanPanel)) << "a slot opens 397";
}

// ---- The abyss fills

TEST_F(BuZhenModeCellsTest, AbyssFillsDivideTheCarriedStateAndGuardMissingDivisors) {
  Heroes(1);
  HeroVo& hero = *Hero(1);  // hp attribute 1000; active skill cost 100
  // The want fields are the fills, from 0 to 1, and logged tells whether a missing divisor must be
  // reported. Without a record the hero counts as unhurt, which is not the same as a record with 0
  // hp.
  struct Case {
    const char* name;
    bool record;
    int32_t hp, nuqi;
    bool hpAttribute;
    int32_t cost;
    float wantHp, wantNuQi;
    bool logged;
  };
  // Fills are carried value over divisor, clamped to 1: 500 / 1000 is 0.5 and 25 / 100 is 0.25,
  // while 1500 / 1000 and 250 / 100 both end at 1. With no divisor, hp shows full and rage shows
  // empty, whatever was carried.
  const Case cases[] = {
      {"no record: healed and empty", false, 0, 0, true, 100, 1, 0, false},
      {"half hp, quarter rage", true, 500, 25, true, 100, 0.5f, 0.25f, false},
      {"dead", true, 0, 0, true, 100, 0, 0, false},
      {"above the maximum is clamped", true, 1500, 250, true, 100, 1, 1, false},
      {"no hp attribute", true, 0, 50, false, 100, 1, 0.5f, true},
      {"skill of cost 0", true, 250, 50, true, 0, 0.25f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    abyss().shenYuanData.heros.clear();
    // The carried state is keyed by the hero's template, not by its index.
    if (c.record) abyss().shenYuanData.heros.push_back({.templateId = kHeroTemplate, .hp = c.hp, .nuqi = c.nuqi});
    // Attribute 10 holds the 1000 that hp is divided by. The case without it keeps attribute 12,
    // so it tests a missing entry and not an empty list.
    hero.atts = c.hpAttribute ? std::vector<AttributeVo>{{10, 1000}, {12, 100}} : std::vector<AttributeVo>{{12, 100}};
    // The cost is changed in the shared table and would carry over to the next case, so it is
    // written for every one.
    for (StaticSkillVo& row : StaticDataPool::instance->staticSkillPool->datapool)
      if (row.id == kActiveSkill) row.skillNuQi = c.cost;
    // Cleared so that the check below sees the messages of this case alone.
    log->Clear();
    const ShenYuanFill fill = ShenYuanBuZhenHPCell::FillOf(&hero);
    EXPECT_FLOAT_EQ(fill.hp, c.wantHp);
    EXPECT_FLOAT_EQ(fill.nuQi, c.wantNuQi);
    // The space after the 1 keeps messages about heroes 10 to 19 from matching.
    EXPECT_EQ(log->Contains("ShenYuanBuZhen: hero 1 "), c.logged);
  }
}

// ---- The abyss bars over the grid

class ShenYuanBarsTest : public BuZhenModeCellsTest {
 protected:
  // Null when the panel is not open or has no bar component, so tests assert on it before use.
  ShenYuanBuZhenHPComponent* Bars() const {
    return panel ? panel->gameObject()->GetComponentInChildren<ShenYuanBuZhenHPComponent>() : nullptr;
  }
  // Sends the update as the event carries it: a reference to the changed cell, or an empty payload
  // when the cell is null, which clears all bars.
  static void Raise(BuZhen3DCell* cell) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHPUpdate,
                                      cell ? Payload::Of(Engine::Ref<BuZhen3DCell>(cell)) : Payload());
  }
  // Counts the entries that still hold a bar. BarObjects() counts the objects below the component
  // instead, so a bar dropped from the list but not destroyed shows up as a difference.
  static int Alive(const ShenYuanBuZhenHPComponent& bars) {
    int n = 0;
    for (const auto& bar : bars.cells) n += bar ? 1 : 0;
    return n;
  }
  int BarObjects() const {
    ShenYuanBuZhenHPComponent* bars = Bars();
    // -1 keeps a missing component apart from one that has no bars.
    return bars ? static_cast<int>(bars->transform()->childCount()) : -1;
  }
};

TEST_F(ShenYuanBarsTest, TwoUpdatesWhileTheBarLoadsMakeOneBarWhichFollowsTheCellUntilItEmpties) {
  Heroes(1);
  abyss().shenYuanData.heros = {{.templateId = kHeroTemplate, .hp = 250, .nuqi = 50}};
  ASSERT_NE(OpenFormation(), nullptr);
  ShenYuanBuZhenHPComponent* bars = Bars();
  ASSERT_NE(bars, nullptr);
  BuZhen3DCell* cell = Own(1, 1);
  // The cell is filled by hand, with no hero placed through the screen, so the bars are driven by
  // the events raised below.
  cell->heroIndex = 1;
  cell->heroVo = Hero(1);
  Raise(cell);
  // Raised again before the first bar has loaded; starting one load per event would leave two bars
  // over the cell.
  Raise(cell);
  ASSERT_TRUE(RunUntil([&] { return !bars->cells.empty(); }));
  // The wait ends with the first bar, and the extra frames give a second one time to appear before
  // the count.
  RunFrames(3);
  EXPECT_EQ(Alive(*bars), 1);
  EXPECT_EQ(BarObjects(), 1);
  ShenYuanBuZhenHPCell& bar = *bars->cells[0];
  EXPECT_EQ(bar.cell.Get(), cell);
  // 250 of 1000 hp and 50 of 100 rage.
  EXPECT_FLOAT_EQ(bar.imgHP->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(bar.imgNuQi->fillAmount, 0.5f);

  // A later update redraws the same bar.
  abyss().shenYuanData.heros[0].hp = 1000;
  Raise(cell);
  EXPECT_EQ(Alive(*bars), 1);
  // Read with no frame in between, through the reference taken earlier: the event redraws the
  // existing bar at once.
  EXPECT_FLOAT_EQ(bar.imgHP->fillAmount, 1.0f);

  // heroVo stays set, so it is the index of -1 that marks the cell as empty. The bar is destroyed
  // after this, and the reference to it must not be used again.
  cell->heroIndex = -1;
  Raise(cell);
  RunFrames(2);
  EXPECT_TRUE(bars->cells.empty());
  EXPECT_EQ(BarObjects(), 0);
}

TEST_F(ShenYuanBarsTest, ACellEmptiedWhileItsBarLoadsGetsNoBarAndANullPayloadClearsEveryBar) {
  Heroes(2);
  ASSERT_NE(OpenFormation(), nullptr);
  ShenYuanBuZhenHPComponent* bars = Bars();
  ASSERT_NE(bars, nullptr);
  BuZhen3DCell* first = Own(1, 1);
  BuZhen3DCell* second = Own(2, 1);
  // Neither hero has carried state, yet the second still gets its bar: a missing record changes
  // the fills, not whether a bar is made.
  first->heroIndex = 1, first->heroVo = Hero(1);
  second->heroIndex = 2, second->heroVo = Hero(2);
  Raise(first);
  Raise(second);
  first->heroIndex = -1;
  // The load for the first cell is already under way, so its bar has to be dropped on arrival, or
  // it would hang over an empty cell.
  Raise(first);  // before its bar arrived
  ASSERT_TRUE(RunUntil([&] { return !bars->cells.empty(); }));
  // The wait may end with the second cell's bar; a late one for the first cell would show up in
  // these frames.
  RunFrames(3);
  ASSERT_EQ(Alive(*bars), 1);
  EXPECT_EQ(bars->cells[0]->cell.Get(), second);
  EXPECT_EQ(BarObjects(), 1);

  // Both checks below are needed: the list must be empty and the bar objects must be gone, which
  // takes a frame or two.
  Raise(nullptr);
  RunFrames(2);
  EXPECT_TRUE(bars->cells.empty());
  EXPECT_EQ(BarObjects(), 0);
}

}  // namespace
}  // namespace Veyrun::Testing
