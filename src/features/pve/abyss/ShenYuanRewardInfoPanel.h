/*
 * Declares a list panel and the bar it is filled with: the panel turns a level row id into bars,
 * and each bar draws the one reward row it points to.
 */
#pragma once
// The rank rewards of one abyss level row (136): one row per rank, in table order.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
struct StaticShenYuanRewardVo;

class ShenYuanRewardInfoBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShenYuanPanel/ShenYuanRewardInfoBar";
  static constexpr int kRewardCells = 4;

  Engine::Ref<Ui::Label> txtRank;
  std::vector<Engine::Ref<DropItem>> dropItems;
  // Not owned: it points at the static table's row. Null draws a blank rank and no drops.
  const StaticShenYuanRewardVo* staticShenYuanRewardVo = nullptr;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  void ShowView();
};

class ShenYuanRewardInfoPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;
  // The level row id that ShowView looks up, so it must be set before ShowView runs.
  int32_t id = 0;

  static Prefab::Node Describe();

  void Create(int32_t id);
  void ShowView(const Payload& unused);
};

}  // namespace Veyrun
