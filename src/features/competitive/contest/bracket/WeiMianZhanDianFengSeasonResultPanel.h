#pragma once
// The season's standings once the final is decided: the podium of three, then every other player
// of the round of 64 in a list, places counted by list position, each with its place label and
// the reward of its exact place.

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

namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class WeiMianZhanBiWuRoleVo;

class WeiMianZhanDianFengSeasonResultBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengSeasonResultPanel/"
      "WeiMianZhanDianFengSeasonResultBar";
  static constexpr int kDrops = 4;

  // A row's data: the place, then the player (null for a place nobody holds).
  struct Row {
    int32_t rank = 0;
    std::shared_ptr<WeiMianZhanBiWuRoleVo> roleVo;
  };

  Engine::Ref<Ui::Label> txtRank, txtName;
  Engine::Ref<Ui::Texture> imgIcon;
  std::vector<Engine::Ref<DropItem>> dropItem;
  Engine::Ref<Engine::GameObject> objDianJun;  // the fourth place's badge
  std::shared_ptr<WeiMianZhanBiWuRoleVo> roleVo;
  int32_t rank = 0;
  CellAssets assetHandles;  // released with the row

  static Prefab::Node Describe(const std::string& name = "WeiMianZhanDianFengSeasonResultBar");
  // The place label: "冠军", "亚军", "季军", then "8强" … "64强"; null for fourth (the badge) and
  // for places outside 1 to 64.
  static const char* PlaceOf(int32_t place);
  // Takes a Row; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
};

class WeiMianZhanDianFengSeasonResultPanel : public BasePanel {
 public:
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;
  Engine::Ref<WeiMianZhanDianFengSeasonResultBar> rank1, rank2, rank3;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  void Start() override;
  // The list between the two markers, below the notch.
  void FitList();
  void ShowView();
};

}  // namespace Veyrun
