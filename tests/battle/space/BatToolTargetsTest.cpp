// BatTool's fighter queries on small battles: who qualifies, the tie-breaks, the exact orders
// the exchange sorts leave, and the random pick with its draw and trace line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/space/BatTool.h"
#include "core/defines/AttributeDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Actors = std::vector<BaseActive*>;

// Fighters enter the active list in the order At creates them, and the tie-break tests rely on it:
// with the asking fighter made first, activeList[1] and activeList[2] are its two rivals.
// Neighbouring cells lie 2.5 logic units apart, and query ranges count 40 units to one logic unit,
// so one cell step is a range of 100.
class BatToolTargetsTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    InitBattle();
    // Text mode must be on before a query runs, because the random-pick tests compare the trace's
    // text character by character.
    control->trace().SetMode(BattleTraceMode::Text);
  }

  // A fighter standing on cell (column, row), facing its enemy's side.
  BaseActive* At(int32_t camp, float column, float row) {
    // AddFighter takes the row before the column, the reverse of At's own order. Each fighter gets
    // a fresh record index, which matters where a query excludes by index. The raw pointer
    // outlives the local handle, so it is good only while the battle still holds the fighter.
    auto fighter = AddFighter({camp, nextIndex++, 100, row, column});
    return fighter.get();
  }
  // Puts a fighter at a logic position that need not be a cell centre.
  static void PlaceLogic(BaseActive* actor, float x, float y) {
    // Only the logic position is replaced; the cell in nowPos stays where At put it. The old
    // vector may be destroyed here, so a reference taken from *nowPosV2 earlier must not be used
    // afterwards.
    actor->stateVo->nowPosV2 = std::make_shared<BattleV2>(x, y);
  }
  // Health percentages in these tests are hp over initHp, so 400 of 800 and 500 of 1000 tie at 50
  // % while their bar maximums differ.
  static void Hp(BaseActive* actor, int64_t hp, int64_t initHp) {
    actor->battleRoleVo->hp = hp;
    actor->battleRoleVo->initHp = initHp;
  }
  static void Attack(BaseActive* actor, double attack) {
    // The whole attribute list is replaced, so attack is the only attribute the fighter has
    // afterwards.
    actor->battleRoleVo->atbVoList = {AttributeVo(AttributeDefine::Core_Attack, attack)};
  }
  static void Hide(BaseActive* actor) { actor->stateVo->SetYinShenState(true); }

  const BatTool::Fighters& list() { return centre()->GetAllActiveList(); }
  // The front seed, compared before and after a pick to show that nothing was drawn. An empty seed
  // list reads as 0.
  double Seed() { return centre()->seed.empty() ? 0 : centre()->seed.front(); }

  int32_t nextIndex = 1;
};

// ---- Nearest and farthest

TEST_F(BatToolTargetsTest, NearestAtEqualDistanceTakesTheSmallerAngleElseTheFirst) {
  // Both rivals are one column and one row away, so distance cannot decide. Clockwise from the
  // facing, (3, 3) is at about 0.785 and (1, 3) at about 5.498.
  BaseActive* me = At(1, 2, 2);  // faces (0, 1)
  At(2, 1, 3);
  BaseActive* right = At(2, 3, 3);  // just clockwise of the facing: the smaller angle
  EXPECT_EQ(BatTool::GetMinDisEnemy(*me, *control), right);
  // With the rivals exchanged the answer must stay the same, which shows that the angle decides
  // here and not the list position.
  std::swap(centre()->activeList[1], centre()->activeList[2]);
  EXPECT_EQ(BatTool::GetMinDisEnemy(*me, *control), right);
  At(2, 3, 3);  // the same distance and angle, later in the list
  EXPECT_EQ(BatTool::GetMinDisEnemy(*me, *control), right);
}

// The unfit fighters stand nearer than the right answer, so a missing filter would change the
// nearest result. The friend and the hidden enemy are one row away, the dying one two, and the
// first fit enemy three.
TEST_F(BatToolTargetsTest, NearestAndFarthestSkipSelfFriendsHiddenAndFightersOutOfAction) {
  BaseActive* me = At(1, 2, 2);
  At(1, 2, 3);        // a friend
  Hide(At(2, 2, 3));  // invisible
  At(2, 2, 4)->stateVo->state = StateDefine::DYING;
  BaseActive* near = At(2, 2, 5);
  BaseActive* far = At(2, 2, 7);
  EXPECT_EQ(BatTool::GetMinDisEnemy(*me, *control), near);
  EXPECT_EQ(BatTool::GetMaxDisEnemy(*me, *control), far);
  // The camp searched is the asking fighter's own enemy_camp, not simply the other side. Nobody
  // belongs to camp 3, so both queries answer null.
  me->battleRoleVo->enemy_camp = 3;
  EXPECT_EQ(BatTool::GetMinDisEnemy(*me, *control), nullptr);
  EXPECT_EQ(BatTool::GetMaxDisEnemy(*me, *control), nullptr);
}

