// BatTool's fighter queries: each walks a battle's fighter list once, from the first fighter
// to the last, with the rules' own tie-breaks. The sorting queries use the rules' own exchange
// procedures, because the order they leave equal keys in is part of the answer.

#include <cmath>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BlockPool.h"
#include "battle/space/BatTool.h"
#include "core/defines/BattleDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Actors = std::vector<BaseActive*>;

// Membership is an ordered comparison, so it rests on the numeric order of the StateDefine values:
// a state placed above TUJI drops out of each query that calls this. Hit points are not looked at
// here, just as Alive does not look at the state, so the two tests can disagree about one fighter
// and are not interchangeable.
bool InAction(const BaseActive& actor) { return actor.stateVo->state <= StateDefine::TUJI; }
bool Visible(const BaseActive& actor) { return !actor.stateVo->ifYinShen(); }
bool Alive(const BaseActive& actor) { return actor.battleRoleVo->hp > 0; }
bool OfCamp(const BaseActive& actor, int32_t camp) { return actor.battleRoleVo->now_camp == camp; }

// Hands out the battle's own list by reference, without a copy. The queries return raw pointers
// taken from its entries with get(), so callers receive fighters they do not own.
const BatTool::Fighters& ListOf(const BattleControl& battleControl) {
  return battleControl.battleCenter->GetAllActiveList();
}

using BattleMath::WrapAdd;
using BattleMath::WrapMul;

// Not more than `range` distance units apart.
bool Within(const BattleV2& a, const BattleV2& b, int32_t range) { return !BatTool::GetIfGreatToTwoV2(a, b, range); }

// Within `dis_yd` plus the fighter's own body radius.
bool WithinRange(const BaseActive& actor, const BattleV2& pos, int32_t dis_yd) {
  // The reach differs from fighter to fighter: with dis_yd 300, one with radius 50 is accepted up
  // to 350 and one with radius 80 up to 380.
  return Within(*actor.stateVo->nowPosV2, pos, WrapAdd(dis_yd, actor.excRadiu));
}

// For i from 1 on, each j before i: swap i and j when i's element goes before j's.
template <class GoesBefore>
void InsertionExchange(Actors& list, GoesBefore goesBefore) {
  // The elements before i are already in order when i is reached. Fighters with equal keys can
  // still change places: keys 2a, 2b, 1 become 1, 2b, 2a, because 1 swaps with 2a directly. A
  // stable sort would give 1, 2a, 2b, which is a different answer.
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (goesBefore(*list[i], *list[j])) std::swap(list[i], list[j]);
    }
  }
}

// For each i, each j after it: swap i and j when the rule holds for (element i, element j).
template <class SwapRule>
void SelectionExchange(Actors& list, SwapRule swapRule) {
  // Written as i + 1 < size because size() is unsigned: size() - 1 on an empty list would wrap to
  // a huge bound. After a swap, the remaining j are compared with the element that has just moved
  // into place i, not with the one that stood there at first.
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (swapRule(*list[i], *list[j])) std::swap(list[i], list[j]);
    }
  }
}

// Compares the two scratch keys in StateVo, so the caller must have filled them for every fighter
// in the list beforehand. The percentage key decides and the second key only breaks ties: (40,
// 500) goes before (40, 900), and both go before (41, 10). Two equal pairs give false either way,
// so they are not swapped.
bool LowerHpKeys(const BaseActive& a, const BaseActive& b) {
  const StateVo& x = *a.stateVo;
  const StateVo& y = *b.stateVo;
  return x.tempNowHpPfb < y.tempNowHpPfb || (x.tempNowHpPfb == y.tempNowHpPfb && x.tempNowHpParm < y.tempNowHpParm);
}

