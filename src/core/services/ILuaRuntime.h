#pragma once
// The script runtime, as the entry object ticks it every frame.

#include "base/Seam.h"

namespace Veyrun {

class ILuaRuntime {
 public:
  virtual ~ILuaRuntime() = default;
  // The environment's periodic maintenance step.
  virtual void Tick() = 0;
};

namespace StandIns {
class LuaRuntime;
}
using LuaRuntimeSeam = Seam<ILuaRuntime, StandIns::LuaRuntime>;
extern template class Seam<ILuaRuntime, StandIns::LuaRuntime>;

}  // namespace Veyrun
