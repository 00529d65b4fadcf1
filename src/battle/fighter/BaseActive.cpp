/*
 * Sets up a fighter from its record and then advances it one logic frame at a time. Create places
 * it on its cell, hands it to its derived values and buffs, builds one cast judge per usable skill
 * and last applies the creation-time attributes. Each frame first runs buffs and limited life,
 * then a single branch chosen by the state: idle fighters try a cast before they look for a way to
 * walk, casting ones pass the frame to the judge in use, the rest move, revive or die. Battle
 * record and StateVo are shared by all of this, so Create must run before any other call.
 */
#include "battle/fighter/BaseActive.h"

#include <cmath>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkillServices.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

constexpr size_t kCandidateRoom = 64;
// Judge level of artifact skills, which a fighter may cast only a limited number of times.
constexpr int32_t kArtifactLevel = 4;
// Templates that never move.
bool FixedTemplate(int32_t templateId) { return templateId == 1 || templateId == 2; }

// Gives 0 for a passive whose parameter list is missing or empty, so callers can add the result
// without a test.
double FirstParameter(const BeiDongVo& passive) {
  return passive.skiParms && !passive.skiParms->empty() ? passive.skiParms->front() : 0.0;
}

}  // namespace

BaseActive::BaseActive()
    : actorLogAsb(std::make_shared<ActorLogicDataVo>()), activeBuff(std::make_shared<ActiveBuffComponent>()) {
  // Room for a full field of fighters, so that choosing a target never allocates.
  tempPaiXuActors.reserve(kCandidateRoom);
}

BaseActive::~BaseActive() = default;

// Gives 0 while no battle centre is attached, so time tests still have a number to work with.
int64_t BaseActive::NowFrame() const {
  return battleControl && battleControl->battleCenter ? battleControl->battleCenter->nowFrame : 0;
}

// The order matters: the passive lookups read battleRoleVo, and the steps from the position on
// write into stateVo, so both must be set first.
void BaseActive::Create(std::shared_ptr<BattleRoleVo> vo, BattleControl* batControl) {
  VEYRUN_HOTFIX(&BaseActive::Create, this, vo, batControl);
  battleControl = batControl;
  battleRoleVo = std::move(vo);
  BattleRoleVo& record = *battleRoleVo;
  // Only a boss takes the extra radius of its record; for others the value is dropped.
  excRadiu = record.ifBoss ? record.exc_radiu : 0;
  stateVo = std::make_shared<StateVo>();
  StateVo& state = *stateVo;
  const BattleV2& cell = *record.initPosV2;
  state.oldPos->x = state.nowPos->x = cell.x;
  state.oldPos->y = state.nowPos->y = cell.y;
  const std::shared_ptr<BattleV2> position = BatTool::GetVector2ByV2Int(cell);
  state.oldPosV2->x = state.nowPosV2->x = position->x;
  state.oldPosV2->y = state.nowPosV2->y = position->y;
  // A movable fighter in rows 0 to 3 starts facing up, the others down. ifCanMove is read here
  // before the fixed templates lose it below, so moving that line up would turn such a fighter
  // round.
  state.nowForward = record.ifCanMove && state.nowPos->y < 4 ? BattleV2::up()->Clone() : BattleV2::down()->Clone();
  state.ifBeiZhuaBu = false;
  state.targetEnemy = nullptr;
  state.GetExcYinDaoShiJian =
      BattleMath::ToInt32(std::nearbyint(GetLeiJiaCanShuBeiDongByType(PasSkiEftDefine::GetExcYinDaoShiJian)));
  actorLogAsb->Create(this, batControl);
  activeBuff->Create(this, batControl);
  if (FixedTemplate(record.templateId)) record.ifCanMove = false;
  modelLoadFinish = false;
  CreatSkillJudeList(battleRoleVo);
  WhenActorCreateTakeSomeAtb();
}

