#pragma once
// The staging of a treasure box's opening on the exploration map: the opening timeline, the
// drops laid out around the box and flown to the avatar. Only what the box cell calls exists so
// far; the staging itself comes with the map-event animations.

#include <functional>
#include <memory>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuo3DResourceCell;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

class BoxOpen3DAnim : public Engine::Behaviour {
 public:
  // Binds the box and its event; `onFinish` runs when the staging is over.
  virtual void Create(TanSuo3DResourceCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                      TanSuo3DScene* tansuoMap, std::function<void()> onFinish);
  virtual void PlayAnim();
  // Shows the box as opened, without playing.
  virtual void SetToEnd();
};

}  // namespace Veyrun
