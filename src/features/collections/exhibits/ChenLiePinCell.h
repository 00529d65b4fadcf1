#pragma once
// The exhibit cell (picture, name, stars, colour frame, red dot; a tap opens the detail), a list
// row of two of them, and the awakening task screen and row, which have no behaviour of their own.

#include <memory>
#include <string>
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
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinVo;
struct StaticChenLiePinVo;

class ChenLiePinCell : public Engine::Behaviour {
 public:
  static constexpr int kStars = 5;
  static constexpr const char* kNotOwned = "未获得陈列品。";

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtName;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Engine::GameObject> objRedpoint;
  std::shared_ptr<const StaticChenLiePinVo> staticChenLiePinVo;
  std::shared_ptr<ChenLiePinVo> chenLiePinVo;
  CellAssets assetHandles;

  // The cell as authored, named `name`; the caller adds and binds its script.
  static Prefab::Node Describe(const std::string& name);
  static std::string GetColorIcon(int32_t color);

  void Start() override;
  void Create(std::shared_ptr<const StaticChenLiePinVo> row);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

// The two cells of a row; the second may be none.
struct ChenLiePinBarData {
  std::shared_ptr<const StaticChenLiePinVo> first, second;
};

class ChenLiePinBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChenLiePinPanel/ChenLiePinBar";
  Engine::Ref<Ui::Widget> widgetContainer;
  std::vector<Engine::Ref<ChenLiePinCell>> cells;

  static Prefab::Node Describe();
  // Takes a ChenLiePinBarData; anything else is logged and leaves both cells hidden.
  void Create(const Payload& data) override;
};

// The awakening task screen and its row: placeholders with no behaviour.
class ChenLiePinJueXingTaskPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/ChenLiePinPanel/ChenLiePinJueXingTaskPanel";
  static Prefab::Node Describe();
  void Start() override;
  void Update() override;
};

class ChenLiePinJueXingTaskBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChenLiePinPanel/ChenLiePinJueXingTaskBar";
  static Prefab::Node Describe();
  void Start() override;
  void Update() override;
};

}  // namespace Veyrun
