#include <gtest/gtest.h>

#include <map>

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

// The field, camp 1 below camp 2 (column, row):
//   caster 1 (2, 1); ally 2 (1, 1) at 30 %; ally 3 (3, 0) a summoned puppet at 50 %; ally 4 (0, 2)
//   invisible at 80 %; enemy 5 (2, 4) at 60 %; enemy 6 (1, 5) at 90 %, the strongest visible;
//   enemy 7 (3, 4) invisible; enemy 8 (0, 6) dying; enemy 9 (4, 6) a summon, the lowest maximum.
class SkillTargetTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    InitBattle();
    Grid();
    auto add = [&](int32_t camp, int32_t index, float column, float row, int64_t initHp, int64_t hp, double atk) {
      auto f = AddArmed({camp, index, 100, row, column}, [&](BattleRoleVo& vo) {
        vo.initHp = initHp;
        vo.hp = hp;
        vo.atbVoList.emplace_back(AttributeDefine::Core_Attack, atk);
      });
      by[index] = f.get();
      return f;
    };
    fighters = {add(1, 1, 2, 1, 1000, 1000, 200), add(1, 2, 1, 1, 1000, 300, 100), add(1, 3, 3, 0, 1000, 500, 50),
                add(1, 4, 0, 2, 1000, 800, 400),  add(2, 5, 2, 4, 1000, 600, 100), add(2, 6, 1, 5, 1000, 900, 300),
                add(2, 7, 3, 4, 1000, 100, 999),  add(2, 8, 0, 6, 1000, 1000, 10), add(2, 9, 4, 6, 800, 800, 50)};
    by[3]->stateVo->ifZhaoHuanWu = true;
    by[3]->stateVo->ifKuiLei = true;
    by[4]->stateVo->SetYinShenState(true);
    by[7]->stateVo->SetYinShenState(true);
    by[9]->stateVo->ifZhaoHuanWu = true;
    by[8]->ChangeActorHp(5, 0, 0, 2, false);
    // Who aims at whom: the caster and enemy 6 at enemy 5, allies 2 and 3 at enemy 6, enemies 5 and
    // 6 at the caster, the summon at ally 2.
    caster()->stateVo->targetEnemy = by[5];
    by[2]->stateVo->targetEnemy = by[6];
    by[3]->stateVo->targetEnemy = by[6];
    by[5]->stateVo->targetEnemy = by[1];
    by[6]->stateVo->targetEnemy = by[1];
    by[9]->stateVo->targetEnemy = by[2];
  }
  BaseActive* caster() { return by[1]; }
  std::shared_ptr<SkiLockTargetData> Lock(int32_t code, const SkiLockTargetData* old = nullptr, int32_t dis = 500) {
    return SkillTool::GetSkillTargetBuyStaticSkillVo(caster(), old, code, dis, *control);
  }
  int32_t IndexOf(const BaseActive* f) { return f ? f->battleRoleVo->index : 0; }

  std::vector<std::shared_ptr<ProbeFighter>> fighters;
  std::map<int32_t, BaseActive*> by;
};

