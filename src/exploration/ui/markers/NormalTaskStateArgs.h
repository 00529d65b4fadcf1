#pragma once
// The request of NormalAddTaskState (100137): as the exploration cells' request, for a cell of a
// small walkable map. That map's cells carry no marker anchor or drag handlers of their own here,
// so the request brings them.

#include <cstdint>
#include <functional>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class NormalMapCell;
class TanSuoTaskState;

// The cell's marker anchor and its map's drag-start, drag, drag-end and touch-end handlers.
struct NormalTaskStateAnchor {
  Engine::Ref<Engine::Transform> tsTaskState;
  std::function<void(Engine::Vector3)> onDragStart;
  std::function<void(Engine::Vector3)> onDrag;
  std::function<void(Engine::Vector3)> onDragEnd;
  std::function<void(Engine::Vector3)> onTouchEnd;
};

struct NormalAddTaskStateArgs {
  Engine::Ref<NormalMapCell> cell;
  std::function<void(TanSuoTaskState*)> callback;
  int32_t state = 0;
  int32_t subtype = 0;
  int32_t level = 0;
  NormalTaskStateAnchor anchor;
};

}  // namespace Veyrun
