/*
 * Sets battles up through the control's Init calls and checks what stands in the centre
 * afterwards: the fighters with their numbers, cells and anger, the boss, the main players and the
 * seed. The usual path is InitSetUp for a fresh controller, one Init call, then a look at
 * ifWorking and the fighter list. Loops repeat InitSetUp for each row because most set-ups are
 * ignored while a battle runs. The last tests pin the table that maps battle types to set-ups and,
 * with the development tools built in, the bench.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/JsonInstances.h"

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "battle/BattleSetUpSupport.h"
#include "battle/core/BattleSetUpTable.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/services/SkillServices.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/services/IReplayFighters.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

class BattleSetUpTest : public SetUpTest {
 protected:
  // A set-up on a fresh controller that refuses: nothing added, no main player, `logged` once.
  void ExpectRefused(const std::function<void()>& setUp, const std::string& logged) {
    // The fresh controller comes before the recorder, so the count holds only what the refused
    // set-up logs and no fighter of an earlier row is left in the list.
    InitSetUp();
    Engine::LogRecorder log;
    setUp();
    EXPECT_FALSE(control->ifWorking);
    EXPECT_TRUE(centre()->GetAllActiveList().empty());
    EXPECT_EQ(centre()->campActor1, nullptr);
    EXPECT_EQ(log.Count(logged), 1u);
  }
};

TEST_F(BattleSetUpTest, EnemiesFirstThenTheFormationInCellOrder) {
  // The three enemies take the numbers 1 to 3 and the four heroes of the formation 4 to 7. The two
  // enemies of row 2001 are the bosses, at 1 and 3.
  control->InitPVE(99, Template({2001, 2002, 2001}), nullptr, nullptr, 1100);
  ASSERT_TRUE(control->ifWorking);
  std::vector<int32_t> indexes, camps;
  for (const auto& f : centre()->GetAllActiveList()) {
    indexes.push_back(f->battleRoleVo->index);
    camps.push_back(f->battleRoleVo->initCamp);
  }
  // The numbers are sorted first because the test makes no claim about the order of the list, only
  // that 1 to 7 are each used once.
  std::vector<int32_t> sorted = indexes;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  // The heroes in cell order: (0, 0) hero 1, (2, 0) hero 2, (4, 1) hero 3, (1, 3) hero 4.
  std::vector<int32_t> heroOrder;
  // The order goes by y and then by x. The four x values differ, so x alone tells which hero
  // received which number.
  for (int32_t index = 4; index <= 7; ++index) {
    for (const auto& f : centre()->GetAllActiveList())
      if (f->battleRoleVo->index == index) heroOrder.push_back(static_cast<int32_t>(f->battleRoleVo->initPosV2->x));
  }
  EXPECT_EQ(heroOrder, (std::vector<int32_t>{0, 2, 4, 1}));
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
      // Only the fraction is compared, so the fighter's own whole speed does not matter: 10.5 less
      // its floor of 10 leaves 0.5.
      const double speed = f->battleRoleVo->xianShouSpeed;
      EXPECT_EQ(speed - std::floor(speed), 0.5) << "the initiative bonus";
    }
}

TEST_F(BattleSetUpTest, ABrokenSourceSetsNothingUp) {
  struct Case {
    const char* name;
    std::vector<int32_t> enemies;
    int32_t missingHero;
    const char* logged;
  };
  const Case cases[] = {
      {"an enemy without stat row", {2002, 9999}, 0, "template 5 enemy 9999"},
      {"a formation hero not owned", {2002}, 4, "formation hero 4"},
  };
  for (const Case& c : cases) {
    InitSetUp();
    // The formation still has its place for the hero while the list of owned heroes loses him. A
    // missingHero of 0 removes no one.
    if (c.missingHero) std::erase_if(models->heroModel->heros, [&](auto& h) { return h->index == c.missingHero; });
    Engine::LogRecorder log;
    control->InitPVE(1, Template(c.enemies), nullptr, nullptr, 0);
    EXPECT_FALSE(control->ifWorking) << c.name;
    // In the first row enemy 2002 is valid and stands before the broken one, yet it must not be in
    // the list either: a set-up adds everything or nothing.
    EXPECT_TRUE(centre()->GetAllActiveList().empty()) << c.name;
    EXPECT_EQ(centre()->campActor1, nullptr) << c.name;
    EXPECT_EQ(log.Count(c.logged), 1u) << c.name;
    // A refusal logs twice, once with the cause and once with the set-up and battle type that gave
    // up.
    EXPECT_EQ(log.Count("InitPVE (type 1)"), 1u) << c.name;
  }
}

// The formation model answers an unknown index with a fresh empty formation; a set-up from a
// stored formation refuses it rather than fight with no one.
TEST_F(BattleSetUpTest, AFormationTheServerNeverSentSetsNothingUp) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    const char* logged;
  };
  // The numbers 160 and 701 are those BackgroundBuZhenId gives for types 3 and 30. InitPVE insists
  // on a stored formation for 701, while other tests start it with 99 without storing one.
  const Case cases[] = {
      {"background", [&] { control->InitNoPfbHouTaiPVE(160, Template({2001}), 0); },
       "InitNoPfbHouTaiPVE (type 1): formation 160 is not saved"},
      {"replay", [&] { control->InitPVEVideo(5, 77, Template({2001}), nullptr, nullptr); },
       "InitPVEVideo (type 1): formation 77 is not saved"},
      {"carried", [&] { control->InitPVEJiCheng(77, Template({2001}), 0, {}, nullptr, nullptr); },
       "InitPVEJiCheng (type 1): formation 77 is not saved"},
      {"multi-bar boss", [&] { control->InitPVEShenHuaBoss(77, 1, nullptr, nullptr); },
       "InitPVEShenHuaBoss (type 1): formation 77 is not saved"},
      {"second fight", [&] { control->InitPVE(701, Template({2001}), nullptr, nullptr, 0); },
       "InitPVE (type 1): formation 701 is not saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.setUp, c.logged);
  }
  // The model's own answer is unchanged: a new unsaved formation, never null.
  const std::shared_ptr<BuZhenVo> fresh = models->buZhenModel->GetBuZhenVo(77);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->poses.empty());
  // Asked after GetBuZhenVo has already answered for 77, so this also shows that asking for an
  // unknown formation does not store it.
  EXPECT_EQ(models->buZhenModel->GetSavedBuZhenVo(77), nullptr);
  StoreFormation(5);
  ASSERT_NE(models->buZhenModel->GetSavedBuZhenVo(5), nullptr);
  // Both calls must give the same object, not equal copies, so a change made through one is seen
  // through the other.
  EXPECT_EQ(models->buZhenModel->GetSavedBuZhenVo(5), models->buZhenModel->GetBuZhenVo(5));
}

TEST_F(BattleSetUpTest, ASetUpWhileABattleRunsDoesNothing) {
  control->InitPVE(1, Template({2002}), nullptr, nullptr, 0);
  const size_t fighters = centre()->GetAllActiveList().size();
  // The second template has one enemy more than the first, so an unchanged count shows that the
  // call was ignored and did not replace the battle.
  control->InitPVE(1, Template({2002, 2002}), nullptr, nullptr, 0);
  EXPECT_EQ(centre()->GetAllActiveList().size(), fighters);
}

TEST_F(BattleSetUpTest, TheBackgroundRunRegistersItsBossSilently) {
  auto stored = models->buZhenModel->nowTempBuZhenVo;
  // A copy is stored, so giving it the number 160 leaves the current temporary formation as it
  // was.
  models->buZhenModel->buzhenVos = {std::make_shared<BuZhenVo>(*stored)};
  models->buZhenModel->buzhenVos[0]->index = 160;
  control->InitNoPfbHouTaiPVE(160, Template({2001, 2001}), 0);
  ASSERT_TRUE(control->ifWorking);
  EXPECT_EQ(bossEvents, 0);
  ASSERT_NE(control->GetOnlyBoss(), nullptr);
  EXPECT_EQ(control->GetOnlyBoss()->index, 2) << "each boss in turn, the last stays";
  EXPECT_EQ(centre()->GetAllActiveList().size(), 6u);
}

// The fighters of camp `camp` by index.
std::map<int32_t, BaseActive*> FightersOf(BattleCenter& centre, int32_t camp) {
  // The map is sorted by number, so begin() is the lowest number of the camp, which the tests use
  // to see where its numbering starts. The pointers do not keep the fighters alive; they serve
  // only as long as the centre holds them.
  std::map<int32_t, BaseActive*> out;
  for (const auto& f : centre.GetAllActiveList())
    if (f->battleRoleVo->initCamp == camp) out[f->battleRoleVo->index] = f.get();
  return out;
}

TEST_F(BattleSetUpTest, SparringTurnsTheOpponentOntoRowsFourToSeven) {
  StoreFormation(1);
  PVPRoleVo b;
  b.poses.assign(40, 0);
  for (int32_t index : {21, 22}) {
    // Copies, so the new index does not touch the player's own hero, who fights in camp 1 of the
    // same battle.
    auto hero = std::make_shared<HeroVo>(*models->heroModel->heros.front());
    hero->index = index;
    b.heros.push_back(hero);
  }
  b.poses[0] = 21;
  b.poses[19] = 22;
  InitSetUp(10, false, true);
  control->InitQieCuo(1, b, nullptr, nullptr);
  ASSERT_TRUE(control->ifWorking);
  EXPECT_TRUE(centre()->ifPVP);
  const auto opponents = FightersOf(*centre(), 2);
  ASSERT_EQ(opponents.size(), 2u);
  // The 40 cells are 8 rows of 5, and an opponent's cell is turned by half a circle: x becomes 4 -
  // x and y becomes 7 - y. Cell 19 is (4, 3) and lands on (0, 4); cell 0 lands on (4, 7).
  const BattleV2& cell0 = *opponents.at(1)->battleRoleVo->initPosV2;
  const BattleV2& cell19 = *opponents.at(2)->battleRoleVo->initPosV2;
  EXPECT_EQ((std::array<float, 2>{cell0.x, cell0.y}), (std::array<float, 2>{4, 7}));
  EXPECT_EQ((std::array<float, 2>{cell19.x, cell19.y}), (std::array<float, 2>{0, 4}));
  EXPECT_EQ(opponents.at(1)->battleRoleVo->xianShouSpeed, 0.5) << "the initiative bonus";
  const auto own = FightersOf(*centre(), 1);
  EXPECT_EQ(own.begin()->first, 3) << "camp 1 numbered after the opponents";
  EXPECT_EQ(own.size(), 4u);
  ASSERT_NE(centre()->campActor2, nullptr);
  EXPECT_EQ(centre()->campActor2->battleRoleVo->allInitAtk, 200) << "the opponent's attack sum";
  EXPECT_EQ(control->thisBattleBuZhenId, 1);
}

TEST_F(BattleSetUpTest, RecordsStartTheirMainPlayersWithTheirAnger) {
  UseBossTables();
  // Some record set-ups take the seed from their argument and some from this model. Both are 5
  // here, so the seed check at the end of the loop holds for every row.
  models->battleVideoModel->seed = 5;
  // The last argument is the anger recorded for the main player. The rows show what becomes of
  // 5000: the arena and boss records start at 3000, the main-skill and multi-bar replays keep it,
  // and player against player starts at 0.
  const auto a = RecordSide(1, 4, 2, 2002, 5000);
  auto b = RecordSide(2, 1, 2, 2002, 5000);
  // The multi-bar row rebuilds its boss from this type and the boss tables, so the first fighter
  // of side b must carry one.
  ReplayFighter::RecordOf(b->heros.front())->shenHuaBossType = 1;
  const std::vector<int32_t> none;
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int32_t camp1, camp2;  // -1: no main player
  };
  const Case cases[] = {
      {"arena", [&] { control->InitJJCVideoWithPfb(5, *a, *b, nullptr, nullptr); }, 3000, 3000},
      {"boss record", [&] { control->InitPVEVideoWithPfb(5, *a, *b, nullptr, nullptr); }, 3000, 3000},
      {"main-skill replay", [&] { control->InitManHuangVideoNoPfb(5, *a, *b, &none, &none); }, 5000, -1},
      {"multi-bar boss record", [&] { control->InitShenHuaBossVideo(5, *a, *b, nullptr, nullptr); }, 5000, -1},
      {"player against player", [&] { control->InitPVPXueZhan(5, *a, *b); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitSetUp();
    c.setUp();
    ASSERT_TRUE(control->ifWorking);
    ASSERT_NE(centre()->campActor1, nullptr);
    EXPECT_EQ(centre()->campActor1->battleRoleVo->nuqi, c.camp1);
    // A negative number marks the missing main player because 0 is a real expectation: in player
    // against player both main players exist and have no anger.
    if (c.camp2 < 0) {
      EXPECT_EQ(centre()->campActor2, nullptr);
    } else {
      ASSERT_NE(centre()->campActor2, nullptr);
      EXPECT_EQ(centre()->campActor2->battleRoleVo->nuqi, c.camp2);
    }
    EXPECT_EQ(centre()->remberAtFirstRamNumber, 5);
  }
}

TEST_F(BattleSetUpTest, RecordFightersAreCopiesWithTheirOwnNumbers) {
  UseBossTables();
  const auto a = RecordSide(1, 4, 2, 2002, 0);
  const auto b = RecordSide(2, 1, 3, 2002, 0);
  for (const auto& side : {a, b})
    for (const auto& f : side->heros) {
      // The anger is set above its own maximum on purpose, so a set-up that caps it gives 1000 and
      // one that copies it unchanged gives 5000.
      ReplayFighter::RecordOf(f)->nuqi = 5000;
      ReplayFighter::RecordOf(f)->nuqiMax = 1000;
    }
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int64_t anger;
    int32_t camp2;  // fighters of camp 2
  };
  const Case cases[] = {
      {"arena: anger capped", [&] { control->InitJJCVideoWithPfb(5, *a, *b, nullptr, nullptr); }, 1000, 3},
      {"player against player: not capped", [&] { control->InitPVPXueZhan(5, *a, *b); }, 5000, 3},
      {"multi-bar boss: one rebuilt boss", [&] { control->InitShenHuaBossVideo(5, *a, *b, nullptr, nullptr); }, 5000,
       1},
  };
  models->battleVideoModel->seed = 5;
  ReplayFighter::RecordOf(b->heros.front())->shenHuaBossType = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitSetUp();
    c.setUp();
    ASSERT_TRUE(control->ifWorking);
    const auto own = FightersOf(*centre(), 1);
    EXPECT_EQ(own.size(), 2u);
    EXPECT_EQ(own.begin()->first, 4);
    for (const auto& [index, f] : own) {
      EXPECT_EQ(f->battleRoleVo->nuqi, c.anger);
      // Side a is numbered from 4, so fighter 5 belongs to heros[1]. The pointers are compared
      // because a shared object would let one battle change the record that the next row replays.
      EXPECT_NE(f->battleRoleVo, ReplayFighter::RecordOf(a->heros[static_cast<size_t>(index - 4)])) << "a copy";
    }
    // Side b holds three fighters, but the multi-bar set-up puts a single rebuilt boss in their
    // place.
    EXPECT_EQ(FightersOf(*centre(), 2).size(), static_cast<size_t>(c.camp2));
  }
  // The rebuilt boss takes its bars from its type, not the record's numbers.
  ASSERT_NE(control->GetOnlyBoss(), nullptr);
  EXPECT_EQ(control->GetOnlyBoss()->bossGuanHps, (std::vector<int64_t>{500, 1000, 1500}));
  EXPECT_EQ(control->GetOnlyBoss()->index, 1);
}

TEST_F(BattleSetUpTest, AnArenaRecordWithoutEnemyModelsWaitsForThem) {
  const auto a = RecordSide(1, 4, 2, 2002, 0);
  const auto b = RecordSide(2, 1, 2, 2002, 0);
  models->battleVideoModel->seed = 77;
  Engine::GameObject* model = Engine::GameObject::Create("enemy");
  // Both maps exist; what decides is whether the enemy map has an entry. An empty one makes the
  // set-up wait for the models.
  const BattleControl::ModelsByCell none, enemyModels = {{{0, 6}, model}};
  struct Case {
    const char* name;
    const BattleControl::ModelsByCell* enemyModels;
    bool atOnce;
    int32_t seed;
  };
  for (const Case& c : {Case{"no enemy models", &none, false, 77}, Case{"enemy models", &enemyModels, true, 9}}) {
    SCOPED_TRACE(c.name);
    InitSetUp(5, true, true, true);
    control->InitJJCVideoWithPfb(9, *a, *b, nullptr, c.enemyModels);
    EXPECT_EQ(control->thisPvpModelOK, c.atOnce);
    EXPECT_EQ(control->ifWorking, c.atOnce);
    EXPECT_TRUE(control->hadAddAllWait);
    // The fighters are all added in both rows. With no enemy models only the start is held back,
    // until a later WhenNoModelTryStartBat finds the models loaded.
    EXPECT_EQ(centre()->GetAllActiveList().size(), 4u);
    if (!c.atOnce) {
      control->WhenNoModelTryStartBat();
      EXPECT_FALSE(control->ifWorking) << "still loading";
      presenting->LoadModels();
      control->WhenNoModelTryStartBat();
    }
    ASSERT_TRUE(control->ifWorking);
    // The seed depends on the path: a start at once uses the argument 9, while the delayed start
    // takes 77 from the video model.
    EXPECT_EQ(centre()->remberAtFirstRamNumber, c.seed);
    EXPECT_EQ(control->battleModel->zhanLiCamp1, 1000);
    EXPECT_EQ(control->battleModel->zhanLiCamp2, 2000);
  }
}

// A custom fighter of a replay side that the battle layer did not make.
class ForeignFighter final : public IReplayFighter {
 public:
  // An empty object is enough to make the class usable. What the test needs is a fighter whose
  // type the set-up does not recognise.
  Json GetJsonData() const override { return Json::object(); }
};

TEST_F(BattleSetUpTest, ABrokenRecordSetsNothingUp) {
  const auto a = RecordSide(1, 4, 2, 2002, 0);
  BatVideoRoleVo empty;
  BatVideoRoleVo foreign = *a;
  // The fighter is added to a copy, so side a stays valid and can serve as the other side. It
  // comes third, which counted from zero is the fighter 2 in the expected message.
  foreign.heros.push_back(std::make_shared<ForeignFighter>());
  struct Case {
    const char* name;
    std::function<void()> setUp;
    const char* logged;
  };
  const Case cases[] = {
      {"a multi-bar boss record without fighters",
       [&] { control->InitShenHuaBossVideo(5, *a, empty, nullptr, nullptr); }, "InitShenHuaBossVideo (type 1)"},
      {"a fighter of another kind", [&] { control->InitJJCVideoWithPfb(5, foreign, *a, nullptr, nullptr); },
       "record fighter 2 of side-a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.setUp, c.logged);
  }
}

// Run under the address sanitizer: the reset frees the running battle's executions, halos and
// fighters while the new set-up adds its own.
TEST_F(BattleSetUpTest, AnArenaRecordResetsALiveBattle) {
  ArmHeroes(true);
  SkillServicesSeam::Set(&DevBattle::SkillServices());
  InitSetUp(5, false, true, true);
  const auto a = RecordSide(1, 4, 3, 2002, 0);
  const auto b = RecordSide(2, 1, 3, 2002, 0);
  control->InitJJCVideoWithPfb(9, *a, *b, nullptr, nullptr);
  // The battle needs these frames to build up running skills and effects; a reset straight after
  // the set-up would have little to free.
  for (int frame = 0; frame < 200; ++frame) centre()->UpdateOnFrame();
  ASSERT_GT(centre()->nowFrame, 0);
  // InitPVPXueZhan respects the running battle, while InitJJCVideoWithPfb below replaces it: the
  // frame counter returns to 0 and the list holds 3 + 3 fighters, not 12.
  control->InitPVPXueZhan(9, *a, *b);
  EXPECT_GT(centre()->nowFrame, 0) << "the guarded set-up leaves the live battle alone";
  control->InitJJCVideoWithPfb(9, *a, *b, nullptr, nullptr);
  EXPECT_EQ(centre()->nowFrame, 0);
  EXPECT_EQ(centre()->GetAllActiveList().size(), 6u);
  // The new battle is run as well, so anything that still points at a freed fighter is used here,
  // where the sanitizer can report it. The battle may end before 200 frames.
  for (int frame = 0; frame < 200 && centre()->IFWorking(); ++frame) centre()->UpdateOnFrame();
}

TEST_F(BattleSetUpTest, CarriedHitPointsAndAngerCarryOver) {
  StoreFormation(1);
  HeroBattleDataVo carried;
  carried.templateId = 80300001;
  carried.hp = 123;
  carried.nuqi = 50;
  // An entry for another template travels along and must not disturb the heroes, who are matched
  // by template id. One entry therefore serves all the heroes that share its template.
  HeroBattleDataVo other = carried;
  other.templateId = 1;
  const int32_t startAnger = StaticDataPool::instance->staticHeroPool->GetStaticDataVo(80300001)->nuqi;
  // A positive main-player anger is taken as given, so 700 stays 700; the negative value must end
  // as 0.
  for (int32_t zhujue : {700, -5}) {
    SCOPED_TRACE(zhujue);
    InitSetUp();
    control->InitPVEJiCheng(1, Template({2002}), zhujue, {carried, other}, nullptr, nullptr);
    ASSERT_TRUE(control->ifWorking);
    for (const auto& [index, f] : FightersOf(*centre(), 1)) {
      // Hit points replace the hero's own, while carried anger is added to the starting anger of
      // the hero table.
      EXPECT_EQ(f->battleRoleVo->hp, 123);
      EXPECT_EQ(f->battleRoleVo->nuqi, startAnger + 50);
    }
    EXPECT_EQ(centre()->campActor1->battleRoleVo->nuqi, zhujue > 0 ? zhujue : 0);
    EXPECT_EQ(centre()->campActor1->battleRoleVo->allInitAtk, 400);
    EXPECT_EQ(control->thisBattleBuZhenId, 1);
  }
}

TEST_F(BattleSetUpTest, GivenHeroesArePlacedByTheFormation) {
  std::vector<std::shared_ptr<HeroVo>> given;
  // Hero 9 has no place in the formation and is simply left out, whereas InitPVE refuses when a
  // formation hero is missing. The numbers do not follow the cells here: after the two enemies,
  // the hero at (4, 1) becomes 3 and the one at (0, 0) becomes 4.
  for (int32_t index : {3, 9, 1}) {
    auto hero = std::make_shared<HeroVo>(*models->heroModel->heros.front());
    hero->index = index;
    given.push_back(hero);
  }
  SkillMainLevelVo main;
  main.templateId = 60001;
  main.level = 2;
  control->InitEVE({main}, given, Template({2002, 2001}), nullptr, nullptr);
  ASSERT_TRUE(control->ifWorking);
  // InitEVE is given no formation number, so the battle carries this fixed one.
  EXPECT_EQ(control->thisBattleBuZhenId, -100);
  // The formation's positions in order: hero 3 at (4, 1), hero 1 at (0, 0); hero 9 has none.
  const auto own = FightersOf(*centre(), 1);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own.at(3)->battleRoleVo->initPosV2->x, 4);
  EXPECT_EQ(own.at(4)->battleRoleVo->initPosV2->x, 0);
  ASSERT_EQ(centre()->campActor1->battleRoleVo->battleSkillVos.size(), 1u);
  // The skill row must be the one for the level in the given main skill, not the first level of
  // that template.
  EXPECT_EQ(centre()->campActor1->battleRoleVo->battleSkillVos[0]->staticSkillVo->level, 2);
  EXPECT_EQ(bossEvents, 1) << "every boss of the template is registered";
}

TEST_F(BattleSetUpTest, TheUnusedPlayerSetUpDoesNothing) {
  control->InitPVP(1, {1, 2}, models->heroModel->heros, {}, nullptr, nullptr);
  EXPECT_FALSE(control->ifWorking);
  EXPECT_TRUE(centre()->GetAllActiveList().empty());
}

TEST_F(BattleSetUpTest, TheTypeTableRowByRow) {
  using S = BattleSetUp;
  struct Case {
    int32_t type;
    S setUp;
    bool pvp, video;
    S background;
  };
  const Case cases[] = {
    {1, S::PVE, false, false, S::None},
    {2, S::PVE, false, false, S::None},
    {3, S::PVE, false, false, S::NoPfbHouTaiPVE},
    {5, S::JJCVideoWithPfb, true, true, S::None},
    {6, S::PVE, false, false, S::None},
    {7, S::PVE, false, false, S::None},
    {8, S::PVE, false, false, S::None},
    {10, S::QieCuo, true, false, S::None},
    {11, S::PVPXueZhan, true, true, S::None},
    {12, S::PVPXueZhan, true, true, S::None},
    {17, S::PVEVideoWithPfb, false, true, S::None},
    {18, S::PVE, false, false, S::None},
    {19, S::PVE, false, false, S::None},
    {21, S::EVE, false, false, S::None},
    {22, S::ShenHuaBossVideo, false, true, S::None},
    {23, S::PVEVideoWithPfb, false, true, S::None},
    {24, S::JJCVideoWithPfb, true, true, S::None},
    {25, S::PVEVideoWithPfb, false, true, S::None},
    {26, S::PVPXueZhan, true, true, S::None},
    {27, S::PVPXueZhan, true, true, S::None},
    {28, S::PVEVideoWithPfb, false, true, S::None},
    {29, S::PVEVideoWithPfb, false, true, S::None},
    {30, S::PVE, false, false, S::NoPfbHouTaiPVE},
#if VEYRUN_DEV_TOOLS
    {20, S::CeShi, true, false, S::None},
    {1000, S::ManHuangVideoNoPfb, false, true, S::None},
    {1001, S::PVPXueZhan, true, true, S::None},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const BattleSetUpRow* row = BattleSetUpOf(c.type);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->setUp, c.setUp);
    EXPECT_EQ(row->ifPVP, c.pvp);
    EXPECT_EQ(row->ifVideo, c.video);
    EXPECT_EQ(row->background, c.background);
    // These two flags have no column in the cases because so few types set them: 20 for the first,
    // 26 and 27 for the second.
    EXPECT_EQ(row->pvpUnlessBenchPve, c.type == 20);
    EXPECT_EQ(row->wmzIdFromTeam, c.type == 26 || c.type == 27);
  }
  // The loop looks up only the types listed above, so the equal size is what catches a row added
  // to the table without a case here. Both sides change together when the development tools are
  // built in.
  EXPECT_EQ(BattleSetUpRows().size(), std::size(cases));
  for (int32_t none : {9, 13, 14, 15, 16, 101, 102, 111, 112, 0, 31}) EXPECT_EQ(BattleSetUpOf(none), nullptr) << none;
  EXPECT_EQ(BattleSetUpOf(24)->alternative, S::PVPXueZhan);
  // The first main anger needs both arguments to be 1; changing either one gives 0. The first test
  // passes the same 1100 to InitPVE.
  EXPECT_EQ(PveFirstMainNuQi(1, 1), 1100);
  EXPECT_EQ(PveFirstMainNuQi(1, 2), 0);
  EXPECT_EQ(PveFirstMainNuQi(2, 1), 0);
  EXPECT_EQ(BackgroundBuZhenId(3, 0), 160);
  EXPECT_EQ(BackgroundBuZhenId(30, 0), 700);
  EXPECT_EQ(BackgroundBuZhenId(30, 1), 701);
#if VEYRUN_DEV_TOOLS
  // A seed of 0 means none was chosen and gives the fixed default; another number passes through.
  EXPECT_EQ(CeShiSeed(0), 8463468);
  EXPECT_EQ(CeShiSeed(12), 12);
#endif
}

#if VEYRUN_DEV_TOOLS
// The bench against a tower template (or, missing there, a daily one) of stat row 2002 at
// factor 4 (hit points 2000), the last enemy a test boss.
TEST_F(BattleSetUpTest, TheBenchMakesItsLastEnemyATestBoss) {
  StaticBattleEnemyVo t = Template({2002, 2002}, 44);
  for (EnemyBuZhenVo& slot : t.buZhenVos) slot.QiangHuaXiShu = 4;
  BattleCeShiModel& bench = *models->battleCeShiModel;
  bench.ceShiPveBattleId = 44;
  bench.ceShiIfBOSS = true;
  bench.heroesCamp1 = {std::make_shared<CeShiHeroVo>(
      2, 1, std::make_shared<const StaticHeroVo>(*StaticDataPool::instance->staticHeroPool->GetStaticDataVo(80300001)),
      false)};
  StaticDataPool& store = *StaticDataPool::instance;
  // The row belongs to the shared table, so the radius set here is seen by every fighter made from
  // row 2002 until it is put back below.
  auto& wolf = const_cast<StaticEnemyShuXingVo&>(*store.staticEnemyShuXingPool->GetStaticDataVo(2002));
  wolf.modelRadiu = 3;
  for (bool tower : {true, false}) {
    SCOPED_TRACE(tower ? "tower" : "daily");
    auto pool = std::make_shared<StaticBattleEnemyPool>();
    pool->datapool.push_back(t);
    // In the first pass the tower pool has the template and the daily pool is null. In the second
    // the tower pool exists but is empty, so template 44 can only come from the daily pool.
    store.staticBattleWuJinPool = tower ? pool : std::make_shared<StaticBattleEnemyPool>();
    store.staticBattleMeiRiPool = tower ? nullptr : pool;
    InitSetUp(20);
    // Each pass expects exactly one boss event, so the count of the pass before must go.
    bossEvents = 0;
    control->InitCeShi(CeShiSeed(0));
    ASSERT_TRUE(control->ifWorking);
    EXPECT_EQ(centre()->remberAtFirstRamNumber, 8463468);
    const auto enemies = FightersOf(*centre(), 2);
    ASSERT_EQ(enemies.size(), 2u);
    const BattleRoleVo& boss = *enemies.at(2)->battleRoleVo;
    EXPECT_TRUE(boss.ifBoss);
    // Both enemies come from the same row and factor. The first keeps 2000 hit points; the test
    // boss gets a thousand times that, 2000000, and shows a hundredth of it, 20000.
    EXPECT_EQ(boss.initHp, 2000000);
    EXPECT_EQ(boss.hp, 2000000);
    EXPECT_EQ(boss.bossShowHp, 20000);
    EXPECT_EQ(enemies.at(1)->battleRoleVo->hp, 2000);
    // The role data receives the row's radius of 3 when the enemy is marked a boss, but its
    // fighter has already read the value by then. Marking it before the fighter is made would
    // change the fighter's radius too.
    EXPECT_EQ(boss.exc_radiu, 3);
    EXPECT_EQ(enemies.at(2)->excRadiu, 0) << "marked a boss after its fighter took its body radius";
    EXPECT_EQ(control->GetOnlyBoss().get(), &boss);
    EXPECT_EQ(bossEvents, 1);
    EXPECT_EQ(centre()->campActor2, nullptr) << "a template has no main player";
    ASSERT_NE(centre()->campActor1, nullptr);
    EXPECT_EQ(FightersOf(*centre(), 1).begin()->first, 3);
    EXPECT_TRUE(control->hadAddAllWait);
    EXPECT_EQ(control->thisBattleBuZhenId, -1);
  }
  // The row, the pools and the bench settings live in objects this test does not own, so its
  // changes are undone by hand.
  wolf.modelRadiu = 0;
  store.staticBattleWuJinPool.reset();
  store.staticBattleMeiRiPool.reset();
  bench.heroesCamp1.clear();
  bench.ceShiPveBattleId = -1;
  bench.ceShiIfBOSS = false;
}
#endif

}  // namespace
}  // namespace Veyrun
