#pragma once
// The views of the channelled, field, link and domain executions: rows of styles over their
// logic classes, the roar's and the healing links' line refreshers added.

#include "battle/skills/executions/area/SkillWYLZLYServer.h"
#include "battle/skills/executions/area/SkillWZLYServer.h"
#include "battle/skills/executions/channel/SkillAmuLianJiServer.h"
#include "battle/skills/executions/channel/SkillAnDongNiServer.h"
#include "battle/skills/executions/channel/SkillBaoFengXueServer.h"
#include "battle/skills/executions/channel/SkillLangRenLianJiServer.h"
#include "battle/skills/executions/channel/SkillLongHouMoFaServer.h"
#include "battle/skills/executions/channel/SkillLongHouServer.h"
#include "battle/skills/executions/channel/SkillShaShaServer.h"
#include "battle/skills/executions/channel/SkillXuanFengZhanServer.h"
#include "battle/skills/executions/channel/SkillZhengYiServer.h"
#include "battle/view/executions/ExecutionView.h"

namespace Veyrun {

class SkillBaoFengXueUnit final : public ExecutionView<SkillBaoFengXueUnit, SkillBaoFengXueServer, StartStyle::Kept,
                                                       HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {};
// A new start effect and sound at every tick, none kept, so its end releases nothing.
class SkillAmuLianJiUnit final : public ExecutionView<SkillAmuLianJiUnit, SkillAmuLianJiServer, StartStyle::OneShot,
                                                      HitStyle::None, EndStyle::SoundOnly, EndStyle::Plain> {};
class SkillZhengYiUnit final : public ExecutionView<SkillZhengYiUnit, SkillZhengYiServer, StartStyle::Kept,
                                                    HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {};
class SkillXuanFengZhanUnit final
    : public ExecutionView<SkillXuanFengZhanUnit, SkillXuanFengZhanServer, StartStyle::Kept, HitStyle::Standard,
                           EndStyle::Kept, EndStyle::Kept> {};
// Its field applies no row, so its hit explosions never come.
class SkillLongHouMoFaUnit final : public ExecutionView<SkillLongHouMoFaUnit, SkillLongHouMoFaServer, StartStyle::Kept,
                                                        HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {};
class SkillAnDongNiUnit final : public ExecutionView<SkillAnDongNiUnit, SkillAnDongNiServer, StartStyle::Kept,
                                                     HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {};
class SkillLangRenLianJiUnit final
    : public ExecutionView<SkillLangRenLianJiUnit, SkillLangRenLianJiServer, StartStyle::Kept, HitStyle::Standard,
                           EndStyle::Kept, EndStyle::Kept> {};
// The domains show their effect for their whole life and no hit explosion.
class SkillWZLYUnit final : public ExecutionView<SkillWZLYUnit, SkillWZLYServer, StartStyle::Kept, HitStyle::None,
                                                 EndStyle::Kept, EndStyle::Kept> {};
class SkillWYLZLYUnit final : public ExecutionView<SkillWYLZLYUnit, SkillWYLZLYServer, StartStyle::Kept, HitStyle::None,
                                                   EndStyle::Kept, EndStyle::Kept> {};

// The devour link follows every re-lock onto the new target.
class SkillLongHouUnit final : public ExecutionView<SkillLongHouUnit, SkillLongHouServer, StartStyle::Kept,
                                                    HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {
 public:
  void ShuaXinLongHouMuBiaoFx() override;
};

// The fan of lines to the linked allies, drawn when it arrives and redrawn at every tick.
class SkillShaShaUnit final : public ExecutionView<SkillShaShaUnit, SkillShaShaServer, StartStyle::None,
                                                   HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {
 public:
  void TianJiaJiBenTeXiao() override;
  void UpdateShaShaSkiFxLineList() override;
};

}  // namespace Veyrun
