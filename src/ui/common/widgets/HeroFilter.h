#pragma once
// The select-all box and the race and class buttons over a hero list: the steps their taps take
// on the two filters, the test a hero passes, and their description. An owner holds
// `checkAll`, `selectGroupZhongZu`, `selectGroupZhiYe` (button index = race or class code),
// `nowZhongZu` and `nowZhiYe` (-1 none), and reacts in OnCheck, OnSelectZongZu and OnSelectZhiYe.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {

class HeroVo;

namespace HeroFilter {

// The select-all box was tapped (a tap toggles it first). False when the box was only put back,
// as it cannot be switched off by tapping it; else both filters and both groups are cleared.
bool Check(SelfCheckBox* box, SelectGroup* races, SelectGroup* classes, int32_t& race, int32_t& cls);
// A race was picked: the box is unticked.
void PickRace(SelfCheckBox* box, int32_t index, int32_t& race);
// A class was picked or tapped again: the class already picked clears the class filter and the
// group's selection. The box is unticked.
void PickClass(SelfCheckBox* box, SelectGroup* classes, int32_t index, int32_t& cls);
// Only `lock` may be picked: the box and the other race buttons are disabled, the race filter is
// the lock and the class filter cleared, both groups marked.
void Lock(SelfCheckBox* box, SelectGroup* races, SelectGroup* classes, int32_t lock, int32_t& race, int32_t& cls);
// Whether the hero passes, -1 accepting all. A hero without a table row has no race or class: it
// passes only while nothing filters.
bool Passes(const HeroVo& hero, int32_t race, int32_t cls);

// Binds the owner's box and buttons to its steps; the class step also takes re-taps.
template <class Owner>
void Bind(Owner* owner) {
  Engine::Ref<Owner> self(owner);
  if (SelfCheckBox* box = owner->checkAll.Get())
    box->callback = [self](SelfCheckBox* clicked) {
      if (Owner* o = self.Get()) o->OnCheck(clicked);
    };
  if (SelectGroup* races = owner->selectGroupZhongZu.Get())
    races->callBack = [self](int32_t index) {
      if (Owner* o = self.Get()) o->OnSelectZongZu(index);
    };
  if (SelectGroup* classes = owner->selectGroupZhiYe.Get()) {
    SelectGroup::IntCallback onClass = [self](int32_t index) {
      if (Owner* o = self.Get()) o->OnSelectZhiYe(index);
    };
    classes->callBack = onClass;
    classes->callBackReclick = onClass;
  }
}

// A row of `buttons` select buttons, indexes 1 … buttons.
Prefab::Node Group(const char* name, float y, int buttons);
// The select-all box with its three looks.
Prefab::Node Box(float x, float y);

// The box and the six race and five class buttons, bound to the owner's fields.
template <class Owner>
std::vector<Prefab::Node> Describe(float boxX, float raceY, float classY) {
  return {
      Box(boxX, raceY).Add(Prefab::Script<SelfCheckBox>(), &Owner::checkAll),
      Group("selectGroupZhongZu", raceY, 6).Add(Prefab::Script<SelectGroup>(), &Owner::selectGroupZhongZu),
      Group("selectGroupZhiYe", classY, 5).Add(Prefab::Script<SelectGroup>(), &Owner::selectGroupZhiYe),
  };
}

}  // namespace HeroFilter

}  // namespace Veyrun