// The random pick shared by the two random queries: one draw for two or more candidates.
BaseActive* PickOne(const Actors& candidates, BattleControl& battleControl) {
  // An empty list is an ordinary outcome: both random queries pass this nullptr on to their
  // callers.
  if (candidates.empty()) return nullptr;
  if (candidates.size() == 1) return candidates.front();
  const int32_t n = static_cast<int32_t>(candidates.size());
  const double r = battleControl.battleCenter->GetBattleRandom("GetInLogicDisEquipCampRandom", 0);
  // The draw is turned into whole thousandths, then scaled by the candidate count and divided by
  // 100000, so draws from 0 to 100 span the list. With four candidates, a draw of 50 gives c =
  // 50000, k = 200000 and index 2.
  const int32_t c = BattleMath::ToInt32(std::nearbyint(r * 1000.0));
  const int32_t k = WrapMul(c, n);
  // The division is done in single precision, which holds integers exactly only up to 16777216.
  // Double or integer arithmetic could therefore pick another fighter once k is larger than that.
  int32_t index = BattleMath::ToInt32(static_cast<float>(k) / 100000.0f);
  // A draw at the very top lands one past the end: 100 with four candidates gives k = 400000 and
  // index 4, which is brought back to 3.
  if (index >= n) index = n - 1;
  // Traced after the upper limit is applied but before a negative index is replaced, so a negative
  // value still shows in the trace.
  battleControl.trace().Add("minTargets size:", n, " rand:", c, " rand1", k, " index:", index, "\n");
  if (index < 0) {
    // Only a negative seed draws below 0; the first candidate stands in for an index off the list.
    Engine::Debug::LogError("BatTool random pick: index " + std::to_string(index) + " from a negative draw; using 0");
    // Without this the cast to size_t below would turn a negative index into an enormous one and
    // read outside the vector.
    index = 0;
  }
  return candidates[static_cast<size_t>(index)];
}

}  // namespace

// Nearest visible fighter in action whose current camp is meActive's enemy_camp, or nullptr when
// there is none. At equal distance the smaller angle from meActive's forward direction wins, and
// when the angle is equal too, the earlier one in the list stays.
BaseActive* BatTool::GetMinDisEnemy(const BaseActive& meActive, const BattleControl& battleControl) {
  // Receives this method's own address and its parameters in order. Every BatTool query here opens
  // this way, so a change to a parameter has to be carried into this line as well.
  VEYRUN_HOTFIX(&BatTool::GetMinDisEnemy, meActive, battleControl);
  BaseActive* best = nullptr;
  // The starting value is also a limit: a fighter farther away than 9999 is never chosen, even if
  // it is the only enemy.
  double bestDistance = 9999;
  float bestAngle = 999;
  const StateVo& me = *meActive.stateVo;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (&c == &meActive || !InAction(c) || c.stateVo->ifYinShen() ||
        c.battleRoleVo->now_camp != meActive.battleRoleVo->enemy_camp) {
      continue;
    }
    const double d = GetChiDisByV2(*me.nowPosV2, *c.stateVo->nowPosV2);
    if (d < bestDistance) {
      best = actor.get();
      bestDistance = d;
      // The angle has to be renewed together with the distance. Otherwise a later tie would be
      // judged against the angle of a fighter that has already been beaten. With (distance, angle)
      // pairs (7, 0.1), (5, 0.4), (5, 0.2), the third wins because 0.2 is compared with 0.4.
      bestAngle = GetHuDuByTwoV2AndForw(*me.nowForward, *me.nowPosV2, *c.stateVo->nowPosV2);
    } else if (d == bestDistance) {
      const float angle = GetHuDuByTwoV2AndForw(*me.nowForward, *me.nowPosV2, *c.stateVo->nowPosV2);
      if (angle < bestAngle) {
        best = actor.get();
        bestAngle = angle;
      }
    }
  }
  return best;
}

// Keeps list order and selects by state, not by hit points. ifForFirend lets hidden fighters
// through; without it they are left out. Several sorting queries below start from this result, so
// a change to the filter changes their answers too.
std::vector<BaseActive*> BatTool::GetEquipCampLifeHero(int32_t camp, bool ifForFirend, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetEquipCampLifeHero, camp, ifForFirend, activeList);
  std::vector<BaseActive*> all;
  for (const auto& actor : activeList) {
    if (!InAction(*actor) || actor->battleRoleVo->now_camp != camp) continue;
    if (actor->stateVo->ifYinShen() && !ifForFirend) continue;
    all.push_back(actor.get());
  }
  return all;
}

// Hidden fighters are counted as well, since visibility is not tested.
int32_t BatTool::GetEqualCampMouZuNum(int32_t camp, int32_t zhongzu, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetEqualCampMouZuNum, camp, zhongzu, battleControl);
  int32_t count = 0;
  for (const auto& actor : ListOf(battleControl)) {
    if (InAction(*actor) && actor->battleRoleVo->now_camp == camp && actor->battleRoleVo->zhongzu == zhongzu) ++count;
  }
  return count;
}