// Runs last in Create and changes both the enemy camp's anger rules and this fighter's own
// starting hit points. Without a battle centre neither part is applied.
void BaseActive::WhenActorCreateTakeSomeAtb() {
  VEYRUN_HOTFIX(&BaseActive::WhenActorCreateTakeSomeAtb, this);
  if (!battleControl || !battleControl->battleCenter) return;
  BattleCenter& centre = *battleControl->battleCenter;
  BattleRoleVo& record = *battleRoleVo;
  static constexpr int32_t kRaceCuts[] = {AttributeDefine::AtFa_JDRZ_NQ_Point, AttributeDefine::AtFa_JDSR_NQ_Point,
                                          AttributeDefine::AtFa_JDWL_NQ_Point, AttributeDefine::AtFa_JDEM_NQ_Point};
  // The loop index doubles as the race number, so the order of kRaceCuts must stay as it is. A cut
  // that converts to less than 1 is not registered.
  for (int32_t race = 0; race < 4; ++race) {
    const int32_t cut = BattleMath::ToInt32(GetAttributeValue(kRaceCuts[race]));
    if (cut >= 1) centre.CreatTheCampNuQiPointRem(record.enemy_camp, race, cut);
  }
  const std::shared_ptr<BeiDongVo> passive = GetOnlyBeiDongByType(PasSkiEftDefine::GetInitHpByFirEmyZhonZuTypeNum);
  if (!passive || !passive->skiParms || passive->skiParms->size() < 2) return;
  // Own fighters of race 2 weigh p0 percent each and enemies of race 0 weigh p1. With p0 5, p1 3,
  // two own and four enemies the sum is 22; of 1004 hit points that makes 22088, and the whole
  // division by 100 gives 220 extra.
  const int32_t ownUndead = BatTool::GetEqualCampMouZuNum(record.initCamp, 2, *battleControl);
  const int32_t enemyHumans = BatTool::GetEqualCampMouZuNum(record.enemy_camp, 0, *battleControl);
  const double p0 = (*passive->skiParms)[0];
  const double p1 = (*passive->skiParms)[1];
  const int64_t extra =
      BattleMath::ToInt64(std::nearbyint((p0 * ownUndead + p1 * enemyHumans) * static_cast<double>(record.initHp))) /
      100;
  // The maximum grows first because the line after it caps the current hit points by the new
  // maximum.
  record.initHp = BattleMath::WrapAdd(record.initHp, extra);
  record.hp = std::min(record.initHp, BattleMath::WrapAdd(record.hp, extra));
}

// Clears the old judges first, so a second call rebuilds the list. Each judge is given the skill's
// place in battleSkillVos; since passive skills are left out, that number can differ from the
// judge's place in skillJudges.
void BaseActive::CreatSkillJudeList(const std::shared_ptr<BattleRoleVo>& vo) {
  VEYRUN_HOTFIX(&BaseActive::CreatSkillJudeList, this, vo);
  skillJudges.clear();
  for (size_t i = 0; i < vo->battleSkillVos.size(); ++i) {
    const std::shared_ptr<BattleSkillVo>& skill = vo->battleSkillVos[i];
    // A skill without table row has no type to judge by: it gets no judge.
    if (!skill || !skill->staticSkillVo || skill->staticSkillVo->skillType == SkillDefine::Judge_BeiDongSkill) continue;
    if (auto judge = MakeSkillJudge(skill, static_cast<int32_t>(i))) skillJudges.push_back(std::move(judge));
  }
}

std::shared_ptr<BaseJudgerSkillCast> BaseActive::MakeSkillJudge(const std::shared_ptr<BattleSkillVo>& skill,
                                                                int32_t index) {
  return SkillServicesSeam::Get().CreateJudge(this, skill, index, battleControl);
}

void BaseActive::UpdateFrameLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateFrameLogic, this, nowFrame);
  StateVo& state = *stateVo;
  TakeTheSkiEftActorAtFirstFrame();
  // States above TUJI skip buffs and limited life. These calls may kill the fighter, so the judge
  // is fetched and the state tested only afterwards: a death here clears useJudege and reaches
  // DeadLogic in the same frame.
  if (state.state <= StateDefine::TUJI) {
    activeBuff->UpdateBuffsLogic(nowFrame);
    UpdateLiveTime(nowFrame);
    UpdateIfShengXingEft(nowFrame);
  }
  BaseJudgerSkillCast* judge = state.useJudege;
  switch (state.state) {
    case StateDefine::NONE:
      state.doubtEndFrame -= 1;
      // A step still under way is finished before a new cast or target is considered.
      if (nowFrame < endMoveFrame) {
        state.state = StateDefine::MOVING;
        return;
      }
      CheckUseSkill(nowFrame);
      // Only a fighter that started no cast goes on to look for a way to walk.
      if (state.state == StateDefine::NONE) UpdateFindDestinPos(nowFrame);
      return;
    case StateDefine::USESKILL_START:
      if (judge) judge->WhenActorInQianYao(nowFrame);
      return;
    case StateDefine::USESKILL_STORAGE:
      UpdateXuLiBuChonLuoJi(nowFrame);
      if (judge) judge->WhenActorInXuLi(nowFrame);
      return;
    case StateDefine::USESKILL_CONTINUE:
      if (judge) judge->WhenActorInYinDao(nowFrame);
      if (state.ifCouldMoveInSki) {
        // The judge may have ended the cast just above. Then the fighter snaps to the centre of
        // its cell and its step is closed; otherwise it keeps walking while it channels.
        if (state.state != StateDefine::NONE) {
          UpdateFindDestinPosWhenYinDao(nowFrame);
          MoveLogicInContinue(nowFrame);
          // The cast can also end during the movement calls. An unfinished step is then carried on
          // as ordinary movement.
          if (state.state == StateDefine::NONE && nowFrame < endMoveFrame) state.state = StateDefine::MOVING;
        } else {
          state.nowPosV2 = BatTool::GetVector2ByV2Int(*state.nowPos);
          endMoveFrame = nowFrame;
        }
      }
      UpdateYinDaoQiJianEWaiLuoJi(nowFrame);
      return;
    case StateDefine::USESKILL_END:
      if (judge) judge->WhenActorInHouYao(nowFrame);
      return;
    case StateDefine::MOVING: MoveLogic(nowFrame); return;
    case StateDefine::TUJI: MoveTuJi(nowFrame); return;
    case StateDefine::REVIVE: ReviveLogic(nowFrame); return;
    case StateDefine::DYING: DeadLogic(nowFrame); return;
    default: return;
  }
}