// Both rivals are one column and two rows from the asker, so the distances are equal and only the
// position tie-break is left to choose.
TEST_F(BatToolTargetsTest, FarthestAtEqualDistanceTakesTheOneDeeperInTheEnemyHalf) {
  // Camp 2's half: the higher column wins a tie on the same row, in either list order.
  BaseActive* me1 = At(1, 2, 3);
  At(2, 1, 5);
  BaseActive* high = At(2, 3, 5);
  EXPECT_EQ(BatTool::GetMaxDisEnemy(*me1, *control), high);
  std::swap(centre()->activeList[1], centre()->activeList[2]);
  EXPECT_EQ(BatTool::GetMaxDisEnemy(*me1, *control), high);

  // Camp 1's half: the lower column.
  BaseActive* me2 = At(2, 2, 4);
  // me1 is also in camp 1 at (2, 3), but it is one cell from me2 while these two are about 2.24
  // cells away, so it does not disturb the tie.
  At(1, 3, 2);
  BaseActive* low = At(1, 1, 2);
  EXPECT_EQ(BatTool::GetMaxDisEnemy(*me2, *control), low);
}

// This query takes a position, a facing, a camp and a list of exclusions instead of a fighter. Its
// filter is looser than the plain nearest query's: zero hit points exclude a fighter, but
// invisibility and a wreckage state do not.
TEST_F(BatToolTargetsTest, NearestNotTakenSkipsRemovedAndDeadButKeepsHiddenAndAnyState) {
  BaseActive* start = At(1, 2, 2);
  BaseActive* removed = At(2, 2, 3);
  At(2, 2, 4)->battleRoleVo->hp = 0;
  BaseActive* hidden = At(2, 1, 5);
  Hide(hidden);
  hidden->stateVo->state = StateDefine::WRECKAGE;
  BaseActive* right = At(2, 3, 5);
  const BattleV2& pos = *start->stateVo->nowPosV2;
  const BattleV2& fow = *start->stateVo->nowForward;
  // Equal distances: the smaller angle from the facing, (3, 5) just clockwise of (0, 1).
  EXPECT_EQ(BatTool::GetMinDisEqualCampRemList(pos, fow, 2, {removed}, list()), right);
  EXPECT_EQ(BatTool::GetMinDisEqualCampRemList(pos, fow, 2, {removed, right}, list()), hidden);
  EXPECT_EQ(BatTool::GetMinDisEqualCampRemList(pos, fow, 2, {}, list()), removed);
  // The fighter with no hit points is the only one of camp 2 left outside the exclusions, and it
  // is still not chosen.
  EXPECT_EQ(BatTool::GetMinDisEqualCampRemList(pos, fow, 2, {removed, right, hidden}, list()), nullptr);
}

// ---- Ranges, sectors and boxes

TEST_F(BatToolTargetsTest, RangesAddEachFightersBodyRadius) {
  // The asker is in camp 1 and the queries are told camp 2, so only the enemy can be counted.
  BaseActive* me = At(1, 2, 2);
  BaseActive* enemy = At(2, 2, 3);  // 100 units away
  const BattleV2& pos = *me->stateVo->nowPosV2;
  struct Case {
    int32_t range, radius;
    bool hidden;
    bool found;
  };
  // The limit is inclusive and the body radius is added to the range: 90 + 10 reaches the enemy at
  // 100, while 90 + 9 falls one short. In the last case 500 is ample, so only invisibility can
  // reject it.
  for (const Case& c : {Case{100, 0, false, true}, Case{99, 0, false, false}, Case{90, 10, false, true},
                        Case{90, 9, false, false}, Case{500, 0, true, false}}) {
    enemy->excRadiu = c.radius;
    enemy->stateVo->SetYinShenState(c.hidden);
    SCOPED_TRACE(testing::Message() << "range " << c.range << " radius " << c.radius << " hidden " << c.hidden);
    EXPECT_EQ(BatTool::GetIfHaveEnemy(pos, c.range, 2, *control), c.found);
    EXPECT_EQ(BatTool::GetInDisAboutNowPosV2Enemys(pos, c.range, 2, *control), c.found ? 1 : 0);
    EXPECT_EQ(BatTool::GetInLogicDisSelfs(pos, c.range, 2, false, *control).size(), c.found ? 1u : 0u);
  }
  // Friends' queries take invisible fighters too.
  EXPECT_EQ(BatTool::GetInLogicDisSelfs(pos, 100, 2, true, *control), Actors{enemy});
  // Visibility is restored first, so that the reviving state alone explains the refusal at a range
  // of 500.
  enemy->stateVo->SetYinShenState(false);
  enemy->stateVo->state = StateDefine::REVIVE;
  EXPECT_FALSE(BatTool::GetIfHaveEnemy(pos, 500, 2, *control));
}

