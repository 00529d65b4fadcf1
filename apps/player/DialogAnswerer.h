#pragma once
// Development builds: answers every confirm dialog the game shows, as a tester tapping one of
// its buttons would, so the headless player can go through a reconnection offer (or decline
// it). A dialog is answered once it has been open for the delay in game time, through the
// panel manager's press of the OK or cancel button; each answer is logged.

#if VEYRUN_DEV_TOOLS

#include <optional>

#include "player/PlayerOptions.h"

namespace Veyrun::PlayerHost {

class DialogAnswerer {
 public:
  // Checks at the end of every frame from now on; Answer::None answers nothing.
  DialogAnswerer(Answer answer, double delaySeconds);
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  void Check();
  int answered() const { return answered_; }

 private:
  Answer answer_;
  double delaySeconds_;
  // Game time at which the open dialog was first seen.
  std::optional<double> shownAt_;
  int answered_ = 0;
  int hook_ = -1;
};

}  // namespace Veyrun::PlayerHost

#endif
