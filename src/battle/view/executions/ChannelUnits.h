#pragma once
// The views of the channelled, field, link and domain executions: rows of styles over their
// logic classes, the roar's and the healing links' line refreshers added.

#include "battle/skills/executions/SkillAmuLianJiServer.h"
#include "battle/skills/executions/SkillAnDongNiServer.h"
#include "battle/skills/executions/SkillBaoFengXueServer.h"
#include "battle/skills/executions/SkillLangRenLianJiServer.h"
#include "battle/skills/executions/SkillLongHouMoFaServer.h"
#include "battle/skills/executions/SkillLongHouServer.h"
#include "battle/skills/executions/SkillShaShaServer.h"
#include "battle/skills/executions/SkillWYLZLYServer.h"
#include "battle/skills/executions/SkillWZLYServer.h"
#include "battle/skills/executions/SkillXuanFengZhanServer.h"
#include "battle/skills/executions/SkillZhengYiServer.h"
#include "battle/view/executions/ExecutionView.h"

namespace Veyrun {

class SkillBaoFengXueUnit final : public ExecutionView<SkillBaoFengXueServer, StartStyle::Kept, HitStyle::Standard,
                                                       EndStyle::Kept, EndStyle::Kept> {};
// A new start effect and sound at every tick, none kept, so its end releases nothing.
class SkillAmuLianJiUnit final : public ExecutionView<SkillAmuLianJiServer, StartStyle::OneShot, HitStyle::None,
                                                      EndStyle::SoundOnly, EndStyle::Plain> {};
class SkillZhengYiUnit final
    : public ExecutionView<SkillZhengYiServer, StartStyle::Kept, HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {};
class SkillXuanFengZhanUnit final : public ExecutionView<SkillXuanFengZhanServer, StartStyle::Kept, HitStyle::Standard,
                                                         EndStyle::Kept, EndStyle::Kept> {};
// Its field applies no row, so its hit explosions never come.
class SkillLongHouMoFaUnit final : public ExecutionView<SkillLongHouMoFaServer, StartStyle::Kept, HitStyle::Standard,
                                                        EndStyle::Kept, EndStyle::Kept> {};
class SkillAnDongNiUnit final
    : public ExecutionView<SkillAnDongNiServer, StartStyle::Kept, HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {
};
class SkillLangRenLianJiUnit final : public ExecutionView<SkillLangRenLianJiServer, StartStyle::Kept,
                                                          HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {};
// The domains show their effect for their whole life and no hit explosion.
class SkillWZLYUnit final
    : public ExecutionView<SkillWZLYServer, StartStyle::Kept, HitStyle::None, EndStyle::Kept, EndStyle::Kept> {};
class SkillWYLZLYUnit final
    : public ExecutionView<SkillWYLZLYServer, StartStyle::Kept, HitStyle::None, EndStyle::Kept, EndStyle::Kept> {};

// The devour link follows every re-lock onto the new target.
class SkillLongHouUnit final
    : public ExecutionView<SkillLongHouServer, StartStyle::Kept, HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {
 public:
  void ShuaXinLongHouMuBiaoFx() override;
};

// The fan of lines to the linked allies, drawn when it arrives and redrawn at every tick.
class SkillShaShaUnit final
    : public ExecutionView<SkillShaShaServer, StartStyle::None, HitStyle::Standard, EndStyle::Kept, EndStyle::Kept> {
 public:
  void TianJiaJiBenTeXiao() override;
  void UpdateShaShaSkiFxLineList() override;
};

}  // namespace Veyrun
