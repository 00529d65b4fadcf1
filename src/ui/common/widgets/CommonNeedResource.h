#pragma once
// The cost of an operation as a row or column of cells, each with the entry's icon and the
// needed and owned amounts, in the "not enough" colour when the player owns too little.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
template <class T>
class Script;
}  // namespace Veyrun::Prefab
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResourceCell : public Engine::Behaviour {
 public:
  // Settings.
  bool fit = true;
  bool showHaveNum = true;
  Engine::Color color1{236 / 255.0f, 206 / 255.0f, 123 / 255.0f, 1};
  Engine::Color color2{214 / 255.0f, 72 / 255.0f, 108 / 255.0f, 1};
  int space = 5;
  // Authored.
  Engine::Ref<Ui::Widget> widgets;
  Engine::Ref<Ui::Widget> widgetIcon;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtCost;
  std::vector<Engine::Ref<Ui::Widget>> widgetList;

  DropVo dropVo;
  CellAssets assetHandles;

  // The standard cell: icon and amount.
  static Prefab::Node Describe(const std::string& name);

  void Create(const DropVo& entry);
  void ShowView();
};

class CommonNeedResource : public Engine::Behaviour {
 public:
  bool blCenter = true;
  // The cell template, kept hidden, and the builder of its copies (this engine copies a
  // template by building its description again).
  Engine::Ref<Engine::GameObject> template_;
  std::function<Engine::GameObject*(Engine::Transform*)> templateBuilder;
  Engine::Ref<Ui::Widget> widget;
  int space = 10;
  std::vector<DropVo> drops;
  std::vector<Engine::Ref<CommonNeedResourceCell>> commonNeedResourceCells;
  bool horizontal = true;

  // The row's component with copies of the standard cell as its cells; the caller binds it:
  // `.Add(CommonNeedResource::WithStandardCells(), &Owner::needResource)`.
  static Prefab::Script<CommonNeedResource> WithStandardCells();

  void Create(std::vector<DropVo> costs, bool horizontalRow);
  void ShowView();
};

}  // namespace Veyrun
