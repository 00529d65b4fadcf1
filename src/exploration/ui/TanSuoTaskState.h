#pragma once
// The task marker over one exploration cell, as the cell drives it: the marker layer creates it
// on a cell's request (TanSuoAddTaskState) and hands it back; the cell then passes state changes,
// shows or hides it and lets it play its appear animation. The drawing comes with the marker layer.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuoTaskState : public Engine::Behaviour {
 public:
  virtual void ChangeState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi);
  virtual void Show(bool show);
  virtual void PlayAnim();
};

class TanSuo3DBaseCell;

// The request of TanSuoAddTaskState (100134): the cell, the callback that hands the new marker to
// it, and the state, subtype and level to show.
struct TanSuoAddTaskStateArgs {
  Engine::Ref<TanSuo3DBaseCell> cell;
  std::function<void(TanSuoTaskState*)> callback;
  int32_t state = 0;
  int32_t subtype = 0;
  int32_t level = 0;
};

}  // namespace Veyrun
