/*
 * Turns a finished battle into a panel id plus a closure that configures that panel once it is
 * open. The battle type picks the case, then the win flag, the damage report or the notice text
 * refine it, and types without a case of their own share the plain win or fail panel. Nothing is
 * opened here: the caller opens the id and then runs the closure. The closures therefore hold
 * copies of what they need, including a shared pointer to the battle model, and do not refer back
 * to the context.
 */
#include "ui/battle/result/BattleResultRoutes.h"

#include <string_view>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleEndReport.h"
#include "core/defines/GameDefine.h"
#include "core/defines/ResourceType.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun {
namespace {

using T = BattleTypeDefine;

// Configures the panel when it is of the expected kind; a screen of another kind at that id is
// left as it opened, with a warning.
template <class Base, class F>
std::function<void(Engine::GameObject&)> As(F configure) {
  // The check runs when the closure is called with the opened object, not when the route is
  // chosen, so a wrong panel kind shows up only then.
  return [configure = std::move(configure)](Engine::GameObject& go) {
    if (Base* panel = go.GetComponent<Base>())
      configure(*panel);
    else
      Engine::Debug::LogWarning("BattlePanel: the result panel " + go.name() + " takes no battle set-up");
  };
}

ResultRoute WinOrFail(const ResultContext& c) {
  // Copied into locals because the closure outlives the context reference.
  const std::shared_ptr<BattleModel> model = c.battleModel;
  const int32_t type = c.battleType;
  const int32_t id = c.battleId;
  return {c.resulType == 0 ? PANEL_ID::BattleWinPanel : PANEL_ID::BattleFailPanel,
          As<BattleResultPanelBase>([model, type, id](BattleResultPanelBase& p) { p.Create("", type, id, model); })};
}

// "18|…|…": a reward of type DROP_WUXIANBI with at least three parts.
bool IsWuXianBiReward(std::string_view text) {
  // An empty text would otherwise split into one empty part.
  if (text.empty()) return false;
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    // The last part has no bar after it and runs to the end of the text. "18|5|100" gives "18",
    // "5" and "100"; "18|5" gives two parts and is refused below.
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // The first part is compared as text, so "018" or " 18" does not match. Empty parts still count
  // towards the three.
  return parts.size() >= 3 && parts[0] == std::to_string(ResourceType::DROP_WUXIANBI);
}

}  // namespace

// An empty optional means no panel at all, while a route with an empty closure still opens its
// panel, just without set-up.
std::optional<ResultRoute> ChooseResultRoute(const ResultContext& c, const BattleEndReport& report) {
  VEYRUN_HOTFIX(&ChooseResultRoute, c, report);
  const std::shared_ptr<BattleModel> model = c.battleModel;
  const bool won = c.resulType == 0;
  // The boss damage is item 4 counting from zero, so the report needs at least five items. The
  // damage read below is used only by cases that test this flag first.
  const bool hasDamage = report.count >= 5;
  const int64_t damage = report.bossDamage;
  switch (c.battleType) {
    case T::JJC:
      return ResultRoute{won ? PANEL_ID::PVPWinPanel : PANEL_ID::PVPFailPanel, {}};
    case T::XUEZHAN:
      return ResultRoute{PANEL_ID::XueZhanChallengeResultPanel,
                         As<BattleModelResultPanelBase>([model](BattleModelResultPanelBase& p) { p.Create(model); })};
    case T::XUEZHAN_BIWU:
      return ResultRoute{PANEL_ID::XueZhanBiWuResultPanel, {}};
    case T::SHENYUAN:
      // Both conditions are needed for the special panel; a loss, or a win over a side not led by
      // a boss, gets the common one.
      if (won && c.sideBLedByBoss)
        return ResultRoute{PANEL_ID::ShenYuanBattleWinPanel, As<BattleModelResultPanelBase>(
                                                                 [model](BattleModelResultPanelBase& p) { p.Create(model); })};
      return WinOrFail(c);
#if VEYRUN_DEV_TOOLS
    case T::CESHI_ZHANDOU:
    case T::CESHI_YANZHENGMANHUANG:
    case T::CESHI_YANZHENGPVP: {
      const int32_t type = c.battleType;
      const int32_t id = c.battleId;
      return ResultRoute{PANEL_ID::BattleCeShiResPanel, As<BattleResultPanelBase>([model, type, id](
                                                            BattleResultPanelBase& p) { p.Create("", type, id, model); })};
    }
#endif
    case T::SHENHUASHILIAN: {
      if (!hasDamage) return std::nullopt;
      const int32_t type = c.shenHuaShiLianType;
      return ResultRoute{PANEL_ID::ShenHuaShiLianResutPanel,
                         As<ShenHuaShiLianResultPanelBase>(
                             [type, damage, model](ShenHuaShiLianResultPanelBase& p) { p.Create(type, damage, model); })};
    }
    case T::CAICAIKANZHANDOU:
      return ResultRoute{PANEL_ID::DravikCCCResultPanel, {}};
    case T::ZHONGJIWUXIANBOSS: {
      // Only a defeat with a well-formed reward text gets the special panel.
      if (won || !IsWuXianBiReward(c.tipParam2)) return WinOrFail(c);
      // The closure keeps its own copy of the text, because this route also asks for the notice
      // text to be cleared.
      const std::string text = c.tipParam2;
      const int32_t id = c.battleId;
      return ResultRoute{PANEL_ID::ZJWXFail3DPanel,
                         As<ZJWXFail3DPanelBase>([text, model, id](ZJWXFail3DPanelBase& p) { p.Create(text, model, id); }),
                         true};
    }
    case T::WEIMIANZHANYUXUAN:
    case T::WEIMIANZHANBIWU: {
      // The screen's battle type is passed on here, not the model's type that selected this case.
      const int32_t type = c.nowBattleType;
      const int32_t team = c.wmzTempId;
      return ResultRoute{PANEL_ID::WeiMianZhanChallengeResultPanel,
                         As<WeiMianZhanResultPanelBase>(
                             [type, team, model](WeiMianZhanResultPanelBase& p) { p.Create(type, team, model); })};
    }
    // Shares its panel with SHENHUASHILIAN but is set up through a different method, which takes
    // no type.
    case T::SHUANGMIANBOSS:
      if (!hasDamage) return std::nullopt;
      return ResultRoute{PANEL_ID::ShenHuaShiLianResutPanel,
                         As<ShenHuaShiLianResultPanelBase>([damage, model](ShenHuaShiLianResultPanelBase& p) {
                           p.CreateShuangMianBoss(damage, model);
                         })};
    case T::BOSSRAID:
      if (!hasDamage) return std::nullopt;
      return ResultRoute{PANEL_ID::ShouLingZhanBattleResultPanel,
                         As<ShouLingZhanResultPanelBase>(
                             [damage, model](ShouLingZhanResultPanelBase& p) { p.Create(damage, model); })};
    default:
      return WinOrFail(c);
  }
}

}  // namespace Veyrun