TEST_F(SkillTargetTest, EveryCodeOverTheField) {
  enum Shape { Empty, Actor, Marked, Position, Area };
  struct Case {
    int32_t code;
    Shape shape;
    int32_t actor;  // index of keyActor, 0 for none
  };
  const Case cases[] = {
      {S::JudgeTarget_MoRen, Empty, 0},
      {S::JudgeTarget_MinDisEnemy, Actor, 5},
      {S::JudgeTarget_MinHpEnemy, Actor, 5},
      {S::JudgeTarget_MaxAtkEnemy, Actor, 6},
      {S::JudgeTarget_EnemyKuiLeiMaxBuff, Actor, 9},  // the visible summon
      {S::JudgeTarget_OwnPosAndTargetLine, Marked, 5},
      {S::JudgeTarget_MaxNeighborEmyPos, Area, 0},
      {S::JudgeTarget_MaxDisEnemy, Actor, 9},
      {S::JudgeTarget_LockEnemy, Actor, 5},
      {S::JudgeTarget_YouXianDanTiDaDuan, Marked, 6},
      {S::JudgeTarget_MainAllEnemy, Area, 0},
      {S::JudgeTarget_OwnPosAndNeedCanAtk, Area, 0},
      {S::JudgeTarget_CurrentDeadEnemy, Marked, 8},
      {S::JudgeTarget_EnemyMaxBeLock, Actor, 6},
      {S::JudgeTarget_EnemyMaxNumPos, Area, 0},
      {S::JudgeTarget_LockTargetPos, Marked, 5},
      {S::JudgeTarget_LockMaxDisTargetPos, Position, 0},
      {S::JudgeTarget_LockMinHpEnemyOutMinDis, Empty, 0},  // no old lock
      {S::JudgeTarget_LockSecHpEnemyOutMinDis, Empty, 0},
      {S::JudgeTarget_LockMaxHpPfbEnemyOutMinDis, Empty, 0},
      {S::JudgeTarget_LockSecMaxHpPfbEnemyOutMinDis, Empty, 0},
      {S::JudgeTarget_InitHpMinEnemy, Actor, 9},
      {S::JudgeTarget_MinDisFirend, Empty, 0},
      {S::JudgeTarget_MinHpFriend, Actor, 2},
      {S::JudgeTarget_MaxAtkFriend, Actor, 4},   // invisible allies count
      {S::JudgeTarget_MaxBuffFirend, Actor, 3},  // the summoned puppet
      {S::JudgeTarget_OwnPosAndOwnFoward, Marked, 1},
      {S::JudgeTarget_1006, Empty, 0},
      {S::JudgeTarget_MaxDisFirend, Actor, 1},
      {S::JudgeTarget_CanXueYouJun, Empty, 0},  // without passive 1072
      {S::JudgeTarget_109, Empty, 0},
      {S::JudgeTarget_MainAllFirend, Area, 0},
      {S::JudgeTarget_111, Empty, 0},
      {S::JudgeTarget_CurrentDeadFriend, Empty, 0},
      {S::JudgeTarget_BeLockFriend, Actor, 1},
      {S::JudgeTarget_1014, Empty, 0},
      {999, Empty, 0},
      {-1, Empty, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto lock = Lock(c.code);
    EXPECT_EQ(lock->ifOK, c.shape != Empty);
    EXPECT_EQ(lock->ifAOE, c.shape == Marked || c.shape == Position || c.shape == Area);
    EXPECT_EQ(IndexOf(lock->keyActor), c.actor);
    if (c.shape == Empty) {
      EXPECT_EQ(lock->keyTagPos->x, 101);  // the fresh lock's unset position
    }
    if (c.shape == Actor && c.actor != 1) {
      // Positions are copies, never the fighter's own vector.
      EXPECT_NE(lock->keyTagPos.get(), by[c.actor]->stateVo->nowPosV2.get());
      EXPECT_EQ(lock->keyTagPos->x, by[c.actor]->stateVo->nowPosV2->x);
      EXPECT_EQ(lock->keyTagPos->y, by[c.actor]->stateVo->nowPosV2->y);
    }
  }
  // The position lock of code 17 stands on the farthest enemy.
  EXPECT_EQ(Lock(S::JudgeTarget_LockMaxDisTargetPos)->keyTagPos->y, by[9]->stateVo->nowPosV2->y);
  // Aimed at itself, an ally lock keeps the caster's facing.
  const auto self = Lock(S::JudgeTarget_BeLockFriend);
  EXPECT_EQ(self->keyTagFow->y, caster()->stateVo->nowForward->y);
}

TEST_F(SkillTargetTest, TheForemostWalkKeepsTheCellDeepestInTheCampsHalf) {
  // Without summons, equal buff counts tie: camp 2 keeps the lowest row, camp 1 the highest.
  by[9]->stateVo->ifZhaoHuanWu = false;
  by[3]->stateVo->ifZhaoHuanWu = false;
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_EnemyKuiLeiMaxBuff)->keyActor), 5);  // (2, 4)
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_MaxBuffFirend)->keyActor), 4);       // (0, 2), invisible included
  // One more beneficial buff wins outright.
  Buffs(*by[6]).Add(1, 0);
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_EnemyKuiLeiMaxBuff)->keyActor), 6);
}

TEST_F(SkillTargetTest, OldLocks) {
  SkiLockTargetData old;
  old.ifOK = true;
  old.keyActor = by[5];
  // Code 1 keeps an OK old lock's fighter while it is in range.
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_MinDisEnemy, &old)->keyActor), 5);
  old.keyActor = by[6];
  EXPECT_FALSE(Lock(S::JudgeTarget_MinDisEnemy, &old, 350)->ifOK);
  // 18, 19: positions of the weakest others; 21, 22: the healthiest others.
  old.keyActor = by[5];
  const auto first = Lock(S::JudgeTarget_LockMinHpEnemyOutMinDis, &old);
  EXPECT_TRUE(first->ifOK && first->ifAOE && !first->keyActor);
  EXPECT_EQ(first->keyTagPos->x, by[6]->stateVo->nowPosV2->x);
  EXPECT_EQ(Lock(S::JudgeTarget_LockSecHpEnemyOutMinDis, &old)->keyTagPos->x, by[9]->stateVo->nowPosV2->x);
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_LockMaxHpPfbEnemyOutMinDis, &old)->keyActor), 9);
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_LockSecMaxHpPfbEnemyOutMinDis, &old)->keyActor), 6);
  // Code 0 copies the old lock.
  EXPECT_EQ(Lock(S::JudgeTarget_MoRen, &old)->keyActor, by[5]);
  // An old lock that is not OK gives nothing for 18 to 22.
  old.ifOK = false;
  EXPECT_FALSE(Lock(S::JudgeTarget_LockMaxHpPfbEnemyOutMinDis, &old)->ifOK);
}

