#pragma once
// The enter-game screen (19) as the account entry reaches it once it has opened it after a
// platform login: the entry opens it by id and hands over whether the games-platform quick
// start led there. The entry's install answers with LoginPanel2; a null install puts the
// recording stand-in back.

#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class IEnterGameScreen {
 public:
  virtual ~IEnterGameScreen() = default;
  // LoginPanel2.InitTapQuickLogin on the opened screen's object.
  virtual void InitTapQuickLogin(Engine::GameObject* screen, bool taptapQuickLogin) = 0;
};

namespace Account {

class EnterGameScreenStandIn final : public IEnterGameScreen {
 public:
  void InitTapQuickLogin(Engine::GameObject* screen, bool taptapQuickLogin) override {
    calls.push_back({screen, taptapQuickLogin});
  }
  struct Call {
    Engine::GameObject* screen;
    bool taptapQuickLogin;
  };
  std::vector<Call> calls;
};

using EnterGameScreenSeam = Seam<IEnterGameScreen, EnterGameScreenStandIn>;

}  // namespace Account
}  // namespace Veyrun
