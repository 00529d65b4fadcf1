#pragma once
// A row of buttons of which one is selected: SelectBtn shows one of three looks (selected, not
// selected, disabled); SelectGroup owns the buttons, reacts to their clicks, keeps the selected
// index, may ask before switching, and reports through three integer callbacks. Until a screen
// calls SetIndex the selection is 0 and no look has been refreshed: a click on index 0 is a
// repeated click.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class SelectBtn : public Engine::Behaviour {
 public:
  bool childClick = false;  // clicks are taken on the three looks instead of the button
  int32_t index = 0;
  Engine::Ref<Engine::GameObject> unselected;
  Engine::Ref<Engine::GameObject> selected;
  Engine::Ref<Engine::GameObject> disable;  // may be absent
  std::string SelectConfirmString;          // asked before the group switches to this button
  bool ifSel = false;

  bool Enable() const { return _enable; }
  void SetEnable(bool value);
  void SelectChange(bool sel);
  // As the authoring tool's reset: the looks are the children "ns", "s" and "disable".
  void Reset();

 private:
  bool _enable = true;
};

class SelectGroup : public Engine::Behaviour {
 public:
  using IntCallback = std::function<void(int32_t)>;

  std::vector<Engine::Ref<SelectBtn>> selects;
  int32_t nowSelect = 0;
  IntCallback callBack;         // a button was selected: the new nowSelect
  IntCallback callBackDisable;  // a disabled button was clicked: its index
  IntCallback callBackReclick;  // the selected button was clicked again: nowSelect

  // Binds the click handler beside whatever handlers the objects already have.
  void Start() override;
  // Takes these buttons and binds the click handler in place of any other.
  void ExtraStart(const std::vector<SelectBtn*>& sels);
  void BtnClick(Engine::GameObject* goObj);
  void ChangeSelect();
  // Refreshes the looks; no callback runs.
  void SetIndex(int32_t index);

 private:
  void Bind(bool replace);
};

}  // namespace Veyrun
