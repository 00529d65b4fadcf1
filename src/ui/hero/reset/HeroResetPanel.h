#pragma once
// The hero reset dialog (139): the diamond price of setting the hero back to rank step 1 (free up
// to step 70, 30 up to step 100, 50 above), and on OK the reset request when the player can pay.
// The success tip does not wait for the server; the hero list that follows refreshes the screens.
// OK answers once: a second tap while the dialog closes sends no second reset.

#include <cstdint>
#include <functional>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/hero/rank/IHeroRankPageTargets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroVo;

class HeroResetPanel : public BasePanel, public IHeroResetTarget {
 public:
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnOK;
  HeroVo* heroVo = nullptr;
  std::function<void()> onResetSuccess;

  static Prefab::Node Describe();
  // Diamonds a reset of a hero at rank step `level` costs, and the dialog's text for it.
  static int32_t Cost(int32_t level);
  static std::string Desc(int32_t level);

  void Start() override;
  void Create(HeroVo* heroVo, std::function<void()> onResetSuccess) override;
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);

 private:
  bool answered_ = false;
};

}  // namespace Veyrun
