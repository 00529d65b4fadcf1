#pragma once
// Attribute rows shared by hero and collection screens: one attribute with its value, and one
// attribute's value now and after the next upgrade.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroVo;

// Attribute values as the rows write them: general decimal form, at most 15 significant digits.
std::string ShuXingValueText(double value);

class CommonShuXingComponent : public Engine::Behaviour {
 public:
  static constexpr int32_t kShuXingDescPanel = 132;

  Engine::Ref<Ui::Label> txtAtt;
  Engine::Ref<Ui::Label> txtValue;
  int32_t space = 10;
  Engine::Ref<Ui::Sprite> icon;        // optional
  Engine::Ref<Ui::Widget> uiwidget;    // optional container, centred after each change
  std::vector<Engine::Ref<Ui::Widget>> widgetList;
  int32_t attType = 0;

  static Prefab::Node Describe();

  void Create(int32_t attType, double value, const std::string& descEnd, const std::string& valueBegin,
              const std::string& attBegin);
  void BtnClick(Engine::GameObject* btn);
  void OnEnable() override;

 private:
  bool bound_ = false;
};

class CommonShuXingDeltaComponent : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Sprite> imgAtt;
  Engine::Ref<Ui::Label> txtAtt;
  Engine::Ref<Ui::Label> txtNow;
  Engine::Ref<Ui::Label> txtNext;
  Engine::Ref<Engine::GameObject> objNext;  // optional arrow
  std::vector<AttributeVo> nowAtt;
  AttributeVo deltaAtt;
  bool ifMax = false;
  std::string replaceString;

  static Prefab::Node Describe();

  // Current values from the hero's attribute list; `replaceString` is kept.
  void Create(const HeroVo* heroVo, const AttributeVo& deltaAtt, bool ifMax);
  void Create(const std::vector<AttributeVo>& nowAtt, const AttributeVo& deltaAtt, bool ifMax,
              const std::string& replaceString);
  void ShowView();
};

}  // namespace Veyrun
