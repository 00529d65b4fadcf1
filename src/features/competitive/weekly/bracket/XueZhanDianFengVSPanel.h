#pragma once
// The announcement of a decided round: who advanced over whom, one row per match, the winners
// ordered by power and then by match number; a bye reads "轮空" in the loser column.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/competitive/bracket/BracketSchedule.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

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

class XueZhanBiWuRoleVo;
class XueZhanBiWuVo;

class XueZhanDianFengVSCell : public Engine::Behaviour {
 public:
  static constexpr const char* kBye = "轮空";

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> objSelf;
  std::shared_ptr<XueZhanBiWuVo> xueZhanBiWuVo;
  bool win = false;
  CellAssets assetHandles;  // released with the cell

  static Prefab::Node Describe(const std::string& name);
  // The winner's card of a match, or the other side's; null for an empty side.
  static std::shared_ptr<XueZhanBiWuRoleVo> Side(const XueZhanBiWuVo& match, bool winner);
  void Create(std::shared_ptr<XueZhanBiWuVo> match, bool winnerSide);
};

class XueZhanDianFengVSPanel : public Bracket::StagePanel {
 public:
  static constexpr int kRows = 16;

  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Sprite> imgTitle;
  Engine::Ref<Ui::Widget> container;
  std::vector<Engine::Ref<XueZhanDianFengVSCell>> cellWin, cellLose;
  int32_t rank = 0;

  static Prefab::Node Describe();
  // Higher winner power first, then the lower match number.
  static void SortMatches(std::vector<std::shared_ptr<XueZhanBiWuVo>>& matches);
  void Create(int32_t round) override;
};

}  // namespace Veyrun
