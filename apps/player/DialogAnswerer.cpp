#include "player/DialogAnswerer.h"

#if VEYRUN_DEV_TOOLS

#include <cstdio>
#include <string>

#include "core/services/IUIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"

namespace Veyrun::PlayerHost {

DialogAnswerer::DialogAnswerer(Answer answer, double delaySeconds) : answer_(answer), delaySeconds_(delaySeconds) {
  if (answer_ != Answer::None) hook_ = Engine::Player::AddEndOfFrameHook([this] { Check(); });
}

DialogAnswerer::~DialogAnswerer() {
  if (hook_ >= 0) Engine::Player::RemoveEndOfFrameHook(hook_);
}

void DialogAnswerer::Check() {
  if (answer_ == Answer::None) return;
  // The current scene's panel manager, as the game reaches it.
  IUIManager& ui = UIManagerSeam::Get();
  if (!ui.HasConfirmPanel()) {
    shownAt_.reset();
    return;
  }
  const double now = Engine::Time::timeAsDouble();
  if (!shownAt_) shownAt_ = now;
  if (now - *shownAt_ < delaySeconds_) return;
  char waited[32];
  std::snprintf(waited, sizeof waited, "%.2f", now - *shownAt_);
  Engine::Debug::Log("[answer] " + std::string(AnswerLabel(answer_)) + " after " + waited + " s");
  // A button's callback may open the next dialog at once: that one gets its own delay.
  shownAt_.reset();
  ++answered_;
  if (answer_ == Answer::OK) {
    ui.PressConfirmOK();
  } else {
    ui.PressConfirmCancel();
  }
}

}  // namespace Veyrun::PlayerHost

#endif
