#pragma once
// The end of a replayed bracket match: the stage it belonged to, the winner and the loser with
// their portraits. Closing it also closes the battle screen behind it.

#include <cstdint>

#include "framework/ui/BasePanel.h"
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

class XueZhanBiWuResultPanel : public BasePanel {
 public:
  // The round of the match whose replay was asked for (32, 16, 8, 4 or 2); the match cell sets it
  // before each replay request, so a value left from an earlier replay is used again.
  static int32_t nowRank;

  Engine::Ref<Ui::Label> txtTitle, txtNameWin, txtNameLose;
  Engine::Ref<Ui::Texture> imgIconWin, imgIconLose;

  static Prefab::Node Describe();
  // The stage title of a round; null for a round with none (the laid-out title stays).
  static const char* TitleOf(int32_t rank);

  void Start() override;
  void OnDestroy() override;
  void ShowView();

 private:
  CellAssets textures_;
};

}  // namespace Veyrun
