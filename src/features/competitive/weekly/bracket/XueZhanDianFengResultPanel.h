#pragma once
// The final standings of the tournament with each place's reward: the champion and the runner-up
// on top, the other players in a list, places counted by list position. And the reward rows of
// the tournament's rules screen, one per rank set in its layout.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class XueZhanBiWuRoleVo;

class XueZhanDianFengResultBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanDianFengResultPanel/XueZhanDianFengResultBar";
  static constexpr int kDrops = 4;

  // A row's data: the place, then the player (null for a place nobody holds).
  struct Row {
    int32_t rank = 0;
    std::shared_ptr<XueZhanBiWuRoleVo> roleVo;
  };

  Engine::Ref<Ui::Label> txtRank, txtName;
  Engine::Ref<Ui::Texture> imgIcon;
  std::vector<Engine::Ref<DropItem>> dropItem;
  std::shared_ptr<XueZhanBiWuRoleVo> roleVo;
  int32_t rank = 0;
  CellAssets assetHandles;  // released with the row

  static Prefab::Node Describe(const std::string& name = "XueZhanDianFengResultBar");
  // The place label: the number below 3, then "4强", "8强", "16强", "32强"; null above 32.
  static const char* PlaceOf(int32_t place);
  // Takes a Row; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
};

class XueZhanDianFengResultPanel : public BasePanel {
 public:
  Engine::Ref<XueZhanDianFengResultBar> rank1, rank2;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  void Start() override;
  void ShowView();
};

class XueZhanDianFengRuleBar : public Engine::Behaviour {
 public:
  static constexpr int kDrops = 4;

  int32_t rank = 0;  // set in the layout
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> fitContainer;

  static Prefab::Node Describe(const std::string& name, int32_t rank);
  void Start() override;
  void ShowView();
};

// The tournament's rules screen: text of its layout and the reward rows.
struct XueZhanDianFengRulePanel {
  static constexpr int32_t kRanks[] = {1, 2, 4, 8, 16, 32};
  static Prefab::Node Describe();
};

}  // namespace Veyrun
