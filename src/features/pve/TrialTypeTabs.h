#pragma once
// The row of four type tabs the trial list screens share: a tab per type, closed types disabled
// with their opening mark hidden, a countdown under each tab counting to the type's opening, and
// a click on a closed tab tipping that countdown. The screens keep their own fields
// (objOpen1..4, txtTime1..4, targetTime1..4, selectGroup); these work on them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class SelectGroup;

namespace TrialTypeTabs {

inline constexpr int32_t kTypes = 4;

// The screen's per-type fields, type n at index n − 1.
struct Fields {
  std::array<Engine::Ref<Engine::GameObject>*, kTypes> opens;
  std::array<Engine::Ref<Ui::Label>*, kTypes> times;
  std::array<int32_t*, kTypes> targets;
  SelectGroup* group = nullptr;
};

template <class P>
Fields FieldsOf(P& panel) {
  return {{&panel.objOpen1, &panel.objOpen2, &panel.objOpen3, &panel.objOpen4},
          {&panel.txtTime1, &panel.txtTime2, &panel.txtTime3, &panel.txtTime4},
          {&panel.targetTime1, &panel.targetTime2, &panel.targetTime3, &panel.targetTime4},
          panel.selectGroup.Get()};
}

// The four tabs, under the screen's select group.
std::vector<Prefab::Node> TabNodes();

// Binds the tabs' opening marks and countdowns to the screen's fields.
template <class P>
Prefab::Node BindFields(Prefab::Node root) {
  return std::move(root.BindAt("selectGroup/tab1/objOpen", &P::objOpen1)
                       .BindAt("selectGroup/tab2/objOpen", &P::objOpen2)
                       .BindAt("selectGroup/tab3/objOpen", &P::objOpen3)
                       .BindAt("selectGroup/tab4/objOpen", &P::objOpen4)
                       .BindAt("selectGroup/tab1/txtTime", &P::txtTime1)
                       .BindAt("selectGroup/tab2/txtTime", &P::txtTime2)
                       .BindAt("selectGroup/tab3/txtTime", &P::txtTime3)
                       .BindAt("selectGroup/tab4/txtTime", &P::txtTime4));
}

// A selection goes to the screen's OnSelect, a click on a closed tab to its OnDisableClick.
void HookGroup(SelectGroup* group, std::function<void(int32_t)> onSelect, std::function<void(int32_t)> onDisabled);

template <class P>
void Hook(P& panel) {
  Engine::Ref<P> self(&panel);
  HookGroup(
      panel.selectGroup.Get(),
      [self](int32_t index) {
        if (P* p = self.Get()) p->OnSelect(index);
      },
      [self](int32_t index) {
        if (P* p = self.Get()) p->OnDisableClick(index);
      });
}

// The group's selection set to `type` (a null group is passed over).
void SelectOpen(SelectGroup* group, int32_t type);

// Selects the first open type of `vos` (entries with `type` and `open`), if any.
template <class P, class Vos>
void SelectFirstOpen(P& panel, const Vos& vos) {
  for (const auto& vo : vos) {
    if (!vo || !vo->open) continue;
    SelectOpen(panel.selectGroup.Get(), vo->type);
    panel.OnSelect(vo->type);
    return;
  }
}

// Each tab enabled and marked as its type is open, and the type's opening time kept for the
// countdown.
void Show(const Fields& fields, const std::function<bool(int32_t type)>& isOpen,
          const std::function<int32_t(int32_t type)>& targetTime);

// Every countdown as `text` writes its target time.
void ShowCountdowns(const Fields& fields, const std::function<std::string(int32_t targetTime)>& text);

// The countdown of the closed tab `type` as a tip; nothing outside 1 to 4.
void TipCountdown(const Fields& fields, int32_t type);

}  // namespace TrialTypeTabs

}  // namespace Veyrun
