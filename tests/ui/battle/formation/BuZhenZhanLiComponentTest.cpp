/*
 * Checks the power total on the formation screen and its comparison view against an enemy or
 * opponent. A test places heroes through the fixture, writes their power directly, raises
 * BuZhenUpdate and reads the labels a frame later. The component's Create chooses the battle type,
 * the opposing side and a hero list. The star and assist bonus tables hang on the global
 * StaticDataPool, so the pools found at the start are put back after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/competitive/PVPRoleVo.h"
#include "models/competitive/XueZhanModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenZhanLiComponent.h"

namespace Veyrun::Testing {
namespace {

class BuZhenZhanLiTest : public BuZhenFixture {
 protected:
  void SetUp() override {
    BuZhenFixture::SetUp();
    StaticDataPool& store = *StaticDataPool::instance;
    // Keeps the pointers, not copies of the rows: a test may put a new pool in place, but a row
    // edited inside the old pool would stay changed.
    savedZhuZhan = store.staticXueZhanZhuZhanPool;
    savedShengXing = store.staticHeroShengXingPool;
  }
  void TearDown() override {
    StaticDataPool& store = *StaticDataPool::instance;
    store.staticXueZhanZhuZhanPool = savedZhuZhan;
    store.staticHeroShengXingPool = savedShengXing;
    // Assists and fixed allies both raise the total, so they must not outlive the test that set
    // them.
    models->xueZhanModel->zhuzhans.clear();
    formations().allyVo.reset();
    BuZhenFixture::TearDown();
  }
  BuZhenZhanLiComponent* ZhanLi() const { return panel.Get() ? panel.Get()->buZhenZhanLiComponent.Get() : nullptr; }
  // The own total as both labels show it; they must agree.
  std::string Shown() const {
    BuZhenZhanLiComponent* z = ZhanLi();
    if (!z || !z->txtZhanLiMe1.Get() || !z->txtZhanLiMe2.Get()) return "<none>";
    EXPECT_EQ(z->txtZhanLiMe1.Get()->text, z->txtZhanLiMe2.Get()->text);
    return z->txtZhanLiMe1.Get()->text;
  }
  // Writing a hero's zhanli raises no event, so a test that does so must ask for a new total. The
  // frame is needed because the total settles after the event, not during it.
  void Recount() {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenUpdate);
    RunFrames(1);
  }
  // A group under a hidden parent counts as hidden too, as does a null reference.
  static bool Shows(const Engine::Ref<Engine::GameObject>& object) {
    return object.Get() && object.Get()->activeInHierarchy();
  }

  std::shared_ptr<StaticXueZhanZhuZhanPool> savedZhuZhan;
  std::shared_ptr<StaticHeroShengXingPool> savedShengXing;
};

TEST_F(BuZhenZhanLiTest, TheOwnTotalIsShownInItsShortForm) {
  Heroes(2);
  StoreFormation(1, {{1, 2, 0}, {2, 1, 0}});
  formations().defaultMainIndex = 1;
  ASSERT_NE(OpenFormation(), nullptr);
  EXPECT_EQ(Shown(), "300");  // 100 + 200
  struct Case {
    int32_t first, second;
    const char* shown;
  };
  // Below 100000 the sum is written out; from there it is cut to whole 万 (10000), and large sums
  // to whole 亿 (100000000). 1234567 / 10000 = 123.4567 gives "123万", with no rounding up. The sum
  // is formed before it is shortened: 299999999 + 1 reaches "3亿".
  for (const Case& c : {Case{0, 0, "0"}, Case{99999, 0, "99999"}, Case{60000, 40000, "10万"},
                        Case{299999999, 1, "3亿"}, Case{123456789, 0, "1亿"}, Case{1234567, 0, "123万"}}) {
    Hero(1)->zhanli = c.first;
    Hero(2)->zhanli = c.second;
    Recount();
    EXPECT_EQ(Shown(), c.shown) << c.first << " + " << c.second;
  }
}

TEST_F(BuZhenZhanLiTest, AnEmptyFormationShowsZeroAndATapIsCountedOnceTheScreenHasPlacedTheHero) {
  Heroes(2);
  ASSERT_NE(OpenFormation(), nullptr);
  EXPECT_EQ(Shown(), "0");
  TapHero(2);  // the screen places it in its own handler of the same event
  EXPECT_EQ(Shown(), "200");
  TapHero(1);
  EXPECT_EQ(Shown(), "300");
  TapHero(2);  // taken off again
  EXPECT_EQ(Shown(), "100");
}

TEST_F(BuZhenZhanLiTest, AFormationChangedByAHandlerThatRunsAfterTheDisplaysOwnIsStillCounted) {
  Heroes(2);
  ASSERT_NE(OpenFormation(), nullptr);
  // A handler registered after the display's: it edits the formation once the display has read.
  const auto late = CallBackFunctionWithObject::Named(nullptr, "test.LatePlace", [this](const Payload&) {
    // Hero 2 alone is placed, so the expected total is its power of 200.
    formations().AddCell(0, 3, 2);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::BuZhenUpdate, late);
  EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenUpdate);
  // Removed before the frame runs, so the late edit happens once and the callback, which captures
  // the test, does not outlive it.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::BuZhenUpdate, late);
  // A total taken while the event was being handled would still be 0 here.
  RunFrames(1);
  EXPECT_EQ(Shown(), "200");
}

TEST_F(BuZhenZhanLiTest, WeeklyArenaAssistsRaiseThePowerByTheirBonusRowsAndOthersAddNothing) {
  Heroes(4);
  StoreFormation(1, {{1, 2, 0}});
  formations().defaultMainIndex = 1;
  Hero(1)->zhanli = 1000;
  Hero(2)->xing = 3;  // major star 1
  Hero(3)->xing = 7;  // major star 2
  Hero(4)->xing = 9;  // no star row: adds nothing
  auto stars = std::make_shared<StaticHeroShengXingPool>();
  stars->datapool = {StaticHeroShengXingVo{.level = 3, .lLevel = 1}, StaticHeroShengXingVo{.level = 7, .lLevel = 2}};
  StaticDataPool::instance->staticHeroShengXingPool = stars;
  // The colour read next comes through this pointer, and the bonus rows are built from it.
  ASSERT_NE(Hero(2)->staticHeroVo(), nullptr);
  const int32_t color = Hero(2)->staticHeroVo()->color;
  auto bonus = std::make_shared<StaticXueZhanZhuZhanPool>();
  // A row is found by colour and major star. Hero 2 takes 5 and hero 3 takes 10, while the row of
  // 50 has another colour and must not be picked up.
  bonus->datapool = {StaticXueZhanZhuZhanVo{color, 1, 5}, StaticXueZhanZhuZhanVo{color, 2, 10},
                     StaticXueZhanZhuZhanVo{color + 1, 1, 50}};
  StaticDataPool::instance->staticXueZhanZhuZhanPool = bonus;
  // 0 is an empty assist place, 77 an index without a hero.
  models->xueZhanModel->zhuzhans = {2, 0, 3, 77, 4};
  ASSERT_NE(OpenFormation(), nullptr);
  ZhanLi()->Create(BuZhenZhanLiComponent::kWeeklyArena, nullptr, {});
  Recount();
  EXPECT_EQ(Shown(), "1150");  // (15 / 100 + 1) × 1000
  // The bonus is a percentage, not a factor: 5 + 10 = 15.
  EXPECT_FLOAT_EQ(BuZhenZhanLiComponent::ZhuZhanBonus(), 15.0f);

  ZhanLi()->Create(1, nullptr, {});  // the same assists outside the weekly arena
  Recount();
  EXPECT_EQ(Shown(), "1000");
}

TEST_F(BuZhenZhanLiTest, FixedAlliesAreAddedOnceAndAGivenHeroListReplacesTheOwnedHeroes) {
  Heroes(2);
  StoreFormation(1, {{1, 2, 0}, {2, 1, 0}});
  formations().defaultMainIndex = 1;
  ASSERT_NE(OpenFormation(), nullptr);
  auto allies = std::make_shared<StaticBattleEnemyVo>();
  allies->zhanli = 5000;
  formations().allyVo = allies;  // as a set-up with fixed allies leaves it
  Recount();
  // The second count must start afresh: 100 + 200 + 5000 = 5300, where allies added to the last
  // total would give 10300.
  Recount();
  EXPECT_EQ(Shown(), "5300");

  auto lent = std::make_shared<HeroVo>();
  // Shares its index with owned hero 2, so the list's power of 7 must win over the owned 200: 5000
  // + 7 = 5007.
  lent->index = 2;
  lent->zhanli = 7;
  ZhanLi()->Create(1, nullptr, {lent});
  Recount();
  EXPECT_EQ(Shown(), "5007") << "hero 1 is not in the given list";
}

TEST_F(BuZhenZhanLiTest, AnEnemyOrOpponentShowsTheComparisonAndTheButtonWorksOnlyInTheWeeklyArena) {
  ASSERT_NE(OpenFormation(), nullptr);
  BuZhenZhanLiComponent* z = ZhanLi();
  ASSERT_NE(z, nullptr);
  EXPECT_TRUE(Shows(z->groupZhanLiMe));
  EXPECT_FALSE(Shows(z->groupZhanLiEnemy));
  EXPECT_FALSE(Shows(z->groupZhanLiTip));

  z->Create(1, nullptr, {});
  EXPECT_FALSE(Shows(z->groupZhanLiEnemy)) << "no line-up: nothing changes";
  // The click itself is accepted; battle type 1 just opens no tip.
  ASSERT_TRUE(UiObject(z->btnZhanLi.Get()).Click());
  RunFrames(1);
  EXPECT_FALSE(Shows(z->groupZhanLiTip));

  auto enemy = std::make_shared<StaticBattleEnemyVo>();
  enemy->zhanli = 250000;
  z->Create(BuZhenZhanLiComponent::kWeeklyArena, enemy, {});
  EXPECT_TRUE(Shows(z->groupZhanLiEnemy));
  EXPECT_FALSE(Shows(z->groupZhanLiMe));
  EXPECT_EQ(z->txtZhanLiEnemy.Get()->text, "25万");
  ASSERT_TRUE(UiObject(z->btnZhanLi.Get()).Click());
  RunFrames(1);
  EXPECT_TRUE(Shows(z->groupZhanLiTip));
  ASSERT_TRUE(UiObject(z->btnCloseZhanLiTip.Get()).Click());
  RunFrames(1);
  EXPECT_FALSE(Shows(z->groupZhanLiTip));

  auto role = std::make_shared<PVPRoleVo>();
  role->zhanli = 4321;
  // This overload brings in an opponent's power and leaves the battle type of the Create before
  // it. 4321 is below 100000 and is written out.
  z->Create(role);
  EXPECT_EQ(z->txtZhanLiEnemy.Get()->text, "4321");
  EXPECT_EQ(z->battleType, BuZhenZhanLiComponent::kWeeklyArena) << "the battle type stays";
}

}  // namespace
}  // namespace Veyrun::Testing
