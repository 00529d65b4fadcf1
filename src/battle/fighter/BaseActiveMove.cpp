// Fighter movement, the opening assault and target choice: discrete steps on the grid (the cell
// `nowPos`) with a continuous logic position interpolated during each step.

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"

namespace Veyrun {
namespace {

// Length of the pause after a search that yields no step. A pause set at frame 100 ends at 110:
// searches at 101 to 109 return at once with no target, and the one at 110 runs, since the check
// is a strict greater-than.
constexpr int64_t kDoubtFrames = 10;

// Writes the components and keeps the object, so every holder of the `to` vector sees the new
// values. Assigning a shared_ptr instead would leave other holders with the old vector.
void CopyInto(BattleV2& to, const BattleV2& from) {
  to.x = from.x;
  to.y = from.y;
}

bool SameCell(const BattleV2& a, const BattleV2& b) { return a.x == b.x && a.y == b.y; }

// Relies on the numeric order of StateDefine: a state inserted before TUJI counts as in action
// here without any edit.
bool InAction(const BaseActive& actor) { return actor.stateVo->state <= StateDefine::TUJI; }

// A range plus both bodies' extra radii: a 32-bit sum that wraps, as the rules' integers do.
int32_t Reach(int32_t range, const BaseActive& a, const BaseActive& b) {
  // A plain + on int32_t would be undefined on overflow, hence the wrapping helper for both
  // additions.
  return BattleMath::WrapAdd(BattleMath::WrapAdd(range, a.excRadiu), b.excRadiu);
}

}  // namespace

// Hands its result back through StateVo: targetEnemy, findTargetPos and ifUseFindTargetPos. A
// destination equal to nowPos means the target is in range and the fighter stays put. A taunt is
// answered first, then the nearest enemy in view, then the first candidate that can be stepped
// towards.
void BaseActive::GetBestLockTargetEnemy(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::GetBestLockTargetEnemy, this, nowFrame);
  StateVo& state = *stateVo;
  const BattleRoleVo& record = *battleRoleVo;
  BattleMapModel& map = *battleControl->battleMapModel;
  state.targetEnemy = nullptr;
  CopyInto(*state.findTargetPos, *state.nowPos);
  // The target has already been cleared above, so a fighter in its pause has none.
  if (state.doubtEndFrame > nowFrame) return;

  if (std::shared_ptr<BuffVo> taunt = activeBuff->GetOnlyBuffVoByType(BuffTypeDefine::ChaoFeng);
      taunt && taunt->from_actor) {
    BaseActive* source = taunt->from_actor;
    if (InAction(*source)) {
      if (BatTool::GetChiDisByV2(*state.nowPosV2, *source->stateVo->nowPosV2) <=
          Reach(record.viewRange, *this, *source)) {
        // In view of the taunter: its own cell becomes the destination, which callers read as no
        // move needed.
        state.targetEnemy = source;
        CopyInto(*state.findTargetPos, *state.nowPos);
        state.ifUseFindTargetPos = true;
        return;
      }
      std::shared_ptr<BattleV2> step = map.GetOkPosByTowActor(this, source);
      state.targetEnemy = source;
      if (SameCell(*step, *state.nowPos)) {
        // No step brings the fighter nearer, yet the taunter stays the target. ifUseFindTargetPos
        // is not set here, so the caller asks the map for a destination itself.
        state.doubtEndFrame = nowFrame + kDoubtFrames;
      } else {
        CopyInto(*state.findTargetPos, *step);
        state.ifUseFindTargetPos = true;
      }
      return;
    }
    // The taunter is no longer in action, so the taunt is switched off and the ordinary choice
    // below runs in the same call.
    taunt->ifWorking = false;
  }

