#pragma once
// Buys extra attempts (or a count of goods) with diamonds (1118): the count is stepped between 1
// and a maximum and handed to the caller's callback when the diamonds cover it. The diamond
// check is advice to the player; the server decides the purchase.

#include <cstdint>
#include <string>

#include "base/BoundCallback.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class BuyTimePanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/BuyTimePanel";

  // Authored.
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<Engine::GameObject> btnCancel;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnSmall;
  Engine::Ref<Engine::GameObject> btnMax;

  // Receives the chosen count as an integer payload.
  CallBackFunctionWithObject OK;
  int32_t price = 0;
  int32_t maxTime = 0;
  int32_t nowTime = 0;
  std::string txt0;

  // `txt0` not empty: the goods form, starting at a count of 1; else the count starts at maxTime.
  void CreateConfirm(int32_t price, CallBackFunctionWithObject OK, int32_t maxTime, const std::string& txt0 = "");
  void Show();
  void BtnClick(Engine::GameObject* btn);
  void OKClick(Engine::GameObject* btn);
  void Cancel(Engine::GameObject* btn);

  // Binds the buttons; the common first-frame step does not run.
  void Start() override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