// Farthest counterpart of GetMinDisEnemy with the same filter, but without an upper distance limit
// and with a tie-break by position instead of angle.
BaseActive* BatTool::GetMaxDisEnemy(const BaseActive& meActive, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetMaxDisEnemy, meActive, battleControl);
  BaseActive* best = nullptr;
  // Starts below zero so that a fighter standing at distance 0 can still become the first choice.
  double bestDistance = -1;
  const StateVo& me = *meActive.stateVo;
  const int32_t enemyCamp = meActive.battleRoleVo->enemy_camp;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (&c == &meActive || !InAction(c) || !Visible(c) || !OfCamp(c, enemyCamp)) continue;
    const double d = GetChiDisByV2(*me.nowPosV2, *c.stateVo->nowPosV2);
    if (d > bestDistance) {
      best = actor.get();
      // The tie-break reads nowPos, while the distance was measured on nowPosV2. The null test
      // guards the dereference of best, and bestDistance needs no update because the two distances
      // are equal.
      bestDistance = d;
    } else if (d == bestDistance && best != nullptr &&
               IfBForAMoreLong(*best->stateVo->nowPos, *c.stateVo->nowPos, enemyCamp)) {
      best = actor.get();
    }
  }
  return best;
}

// Uses the same filter as GetInDisAboutNowPosV2Enemys but stops at the first match, so it is true
// exactly when that count would be above 0. Keep the two conditions in step.
bool BatTool::GetIfHaveEnemy(const BattleV2& nowPos, int32_t dis_yd, int32_t enemy_camp,
                             const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetIfHaveEnemy, nowPos, dis_yd, enemy_camp, battleControl);
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (InAction(c) && Visible(c) && OfCamp(c, enemy_camp) && WithinRange(c, nowPos, dis_yd)) return true;
  }
  return false;
}

// Nobody is excluded by identity: a fighter of enemy_camp standing on nowPos itself is counted
// too.
int32_t BatTool::GetInDisAboutNowPosV2Enemys(const BattleV2& nowPos, int32_t dis_yd, int32_t enemy_camp,
                                             const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetInDisAboutNowPosV2Enemys, nowPos, dis_yd, enemy_camp, battleControl);
  int32_t count = 0;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (InAction(c) && Visible(c) && OfCamp(c, enemy_camp) && WithinRange(c, nowPos, dis_yd)) ++count;
  }
  return count;
}

// Returns a fresh vector on each call; GetInLogicDisSelfsInto does the search and lets a caller
// reuse its own vector.
std::vector<BaseActive*> BatTool::GetInLogicDisSelfs(const BattleV2& pos, int32_t dis_yd, int32_t camp,
                                                     bool ifforFriend, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetInLogicDisSelfs, pos, dis_yd, camp, ifforFriend, battleControl);
  Actors found;
  GetInLogicDisSelfsInto(pos, dis_yd, camp, ifforFriend, battleControl, found);
  return found;
}

void BatTool::GetInLogicDisSelfsInto(const BattleV2& pos, int32_t dis_yd, int32_t camp, bool ifforFriend,
                                     const BattleControl& battleControl, std::vector<BaseActive*>& found) {
  VEYRUN_HOTFIX(&BatTool::GetInLogicDisSelfsInto, pos, dis_yd, camp, ifforFriend, battleControl, found);
  // Earlier contents are discarded, not appended to. clear() leaves the vector's capacity as it
  // is, so repeated calls with one vector can avoid new allocations.
  found.clear();
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    // A hidden fighter passes only when ifforFriend is set. The simple tests come first, so the
    // distance is worked out only for fighters that are otherwise accepted.
    if (!InAction(c) || !OfCamp(c, camp) || (!Visible(c) && !ifforFriend)) continue;
    if (WithinRange(c, pos, dis_yd)) found.push_back(actor.get());
  }
}

// Differs from GetInLogicDisSelfs in two ways: it asks for hit points above 0 instead of a state
// in action, and it measures to the fighter's position without adding the body radius. At dis_yd
// 300, a fighter with radius 50 standing 320 away is found there but not here.
BaseActive* BatTool::GetInLogicDisEquipCampRandom(const BattleV2& pos, int32_t dis_yd, int32_t camp,
                                                  BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetInLogicDisEquipCampRandom, pos, dis_yd, camp, battleControl);
  SpareVector<Actors> candidates;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (Alive(c) && Visible(c) && OfCamp(c, camp) && Within(*c.stateVo->nowPosV2, pos, dis_yd)) {
      candidates->push_back(actor.get());
    }
  }
  // What comes back is a fighter pointer copied out of the vector, so it does not depend on the
  // candidates staying around.
  return PickOne(*candidates, battleControl);
}

