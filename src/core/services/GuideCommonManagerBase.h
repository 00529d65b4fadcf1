#pragma once
// The tutorial engine as the connection and the panel manager see it: at most one armed start row
// and one armed confirm row; the connection disarms a row once it has written its id into a
// request.

#include <memory>

#include "base/Seam.h"
#include "core/StaticGuideOpenVo.h"

namespace Veyrun {

class GuideCommonManagerBase {
 public:
  virtual ~GuideCommonManagerBase() = default;
  std::shared_ptr<const StaticGuideOpenVo> injectStartVo;
  std::shared_ptr<const StaticGuideOpenVo> injectConfirmVo;
  // Whether a tutorial step is running (the back key then closes nothing).
  virtual bool HasCurrentStep() const { return false; }
  // Stops the engine: the running guide ends and no step follows (a minor logged out mid-step).
  virtual void Destroy() {}
};

namespace StandIns {
class GuideCommonManager;
}
using GuideSeam = Seam<GuideCommonManagerBase, StandIns::GuideCommonManager>;
extern template class Seam<GuideCommonManagerBase, StandIns::GuideCommonManager>;

}  // namespace Veyrun
