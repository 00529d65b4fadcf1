#pragma once
// The exploration's battle confirm dialog (1918): the common yes-or-no dialog under its own id,
// so that it opens over the enemy card without taking the place of a dialog already open.

#include "ui/common/dialogs/ConfirmPanel.h"

namespace Veyrun {

class TanSuoBattleConfirmPanel : public ConfirmPanel {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
