#include "battle/fighter/ActorLogicDataVo.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"

namespace Veyrun {
namespace {

bool Under(const BaseActive& actor, std::initializer_list<int32_t> types) {
  for (int32_t type : types) {
    if (actor.activeBuff->GetIfHaveByBuffType(type)) return true;
  }
  return false;
}

}  // namespace

void ActorLogicDataVo::Create(BaseActive* actor, BattleControl* batControl) {
  VEYRUN_HOTFIX(&ActorLogicDataVo::Create, this, actor, batControl);
  ownActive = actor;
  battleControl = batControl;
}

bool ActorLogicDataVo::Out() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::Out, this);
  return ownActive->stateVo->state > StateDefine::TUJI || ownActive->stateVo->ifBeiZhuaBu;
}

bool ActorLogicDataVo::GetIfCouldMove() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIfCouldMove, this);
  using B = BuffTypeDefine;
  if (!ownActive->battleRoleVo->ifCanMove) return false;
  if (Out() || Under(*ownActive, {B::AGUAZhuanYongNoAtkBuff, B::WenYiLingZhuChuShou})) return false;
  if (Under(*ownActive, {B::MianYiKongZhi, B::MianYiDebuffOnlyByTime})) return true;
  return !Under(*ownActive, {B::XuanYun, B::DongShangBuff, B::BuffChanRaoXianZhi, B::SpeOnlyCanNotMove});
}

bool ActorLogicDataVo::GetIFCouldDaZhao() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIFCouldDaZhao, this);
  using B = BuffTypeDefine;
  if (ownActive->battleRoleVo->hp <= 0) return false;
  if (Out() || Under(*ownActive, {B::AGUAZhuanYongNoAtkBuff})) return false;
  if (ownActive->stateVo->state == StateDefine::USESKILL_CONTINUE &&
      ownActive->GetOnlyBeiDongByType(PasSkiEftDefine::KangDaDuan_JiNengYinDaoZhong)) {
    return true;
  }
  if (Under(*ownActive, {B::WenYiLingZhuChuShou})) return false;
  if (Under(*ownActive, {B::MianYiKongZhi, B::MianYiDebuffOnlyByTime})) return true;
  return !Under(*ownActive, {B::ChaoFeng, B::ChenMo, B::BaiYuMeiHuo, B::XuanYun, B::DongShangBuff});
}

bool ActorLogicDataVo::GetIfCouldPuGong() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIfCouldPuGong, this);
  using B = BuffTypeDefine;
  if (Out() || Under(*ownActive, {B::AGUAZhuanYongNoAtkBuff})) return false;
  if (Under(*ownActive, {B::MianYiKongZhi, B::MianYiDebuffOnlyByTime})) return true;
  return !Under(*ownActive, {B::BuffChanRaoXianZhi, B::XuanYun, B::DongShangBuff});
}

int64_t ActorLogicDataVo::GetShowAtk() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetShowAtk, this);
  return ownActive->battleRoleVo->GetShuXingAtk();
}

int32_t ActorLogicDataVo::GetNolAtkSpeed() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetNolAtkSpeed, this);
  return 100;
}

int32_t ActorLogicDataVo::GetSkillCdSpeed() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetSkillCdSpeed, this);
  return 100;
}

}  // namespace Veyrun
