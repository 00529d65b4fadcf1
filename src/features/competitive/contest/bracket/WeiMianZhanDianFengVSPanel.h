#pragma once
// The announcement of a decided round: who advanced over whom, one row per match, the winners
// ordered by their total power and then by match number; a bye reads "轮空" in the loser cell.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/bracket/BracketSchedule.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class WeiMianZhanBiWuRoleVo;
class WeiMianZhanBiWuVo;

class WeiMianZhanDianFengVSCell : public Engine::Behaviour {
 public:
  static constexpr const char* kBye = "轮空";

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> objSelf;
  std::shared_ptr<WeiMianZhanBiWuVo> xueZhanBiWuVo;
  int32_t rank = 0;
  bool win = false;
  CellAssets assetHandles;  // released with the cell

  static Prefab::Node Describe(const std::string& name);
  // The winner's card of a match, or the other side's.
  static std::shared_ptr<WeiMianZhanBiWuRoleVo> Side(const WeiMianZhanBiWuVo& match, bool winner);
  void Create(std::shared_ptr<WeiMianZhanBiWuVo> match, bool winnerSide);
};

class WeiMianZhanDianFengVSBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengVSPanel/WeiMianZhanDianFengVSBar";

  Engine::Ref<WeiMianZhanDianFengVSCell> cellWin, cellLose;

  static Prefab::Node Describe();
  // Takes a match (std::shared_ptr<WeiMianZhanBiWuVo>); anything else is logged and leaves the
  // row as it was.
  void Create(const Payload& data) override;
};

class WeiMianZhanDianFengVSPanel : public Bracket::StagePanel {
 public:
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Sprite> imgTitle;
  Engine::Ref<EndlessScrollView> scrollView;
  int32_t rank = 0;

  static Prefab::Node Describe();
  // Higher winner power (the sum of the three teams) first, then the lower match number.
  static void SortByZhanLi(std::vector<std::shared_ptr<WeiMianZhanBiWuVo>>& matches);
  // The round just decided: 64, 32, 16, 8 or 4.
  void Create(int32_t round) override;
  void ShowView();
};

}  // namespace Veyrun