// Filters by reach, body radius included, and then by the sector from pos along fow. Hidden
// fighters are returned too, since visibility is not tested.
std::vector<BaseActive*> BatTool::GetInShanXingEqualCamp(const BattleV2& pos, const BattleV2& fow, int32_t dis_yd,
                                                         int32_t jiaoDu, int32_t camp,
                                                         const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetInShanXingEqualCamp, pos, fow, dis_yd, jiaoDu, camp, battleControl);
  Actors found;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (!InAction(c) || !OfCamp(c, camp) || !WithinRange(c, pos, dis_yd)) continue;
    if (GetIfInShanXing(pos, *c.stateVo->nowPosV2, fow, jiaoDu, true)) found.push_back(actor.get());
  }
  return found;
}

// Returns the first match in list order, which need not be the nearest. Unlike
// GetInShanXingEqualCamp it tests hit points instead of state, leaves out the centre fighter
// itself, and passes false as the last argument of the sector test.
BaseActive* BatTool::GetOneInShanXingEqualCamp(const BaseActive& centerActor, const BattleV2& fow, int32_t dis_yd,
                                               int32_t jiaoDu, int32_t camp, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetOneInShanXingEqualCamp, centerActor, fow, dis_yd, jiaoDu, camp, battleControl);
  const BattleV2& centre = *centerActor.stateVo->nowPosV2;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (&c == &centerActor || !Alive(c) || !OfCamp(c, camp) || !WithinRange(c, centre, dis_yd)) continue;
    if (GetIfInShanXing(centre, *c.stateVo->nowPosV2, fow, jiaoDu, false)) return actor.get();
  }
  return nullptr;
}

// The box lies around center itself. Only the fighter's position is tested: its body radius is not
// passed on, so a fighter whose body merely overlaps the edge is not found on that account.
std::vector<BaseActive*> BatTool::GetTargetsInOneCubeByDatas(const BattleV2& center, const BattleV2& forw,
                                                             int32_t dis_w, int32_t dis_f, int32_t camp,
                                                             const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetTargetsInOneCubeByDatas, center, forw, dis_w, dis_f, camp, battleControl);
  // Brings the integer distances to the scale of the position coordinates, which the box test
  // works in.
  const float width = disScale * static_cast<float>(dis_w);
  const float length = disScale * static_cast<float>(dis_f);
  Actors found;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (!InAction(c) || !OfCamp(c, camp)) continue;
    if (GetPointIfCompleteInBox(BattleV2(center, *c.stateVo->nowPosV2), forw, width, length)) {
      found.push_back(actor.get());
    }
  }
  return found;
}

// The box starts at c_pos and runs forward: from (0, 0) with forw (1, 0) and a scaled length of
// 10, its centre is (5, 0). forw must have length 1, because a longer vector pushes the centre too
// far ahead. Here camp comes before the two sizes, whereas GetTargetsInOneCubeByDatas takes it
// after them; all three are int32_t, so swapped arguments compile without complaint.
std::vector<BaseActive*> BatTool::GetTargetsByPosForwLWEqualCamp(const BattleV2& c_pos, const BattleV2& forw,
                                                                 int32_t camp, int32_t dis_w, int32_t dis_f,
                                                                 const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetTargetsByPosForwLWEqualCamp, c_pos, forw, camp, dis_w, dis_f, battleControl);
  const float width = disScale * static_cast<float>(dis_w);
  const float length = disScale * static_cast<float>(dis_f);
  // The box's centre half its length ahead, so that it starts at c_pos.
  const BattleV2 centre(c_pos.x + (forw.x * length) / 2.0f, c_pos.y + (forw.y * length) / 2.0f);
  Actors found;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (!InAction(c) || !OfCamp(c, camp)) continue;
    if (GetPointIfCompleteInBox(BattleV2(centre, *c.stateVo->nowPosV2), forw, width, length)) {
      found.push_back(actor.get());
    }
  }
  return found;
}

// Takes its parameters in the same order as GetTargetsByPosForwLWEqualCamp, but hands c_pos to the
// shape test as it is, without moving it half a length ahead.
std::vector<BaseActive*> BatTool::GetZiDanAOECube(const BattleV2& c_pos, const BattleV2& forw, int32_t camp,
                                                  int32_t dis_w, int32_t dis_f, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetZiDanAOECube, c_pos, forw, camp, dis_w, dis_f, battleControl);
  const float width = disScale * static_cast<float>(dis_w);
  const float length = disScale * static_cast<float>(dis_f);
  Actors found;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (!InAction(c) || !OfCamp(c, camp)) continue;
    if (GetLineCircular(c_pos, *c.stateVo->nowPosV2, forw, width, length)) found.push_back(actor.get());
  }
  return found;
}

