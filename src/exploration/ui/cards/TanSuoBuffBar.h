#pragma once
// One exploration buff on a list: its icon (the list look of the picture, name + "2"), name and
// description. The row is held by value, so a table swapped under an open list changes nothing.

#include <memory>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BuffTables.h"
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

class TanSuoBuffBar : public EndlessScrollBar {
 public:
  static constexpr const char* kSelfBarPath = "UI/TanSuoPanel/TanSuoBuffPanel/TanSuoBuffSelfBar";
  static constexpr const char* kEnemyBarPath = "UI/TanSuoPanel/TanSuoBuffPanel/TanSuoBuffEnemyBar";

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  std::shared_ptr<const StaticBattleBuffVo> staticBattleBuffVo;
  CellAssets assetHandles;

  // The template of a row of `camp`: the self bar for 1, the enemy bar for any other.
  static const char* BarPath(int32_t camp);

  void Start() override;
  void OnDestroy() override;
  // Takes a StaticBattleBuffVo; anything else is logged and empties the row.
  void Create(const Payload& obj) override;
  void ShowView();

  // The self (camp 1) or the enemy look.
  static Prefab::Node Describe(bool enemy);
};

}  // namespace Veyrun
