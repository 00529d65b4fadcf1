#pragma once
// The minors' play-window poll of the main scene: over 60 s of game time after the last poll it
// asks the anti-addiction service to log out a minor whose window has closed. It lives on the
// main scene's root rather than on the main panel, so it keeps polling while a full-screen tab
// or the battle screen hides the panel. During a battle a poll that comes due waits for the
// battle screen to close, so the battle's result reaches the server before any logout. The
// server enforces the windows itself; this is the client's mirror.

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class FangChenMiPoll : public Engine::Behaviour {
 public:
  static constexpr float kInterval = 60.0f;

  // Game time in seconds of the last poll; the main panel sets it 60 s back when it starts, so
  // the first poll runs on the next frame.
  float checkKickOutTime = 0;
  // A battle screen is open now.
  bool inBattle = false;
  // A poll came due during the battle.
  bool pendingAfterBattle = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnPnOpen(const Payload& obj);
  void OnPnClose(const Payload& obj);
  void KickOut();
};

}  // namespace Veyrun
