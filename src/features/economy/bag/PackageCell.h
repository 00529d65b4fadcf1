#pragma once
// One slot of the bag grid: the item's icon, count, name in its rarity colour, rarity frame and
// red dot. A tap opens the item-use dialog (2003) for a usable item and the item detail (2004)
// for any other; an empty slot hides its body and ignores taps.

#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class PackageVo;
struct StaticItemVo;

// A slot of a grid row: empty when `packageVo` is null.
struct PackageSlot {
  std::shared_ptr<PackageVo> packageVo;
  std::shared_ptr<const StaticItemVo> staticItemVo;
};

class PackageCell : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<Engine::GameObject> containerObj;
  Engine::Ref<Engine::GameObject> redpoint;
  Engine::Ref<Ui::Texture> icon;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> colorBg;

  std::shared_ptr<PackageVo> packageVo;
  std::shared_ptr<const StaticItemVo> staticItemVo;
  // Released with the cell.
  CellAssets assetHandles;

  // The cell's tree under `name`; the caller adds the cell's script.
  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  void Create(const PackageSlot& slot);
  void Show();
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