// Answers whether GetEquipCampLifeHero would find anyone in the battle's list, without building a
// vector. The two filters have to stay the same for that to hold.
bool BatTool::GetIfHaveEquipCampLifeHero(int32_t camp, bool ifForFirend, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetIfHaveEquipCampLifeHero, camp, ifForFirend, battleControl);
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (InAction(c) && OfCamp(c, camp) && (Visible(c) || ifForFirend)) return true;
  }
  return false;
}

// Convenience form that returns a new vector; the filter lives in GetCampAllCanGetHpHeroInto.
std::vector<BaseActive*> BatTool::GetCampAllCanGetHpHero(int32_t camp, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetCampAllCanGetHpHero, camp, activeList);
  Actors found;
  GetCampAllCanGetHpHeroInto(camp, activeList, found);
  return found;
}

// Replaces the contents of found. The ifCanBeZhiLiao flag alone decides about healing: current
// health is not compared, so fighters at full health are included, and hidden ones are too.
void BatTool::GetCampAllCanGetHpHeroInto(int32_t camp, const Fighters& activeList, std::vector<BaseActive*>& found) {
  VEYRUN_HOTFIX(&BatTool::GetCampAllCanGetHpHeroInto, camp, activeList, found);
  found.clear();
  for (const auto& actor : activeList) {
    const BaseActive& c = *actor;
    if (InAction(c) && OfCamp(c, camp) && c.stateVo->ifCanBeZhiLiao) found.push_back(actor.get());
  }
}

// camp is the camp to search, not the asking side's: no opposing camp is worked out here. Hidden
// fighters are left out.
std::vector<BaseActive*> BatTool::GetAllEnemyCampSum(int32_t camp, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetAllEnemyCampSum, camp, activeList);
  Actors found;
  for (const auto& actor : activeList) {
    const BaseActive& c = *actor;
    if (InAction(c) && Visible(c) && OfCamp(c, camp) && c.stateVo->ifZhaoHuanWu) found.push_back(actor.get());
  }
  return found;
}

// Both flags must be set, and hidden fighters are accepted, so this is not simply
// GetAllEnemyCampSum for another camp.
std::vector<BaseActive*> BatTool::GetEqualCampSum(int32_t camp, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetEqualCampSum, camp, battleControl);
  Actors found;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (InAction(c) && OfCamp(c, camp) && c.stateVo->ifZhaoHuanWu && c.stateVo->ifKuiLei) found.push_back(actor.get());
  }
  return found;
}

// The buff lookup stands last in the condition, so it runs only for fighters that have passed the
// state, visibility and camp tests.
std::vector<BaseActive*> BatTool::GetAllEnemyIfTagHaveBuffId(int32_t buffId, int32_t camp, int32_t onlyIndex,
                                                             const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetAllEnemyIfTagHaveBuffId, buffId, camp, onlyIndex, battleControl);
  Actors found;
  for (const auto& actor : ListOf(battleControl)) {
    const BaseActive& c = *actor;
    if (InAction(c) && Visible(c) && OfCamp(c, camp) &&
        c.activeBuff->GetIfHaveOneBuffIDFromOneHero(buffId, onlyIndex)) {
      found.push_back(actor.get());
    }
  }
  return found;
}

// Lowest health percentage wins; at equal percentages the bar maximum is compared with the stored
// reference. Returns nullptr when nobody passes the filter.
BaseActive* BatTool::GetMinHpEnemyActor(int32_t camp, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetMinHpEnemyActor, camp, activeList);
  BaseActive* best = nullptr;
  int32_t bestPercent = 0;
  int64_t reference = 0;
  for (const auto& actor : activeList) {
    BaseActive& c = *actor;
    if (!InAction(c) || !Visible(c) || !OfCamp(c, camp)) continue;
    const int32_t percent = c.GetHealthPercentage();
    if (best == nullptr) {
      // The first reference is the current hit points, not the bar maximum: the rules' own.
      best = &c;
      bestPercent = percent;
      // This matters when the first fighter is tied. Suppose it has 50 percent, 400 hit points and
      // a bar maximum of 800: a second one at 50 percent with a maximum of 600 does not replace
      // it, since 600 is not below 400, but one with 300 does. From then on the reference is a bar
      // maximum.
      reference = c.battleRoleVo->hp;
    } else if (percent < bestPercent) {
      best = &c;
      bestPercent = percent;
      reference = c.GetNowShowHp(false);
    } else if (percent == bestPercent) {
      const int64_t barMaximum = c.GetNowShowHp(false);
      if (barMaximum < reference) {
        best = &c;
        reference = barMaximum;
      }
    }
  }
  return best;
}