// A sector angle spans both sides of the facing: 90 allows 45° each way and takes the one at 27°
// but not the one at 63°, while 180 allows 90° and takes both. Invisible fighters count here.
TEST_F(BatToolTargetsTest, SectorsOverFighters) {
  BaseActive* centreActor = At(1, 2, 2);
  BaseActive* ahead = At(2, 2, 4);
  BaseActive* aside = At(2, 4, 3);  // about 63° off the facing
  BaseActive* behind = At(2, 2, 1);
  BaseActive* hidden = At(2, 1, 4);  // about 27° off, invisible
  Hide(hidden);
  At(2, 2, 7);  // out of range
  const BattleV2& pos = *centreActor->stateVo->nowPosV2;
  const BattleV2& fow = *centreActor->stateVo->nowForward;
  struct Case {
    int32_t angle;
    Actors all;
    BaseActive* first;
  };
  // Distances are 200, about 224, 100 and about 224 units, all within 250. For the list query an
  // angle of 0 works like 360 and returns the whole circle.
  const Actors inRange{ahead, aside, behind, hidden};
  for (const Case& c : {Case{0, inRange, ahead}, Case{360, inRange, ahead}, Case{90, {ahead, hidden}, ahead},
                        Case{180, {ahead, aside, hidden}, ahead}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(BatTool::GetInShanXingEqualCamp(pos, fow, 250, c.angle, 2, *control), c.all);
    // The single query returns the first match in list order, not the nearest: at 360 it answers
    // the fighter 200 units ahead although the one behind is only 100 away.
    EXPECT_EQ(BatTool::GetOneInShanXingEqualCamp(*centreActor, fow, 250, c.angle, 2, *control), c.first);
  }
  // Zero degrees in the single query is no exception: only straight ahead qualifies.
  ahead->battleRoleVo->hp = 0;
  EXPECT_EQ(BatTool::GetOneInShanXingEqualCamp(*centreActor, fow, 250, 0, 2, *control), nullptr);
  // With the first fighter out of hit points the next in the list is taken, again ahead of the
  // nearer one behind.
  EXPECT_EQ(BatTool::GetOneInShanXingEqualCamp(*centreActor, fow, 250, 360, 2, *control), aside);
}

TEST_F(BatToolTargetsTest, BoxesOverFighters) {
  // The first query's box is centred on the origin and spans −2.5 to 2.5 along the facing, so −1.5
  // is inside and 3.5 is not. It takes the camp after the sizes, while the other two take it
  // before them.
  const BattleV2 origin(0, 0);
  const BattleV2 up(0, 1);
  BaseActive* behind = At(2, 0, 0);
  PlaceLogic(behind, 0, -1.5f);
  BaseActive* ahead = At(2, 0, 0);
  PlaceLogic(ahead, 0, 3.5f);
  BaseActive* side = At(2, 0, 0);
  PlaceLogic(side, 1.5f, 1);
  BaseActive* hidden = At(2, 0, 0);
  PlaceLogic(hidden, 0.5f, 1);
  Hide(hidden);
  BaseActive* friendly = At(1, 0, 0);
  PlaceLogic(friendly, 0, 1);
  // Width 100 units (2.5 across), length 200 (5 along).
  EXPECT_EQ(BatTool::GetTargetsInOneCubeByDatas(origin, up, 100, 200, 2, *control), (Actors{behind, hidden}));
  // This box starts at the origin and runs 5 forward, so 3.5 is now inside and −1.5 is not.
  EXPECT_EQ(BatTool::GetTargetsByPosForwLWEqualCamp(origin, up, 2, 100, 200, *control), (Actors{ahead, hidden}));
  // Doubling the width to 200 reaches 2.5 to either side and adds the fighter at 1.5.
  EXPECT_EQ(BatTool::GetTargetsByPosForwLWEqualCamp(origin, up, 2, 200, 200, *control), (Actors{ahead, side, hidden}));
  // The same centred shape as the first query; here a dying fighter is dropped as well, as the
  // last check shows.
  EXPECT_EQ(BatTool::GetZiDanAOECube(origin, up, 2, 100, 200, *control), (Actors{behind, hidden}));
  hidden->stateVo->state = StateDefine::DYING;
  EXPECT_EQ(BatTool::GetZiDanAOECube(origin, up, 2, 100, 200, *control), Actors{behind});
}

// ---- Camp lists

TEST_F(BatToolTargetsTest, CampListsPickTheirFlags) {
  // The camp 1 fighters each differ in one or two flags, so a list's members tell which flags it
  // reads. The dying one belongs in no list, and the summon in camp 2 checks that the camp is
  // compared.
  BaseActive* hero = At(1, 0, 0);
  BaseActive* summon = At(1, 1, 0);
  summon->stateVo->ifZhaoHuanWu = true;
  BaseActive* puppet = At(1, 2, 0);
  puppet->stateVo->ifZhaoHuanWu = puppet->stateVo->ifKuiLei = true;
  Hide(puppet);
  BaseActive* noHeal = At(1, 3, 0);
  noHeal->stateVo->ifCanBeZhiLiao = false;
  At(1, 4, 0)->stateVo->state = StateDefine::DYING;
  At(2, 0, 7)->stateVo->ifZhaoHuanWu = true;

  // The puppet is invisible and still listed, so healing ignores invisibility; the fighter that
  // cannot be healed is left out.
  EXPECT_EQ(BatTool::GetCampAllCanGetHpHero(1, list()), (Actors{hero, summon, puppet}));
  Actors kept{noHeal};  // a list kept from an earlier ask is emptied first
  BatTool::GetCampAllCanGetHpHeroInto(1, list(), kept);
  EXPECT_EQ(kept, (Actors{hero, summon, puppet}));
  EXPECT_EQ(BatTool::GetAllEnemyCampSum(1, list()), Actors{summon});
  // The puppet carries both flags and the summon only ifZhaoHuanWu, and just the puppet is
  // answered, so the second flag is what this list needs.
  EXPECT_EQ(BatTool::GetEqualCampSum(1, *control), Actors{puppet});
  // Passing hero in the second argument does not remove it from the answer. The invisible puppet
  // is missing, while the fighter that cannot be healed stays.
  EXPECT_EQ(BatTool::GetSuiJiMuBiaoInCampAndOutSkiPos(1, {hero}, list()), (Actors{hero, summon, noHeal}));
  EXPECT_TRUE(BatTool::GetIfHaveEquipCampLifeHero(1, false, *control));
  EXPECT_FALSE(BatTool::GetIfHaveEquipCampLifeHero(3, true, *control));
  // Once these are hidden no visible living fighter remains in camp 1, so the result turns on the
  // flag that admits invisible ones.
  for (BaseActive* actor : {hero, summon, noHeal}) Hide(actor);
  EXPECT_FALSE(BatTool::GetIfHaveEquipCampLifeHero(1, false, *control));
  EXPECT_TRUE(BatTool::GetIfHaveEquipCampLifeHero(1, true, *control));
}

TEST_F(BatToolTargetsTest, TaggedBuffListAsksEachVisibleCandidateForTheCastersBuff) {
  BaseActive* marked = At(2, 0, 7);
  BaseActive* plain = At(2, 1, 7);
  BaseActive* hiddenMarked = At(2, 2, 7);
  Hide(hiddenMarked);
  EXPECT_TRUE(BatTool::GetAllEnemyIfTagHaveBuffId(501, 2, 3, *control).empty());  // no buffs yet
  std::vector<std::pair<int32_t, int32_t>> asked;
  // The replacement stands in for the buff lookup on every component: it records what was asked
  // and says yes for all but the plain fighter. This tests the filter without building real buffs.
  VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::GetIfHaveOneBuffIDFromOneHero,
                     [&](const ActiveBuffComponent* self, int32_t buffId, int32_t onlyIndex) {
                       asked.emplace_back(buffId, onlyIndex);
                       return self->ownActive != plain;
                     });
  const Actors found = BatTool::GetAllEnemyIfTagHaveBuffId(501, 2, 3, *control);
  // The hook is shared beyond this test and its lambda refers to local variables, so it must be
  // removed before they go out of scope.
  VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::GetIfHaveOneBuffIDFromOneHero, nullptr);
  EXPECT_EQ(found, Actors{marked});
  // There are two questions for three fighters: the invisible one is filtered out before its buffs
  // are looked at.
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{501, 3}, {501, 3}}));
}

