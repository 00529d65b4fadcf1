#pragma once
// Raid summons for sale (297): up to 5 less those held when the screen starts, 6 plane crystals
// or 200 diamonds each.

#include <cstdint>

#include "features/pve/boss_raid/ShouLingZhanBuyPanel.h"

namespace Veyrun {

class ShouLingZhanZhaoHuanBuyPanel final : public ShouLingZhanBuyPanel<ShouLingZhanZhaoHuanBuyPanel> {
 public:
  static constexpr const char* kName = "ShouLingZhanZhaoHuanBuyPanel";
  static constexpr int32_t kPanelId = 297;
  static constexpr int32_t kJieJingPrice = 6;
  static constexpr int32_t kZuanShiPrice = 200;
  static constexpr int32_t kOperateZuanShi = 9;
  static constexpr int32_t kOperateJieJing = 10;
  static constexpr int32_t kMost = 5;
  static constexpr const char* kCountName = "txtZhaoHuan";
  static constexpr const char* kCountTail = "[-][A4835A]/5[-]";
  static constexpr const char* kDescTail = "[-]次召唤次数[-]";

  Engine::Ref<Ui::Label> txtZhaoHuan;
  static constexpr auto CountField() { return &ShouLingZhanZhaoHuanBuyPanel::txtZhaoHuan; }

  // 5 less the summons held.
  static int32_t MostOf(int32_t held);
  // The summons held.
  static int32_t Held();
};

}  // namespace Veyrun
