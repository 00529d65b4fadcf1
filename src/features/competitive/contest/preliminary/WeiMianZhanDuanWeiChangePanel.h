#pragma once
// The show of a risen contest tier after a preliminary fight (and of a step within one tier): the
// old and the new tier, the points gained and against the new band's top, revealed in stages with
// the emblem's rise animation, sounds and an effect. A tap before the first stage reveals all;
// the next tap closes.

#include <cstdint>

#include "base/Payload.h"
#include "features/competitive/TierChangePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class WeiMianZhanDuanWeiChangePanel : public TierChangePanel {
 public:
  static Prefab::Node Describe();

  void ShowView(const Payload& unused = {}) override;

 protected:
  void Close() override;
};

}  // namespace Veyrun