BaseActive* BatTool::GetMinInitHpEnemyActor(int32_t camp, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetMinInitHpEnemyActor, camp, activeList);
  BaseActive* best = nullptr;
  for (const auto& actor : activeList) {
    BaseActive& c = *actor;
    if (!InAction(c) || !Visible(c) || !OfCamp(c, camp)) continue;
    // The comparison includes equality, so the last of several equal fighters wins: initHp values
    // 900, 700, 700 select the third. A plain less-than would select the second.
    if (best == nullptr || c.battleRoleVo->initHp <= best->battleRoleVo->initHp) best = &c;
  }
  return best;
}

// Highest GetShowAtk value, with the earliest fighter kept on a tie. Hidden fighters take part
// only when ifForFirend is set.
BaseActive* BatTool::GetMaxAtkActorEquipCamp(int32_t camp, bool ifForFirend, const BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetMaxAtkActorEquipCamp, camp, ifForFirend, battleControl);
  BaseActive* best = nullptr;
  int64_t bestAttack = 0;
  for (const auto& actor : ListOf(battleControl)) {
    BaseActive& c = *actor;
    if (!InAction(c) || !OfCamp(c, camp) || (!Visible(c) && !ifForFirend)) continue;
    const int64_t attack = c.actorLogAsb->GetShowAtk();
    // The null test lets the first accepted fighter in whatever its attack is, so a camp whose
    // attacks are all 0 still yields a result.
    if (best == nullptr || attack > bestAttack) {
      best = &c;
      bestAttack = attack;
    }
  }
  return best;
}

// Orders visible fighters from lowest health upward. The sort keys are written into each fighter's
// StateVo, so the call changes the fighters although the list is const, and
// GetMaxNeedZhiLiaoFirentList overwrites the same fields. Read them only within one call.
std::vector<BaseActive*> BatTool::GetMinHpPaiXuEnemyList(int32_t camp, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetMinHpPaiXuEnemyList, camp, activeList);
  Actors list;
  for (const auto& actor : activeList) {
    BaseActive& c = *actor;
    if (!InAction(c) || !Visible(c) || !OfCamp(c, camp)) continue;
    StateVo& state = *c.stateVo;
    state.tempNowHpPfb = c.GetHealthPercentage();
    const int64_t barMaximum = c.GetNowShowHp(false);
    // Among equal percentages this favours fighters with ifBuZhenHero set: a bar maximum of 5000
    // keeps the key 5000, while another fighter's 60 becomes 6000 and goes after it.
    state.tempNowHpParm = c.battleRoleVo->ifBuZhenHero ? barMaximum : WrapMul(barMaximum, int64_t{100});
    list.push_back(&c);
  }
  InsertionExchange(list, LowerHpKeys);
  return list;
}

// Orders by need, lowest keys first, and drops nobody for being hidden or for having
// ifCanBeZhiLiao unset. It fills the same scratch fields as GetMinHpPaiXuEnemyList, but with
// different weights.
std::vector<BaseActive*> BatTool::GetMaxNeedZhiLiaoFirentList(int32_t camp, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetMaxNeedZhiLiaoFirentList, camp, activeList);
  Actors list;
  for (const auto& actor : activeList) {
    BaseActive& c = *actor;
    if (!InAction(c) || !OfCamp(c, camp)) continue;
    StateVo& state = *c.stateVo;
    const int32_t percent = c.GetHealthPercentage();
    const int64_t barMaximum = c.GetNowShowHp(false);
    if (c.battleRoleVo->ifBuZhenHero) {
      state.tempNowHpPfb = percent;
      state.tempNowHpParm = barMaximum;
    } else {
      // The factor puts nearly all fighters without ifBuZhenHero behind those with it: 1 percent
      // becomes 1000, above the 100 of a flagged fighter at full health. Only 0 percent stays 0
      // and can still come first.
      state.tempNowHpPfb = WrapMul(percent, 1000);
      // Decides only between equal percentage keys. With ifCanBeZhiLiao a maximum of 900 gives
      // 90000; without it a maximum of 500 gives 100000 and goes later.
      state.tempNowHpParm = WrapMul(barMaximum, int64_t{state.ifCanBeZhiLiao ? 100 : 200});
    }
    list.push_back(&c);
  }
  InsertionExchange(list, LowerHpKeys);
  return list;
}

