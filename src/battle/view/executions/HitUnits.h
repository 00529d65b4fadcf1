#pragma once
// The views of the single-hit, flight, area, mortar, jump and totem executions: each a row of
// styles over its logic class, and the few that add a step of their own.

#include "battle/skills/executions/SkillPuTongServer.h"
#include "battle/skills/executions/area/SkillTuTengZhuServer.h"
#include "battle/skills/executions/area/SkillTuoShouBaoFengXueServer.h"
#include "battle/skills/executions/channel/SkillLongWangServer.h"
#include "battle/skills/executions/channel/SkillXueShiLianJiServer.h"
#include "battle/skills/executions/flight/SkillHuiXuanServer.h"
#include "battle/skills/executions/flight/SkillHuoJianBaoFengXueServer.h"
#include "battle/skills/executions/flight/SkillPaoJiPaoServer.h"
#include "battle/skills/executions/flight/SkillTeShuZhiFeiServer.h"
#include "battle/skills/executions/flight/SkillYanShiHuoJianServer.h"
#include "battle/skills/executions/flight/SkillZhiFeiServer.h"
#include "battle/skills/executions/flight/SkillZiDanServer.h"
#include "battle/view/executions/ExecutionView.h"

namespace Veyrun {

// A plain normal attack also shows the attacker's own hit explosion on its target at creation.
class SkillPuTongUnit final : public ExecutionView<SkillPuTongUnit, SkillPuTongServer, StartStyle::OneShot,
                                                   HitStyle::Standard, EndStyle::Plain, EndStyle::Plain> {
 protected:
  void AfterStartEffect() override;
};

// A plain normal attack also flies the attacker's own bullet to its target.
class SkillZiDanUnit final : public ExecutionView<SkillZiDanUnit, SkillZiDanServer, StartStyle::OneShot,
                                                  HitStyle::Standard, EndStyle::Plain, EndStyle::Plain> {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
};

class SkillZhiFeiUnit final : public ExecutionView<SkillZhiFeiUnit, SkillZhiFeiServer, StartStyle::OneShot,
                                                   HitStyle::Standard, EndStyle::Plain, EndStyle::Plain> {};
class SkillHuiXuanUnit final : public ExecutionView<SkillHuiXuanUnit, SkillHuiXuanServer, StartStyle::OneShot,
                                                    HitStyle::Standard, EndStyle::Plain, EndStyle::Plain> {};
class SkillTuoShouBaoFengXueUnit final
    : public ExecutionView<SkillTuoShouBaoFengXueUnit, SkillTuoShouBaoFengXueServer, StartStyle::OneShot,
                           HitStyle::Standard, EndStyle::Plain, EndStyle::Plain> {};
// Every jump that leaves time for another strike starts a new effect and sound; the last are kept.
class SkillLongWangUnit final : public ExecutionView<SkillLongWangUnit, SkillLongWangServer, StartStyle::Kept,
                                                     HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {};
class SkillTeShuZhiFeiUnit final
    : public ExecutionView<SkillTeShuZhiFeiUnit, SkillTeShuZhiFeiServer, StartStyle::OneShot, HitStyle::Standard,
                           EndStyle::Plain, EndStyle::Plain> {};
class SkillYanShiHuoJianUnit final
    : public ExecutionView<SkillYanShiHuoJianUnit, SkillYanShiHuoJianServer, StartStyle::OneShot, HitStyle::Standard,
                           EndStyle::Plain, EndStyle::Plain> {};
class SkillXueShiLianJiUnit final
    : public ExecutionView<SkillXueShiLianJiUnit, SkillXueShiLianJiServer, StartStyle::Kept, HitStyle::Standard,
                           EndStyle::Kept, EndStyle::Kept> {};
class SkillHuoJianBaoFengXueUnit final
    : public ExecutionView<SkillHuoJianBaoFengXueUnit, SkillHuoJianBaoFengXueServer, StartStyle::Shell,
                           HitStyle::Standard, EndStyle::Plain, EndStyle::Plain> {};
class SkillPaoJiPaoUnit final : public ExecutionView<SkillPaoJiPaoUnit, SkillPaoJiPaoServer, StartStyle::Shell,
                                                     HitStyle::Standard, EndStyle::Plain, EndStyle::Plain> {};

// The totem is kept without a sound; each resonance shows the row's hit effect once at the totem.
class SkillTuTengZhuUnit final : public ExecutionView<SkillTuTengZhuUnit, SkillTuTengZhuServer, StartStyle::None,
                                                      HitStyle::None, EndStyle::Kept, EndStyle::Kept> {
 public:
  void TianJiaJiBenTeXiao() override;
  void TianJiaBaoDianTeXiao(const std::vector<BaseActive*>& allEftActors) override;
  void TakeTheGongZhenXiaoGuo() override;
};

}  // namespace Veyrun
