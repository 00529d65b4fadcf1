/*
 * Applies the filter steps to a list's own widgets and values, which the object holds by
 * reference. Changes to `race_` and `duty_` therefore land directly in the list, and the list's
 * fields must outlive this object.
 */
#include "ui/common/widgets/HeroFilters.h"

#include "base/HotFix.h"

namespace Veyrun {

bool HeroFilters::Check(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&HeroFilters::Check, this, box);
  // An unticked box means the tap tried to clear it, so it is ticked again and the filters are
  // left alone.
  if (box && !box->Selected()) {
    box->SetSelected(true);
    return false;
  }
  race_ = -1;
  duty_ = -1;
  ClearGroups();
  return true;
}

void HeroFilters::ChooseRace(int32_t index) {
  VEYRUN_HOTFIX(&HeroFilters::ChooseRace, this, index);
  race_ = index;
  if (SelfCheckBox* box = checkAll_.Get()) box->SetSelected(false);
}

void HeroFilters::ChooseDuty(int32_t index) {
  VEYRUN_HOTFIX(&HeroFilters::ChooseDuty, this, index);
  // With duty 2 chosen, another 2 resets the filter to -1, and a third 2 chooses it again.
  if (index == duty_) {
    duty_ = -1;
    if (SelectGroup* duties = duties_.Get()) duties->SetIndex(-1);
  } else {
    duty_ = index;
  }
  if (SelfCheckBox* box = checkAll_.Get()) box->SetSelected(false);
}

void HeroFilters::Lock(int32_t race) {
  VEYRUN_HOTFIX(&HeroFilters::Lock, this, race);
  if (SelfCheckBox* box = checkAll_.Get()) box->SetEnable(false);
  if (SelectGroup* races = races_.Get()) {
    // Buttons are matched by their own `index`, not by their place in the list.
    for (const Engine::Ref<SelectBtn>& ref : races->selects)
      if (SelectBtn* btn = ref.Get()) btn->SetEnable(btn->index == race);
    races->SetIndex(race);
  }
  race_ = race;
  duty_ = -1;
  if (SelectGroup* duties = duties_.Get()) duties->SetIndex(-1);
}

void HeroFilters::ClearGroups() {
  VEYRUN_HOTFIX(&HeroFilters::ClearGroups, this);
  if (SelectGroup* races = races_.Get()) races->SetIndex(-1);
  if (SelectGroup* duties = duties_.Get()) duties->SetIndex(-1);
}

}  // namespace Veyrun
