#pragma once
// One attribute (icon, name, value) and the endless-list row of two of them.

#include <array>
#include <optional>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonShuXingCell : public Engine::Behaviour {
 public:
  static constexpr int32_t kShuXingDescPanel = 132;

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Widget> insideWidget;
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtAtt;
  Engine::Ref<Ui::Label> txtValue;
  std::optional<AttributeVo> att;
  std::string replaceStr;

  // Null hides the cell.
  void Create(const AttributeVo* attribute, std::string prefix);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  void OnEnable() override;

 private:
  bool bound_ = false;
};

// The payload of a row: exactly two attributes, either may be missing.
using ShuXingPair = std::array<std::optional<AttributeVo>, 2>;

class CommonShuXingBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroCommonAttsBar";
  static Prefab::Node Describe();

  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<CommonShuXingCell> cell0;
  Engine::Ref<CommonShuXingCell> cell1;

  void Start() override;
  void OnDestroy() override;
  // `data` is Payload::Of(ShuXingPair); anything else is logged and shows nothing.
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
