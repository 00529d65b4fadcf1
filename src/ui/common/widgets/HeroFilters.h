#pragma once
// The race and duty filters of a hero list: an all-heroes box that cannot be cleared by hand, a
// race group and a duty group whose second click on the chosen duty shows every duty again. A
// list holds the widgets and the two filter values (-1: all) and redraws when a step says so.

#include <cstdint>

#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {

class HeroFilters {
 public:
  HeroFilters(Engine::Ref<SelfCheckBox>& checkAll, Engine::Ref<SelectGroup>& races, Engine::Ref<SelectGroup>& duties,
              int32_t& race, int32_t& duty)
      : checkAll_(checkAll), races_(races), duties_(duties), race_(race), duty_(duty) {}

  // The box reports to the list's OnCheck, the race group to OnSelectZongZu, the duty group to
  // OnSelectZhiYe for a new choice and for a click on its chosen button; then the box is ticked.
  template <class List>
  static void Connect(List& list) {
    Engine::Ref<List> self(&list);
    if (SelfCheckBox* box = list.checkAll.Get())
      box->callback = [self](SelfCheckBox* clicked) {
        if (List* l = self.Get()) l->OnCheck(clicked);
      };
    if (SelectGroup* races = list.selectGroupZhongZu.Get())
      races->callBack = [self](int32_t index) {
        if (List* l = self.Get()) l->OnSelectZongZu(index);
      };
    if (SelectGroup* duties = list.selectGroupZhiYe.Get()) {
      SelectGroup::IntCallback onDuty = [self](int32_t index) {
        if (List* l = self.Get()) l->OnSelectZhiYe(index);
      };
      duties->callBack = onDuty;
      duties->callBackReclick = onDuty;
    }
    if (SelfCheckBox* box = list.checkAll.Get()) box->SetSelected(true);
  }

  // The box toggled: cleared by hand it is ticked again and nothing changes (false); ticked, both
  // filters and both groups are cleared (true: redraw).
  bool Check(SelfCheckBox* box);
  // A race chosen: the filter takes it and the box is cleared.
  void ChooseRace(int32_t index);
  // A duty chosen: the chosen one again clears the filter; the box is cleared.
  void ChooseDuty(int32_t index);
  // Only `race`: the box and the other race buttons are disabled, the duty filter cleared.
  void Lock(int32_t race);
  // Both groups show no choice.
  void ClearGroups();

 private:
  Engine::Ref<SelfCheckBox>& checkAll_;
  Engine::Ref<SelectGroup>& races_;
  Engine::Ref<SelectGroup>& duties_;
  int32_t& race_;
  int32_t& duty_;
};

}  // namespace Veyrun
