#pragma once
// A page of the friends window (list, applications, search, black list): a component of the
// window, not a screen. The window hides and clears every page before it initialises the chosen
// one, so a hidden page ignores refresh events.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class EndlessScrollView;

class FriendPage : public Engine::Behaviour {
 public:
  // The page is showing and may refresh.
  bool init = false;

  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;

  // Sets `init` and cancels the list's pending row-entry tweens, so the next layout plays them;
  // a page adds its data request.
  virtual void Init();
  // Clears `init` and empties the list.
  virtual void Clear();
};

}  // namespace Veyrun