  // Candidates, in the acting order; the list is reused, so choosing allocates nothing.
  std::vector<BaseActive*>& candidates = tempPaiXuActors;
  candidates.clear();
  for (const auto& actor : battleControl->battleCenter->GetAllActiveList()) {
    const BaseActive& c = *actor;
    if (c.battleRoleVo->index == record.index || c.battleRoleVo->now_camp != record.enemy_camp) continue;
    if (c.stateVo->state > StateDefine::MOVING || c.stateVo->ifYinShen()) continue;
    candidates.push_back(actor.get());
  }
  for (BaseActive* c : candidates) {
    const StateVo& other = *c->stateVo;
    // Both radii are taken off here, so the value compares directly with viewRange: a distance of
    // 5 with radii 1 and 1 gives 3, in view for a range of 3.
    c->tempForDes = BatTool::GetChiDisByV2(*state.nowPosV2, *other.nowPosV2) - c->excRadiu - excRadiu;
    // The same gap measured between cells. StartStep moves nowPos to the destination at once, so
    // for a moving fighter this is the distance it will have on arrival.
    c->tempYardQiWang =
        static_cast<double>(BatTool::GetChiDisByV2ints(*state.nowPos, *other.nowPos)) - excRadiu - c->excRadiu;
    // The angle only breaks ties between equal distances; the smaller one goes first.
    c->tempRadian = other.state == StateDefine::MOVING
                        ? BatTool::GetHuDuByTwoV2AndForw(*state.nowForward, *state.nowPos, *other.nowPos)
                        : BatTool::GetHuDuByTwoV2AndForw(*state.nowForward, *state.nowPosV2, *other.nowPosV2);
  }
  // The rules' own exchange order: the nearest first, then the rest from the farthest.
  const size_t n = candidates.size();
  // Distances 3, 1, 2 show the order: pass 0 gives 1, 3, 2; pass 1 gives 1, 2, 3; pass 2 compares
  // slot 2 with slot 1 and swaps back to 1, 3, 2. Because j starts at 1, slot 0 is final after the
  // first pass. An ordinary sort would change which candidate the step search below tries second.
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 1; j < n; ++j) {
      BaseActive* a = candidates[i];
      BaseActive* b = candidates[j];
      if (a->tempForDes > b->tempForDes || (a->tempForDes == b->tempForDes && a->tempRadian > b->tempRadian)) {
        std::swap(candidates[i], candidates[j]);
      }
    }
  }
  if (!candidates.empty()) {
    BaseActive* first = candidates.front();
    // Either measure is enough, so an enemy whose destination cell is in view counts even while
    // its logic position is still outside.
    if (first->tempForDes <= record.viewRange || first->tempYardQiWang <= record.viewRange) {
      state.targetEnemy = first;
      CopyInto(*state.findTargetPos, *state.nowPos);
      state.ifUseFindTargetPos = true;
      return;
    }
    // Every step below is asked with all fighters in place: one reading of them serves all. A
    // fighter that can step nowhere would stay for every candidate.
    const BattleMapModel::FightersHeld held(map);
    if (map.CouldStep(this)) {
      BattleV2 next;
      for (BaseActive* c : candidates) {
        map.GetOkPosByTowActorInto(this, c, next);
        // The first candidate that yields a different cell wins, even if a later one in the list
        // is closer.
        if (!SameCell(next, *state.nowPos)) {
          state.targetEnemy = c;
          CopyInto(*state.findTargetPos, next);
          state.ifUseFindTargetPos = true;
          return;
        }
      }
    }
    // No candidate gave a step, so the fallback heads for the nearest enemy by cell alone.
    std::shared_ptr<BattleV2> step = map.GetOkPosByTowPosWhenNoWay(state.nowPos, *first->stateVo->nowPos);
    if (!SameCell(*step, *state.nowPos)) {
      state.targetEnemy = first;
      CopyInto(*state.findTargetPos, *step);
      state.ifUseFindTargetPos = true;
      return;
    }
  }
  state.targetEnemy = nullptr;
  state.doubtEndFrame = nowFrame + kDoubtFrames;
}

