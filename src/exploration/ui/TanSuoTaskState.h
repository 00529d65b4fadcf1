#pragma once
// The task marker over one exploration cell, as the cell drives it: the marker layer creates it
// on a cell's request (TanSuoAddTaskState) and hands it back; the cell then passes state changes,
// shows or hides it and lets it play its appear animation. The drawing comes with the marker layer.

#include <cstdint>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuoTaskState : public Engine::Behaviour {
 public:
  virtual void ChangeState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi);
  virtual void Show(bool show);
  virtual void PlayAnim();
};

}  // namespace Veyrun
