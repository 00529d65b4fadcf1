#pragma once
// The announcement of the tournament's 32 players, one bar per place in standings order; bars
// past the number of players stay hidden.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class XueZhanBiWuRoleVo;

class XueZhanDianFengStartBar : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtRank, txtName;
  Engine::Ref<Ui::Texture> imgIcon;
  std::shared_ptr<XueZhanBiWuRoleVo> roleVo;
  int32_t rank = 0;
  CellAssets assetHandles;  // released with the bar

  static Prefab::Node Describe(const std::string& name);
  void Create(int32_t place, std::shared_ptr<XueZhanBiWuRoleVo> player);
};

class XueZhanDianFengStartPanel : public BasePanel {
 public:
  static constexpr int kBars = 32;
  std::vector<Engine::Ref<XueZhanDianFengStartBar>> cells;

  static Prefab::Node Describe();
  void Start() override;
  void ShowView();
};

}  // namespace Veyrun