// Decides what a fighter does once its step has ended: stand still, or lock a target and start the
// next step. MoveLogic calls it on the arrival frame and on each later call until a new step moves
// endMoveFrame forward.
void BaseActive::UpdateFindDestinPos(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateFindDestinPos, this, nowFrame);
  StateVo& state = *stateVo;
  auto becomeIdle = [&] {
    // Already idle: returning here keeps the idle animation from being requested again on every
    // call.
    if (state.state == StateDefine::NONE) return;
    state.state = StateDefine::NONE;
    HeroAniChange(0, "");
  };
  if (!actorLogAsb->GetIfCouldMove()) {
    becomeIdle();
    return;
  }
  // While its summoner lives, the fighter copies the summoner's target and makes no choice or step
  // of its own here.
  if (state.ifHaveBeiDong1167) {
    BaseActive* summoner = state.isWhoZhaoHuanWuActor;
    if (summoner && summoner->battleRoleVo->hp >= 1) {
      state.targetEnemy = summoner->stateVo->targetEnemy;
      if (!state.targetEnemy || state.targetEnemy->battleRoleVo->hp < 1) {
        state.targetEnemy = nullptr;
        becomeIdle();
      }
      return;
    }
    // With the summoner dead or absent the flag is dropped, and the fighter picks its own target
    // from this call on.
    state.ifHaveBeiDong1167 = false;
  }
  BaseActive* target = state.targetEnemy;
  // A target in action and still within reach is kept without a new search, so the fighter does
  // not switch to a nearer enemy.
  if (target && InAction(*target) &&
      !BatTool::GetIfGreatToTwoV2Int(*state.nowPos, *target->stateVo->nowPos,
                                     Reach(battleRoleVo->viewRange, *this, *target))) {
    becomeIdle();
    return;
  }
  GetBestLockTargetEnemy(nowFrame);
  if (!state.targetEnemy) {
    becomeIdle();
    return;
  }
  std::shared_ptr<BattleV2> destination;
  if (state.ifUseFindTargetPos) {
    destination = state.findTargetPos->Clone();
    // The stored destination serves once. Left set, the flag would make a later call walk to a
    // stale cell.
    state.ifUseFindTargetPos = false;
  } else {
    destination = battleControl->battleMapModel->GetOkPosByTowActor(this, state.targetEnemy);
  }
  if (SameCell(*destination, *state.nowPos)) {
    state.state = StateDefine::NONE;
    HeroAniChange(0, "");
    return;
  }
  StartStep(*destination, nowFrame);
  state.state = StateDefine::MOVING;
  HeroAniChange(5, "");
}

// Begins a one-cell step. The grid cell nowPos changes immediately, while the logic position
// nowPosV2 starts at the old cell and is carried over by Interpolate until endMoveFrame.
void BaseActive::StartStep(const BattleV2& d, int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::StartStep, this, d, nowFrame);
  StateVo& state = *stateVo;
  // Must come before nowPos is overwritten: the start position, the facing and the
  // straight-or-diagonal test below all read oldPos.
  CopyInto(*state.oldPos, *state.nowPos);
  CopyInto(*state.nowPos, d);
  const std::shared_ptr<BattleV2> from = BatTool::GetVector2ByV2Int(*state.oldPos);
  CopyInto(*state.oldPosV2, *from);
  CopyInto(*state.nowPosV2, *from);
  CopyInto(*state.newPosV2, *BatTool::GetVector2ByV2Int(d));
  state.nowForward = BatTool::GetForwardByTowPos(*state.oldPos, *state.nowPos);
  startMoveFrame = nowFrame;
  // From (2,3) to (2,4) x is unchanged, so the step is straight; to (3,4) both differ and the
  // diagonal duration applies.
  const bool straight = state.oldPos->x == d.x || state.oldPos->y == d.y;
  endMoveFrame = nowFrame + (straight ? BatTool::numOfMoveFl : BatTool::numOfMoveDuiJiao);
}

void BaseActive::Interpolate(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::Interpolate, this, nowFrame);
  StateVo& state = *stateVo;
  // With a step from frame 100 to 110, frame 105 gives 0.5. Callers stop at endMoveFrame, so t
  // does not pass 1.
  const float t = static_cast<float>(nowFrame - startMoveFrame) / static_cast<float>(endMoveFrame - startMoveFrame);
  state.nowPosV2 = BattleV2::Lerp(*state.oldPosV2, *state.newPosV2, t);
}

void BaseActive::MoveLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::MoveLogic, this, nowFrame);
  // On the frame equal to endMoveFrame both lines run: the fighter arrives at t = 1, then may
  // start its next step in the same call.
  if (nowFrame <= endMoveFrame) Interpolate(nowFrame);
  if (nowFrame >= endMoveFrame) UpdateFindDestinPos(nowFrame);
}

