/*
 * Supplies the prices, operation codes, texts and limits for one kind of purchase to the
 * ShouLingZhanBuyPanel template, which receives this class as its own argument.
 */
#pragma once
// Raid attacks for sale (296): up to 10, 3 plane crystals or 100 diamonds each.

#include <cstdint>

#include "features/pve/boss_raid/ShouLingZhanBuyPanel.h"

namespace Veyrun {

class ShouLingZhanZhanDouBuyPanel final : public ShouLingZhanBuyPanel<ShouLingZhanZhanDouBuyPanel> {
 public:
  static constexpr const char* kName = "ShouLingZhanZhanDouBuyPanel";
  static constexpr int32_t kPanelId = 296;
  static constexpr int32_t kJieJingPrice = 3;
  static constexpr int32_t kZuanShiPrice = 100;
  static constexpr int32_t kOperateZuanShi = 4;
  static constexpr int32_t kOperateJieJing = 5;
  static constexpr int32_t kMost = 10;
  static constexpr const char* kCountName = "txtZhanDou";
  // Repeats kMost as text, so the two have to change together.
  static constexpr const char* kCountTail = "[-][A4835A]/10[-]";
  static constexpr const char* kDescTail = "[-]次攻击次数[-]";

  Engine::Ref<Ui::Label> txtZhanDou;
  // Gives a pointer to the member, not its value, so it can be asked for without a panel instance.
  static constexpr auto CountField() { return &ShouLingZhanZhanDouBuyPanel::txtZhanDou; }

  // Always 10.
  static int32_t MostOf(int32_t held);
  // The attacks left.
  static int32_t Held();
};

}  // namespace Veyrun