std::vector<BaseActive*> BatTool::GetMaxNeedUpBuffFirentList(int32_t camp, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetMaxNeedUpBuffFirentList, camp, activeList);
  Actors list;
  for (const auto& actor : activeList) {
    BaseActive& c = *actor;
    if (!InAction(c) || !OfCamp(c, camp)) continue;
    const int32_t attack = c.battleRoleVo->GetShuXingAtk();
    // Fighters with ifBuZhenHero count tenfold, so an attack of 100 becomes 1000 and goes before
    // another fighter's 900. The weighted value stays in tempNowAtk after the call, so it must not
    // be read as the real attack.
    c.stateVo->tempNowAtk = c.battleRoleVo->ifBuZhenHero ? WrapMul(attack, 10) : attack;
    list.push_back(&c);
  }
  // Greater-than puts the strongest first; equal values are not exchanged with each other
  // directly.
  InsertionExchange(
      list, [](const BaseActive& a, const BaseActive& b) { return a.stateVo->tempNowAtk > b.stateVo->tempNowAtk; });
  return list;
}

std::vector<BaseActive*> BatTool::GetMinChenMoListActorInCamp(int32_t camp, bool ifFirend, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetMinChenMoListActorInCamp, camp, ifFirend, activeList);
  Actors list = GetEquipCampLifeHero(camp, ifFirend, activeList);
  // Lower percentage first, then the lower bar maximum. The values are read afresh for each
  // comparison, so unlike GetMinHpPaiXuEnemyList this leaves the scratch keys in StateVo
  // untouched.
  SelectionExchange(list, [](const BaseActive& i, const BaseActive& j) {
    const int32_t percentI = i.GetHealthPercentage();
    const int32_t percentJ = j.GetHealthPercentage();
    return percentJ < percentI || (percentJ == percentI && j.GetNowShowHp(false) < i.GetNowShowHp(false));
  });
  return list;
}

std::vector<BaseActive*> BatTool::GetActorListByAtkAndStateInCamp(int32_t camp, int32_t num, bool ifFir,
                                                                  const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetActorListByAtkAndStateInCamp, camp, num, ifFir, activeList);
  Actors list = GetEquipCampLifeHero(camp, ifFir, activeList);
  // When everyone fits, the fighters come back in plain list order, unsorted. Callers can rely on
  // the ranking only when num is smaller than the number found.
  if (num >= static_cast<int32_t>(list.size())) return list;
  // Not a strict order: the procedure's own outcome is the answer.
  SelectionExchange(list, [](const BaseActive& i, const BaseActive& j) {
    // The three conditions are joined by "or", so the states do not outrank attack. A fighter in
    // USESKILL_STORAGE and one in USESKILL_CONTINUE swap whichever stands first, and a stronger
    // fighter in any state displaces a weaker one in USESKILL_CONTINUE. std::sort requires a
    // strict weak ordering, so this rule cannot be given to it.
    const int32_t stateI = i.stateVo->state;
    const int32_t stateJ = j.stateVo->state;
    return (stateI != StateDefine::USESKILL_CONTINUE && stateJ == StateDefine::USESKILL_CONTINUE) ||
           (stateI != StateDefine::USESKILL_STORAGE && stateJ == StateDefine::USESKILL_STORAGE) ||
           j.battleRoleVo->GetShuXingAtk() > i.battleRoleVo->GetShuXingAtk();
  });
  // A negative count takes none.
  if (num <= 0) return {};
  // num lies between 1 and size - 1 here, because of the two returns above, so the end iterator
  // stays inside the list.
  return Actors(list.begin(), list.begin() + num);
}

// Returns the whole camp selection, strongest first by GetShuXingAtk. That is a different figure
// from the GetShowAtk used in GetMaxAtkActorEquipCamp, so the two need not agree on who is first.
std::vector<BaseActive*> BatTool::GetActorListByAtkInCamp(int32_t camp, bool ifFir, const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetActorListByAtkInCamp, camp, ifFir, activeList);
  Actors list = GetEquipCampLifeHero(camp, ifFir, activeList);
  SelectionExchange(list, [](const BaseActive& i, const BaseActive& j) {
    return j.battleRoleVo->GetShuXingAtk() > i.battleRoleVo->GetShuXingAtk();
  });
  return list;
}

std::vector<BaseActive*> BatTool::GetSuiJiMuBiaoInCampAndOutSkiPos(int32_t camp,
                                                                   const std::vector<BaseActive*>& skiList,
                                                                   const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetSuiJiMuBiaoInCampAndOutSkiPos, camp, skiList, activeList);
  // Passing false leaves hidden fighters out, and the result stays in list order.
  return GetEquipCampLifeHero(camp, false, activeList);
}

