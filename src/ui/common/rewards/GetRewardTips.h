#pragma once
// The announcement of the rewards of the last server success notice (param2 of DataPool.tipData,
// merged): short tips, or a reward panel after the show of the new heroes, with the title panel
// of a title the batch brought.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

class GetRewardTips : public IRewardDisplay {
 public:
  static constexpr int32_t kGetRewardPanel = PANEL_ID::GetRewardPanel;
  static constexpr int32_t kGetRewardLightPanel = PANEL_ID::GetRewardLightPanel;
  static constexpr int32_t kWuJinGuaJiRewardPanel = PANEL_ID::WuJinGuaJiRewardPanel;
  static constexpr int32_t kChengHaoRewardPanel = PANEL_ID::ChengHaoRewardPanel;
  static constexpr int32_t kChengHaoLevelUpPanel = PANEL_ID::ChengHaoLevelUpPanel;
  static constexpr const char* kTipSound = "UI/31-lq-zy";

  // 1 tips, 2 the light announcement, 3 the reward window, 4 the endless tower's window; any
  // other type shows nothing. Every panel opens in UI layer `layer`.
  void DropItem(int32_t type, int32_t layer) override;
  // GetRewardPanel.Create on the reward window inside `panel`.
  void FillRewardPanel(Engine::GameObject* panel, const std::vector<DropVo>& dropVos, bool combine) override;

  static void ShowTip(const std::vector<DropVo>& drops);
  static void ShowGetRewardLightPanel(std::vector<DropVo> drops, int32_t layer);
  static void ShowGetRewardPanel(std::vector<DropVo> drops, int32_t layer);
  static void ShowWuJinRewardPanel(std::vector<DropVo> drops, int32_t layer);
  static void ShowChengHaoPanel(const DropVo& dropVo, int32_t layer);

  // The tip of one entry; nullopt when its kind needs a table row that is missing.
  static std::optional<std::string> TipText(const DropVo& dropVo);
  // Takes the heroes out for their show: an owned hero becomes its fragments, a new one granted
  // more than once becomes one hero and the fragments of the rest. `light`: every hero entry
  // leaves the reward list; else each stays, with its fragments right after it. Returns the
  // entries of the hero show, in order.
  static std::vector<DropVo> HeroPass(std::vector<DropVo>& rewards, bool light);
  // Removes every title; the one nearest the start is returned.
  static std::optional<DropVo> TitlePass(std::vector<DropVo>& rewards);
};

}  // namespace Veyrun
