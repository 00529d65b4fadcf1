#pragma once
// What the detail cells of the trial list screens (the race trial's and the deification trial's)
// hold alike: the type shown with its background, the rewards centred in their row and the enter
// button. Each screen's cell adds its records, texts and what its enter does.

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class DropItem;
class DropVo;

class TrialListCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> btnEnter;
  std::vector<Engine::Ref<Engine::GameObject>> objBgs;  // type n's at n − 1
  int32_t type = 0;
};

namespace TrialListCells {

// The cell on `type`: its background shown, the others hidden.
void ShowType(TrialListCell& cell, int32_t type);
// `rewards` on the drop cells `refs`, centred in the row `fit`.
void ShowRewards(const std::vector<DropVo>& rewards, const std::vector<Engine::Ref<DropItem>>& refs,
                 const Engine::Ref<Ui::Widget>& fit);
// The same on the cell's own row.
void ShowRewards(TrialListCell& cell, const std::vector<DropVo>& rewards);

}  // namespace TrialListCells

}  // namespace Veyrun
