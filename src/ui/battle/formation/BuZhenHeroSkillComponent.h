#pragma once
// The drawer at the bottom edge of the formation screen: tab 0 the hero list, tab 1 the
// main-skill list. It slides open and closed, and may fade out while open.

#include <cstdint>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BuZhenHeroList;
class BuZhenSkillList;
class SelectGroup;

class BuZhenHeroSkillComponent : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<SelectGroup> selectGroup;  // 0 hero list, 1 skill list
  Engine::Ref<BuZhenHeroList> buzhenHeroList;
  Engine::Ref<BuZhenSkillList> buzhenSkillList;
  Engine::Ref<Engine::GameObject> btnBuZhen;
  Engine::Ref<Engine::GameObject> btnSkill;
  Engine::Ref<Engine::GameObject> btnClose;
  Engine::Ref<Engine::GameObject> objBottom;  // the closed-state strip
  Engine::Ref<Engine::GameObject> objBg;
  Engine::Ref<Engine::GameObject> CloseGuideTag;
  Engine::Ref<Ui::TweenPosition> tweenPosition;
  // The fade while hidden: the drawer's widget alpha.
  Engine::Ref<Ui::Widget> tweenAlpha;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> bottomPoint;

  int32_t nowIndex = 0;
  bool blOpen = false;
  bool blHide = false;

  void Start() override;
  // Opens on tab `type` (selects it when already open).
  void Show(int32_t type);
  void Close();
  // Closes when open, else opens on tab `type`.
  void CheckOpen(int32_t type);
  // Fades the open drawer out (true) or back in (false).
  void Hide(bool bl);
  void OnSelect(int32_t index);
  void BtnClick(Engine::GameObject* btn);

  // The drawer with its own parts; the screen adds the two lists below it.
  template <class Field>
  static Prefab::Node Describe(Field field) {
    return Body(Prefab::Node("BuZhenHeroSkillComponent").At(0, -300).Add(Prefab::Script<BuZhenHeroSkillComponent>(), field));
  }

 private:
  static Prefab::Node Body(Prefab::Node drawer);
};

}  // namespace Veyrun
