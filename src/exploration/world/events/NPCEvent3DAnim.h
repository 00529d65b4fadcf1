#pragma once
// The controller of a map event's timeline: binds the cells to the timeline's tracks and plays it.
// Its behaviour comes with the map-event timelines; until then it does nothing, and a cell that
// waits for its end must not rely on the end arriving.

#include <functional>
#include <memory>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

class NPCEvent3DAnim : public Engine::Behaviour {
 public:
  // `onEnd` runs once the timeline has played to its end.
  virtual void Create(TanSuo3DBaseCell* cell, std::shared_ptr<const StaticTanSuoMapEventVo> eventVo,
                      TanSuo3DScene* tansuoMap, std::function<void()> onEnd);
  virtual void PlayAnim();
};

}  // namespace Veyrun
