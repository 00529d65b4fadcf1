/*
 * Runs the template set-ups on a real controller and checks which fighters, bosses and starting
 * values result. The fixture loads the tables, initialises the controller, and then fills the hero
 * and formation models that the set-ups read. The tests cover a normal set-up, broken sources, a
 * second set-up during a battle and the background run. The last one plays a seeded battle to its
 * end in three trace modes and compares each outcome with a recorded line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "battle/BattleTestSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"
#include "battle/services/SkillServices.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/BuZhenModel.h"
#include "models/BuZhenVo.h"
#include "models/HeroModel.h"
#include "models/HeroVo.h"
#include "models/ModelSet.h"
#include "platform/engine/Debug.h"
#include "tables/BattleEnemyTables.h"
#include "tables/HeroTables.h"
#include "tables/SkillTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

// Template battles set up from the fixture tables, the hero model and the formation model.
class BattleSetUpTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    // Only a missing store is created; an existing one keeps its place and gets new pools.
    if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
    StaticDataPool& store = *StaticDataPool::instance;
    store.staticSkillPool = LoadBattleTable<StaticSkillPool>("Skill.csv");
    store.staticEnemyShuXingPool = LoadBattleTable<StaticEnemyShuXingPool>("EnemyShuXing.csv");
    store.staticHeroPool = LoadBattleTable<StaticHeroPool>("Hero.csv");
    store.staticGameMapPool = LoadBattleTable<StaticGameMapPool>("maps/GameMap.csv");
    store.staticEffectPool = LoadBattleTable<StaticEffectPool>("Effect.csv");
    UseFixtureToughness();
    InitBattle();
    Grid();
    models = DataPool::instance->models.get();
    // Leaves exactly the four heroes below, whatever the model held before.
    models->heroModel->heros.clear();
    for (int32_t index = 1; index <= 4; ++index) {
      auto hero = std::make_shared<HeroVo>();
      hero->templateId = 80300001;
      hero->index = index;
      hero->level = 10;
      // Key 12 is the attack. Four heroes at 100 give the 400 that the first test expects of the
      // camp actor.
      hero->atts = {{10, 1000}, {12, 100}};
      models->heroModel->heros.push_back(hero);
    }
    auto& f = *models->buZhenModel->nowTempBuZhenVo;
    // Hero index, column, row per entry, deliberately usable out of order: hero 3 is listed first
    // but stands in (4, 1), behind heroes 1 and 2 in row 0.
    f.poses = {{3, 4, 1}, {1, 0, 0}, {2, 2, 0}, {4, 1, 3}};
    EventCenter::instance().AddListener(GameEventTypeDefine::ButOpenBossNotOpenPVE, BossCounter());
  }
  void TearDown() override {
    // Removed first, because the callback captures this fixture and the event centre outlives it.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::ButOpenBossNotOpenPVE, BossCounter());
    StaticDataPool& store = *StaticDataPool::instance;
    store.staticSkillPool.reset();
    store.staticEnemyShuXingPool.reset();
    store.staticHeroPool.reset();
    store.staticGameMapPool.reset();
    store.staticEffectPool.reset();
    BattleTest::TearDown();
  }
  CallBackFunctionWithObject BossCounter() {
    // Adding and removing each build a new callback, so the target and name must stay the same for
    // the two to correspond.
    return CallBackFunctionWithObject::Named(nullptr, "set-up-bosses", [this](const Payload&) { ++bossEvents; });
  }
  static StaticBattleEnemyVo Template(const std::vector<int32_t>& enemies) {
    StaticBattleEnemyVo t;
    t.tempLateId = 5;
    for (size_t k = 0; k < enemies.size(); ++k) {
      EnemyBuZhenVo slot;
      slot.enemyHeroId = enemies[k];
      slot.QiangHuaXiShu = 1;
      // Enemies fill row 6 from column 0 in list order, which also makes their order in the list
      // visible on the field.
      slot.x = static_cast<int32_t>(k);
      slot.y = 6;
      t.buZhenVos.push_back(slot);
    }
    return t;
  }

  ModelSet* models = nullptr;
  int bossEvents = 0;
};

TEST_F(BattleSetUpTest, EnemiesFirstThenTheFormationInCellOrder) {
  // 99 comes back as the battle's formation id and 1100 as the camp actor's nuqi, both checked
  // below.
  control->InitPVE(99, Template({2001, 2002, 2001}), nullptr, nullptr, 1100);
  ASSERT_TRUE(control->ifWorking);
  std::vector<int32_t> indexes, camps;
  for (const auto& f : centre()->GetAllActiveList()) {
    indexes.push_back(f->battleRoleVo->index);
    camps.push_back(f->battleRoleVo->initCamp);
  }
  // Sorted because the order of the centre's list is not under test, only that the numbers 1 to 7
  // are each used once.
  std::vector<int32_t> sorted = indexes;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  // The heroes in cell order: (0, 0) hero 1, (2, 0) hero 2, (4, 1) hero 3, (1, 3) hero 4.
  std::vector<int32_t> heroOrder;
  // Enemies took 1 to 3, so the heroes are 4 to 7. Walking the numbers in order and noting each
  // starting column shows the order in which heroes were numbered.
  for (int32_t index = 4; index <= 7; ++index) {
    for (const auto& f : centre()->GetAllActiveList())
      if (f->battleRoleVo->index == index) heroOrder.push_back(static_cast<int32_t>(f->battleRoleVo->initPosV2->x));
  }
  // Rows come before columns: hero 4 in (1, 3) is last although its column is smaller than those
  // of heroes 2 and 3.
  EXPECT_EQ(heroOrder, (std::vector<int32_t>{0, 2, 4, 1}));
  // Both 2001 enemies, numbers 1 and 3, are bosses, yet only one event is sent.
  EXPECT_EQ(bossEvents, 1) << "the first boss is registered";
  ASSERT_NE(control->GetOnlyBoss(), nullptr);
  EXPECT_EQ(control->GetOnlyBoss()->index, 1);
  for (const auto& f : centre()->GetAllActiveList()) {
    if (f->battleRoleVo->index == 3) {
      EXPECT_TRUE(f->battleRoleVo->ifFuBoss) << "the second is secondary";
    }
  }
  ASSERT_NE(centre()->campActor1, nullptr);
  EXPECT_EQ(centre()->campActor1->battleRoleVo->nuqi, 1100);
  EXPECT_EQ(centre()->campActor1->battleRoleVo->allInitAtk, 400);
  EXPECT_EQ(control->thisBattleBuZhenId, 99);
  for (const auto& f : centre()->GetAllActiveList())
    if (f->battleRoleVo->initCamp == 2) {
      const double speed = f->battleRoleVo->xianShouSpeed;
      // Looking at the fraction alone keeps the check independent of the speeds in the table; 0.5
      // is exact in binary, so plain equality works.
      EXPECT_EQ(speed - std::floor(speed), 0.5) << "the initiative bonus";
    }
}

TEST_F(BattleSetUpTest, ABrokenSourceSetsNothingUp) {
  struct Case {
    const char* name;
    std::vector<int32_t> enemies;
    // 0 means that no hero is taken away.
    int32_t missingHero;
    const char* logged;
  };
  const Case cases[] = {
      {"an enemy without stat row", {2002, 9999}, 0, "template 5 enemy 9999"},
      {"a formation hero not owned", {2002}, 4, "formation hero 4"},
  };
  for (const Case& c : cases) {
    InitBattle();
    Grid();
    // The hero is not put back afterwards, so this case has to stay last; one after it would lack
    // hero 4 too.
    if (c.missingHero) std::erase_if(models->heroModel->heros, [&](auto& h) { return h->index == c.missingHero; });
    Engine::LogRecorder log;
    control->InitPVE(1, Template(c.enemies), nullptr, nullptr, 0);
    EXPECT_FALSE(control->ifWorking) << c.name;
    EXPECT_TRUE(centre()->GetAllActiveList().empty()) << c.name;
    EXPECT_EQ(centre()->campActor1, nullptr) << c.name;
    // One line names the broken entry and the next check expects one naming the set-up, so a
    // failure is neither silent nor reported twice.
    EXPECT_EQ(log.Count(c.logged), 1u) << c.name;
    EXPECT_EQ(log.Count("InitPVE (type 1)"), 1u) << c.name;
  }
}

TEST_F(BattleSetUpTest, ASetUpWhileABattleRunsDoesNothing) {
  control->InitPVE(1, Template({2002}), nullptr, nullptr, 0);
  const size_t fighters = centre()->GetAllActiveList().size();
  // Two enemies instead of one, so a set-up that did run would change the count from 5 to 6.
  control->InitPVE(1, Template({2002, 2002}), nullptr, nullptr, 0);
  EXPECT_EQ(centre()->GetAllActiveList().size(), fighters);
}

TEST_F(BattleSetUpTest, TheBackgroundRunRegistersItsBossSilently) {
  auto stored = models->buZhenModel->nowTempBuZhenVo;
  // The background run is given formation id 160, so a copy of the current formation is stored
  // under that number; the copy keeps the current one's index unchanged.
  models->buZhenModel->buzhenVos = {std::make_shared<BuZhenVo>(*stored)};
  models->buZhenModel->buzhenVos[0]->index = 160;
  control->InitNoPfbHouTaiPVE(160, Template({2001, 2001}), 0);
  ASSERT_TRUE(control->ifWorking);
  EXPECT_EQ(bossEvents, 0);
  ASSERT_NE(control->GetOnlyBoss(), nullptr);
  // Unlike InitPVE, where the first of two bosses is the one kept.
  EXPECT_EQ(control->GetOnlyBoss()->index, 2) << "each boss in turn, the last stays";
  // Two enemies and the four heroes of the stored formation.
  EXPECT_EQ(centre()->GetAllActiveList().size(), 6u);
}

// A template battle replayed from seed 1 on the development judges, to its end, in every trace
// mode: the result, end frame, generator state and trace hash match tests/fixtures/battle/
// setup_battles.txt (a recording of this code's output, as dev_battles.txt is).
TEST_F(BattleSetUpTest, AReplayedTemplateBattleMatchesItsGoldenOutcome) {
  auto& hero = const_cast<StaticHeroVo&>(*StaticDataPool::instance->staticHeroPool->GetStaticDataVo(80300001));
  // The fixture's heroes need a normal attack to fight; the row is shared table data, so the end
  // of the test sets it back to 0.
  hero.skillIdPuGong = 10001;
  models->buZhenModel->buzhenVos = {std::make_shared<BuZhenVo>(*models->buZhenModel->nowTempBuZhenVo)};
  models->buZhenModel->buzhenVos[0]->index = 1;
  std::string produced;
  for (BattleTraceMode mode : {BattleTraceMode::Off, BattleTraceMode::Hash, BattleTraceMode::Text}) {
    SCOPED_TRACE(static_cast<int>(mode));
    InitBattle();
    SkillServicesSeam::Set(&DevBattle::SkillServices());
    control->trace().SetMode(mode);
    // Passed by address, so they are declared outside the call and live until the battle of this
    // pass has ended.
    const std::vector<int32_t> frames, slots;
    control->InitPVEVideo(1, 1, Template({2002, 2002, 2002}), &frames, &slots);
    ASSERT_TRUE(control->ifWorking);
    while (centre()->IFWorking()) centre()->UpdateOnFrame();
    std::ostringstream got;
    got << "pve_video 1 " << centre()->nowShengFuState << ' ' << centre()->nowFrame << ' ' << centre()->seed.front();
    // The hex switch comes after the decimal fields, so only the hash is written in hex.
    if (mode == BattleTraceMode::Hash) got << ' ' << std::hex << control->trace().hash();
    // Text mode hashes the finished log. Both modes are compared with the same line, so this must
    // equal the running hash of Hash mode.
    if (mode == BattleTraceMode::Text) got << ' ' << std::hex << BattleTrace::HashOf(control->logData());
    if (mode != BattleTraceMode::Off) produced = got.str();
    std::string expected;
    std::ifstream in(BattleFixturePath("setup_battles.txt"));
    // The last line that is neither empty nor a comment wins. A missing file leaves the
    // expectation empty, and the comparison fails.
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') expected = line;
    // Without a trace there is no hash, so the last field is cut: "pve_video 1 2 300 77 ab" would
    // become "pve_video 1 2 300 77".
    if (mode == BattleTraceMode::Off) expected = expected.substr(0, expected.rfind(' '));
    EXPECT_EQ(got.str(), expected);
  }
  // The variable holds the path to write to. The line comes from the last traced pass, and the
  // comparisons above have run by then, so they still report a difference while a new recording is
  // made.
  if (const char* out = std::getenv("VEYRUN_WRITE_GOLDEN"))
    std::ofstream(out) << "# set-up seed result endFrame randomState traceHash\n" << produced << '\n';
  hero.skillIdPuGong = 0;
}

}  // namespace
}  // namespace Veyrun