// Tries the judges from last to first, so a later skill wins over an earlier one, and stops at the
// first that casts.
void BaseActive::CheckUseSkill(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::CheckUseSkill, this, nowFrame);
  for (size_t k = skillJudges.size(); k-- > 0;) {
    BaseJudgerSkillCast& judge = *skillJudges[k];
    const BattleSkillVo& skill = *judge.boundSkiVo;
    if (skill.battleJudgeLv == kArtifactLevel && skill.allUseNum >= stateVo->shenQiXianZhiCiShu) continue;
    if (judge.MakeSkillJudge(nowFrame)) return;
  }
}

// Counts down the life of puppets and summons only. The kill comes when the count drops below 0,
// so a life of 600 ends on the 601st call. The 5 is the kill code of ChangeActorHp.
void BaseActive::UpdateLiveTime(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateLiveTime, this, nowFrame);
  StateVo& state = *stateVo;
  if (!state.ifKuiLei && !state.ifZhaoHuanWu) return;
  state.limitedLifeTime -= 1;
  if (state.limitedLifeTime < 0) ChangeActorHp(5, 0, 0, 2, false);
}

void BaseActive::UpdateXuLiBuChonLuoJi(int64_t nowFrame) {
  // The charge heal of its passive runs through the heal rules; none run yet.
  VEYRUN_HOTFIX(&BaseActive::UpdateXuLiBuChonLuoJi, this, nowFrame);
}

void BaseActive::UpdateYinDaoQiJianEWaiLuoJi(int64_t nowFrame) {
  // The channel anger of its passive is set up by the first-frame passives; none run yet.
  VEYRUN_HOTFIX(&BaseActive::UpdateYinDaoQiJianEWaiLuoJi, this, nowFrame);
}

// With several passives of one type the first in record order is returned, null if there is none.
std::shared_ptr<BeiDongVo> BaseActive::GetOnlyBeiDongByType(int32_t type) const {
  VEYRUN_HOTFIX(&BaseActive::GetOnlyBeiDongByType, this, type);
  for (const auto& passive : battleRoleVo->beiDongEfts) {
    if (passive && passive->beiDongType == type) return passive;
  }
  return nullptr;
}

std::vector<std::shared_ptr<BeiDongVo>> BaseActive::GetKeDieJiaBeiDongByType(int32_t type) const {
  VEYRUN_HOTFIX(&BaseActive::GetKeDieJiaBeiDongByType, this, type);
  std::vector<std::shared_ptr<BeiDongVo>> all;
  for (const auto& passive : battleRoleVo->beiDongEfts) {
    if (passive && passive->beiDongType == type) all.push_back(passive);
  }
  return all;
}

// Adds up only the first parameter of each matching passive; the other parameters play no part.
double BaseActive::GetLeiJiaCanShuBeiDongByType(int32_t type) const {
  VEYRUN_HOTFIX(&BaseActive::GetLeiJiaCanShuBeiDongByType, this, type);
  double sum = 0;
  for (const auto& passive : battleRoleVo->beiDongEfts) {
    if (passive && passive->beiDongType == type && passive->skiParms && !passive->skiParms->empty())
      sum += FirstParameter(*passive);
  }
  return sum;
}

// The first entry of the type counts, later duplicates are ignored. A missing attribute reads as
// 0, so callers cannot tell it from a stored 0.
double BaseActive::GetAttributeValue(int32_t type) const {
  VEYRUN_HOTFIX(&BaseActive::GetAttributeValue, this, type);
  for (const auto& attribute : battleRoleVo->atbVoList) {
    if (attribute.attLogic == type) return attribute.attValue;
  }
  return 0;
}

void BaseActive::BuffShowUpdateView() {
  VEYRUN_HOTFIX(&BaseActive::BuffShowUpdateView, this);
  stateVo->showPuGongSpeed = actorLogAsb->GetNolAtkSpeed();
  stateVo->showSkillCDPer = actorLogAsb->GetSkillCdSpeed();
}

void BaseActive::InterruptWhenActorGetDebuff() {
  VEYRUN_HOTFIX(&BaseActive::InterruptWhenActorGetDebuff, this);
  if (stateVo->useJudege) stateVo->useJudege->MakeJudgeInterrupt();
}

// The logic fighter has one point only, so pos_type makes no difference here.
Engine::Vector3 BaseActive::GetActivePosV3ByType(int32_t pos_type) const {
  VEYRUN_HOTFIX(&BaseActive::GetActivePosV3ByType, this, pos_type);
  return BatTool::GetV3ByV2(*stateVo->nowPosV2);
}

void BaseActive::Destroy() {
  VEYRUN_HOTFIX(&BaseActive::Destroy, this);
  ClearAllBuffFx();
}

}  // namespace Veyrun
