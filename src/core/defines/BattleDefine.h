#pragma once
// The battle's own enumerations: damage and heal kinds, the slots of a hero's battle statistics,
// attach points on an actor, kinds of battle objects and an actor's states. Battle reports and
// the presentation rely on the numbers, so none may change. Each list expands to its class's
// constants; the tests walk the same lists.

#include <cstdint>

// X(name, code)
#define VEYRUN_DMG_TYPES(X)                                                                                     \
  X(GuDingWuShang, 3)                                                                                           \
  X(ShengMingBiWuShang, 5) X(ZhuJueWuShang, 6) X(NewWuShang, 7) X(NowTargetHPPfbPhyDmg, 8) X(GuDingFaShang, 13) \
      X(ShengMingBiFaShang, 15) X(ZhuJueFaShang, 16) X(NewFaShang, 17) X(NowTargetHPPfbMagDmg, 18)              \
          X(FixedShenShengDmg, 20) X(HaDiSiShenShengDmg, 21) X(YaSeZhiSiDmg, 22) X(FaShuFanTanDmg, 30)          \
              X(WuLiFanTanDmg, 31)

#define VEYRUN_REC_TYPES(X)                                                   \
  X(ZhengChang, 1)                                                            \
  /* normal */ X(GuDingZhi, 2) /* fixed value */ X(XiXue, 3) /* life steal */ \
      X(ZuiDaShengMingZhiLiao, 4)                            /* by maximum hp */

#define VEYRUN_BATTLE_INFOS(X)                                                                                     \
  X(hero_OT_AllDmg, 0)                                                                                             \
  X(hero_ChengShang, 1) X(hero_ZhiLiao, 2) X(hero_PuGongDmg, 3) X(hero_SkillDmg, 4) X(hero_HitHuDun, 5)            \
      X(hero_PG_HitHuDun, 6) X(hero_Ski_HitHuDun, 7) X(hero_ShangHai, 8) X(hero_OT_PgDmg, 9) X(hero_OT_SkiDmg, 10) \
          X(hero_OT_ZhiLiao, 11) X(hero_KillNum, 12)

#define VEYRUN_ADD_OBJ_POINTS(X)                                                                       \
  X(AtActor_Bottom, 0)                                                                                 \
  X(AtActor_Body, 1) X(AtActor_Top, 2) X(AtActor_HitPos, 3) X(AtActor_ShouWan, 4) X(AtActor_TsWuQi, 5) \
      X(AtActor_OutPos, 6) X(AtActor_DownButNoXZ, 7)

#define VEYRUN_CONFINE_OBJS(X) X(Bullet_Object, 0) X(BaoDian_Object, 1) X(FuHuoFx_Object, 2) X(DeadPerObj, 3)

#define VEYRUN_ACTOR_STATES(X)                                                                 \
  X(NONE, 0)                                                                                   \
  X(USESKILL_START, 1) /* wind-up */ X(USESKILL_STORAGE, 2) /* charging */                     \
      X(USESKILL_CONTINUE, 3) /* channelling */ X(USESKILL_END, 4) /* recovery */ X(MOVING, 5) \
          X(TUJI, 6) /* charge attack */ X(REVIVE, 7) X(DYING, 8) X(WRECKAGE, 9)

namespace Veyrun {

#define VEYRUN_CODE_CONSTANT(name, value) static constexpr int32_t name = value;

// Damage kinds.
class DmgTypeDefine {
 public:
  VEYRUN_DMG_TYPES(VEYRUN_CODE_CONSTANT)
};

// Heal kinds.
class RecTypeDefine {
 public:
  VEYRUN_REC_TYPES(VEYRUN_CODE_CONSTANT)
};

// Slots of a hero's battle statistics.
class BattleInfoDefine {
 public:
  VEYRUN_BATTLE_INFOS(VEYRUN_CODE_CONSTANT)
};

// Attach points on an actor.
class AddObjPointDefine {
 public:
  VEYRUN_ADD_OBJ_POINTS(VEYRUN_CODE_CONSTANT)
};

// Kinds of battle objects.
class ConfineObjDefine {
 public:
  VEYRUN_CONFINE_OBJS(VEYRUN_CODE_CONSTANT)
};

// An actor's state.
class StateDefine {
 public:
  VEYRUN_ACTOR_STATES(VEYRUN_CODE_CONSTANT)
};

#undef VEYRUN_CODE_CONSTANT

}  // namespace Veyrun
