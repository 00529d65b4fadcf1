#pragma once
// The gold purchase: diamonds for gold, a limited number of times a day, the n-th purchase priced
// by row n of the gold table. No panel id names it: its description is registered under its own
// asset path for a layout or a script to place. The server carries the purchase out and answers
// with the day's counters (1021), which redraws the labels.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticBuyGoldVo;

class BuyGoldPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/BuyGoldPanel/BuyGoldPanel";
  static constexpr int32_t kDailyLimit = 100;
  static constexpr const char* kNoDiamonds = "钻石不足。";
  static constexpr const char* kNoTimes = "购买次数不足。";
  static constexpr const char* kAsk = "是否确定购买金币？";

  // Authored.
  Engine::Ref<Engine::GameObject> btnBuy;
  Engine::Ref<Ui::Label> txtGold;
  Engine::Ref<Ui::Label> txtRmb;
  Engine::Ref<Ui::Label> txtTimes;

  static Prefab::Node Describe();

  // Only this screen's own steps: the base screen's are not run.
  void Start() override;
  void OnDestroy() override;
  void Show(const Payload& unused = {});
  void ClickBuy();
  // What the confirm's OK sends.
  void Buy(const Payload& unused);

 private:
  static int32_t Times();
  static const StaticBuyGoldVo* NextRow();
  bool listening_ = false;
};

}  // namespace Veyrun
