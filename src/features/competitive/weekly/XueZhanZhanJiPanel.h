#pragma once
// The player's recent weekly-arena battles, asked of the server on opening: one row per record
// with the opponent's portrait, name, points and power, won or lost, and the server's lock mark.

#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class XueZhanZhanJiVo;

class XueZhanZhanJiBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanZhanJiPanel/XueZhanZhanJiBar";

  std::shared_ptr<XueZhanZhanJiVo> xueZhanZhanJiVo;
  Engine::Ref<Engine::GameObject> objLock, objWin, objLose;
  Engine::Ref<Ui::Label> txtJiFen, txtName, txtZhanLi;
  Engine::Ref<Ui::Texture> imgIcon;
  CellAssets assetHandles;  // released with the row

  static Prefab::Node Describe();
  // Takes a record; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
};

class XueZhanZhanJiPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  // Locked records first, then the higher order number; equal records keep the server's order.
  static void SortRecords(std::vector<std::shared_ptr<XueZhanZhanJiVo>>& records);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