TEST_F(SkillTargetTest, RandomCodesDrawOnlyWhenTheyChoose) {
  int draws = 0;
  VEYRUN_HOTFIX_FILL(&BattleCenter::GetBattleRandom, [&](BattleCenter*, std::string_view, int32_t) {
    ++draws;
    return 99.9;
  });
  // Code 14 from the caster's cell: three visible enemies in range; 99.9 picks the third.
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_LongWangEnemyMinDis)->keyActor), 9);
  EXPECT_EQ(draws, 1);
  SkiLockTargetData old;
  old.keyActor = by[6];
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_LongWangEnemyMinDis, &old)->keyActor), 6);
  EXPECT_EQ(draws, 1);
  EXPECT_FALSE(Lock(S::JudgeTarget_LongWangEnemyMinDis, nullptr, 10)->ifOK);  // nobody in range
  EXPECT_EQ(draws, 1);
  // Code 20: enemies 5 and 6 lie within 500 of the caster's position.
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_LockSuiJiEnemy)->keyActor), 6);
  EXPECT_EQ(draws, 2);
  // A draw below 0 (only a negative seed gives one) takes the first, logged.
  VEYRUN_HOTFIX_FILL(&BattleCenter::GetBattleRandom, [](BattleCenter*, std::string_view, int32_t) { return -50.0; });
  Engine::LogRecorder log;
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_LongWangEnemyMinDis)->keyActor), 5);
  EXPECT_EQ(log.Count("negative draw"), 1u);
  VEYRUN_HOTFIX_FILL(&BattleCenter::GetBattleRandom, nullptr);
}

TEST_F(SkillTargetTest, SpecialAnswers) {
  // 16 keeps a dead current target in a lock that is not OK.
  by[5]->battleRoleVo->hp = 0;
  const auto dead = Lock(S::JudgeTarget_LockTargetPos);
  EXPECT_FALSE(dead->ifOK);
  EXPECT_EQ(dead->keyActor, by[5]);
  by[5]->battleRoleVo->hp = 600;
  // 15 is OK whatever the map answers.
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetGreatAOEPosByEnemyCamp,
                     [](BattleMapModel*, int32_t, const BattleV2&, int32_t) { return BattleV2::left()->Clone(); });
  EXPECT_TRUE(Lock(S::JudgeTarget_EnemyMaxNumPos)->ifOK);
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetGreatAOEPosByEnemyCamp, nullptr);
  // 6 with no cell is empty.
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetPosMaxNeighborNumByCamp,
                     [](BattleMapModel*, int32_t) { return BattleV2::left()->Clone(); });
  EXPECT_FALSE(Lock(S::JudgeTarget_MaxNeighborEmyPos)->ifOK);
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetPosMaxNeighborNumByCamp, nullptr);
  // 9 prefers a channelling enemy, then a charging one.
  by[9]->stateVo->state = StateDefine::USESKILL_STORAGE;
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_YouXianDanTiDaDuan)->keyActor), 9);
  by[5]->stateVo->state = StateDefine::USESKILL_CONTINUE;
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_YouXianDanTiDaDuan)->keyActor), 5);
  // 8 skips a current target in an assault.
  by[5]->stateVo->state = StateDefine::TUJI;
  EXPECT_FALSE(Lock(S::JudgeTarget_LockEnemy)->ifOK);
  // 1008 with its passive: the weakest ally below p0, never summons, puppets, 0 % or full health.
  AddPassive(*caster()->battleRoleVo, PasSkiEftDefine::SaiRenGaiBianSuoDiCanShu, {60});
  EXPECT_EQ(IndexOf(Lock(S::JudgeTarget_CanXueYouJun)->keyActor), 2);
  by[2]->battleRoleVo->hp = 700;
  EXPECT_FALSE(Lock(S::JudgeTarget_CanXueYouJun)->ifOK);
}

}  // namespace
}  // namespace Veyrun