BaseActive* BatTool::GetRandomOneEnemyNoInRemberList(int32_t camp, const std::vector<BaseActive*>& remberList,
                                                     const Fighters* activeList, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&BatTool::GetRandomOneEnemyNoInRemberList, camp, remberList, activeList, battleControl);
  // The sizes are compared before any camp filter and count every entry of remberList, nulls and
  // repeats included. With six fighters in the list, six entries end the search at once. The null
  // test has to come first, since the other two dereference the pointer.
  if (activeList == nullptr || activeList->empty() || remberList.size() >= activeList->size()) return nullptr;
  SpareVector<Actors> candidates;
  for (const auto& actor : *activeList) {
    BaseActive& c = *actor;
    if (!Alive(c) || !Visible(c) || !OfCamp(c, camp)) continue;
    bool remembered = false;
    for (const BaseActive* r : remberList) {
      // Matches by the index in battleRoleVo, not by address, so another object carrying the same
      // index also counts as remembered. Null entries are skipped.
      if (r != nullptr && r->battleRoleVo->index == c.battleRoleVo->index) {
        remembered = true;
        break;
      }
    }
    if (!remembered) candidates->push_back(&c);
  }
  return PickOne(*candidates, battleControl);
}

// Works like GetMinDisEnemy, but from a free point and direction. It tests hit points instead of
// state, accepts hidden fighters, and passes over those in removeActor. The limit of 9999 on the
// distance applies here too.
BaseActive* BatTool::GetMinDisEqualCampRemList(const BattleV2& start_pos, const BattleV2& fow, int32_t camp,
                                               const std::vector<BaseActive*>& removeActor,
                                               const Fighters& activeList) {
  VEYRUN_HOTFIX(&BatTool::GetMinDisEqualCampRemList, start_pos, fow, camp, removeActor, activeList);
  BaseActive* best = nullptr;
  double bestDistance = 9999;
  float bestAngle = 9;
  for (const auto& actor : activeList) {
    BaseActive& c = *actor;
    if (!Alive(c) || !OfCamp(c, camp)) continue;
    bool removed = false;
    for (const BaseActive* r : removeActor) {
      // Compares addresses, so a null entry in removeActor matches nobody and needs no check of
      // its own.
      if (r == &c) {
        removed = true;
        break;
      }
    }
    if (removed) continue;
    const BattleV2& pos = *c.stateVo->nowPosV2;
    const double d = GetChiDisByV2(pos, start_pos);
    if (d < bestDistance) {
      best = &c;
      bestDistance = d;
      bestAngle = GetHuDuByTwoV2AndForw(fow, start_pos, pos);
    } else if (d == bestDistance) {
      // Only an exact tie in distance gets here; the fighter that lies closer to the direction fow
      // then wins, and the earlier one stays if the angles are equal.
      const float angle = GetHuDuByTwoV2AndForw(fow, start_pos, pos);
      if (angle < bestAngle) {
        best = &c;
        bestAngle = angle;
      }
    }
  }
  return best;
}

// Each key is consulted only when all earlier ones are equal: higher shown attack, lower health
// percentage, fewer hit points, then position. Attacks of 500 and 400 settle it at once, whatever
// the health. Complete equality gives false in both directions, so false does not mean that B is
// the more important.
bool BatTool::IfAToBMoreImportant(const BaseActive& actorA, const BaseActive& actorB, int32_t camp) {
  VEYRUN_HOTFIX(&BatTool::IfAToBMoreImportant, actorA, actorB, camp);
  const int64_t attackA = actorA.actorLogAsb->GetShowAtk();
  const int64_t attackB = actorB.actorLogAsb->GetShowAtk();
  if (attackA != attackB) return attackA > attackB;
  const int32_t percentA = actorA.GetHealthPercentage();
  const int32_t percentB = actorB.GetHealthPercentage();
  if (percentA != percentB) return percentA < percentB;
  const int64_t hpA = actorA.battleRoleVo->hp;
  const int64_t hpB = actorB.battleRoleVo->hp;
  if (hpA != hpB) return hpA < hpB;
  const BattleV2& a = *actorA.stateVo->nowPos;
  const BattleV2& b = *actorB.stateVo->nowPos;
  // The y direction depends on camp, while larger x wins for both. With y values 2 for A and 5 for
  // B, A is preferred for camp 2 and B for camp 1; at equal y, x values 3 and 1 prefer A in either
  // case. For any other camp value, position decides nothing.
  if (camp == 2) return a.y < b.y || (a.y == b.y && a.x > b.x);
  if (camp == 1) return a.y > b.y || (a.y == b.y && a.x > b.x);
  return false;
}

}  // namespace Veyrun
