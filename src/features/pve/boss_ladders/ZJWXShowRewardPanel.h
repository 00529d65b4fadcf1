#pragma once
// The ultimate boss's damage steps (455): ten rows, 10 % to 100 % of the current boss's hit
// points, each paying the level's coins, the first `hadGetPfbRewardNum` of them earned. Built
// once when the screen starts; model messages do not change it.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
class EndlessScrollView;

// One row's data.
struct ZJWXShowRewardRow {
  int32_t barIndex = 0;  // 0 … 9
  int32_t rewType = 0;
  int32_t rewNum = 0;
  bool hadOk = true;  // true while the step has not been earned
};

class ZJWXShowRewardBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ZhongJiWuXianPanel/ZJWXShowRewardBar";

  // Authored.
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> groupWeiWanCheng, groupYiWanCheng;

  ZJWXShowRewardRow row;

  static Prefab::Node Describe();

  void Start() override;
  // Takes a ZJWXShowRewardRow; anything else leaves the row blank.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
};

class ZJWXShowRewardPanel : public BasePanel {
 public:
  static constexpr int32_t kSteps = 10;

  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused);
};

}  // namespace Veyrun