// Starts the assault only from the idle state. A landing cell equal to the current one means there
// is no jump, and nothing is changed.
void BaseActive::MakeStartTuJi(int64_t nowFrame, bool ifGameFirst) {
  VEYRUN_HOTFIX(&BaseActive::MakeStartTuJi, this, nowFrame, ifGameFirst);
  StateVo& state = *stateVo;
  if (state.state != StateDefine::NONE || !actorLogAsb->GetIfCouldMove()) return;
  std::shared_ptr<BattleV2> landing =
      battleControl->battleMapModel->GetJumpTargetByStartPos(*state.nowPos, battleRoleVo->initCamp, ifGameFirst);
  if (SameCell(*landing, *state.nowPos)) return;
  CopyInto(*state.oldPos, *state.nowPos);
  CopyInto(*state.nowPos, *landing);
  state.oldPosV2 = BatTool::GetVector2ByV2Int(*state.oldPos);
  state.newPosV2 = BatTool::GetVector2ByV2Int(*landing);
  // The logic position reads as the landing point until MoveTuJi first interpolates from oldPosV2.
  state.nowPosV2 = BatTool::GetVector2ByV2Int(*landing);
  state.nowForward = BatTool::GetForwardByTowPos(*state.oldPos, *state.nowPos);
  startMoveFrame = nowFrame;
  // The straight-step duration is used whatever the length or direction of the jump.
  endMoveFrame = nowFrame + BatTool::numOfMoveFl;
  state.state = StateDefine::TUJI;
}

void BaseActive::MoveTuJi(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::MoveTuJi, this, nowFrame);
  StateVo& state = *stateVo;
  if (nowFrame <= endMoveFrame) Interpolate(nowFrame);
  if (nowFrame < endMoveFrame) return;
  state.oldPosV2 = state.nowPosV2->Clone();
  // Sets the exact landing position, also when the call comes after endMoveFrame and interpolation
  // was skipped.
  state.nowPosV2 = state.newPosV2->Clone();
  state.targetEnemy = nullptr;
  // Back to idle with no target, so the next decision starts with a fresh search.
  state.state = StateDefine::NONE;
}

// Picks the next step during a continued skill. Unlike UpdateFindDestinPos it leaves the state and
// the animation alone, so the skill goes on while the fighter walks.
void BaseActive::UpdateFindDestinPosWhenYinDao(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateFindDestinPosWhenYinDao, this, nowFrame);
  StateVo& state = *stateVo;
  // The end frame still belongs to the current step: one ending at 110 allows the next from 111.
  if (state.state != StateDefine::USESKILL_CONTINUE || endMoveFrame >= nowFrame) return;
  BaseActive* target = state.targetEnemy;
  if (!target || BatTool::GetIfGreatToTwoV2Int(*state.nowPos, *target->stateVo->nowPos,
                                               Reach(battleRoleVo->viewRange, *this, *target))) {
    GetBestLockTargetEnemy(nowFrame);
  }
  if (!state.targetEnemy) return;
  std::shared_ptr<BattleV2> destination;
  if (state.ifUseFindTargetPos) {
    destination = state.findTargetPos->Clone();
    state.ifUseFindTargetPos = false;
  } else {
    destination = battleControl->battleMapModel->GetOkPosByTowActor(this, state.targetEnemy);
  }
  if (SameCell(*destination, *state.nowPos)) return;
  StartStep(*destination, nowFrame);
}

void BaseActive::MoveLogicInContinue(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::MoveLogicInContinue, this, nowFrame);
  StateVo& state = *stateVo;
  if (!state.ifCouldMoveInSki) return;
  if (nowFrame <= endMoveFrame) Interpolate(nowFrame);
  // Replaces the interpolated value with the cell's own position, so no rounding carries over into
  // the next step.
  if (nowFrame == endMoveFrame) state.nowPosV2 = BatTool::GetVector2ByV2Int(*state.nowPos);
}

// Places the fighter in one go, without a step: oldPos, newPosV2 and the move frames keep their
// values.
void BaseActive::MoveLogicWhenShunYi(const BattleV2& cell, const BattleV2& facing) {
  VEYRUN_HOTFIX(&BaseActive::MoveLogicWhenShunYi, this, cell, facing);
  StateVo& state = *stateVo;
  state.nowPos = cell.Clone();
  state.nowPosV2 = BatTool::GetVector2ByV2Int(cell);
  // Into the existing facing: whoever shares that vector sees the turn.
  CopyInto(*state.nowForward, facing);
}

