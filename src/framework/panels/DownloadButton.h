#pragma once
// The small progress button of the exploration main screen that opens the download screen.

#include <functional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun {
namespace Ui {
class Label;
}

class DownloadButton : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> objPause;
  Engine::Ref<Engine::GameObject> objAcive;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Engine::GameObject> objReward;
  std::function<void()> onActiveChange;

  void Start() override;
  void Update() override;
  void BtnClick(Engine::GameObject* btn);
};

}  // namespace Veyrun
