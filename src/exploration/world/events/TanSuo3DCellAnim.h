#pragma once
// The controller on the root of every map-event timeline template. The timeline itself (binding
// the tracks, the start condition, playing and ending) comes with the map-event timelines; until
// then this is the least the cells that start an event call, and a template without its own
// controller plays nothing.

#include <functional>
#include <memory>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

class TanSuo3DCellAnim : public Engine::Behaviour {
 public:
  // Binds the event; `endCallback` runs when it ends (may be empty).
  virtual void Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* tansuoMap,
                      std::function<void()> endCallback);
  // Registers one cell of the event (the caller has set the row's track name).
  virtual void AddCell(TanSuo3DBaseCell* cell);
};

}  // namespace Veyrun
