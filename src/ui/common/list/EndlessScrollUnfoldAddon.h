#pragma once
// Unfolds or folds one row of a vertical endless list: the row's height runs in a straight line
// between `originHeight` and `targetHeight` over `duration` seconds of game time, the rows below
// it move with its bottom edge and the list's content length follows. The player cannot drag
// the list while a row animates. The unfolded state lives in the row's record, so it survives
// the row object's return to the pool.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class EndlessScrollBar;
class EndlessScrollView;

class EndlessScrollUnfoldAddon : public Engine::Behaviour {
 public:
  static constexpr const char* kRowNotLive = "指定条目不在视野中";

  Engine::Ref<EndlessScrollView> scrollView;
  int originHeight = 0;
  int targetHeight = 0;
  float duration = 0.3f;
  int nowIndex = 0;
  bool playing = false;
  float startTime = 0;
  Engine::Ref<EndlessScrollBar> nowBar;
  bool open = false;
  int deltaHeight = 0;
  float originPos = 0;

  // Toggles the row showing data index `index`; ignored while a row animates.
  void Play(int index);
  // The list of the same object.
  void Reset();

  void Update() override;
};

}  // namespace Veyrun
