#pragma once
// A check box with ticked, unticked and disabled looks (child objects set on the asset). A click
// on its own object flips it and tells `callback`; a disabled box tells `disableCallback`
// instead. Setting `Selected` or `Enable` from code calls nothing.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class SelfCheckBox;
using SelfCheckBoxCallBack = std::function<void(SelfCheckBox*)>;

class SelfCheckBox : public Engine::Behaviour {
 public:
  // For the screen's own use.
  int32_t value = 0;
  Engine::Ref<Engine::GameObject> select;
  Engine::Ref<Engine::GameObject> noSelect;
  // Optional.
  Engine::Ref<Engine::GameObject> disable;
  SelfCheckBoxCallBack callback;
  std::function<void()> disableCallback;

  bool Selected() const { return selected_; }
  void SetSelected(bool selected);
  bool Enable() const { return enable_; }
  void SetEnable(bool enable);

  void Awake() override;
  void ClickBtn(Engine::GameObject* clicked);

 private:
  void ShowLook();

  bool selected_ = false;
  bool enable_ = true;
};

}  // namespace Veyrun