// ---- Weakest and strongest

TEST_F(BatToolTargetsTest, LowestHealthComparesWithTheFirstCandidatesCurrentHitPoints) {
  struct Fighter {
    int64_t hp, initHp;
  };
  // Each case lists its fighters in list order and names the index of the expected winner.
  // Percentage comes first; at equal percentage the bar maximum is held against a reference that
  // starts as the first candidate's hit points.
  struct Case {
    const char* name;
    std::vector<Fighter> fighters;
    size_t answer;
  };
  const Case cases[] = {
      // 50 % each: the second's bar maximum 800 is not below the first's 500 hit points.
      {"bar above first hp", {{500, 1000}, {400, 800}}, 0},
      {"bar below first hp", {{500, 1000}, {200, 400}}, 1},
      // A later best's reference is its bar maximum: 900 < 1000 replaces.
      {"later best by bar", {{500, 1000}, {400, 1000}, {360, 900}}, 2},
      {"lower percent", {{900, 1000}, {100, 1000}, {500, 1000}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fighters of the previous case would otherwise compete in this one.
    centre()->activeList.clear();
    Actors made;
    for (const Fighter& f : c.fighters) {
      made.push_back(At(2, 0, 7));
      Hp(made.back(), f.hp, f.initHp);
    }
    EXPECT_EQ(BatTool::GetMinHpEnemyActor(2, list()), made[c.answer]);
  }
  EXPECT_EQ(BatTool::GetMinHpEnemyActor(1, list()), nullptr);
}

// The two queries resolve ties in opposite directions: of equal bar maximums 500 and 500 the
// second fighter wins, of equal attacks 100 and 100 the first.
TEST_F(BatToolTargetsTest, SmallestInitHpTakesTheLaterAndHighestAttackTheEarlierOfEquals) {
  BaseActive* a = At(2, 0, 7);
  BaseActive* b = At(2, 1, 7);
  BaseActive* c = At(2, 2, 7);
  Hp(a, 500, 500);
  Hp(b, 500, 500);
  Hp(c, 600, 600);
  EXPECT_EQ(BatTool::GetMinInitHpEnemyActor(2, list()), b);
  Attack(a, 100);
  Attack(b, 100);
  Attack(c, 99);
  EXPECT_EQ(BatTool::GetMaxAtkActorEquipCamp(2, false, *control), a);
  // The hidden fighter now has the highest attack, so the two calls below differ only by the flag
  // that admits invisible fighters.
  Attack(c, 101);
  Hide(c);
  EXPECT_EQ(BatTool::GetMaxAtkActorEquipCamp(2, false, *control), a);
  EXPECT_EQ(BatTool::GetMaxAtkActorEquipCamp(2, true, *control), c);
  EXPECT_EQ(BatTool::GetMinInitHpEnemyActor(3, list()), nullptr);
  EXPECT_EQ(BatTool::GetMaxAtkActorEquipCamp(3, true, *control), nullptr);
}

// ---- Sorted lists: the exchange procedures put equal keys in their own order

TEST_F(BatToolTargetsTest, WeakestFirstListWritesItsKeysAndKeepsTheProceduresOrderForEquals) {
  BaseActive* summon = At(2, 3, 7);
  BaseActive* a = At(2, 0, 7);
  BaseActive* b = At(2, 1, 7);
  BaseActive* c = At(2, 2, 7);
  Hp(a, 500, 1000);
  Hp(b, 500, 1000);
  Hp(c, 400, 1000);
  // The bar key of a fighter outside the formation is multiplied by 100, so on equal percentages
  // it falls behind formation heroes. Here 5 % is the lowest and it leads anyway.
  Hp(summon, 1, 20);  // 5 %, bar 20 × 100
  summon->battleRoleVo->ifBuZhenHero = false;
  Hide(At(2, 4, 7));
  // Insertion exchange: c swaps with a first, so b ends up ahead of a.
  EXPECT_EQ(BatTool::GetMinHpPaiXuEnemyList(2, list()), (Actors{summon, c, b, a}));
  // The sort keys stay on the fighters' state after the call, so they can be read back: 1 of 20
  // gives 5, and the hero's bar key is its plain 1000.
  EXPECT_EQ(summon->stateVo->tempNowHpPfb, 5);
  EXPECT_EQ(summon->stateVo->tempNowHpParm, 2000);
  EXPECT_EQ(a->stateVo->tempNowHpParm, 1000);
}

// Outside the formation the percentage is multiplied by 1000, so 10 % becomes 10000 and sorts
// behind heroes at 90 and 95. At zero the product is still 0, which puts that fighter first.
// Neither invisibility nor ifCanBeZhiLiao being false removes anyone from this list.
TEST_F(BatToolTargetsTest, HealingNeedPutsFormationHeroesBeforeOthersNotAtZero) {
  BaseActive* summon10 = At(1, 0, 0);
  BaseActive* hero90 = At(1, 1, 0);
  BaseActive* summon0 = At(1, 2, 0);
  BaseActive* hidden = At(1, 3, 0);
  Hp(summon10, 100, 1000);
  Hp(hero90, 900, 1000);
  Hp(summon0, 0, 1000);
  Hp(hidden, 950, 1000);
  Hide(hidden);
  summon10->battleRoleVo->ifBuZhenHero = summon0->battleRoleVo->ifBuZhenHero = false;
  summon0->stateVo->ifCanBeZhiLiao = false;
  EXPECT_EQ(BatTool::GetMaxNeedZhiLiaoFirentList(1, list()), (Actors{summon0, hero90, hidden, summon10}));
  EXPECT_EQ(summon10->stateVo->tempNowHpPfb, 10000);
  EXPECT_EQ(summon10->stateVo->tempNowHpParm, 100000);
  // Twice summon10's bar key, though both have a bar maximum of 1000.
  EXPECT_EQ(summon0->stateVo->tempNowHpParm, 200000);
}

// The compared values are 50, 100, 150 and 100: a hero's attack of 10 counts as 100, which beats a
// summon's 50 but not its 150. The two equal heroes come out in list order here.
TEST_F(BatToolTargetsTest, BuffNeedPutsFormationHeroesAtTenfoldAttack) {
  BaseActive* summon = At(1, 0, 0);
  BaseActive* hero = At(1, 1, 0);
  BaseActive* bigSummon = At(1, 2, 0);
  BaseActive* equalHero = At(1, 3, 0);
  summon->battleRoleVo->ifBuZhenHero = bigSummon->battleRoleVo->ifBuZhenHero = false;
  Attack(summon, 50);
  Attack(hero, 10);
  Attack(bigSummon, 150);
  Attack(equalHero, 10);
  EXPECT_EQ(BatTool::GetMaxNeedUpBuffFirentList(1, list()), (Actors{bigSummon, hero, equalHero, summon}));
  EXPECT_EQ(hero->stateVo->tempNowAtk, 100);
  EXPECT_EQ(summon->stateVo->tempNowAtk, 50);
}

TEST_F(BatToolTargetsTest, SelectionExchangeSortsByHealthAndByAttack) {
  BaseActive* a = At(2, 0, 7);
  BaseActive* b = At(2, 1, 7);
  BaseActive* c = At(2, 2, 7);
  Hp(a, 500, 1000);
  Hp(b, 500, 1000);
  Hp(c, 400, 1000);
  // c swaps with a, leaving b ahead of a.
  EXPECT_EQ(BatTool::GetMinChenMoListActorInCamp(2, false, list()), (Actors{c, b, a}));
  // The smaller bar goes first at equal percentage, but the outcome equals the plain exchange
  // order; moving the smaller bar to the other fighter below is what proves the rule.
  Hp(b, 250, 500);  // 50 % again, a smaller bar maximum
  EXPECT_EQ(BatTool::GetMinChenMoListActorInCamp(2, false, list()), (Actors{c, b, a}));
  Hp(b, 500, 1000);
  Hp(a, 250, 500);
  EXPECT_EQ(BatTool::GetMinChenMoListActorInCamp(2, false, list()), (Actors{c, a, b}));

  Attack(a, 10);
  Attack(b, 10);
  Attack(c, 20);
  EXPECT_EQ(BatTool::GetActorListByAtkInCamp(2, false, list()), (Actors{c, b, a}));
}

// The second argument is how many to return. The fighter with the highest attack, 10, is in
// neither shortened list, so a skill state outweighs attack. The expected lists pin the exact
// sequence of exchanges, and a standard sort with the same comparison could answer differently.
TEST_F(BatToolTargetsTest, AttackAndStateListIsTheProceduresOutcome) {
  BaseActive* x = At(2, 0, 7);
  BaseActive* y = At(2, 1, 7);
  BaseActive* z = At(2, 2, 7);
  Attack(x, 10);
  Attack(y, 5);
  Attack(z, 1);
  y->stateVo->state = StateDefine::USESKILL_CONTINUE;
  z->stateVo->state = StateDefine::USESKILL_STORAGE;
  // Not a strict order: the charging z ends ahead of the channelling y.
  EXPECT_EQ(BatTool::GetActorListByAtkAndStateInCamp(2, 2, false, list()), (Actors{z, y}));
  EXPECT_EQ(BatTool::GetActorListByAtkAndStateInCamp(2, 1, false, list()), Actors{z});
  // As many as there are: unsorted.
  EXPECT_EQ(BatTool::GetActorListByAtkAndStateInCamp(2, 3, false, list()), (Actors{x, y, z}));
  EXPECT_TRUE(BatTool::GetActorListByAtkAndStateInCamp(2, -1, false, list()).empty());
}

TEST_F(BatToolTargetsTest, ImportanceGoesByAttackHealthHitPointsThenCell) {
  // Both fighters belong to camp 2 and start on one cell. The camp that steers the cell tie-break
  // is the argument, which is why cases can ask for camps 1 and 3 without new fighters.
  BaseActive* a = At(2, 1, 5);
  BaseActive* b = At(2, 1, 5);
  // Each step is reached only when the earlier ones tie: attack, then health percentage, then hit
  // points, then the cell. Attack 101 wins at full health, and 250 of 500 ties at 50 % but wins on
  // fewer hit points.
  struct Case {
    const char* name;
    double attackA;
    int64_t hpA, initHpA;
    float columnA, rowA;
    int32_t camp;
    bool answer;
  };
  // b: attack 100, 500 of 1000 hit points, on cell (1, 5).
  const Case cases[] = {
      {"higher attack", 101, 1000, 1000, 1, 5, 1, true},       {"lower attack", 99, 1, 1000, 1, 5, 1, false},
      {"lower percentage", 100, 400, 1000, 1, 5, 1, true},     {"lower hit points", 100, 250, 500, 1, 5, 1, true},
      {"higher hit points", 100, 1000, 2000, 1, 5, 1, false},  {"camp 2 lower row", 100, 500, 1000, 1, 4, 2, true},
      {"camp 2 higher row", 100, 500, 1000, 1, 6, 2, false},   {"camp 1 higher row", 100, 500, 1000, 1, 6, 1, true},
      {"camp 1 higher column", 100, 500, 1000, 2, 5, 1, true}, {"camp 2 lower column", 100, 500, 1000, 0, 5, 2, false},
      {"other camp", 100, 500, 1000, 2, 4, 3, false},
  };
  Attack(b, 100);
  Hp(b, 500, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Attack(a, c.attackA);
    Hp(a, c.hpA, c.initHpA);
    a->stateVo->nowPos = std::make_shared<BattleV2>(c.columnA, c.rowA);
    EXPECT_EQ(BatTool::IfAToBMoreImportant(*a, *b, c.camp), c.answer);
  }
}

// ---- The random pick. Seeds are chosen so that the draw is the wanted r:
// r = fmod(seed × 2045, 2^20) ÷ 2^20 × 100.

constexpr double kSeedFor66_6665 = 341.8332122444987;    // r = 66.6665 exactly
// 1048575 ÷ 2^20 × 100 is the largest draw an integer product can give, just under 100.
constexpr double kSeedForHighDraw = 1048575.0 / 2045.0;  // r ≈ 99.9999
// −524288 is half of 2^20, and fmod keeps the sign of its first operand.
constexpr double kSeedForMinus50 = -524288.0 / 2045.0;   // r ≈ −50, only from a negative seed

// The draw in thousandths is 66666.5, which rounds to the even 66666. Times 3 candidates that is
// 199998, and whole hundred-thousands give index 1. Rounding up to 66667 would give 200001 and
// index 2, a different fighter. The hidden and the dead fighter are not counted in the size.
TEST_F(BatToolTargetsTest, RandomPickRoundsHalfToEvenAndWritesItsTraceLine) {
  At(2, 0, 7);
  BaseActive* second = At(2, 1, 7);
  At(2, 2, 7);
  Hide(At(2, 3, 7));
  At(2, 4, 7)->battleRoleVo->hp = 0;
  centre()->seed = {kSeedFor66_6665};
  EXPECT_EQ(BatTool::GetInLogicDisEquipCampRandom(BattleV2(0, 0), 9999, 2, *control), second);
  const std::string& text = control->trace().text();
  EXPECT_NE(text.find("fun:GetInLogicDisEquipCampRandom id:0"), std::string::npos) << text;
  const std::string line = "minTargets size:3 rand:66666 rand1199998 index:1\n";
  ASSERT_GE(text.size(), line.size());
  EXPECT_EQ(text.substr(text.size() - line.size()), line);
}

// The draw rounds up to 100000, and 3 × 100000 gives index 3, one past the end. The trace shows
// the index after it has been held to 2.
TEST_F(BatToolTargetsTest, RandomPickClampsTheTopDrawToTheLastCandidate) {
  At(2, 0, 7);
  At(2, 1, 7);
  BaseActive* third = At(2, 2, 7);
  centre()->seed = {kSeedForHighDraw};
  EXPECT_EQ(BatTool::GetInLogicDisEquipCampRandom(BattleV2(0, 0), 9999, 2, *control), third);
  EXPECT_NE(control->trace().text().find("minTargets size:3 rand:100000 rand1300000 index:2\n"), std::string::npos);
}

// The draw is shared battle state, so using one where there is no choice would shift later random
// results. The other fighter is two rows off, 200 units, so it is out of range.
TEST_F(BatToolTargetsTest, RandomPickWithOneOrNoCandidateDrawsNothing) {
  BaseActive* only = At(2, 2, 7);
  At(2, 2, 5);  // beyond 100 units of its cell
  centre()->seed = {7};
  const BattleV2& pos = *only->stateVo->nowPosV2;
  EXPECT_EQ(BatTool::GetInLogicDisEquipCampRandom(pos, 100, 2, *control), only);
  EXPECT_EQ(BatTool::GetInLogicDisEquipCampRandom(pos, 100, 1, *control), nullptr);
  EXPECT_EQ(Seed(), 7);
  EXPECT_EQ(control->trace().text(), "");
}

// −50 becomes −50000, times 3 is −150000, and truncation toward zero gives −1. The trace keeps
// that index, one error is logged, and the first candidate is still returned.
TEST_F(BatToolTargetsTest, RandomPickFromANegativeDrawTakesTheFirstCandidate) {
  Engine::LogRecorder log;
  BaseActive* first = At(2, 0, 7);
  At(2, 1, 7);
  At(2, 2, 7);
  centre()->seed = {kSeedForMinus50};
  EXPECT_EQ(BatTool::GetInLogicDisEquipCampRandom(BattleV2(0, 0), 9999, 2, *control), first);
  EXPECT_NE(control->trace().text().find("index:-1\n"), std::string::npos);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
}

TEST_F(BatToolTargetsTest, RememberedListExcludesByIndexAndAFullOneDrawsNothing) {
  BaseActive* a = At(2, 0, 7);
  BaseActive* b = At(2, 1, 7);
  BaseActive* c = At(2, 2, 7);
  centre()->seed = {kSeedFor66_6665};
  // Every fighter remembered: none, and no draw.
  EXPECT_EQ(BatTool::GetRandomOneEnemyNoInRemberList(2, {a, b, c}, &list(), *control), nullptr);
  // The fighter list is passed by pointer, and a null one is answered like an empty one.
  EXPECT_EQ(BatTool::GetRandomOneEnemyNoInRemberList(2, {}, nullptr, *control), nullptr);
  const BatTool::Fighters none;
  EXPECT_EQ(BatTool::GetRandomOneEnemyNoInRemberList(2, {}, &none, *control), nullptr);
  EXPECT_EQ(Seed(), kSeedFor66_6665);
  EXPECT_EQ(control->trace().text(), "");

  // Remembered by record index: another fighter with a's index is left out too.
  BaseActive* sameIndex = At(2, 3, 7);
  sameIndex->battleRoleVo->index = a->battleRoleVo->index;
  // Only c is left, since the fighter sharing a's index is excluded too. A single candidate needs
  // no draw, so the seed stays untouched.
  EXPECT_EQ(BatTool::GetRandomOneEnemyNoInRemberList(2, {a, b}, &list(), *control), c);
  EXPECT_EQ(Seed(), kSeedFor66_6665);

  // Two left: one draw with the same tag, index 1 of (b, c).
  EXPECT_EQ(BatTool::GetRandomOneEnemyNoInRemberList(2, {a}, &list(), *control), c);
  EXPECT_NE(control->trace().text().find("fun:GetInLogicDisEquipCampRandom"), std::string::npos);
  // 66666 × 2 = 133332, which gives index 1; the written number is that product plus 1000000.
  EXPECT_NE(control->trace().text().find("minTargets size:2 rand:66666 rand1133332 index:1\n"), std::string::npos);
}

}  // namespace
}  // namespace Veyrun
