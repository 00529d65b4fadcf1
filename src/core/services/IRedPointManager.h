#pragma once
// The red-dot listeners, as the state root registers them at the end of the start sequence.

#include "base/Seam.h"

namespace Veyrun {

class IRedPointManager {
 public:
  virtual ~IRedPointManager() = default;
  // Registers every feature's red-dot listeners when the bus holds none of them: on the first
  // call, and again after a logout has cleared the bus.
  virtual void Init() = 0;
};

namespace StandIns {
class RedPointManager;
}
using RedPointSeam = Seam<IRedPointManager, StandIns::RedPointManager>;
extern template class Seam<IRedPointManager, StandIns::RedPointManager>;

}  // namespace Veyrun