// Entering clears the tags about this fighter, and with ifLongWang its own target too. Leaving
// only resets the flag, unless ifLongWang is set: then the fighter is first moved to a free cell
// and a continued skill is ended.
void BaseActive::ChangShangYinShen(bool ifYinShen, bool ifLongWang) {
  VEYRUN_HOTFIX(&BaseActive::ChangShangYinShen, this, ifYinShen, ifLongWang);
  StateVo& state = *stateVo;
  if (ifYinShen) {
    battleControl->battleCenter->ClearAllTagAboutThis(this, true);
    if (ifLongWang) state.targetEnemy = nullptr;
    state.SetYinShenState(true);
    return;
  }
  if (!ifLongWang) {
    state.SetYinShenState(false);
    return;
  }
  std::shared_ptr<BattleV2> cell = battleControl->battleMapModel->GetMinDesFreePos(*state.nowPos, *state.nowForward);
  // Computed before nowPos is replaced; afterwards both arguments would be the same cell.
  state.nowForward = BatTool::GetForwardByTowPos(*state.nowPos, *cell);
  state.nowPos = cell->Clone();
  state.nowPosV2 = BatTool::GetVector2ByV2Int(*cell);
  state.SetYinShenState(false);
  if (state.state == StateDefine::USESKILL_CONTINUE) {
    state.state = StateDefine::NONE;
    HeroAniChange(1, "");
  }
}

// Takes the enemy from GetMinDisEnemy directly, so neither the search pause nor a taunt affects
// this choice. With no enemy the facing stays as it was.
void BaseActive::LongHouLockSkiTarget() {
  VEYRUN_HOTFIX(&BaseActive::LongHouLockSkiTarget, this);
  StateVo& state = *stateVo;
  state.targetEnemy = nullptr;
  CopyInto(*state.findTargetPos, *state.nowPos);
  state.targetEnemy = BatTool::GetMinDisEnemy(*this, *battleControl);
  if (!state.targetEnemy) return;
  battleControl->trace().Add(NowFrame(), "LongHouChange", state.targetEnemy->battleRoleVo->index, "\n");
  state.nowForward = BatTool::GetForwardByTowPos(*state.nowPos, *state.targetEnemy->stateVo->nowPos);
}

void BaseActive::MakeActorLostOneTarget(BaseActive* loseTarget) {
  VEYRUN_HOTFIX(&BaseActive::MakeActorLostOneTarget, this, loseTarget);
  if (loseTarget == this) return;
  // Runs before the target is cleared, so it still sees targetEnemy pointing at the lost fighter.
  ChuFaWhenHaveHeroDead(loseTarget);
  if (stateVo->targetEnemy == loseTarget) stateVo->targetEnemy = nullptr;
  if (stateVo->useJudege) stateVo->useJudege->MakeKeyTargetLost(loseTarget);
}

// Counted afresh on each call from the enemies' own targets, so there is no stored counter to keep
// in step when a target changes.
int32_t BaseActive::GetLockThisEnemyNum() const {
  VEYRUN_HOTFIX(&BaseActive::GetLockThisEnemyNum, this);
  int32_t count = 0;
  for (BaseActive* enemy : BatTool::GetEquipCampLifeHero(battleRoleVo->enemy_camp, false,
                                                         battleControl->battleCenter->GetAllActiveList())) {
    if (enemy->stateVo->targetEnemy == this) ++count;
  }
  return count;
}

// True at the first other friend within dis plus both radii: dis 2 with radii 1 and 0 reaches 3.
// The fighter skips itself by index, as it would otherwise match at distance zero.
bool BaseActive::GetIfHaveFirendThisPos(int32_t dis) const {
  VEYRUN_HOTFIX(&BaseActive::GetIfHaveFirendThisPos, this, dis);
  for (BaseActive* friendActor :
       BatTool::GetEquipCampLifeHero(battleRoleVo->now_camp, true, battleControl->battleCenter->GetAllActiveList())) {
    if (friendActor->battleRoleVo->index == battleRoleVo->index) continue;
    if (!BatTool::GetIfGreatToTwoV2(*stateVo->nowPosV2, *friendActor->stateVo->nowPosV2,
                                    Reach(dis, *this, *friendActor))) {
      return true;
    }
  }
  return false;
}

}  // namespace Veyrun
