#pragma once
// The tutorial engine as the connection and the panel manager see it: at most one armed start row
// and one armed confirm row; the connection disarms a row once it has written its id into a
// request.

#include <memory>
#include <vector>

#include "base/Seam.h"
#include "core/StaticGuideOpenVo.h"
#include "platform/engine/Trackable.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

class GuideCommonManagerBase {
 public:
  virtual ~GuideCommonManagerBase() = default;
  std::shared_ptr<const StaticGuideOpenVo> injectStartVo;
  std::shared_ptr<const StaticGuideOpenVo> injectConfirmVo;
  // Whether a tutorial step is running (the back key then closes nothing).
  virtual bool HasCurrentStep() const { return false; }
  // Buttons that stay clickable while the tutorial blocks input (the confirm dialog adds its own).
  std::vector<Engine::Ref<Engine::GameObject>> guideBtns;
};

namespace StandIns {
class GuideCommonManager;
}
using GuideSeam = Seam<GuideCommonManagerBase, StandIns::GuideCommonManager>;
extern template class Seam<GuideCommonManagerBase, StandIns::GuideCommonManager>;

}  // namespace Veyrun
