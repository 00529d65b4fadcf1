#pragma once
// The guessing event's hub: the daily free guessing coins, refills, the happy-coin shop, the
// rules and the way to the bet, with the time left to the event's end. Its preview counts down
// to the start and goes away by itself once guessing opens. The server keeps every count; the
// screens show what its 1142 messages report.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DravikCCCPanel : public BasePanel {
 public:
  static constexpr int32_t kMaxBuyTime = 10;
  static constexpr int64_t kShopDotAbove = 99;

  Engine::Ref<Engine::GameObject> btnLingQu, btnYiLingQu, btnCCCBuChong, btnEnter, btnShop, btnInfo, ptShop;
  Engine::Ref<Ui::Label> txtLingQu, txtCountDown;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void ShowShopDot(const Payload& unused = {});
  void OnFrame();
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
  bool hooked_ = false;
  bool loggedNoStake_ = false;
};

class DravikCCCPrePanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<Ui::Label> txtCountDown;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void OnFrame();

 private:
  void Unhook();
  bool hooked_ = false;
};

}  // namespace Veyrun
