#pragma once
// The zero-cost offer's button on the exploration screen: shown while the offer's screen is
// unlocked and an offer is left, with the countdown to the refund once the offer is bought; a
// tap opens the offer's screen (162). It follows the purchases (1054) and the main tasks (1202),
// and has the screen lay its row of shop buttons out again when it shows or hides.
//
// The current offer and its refund moment are one rule for this button and for the offer's
// screen, kept here, in the lower of the two layers.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticLingYuanGouVo;

class LingYuanGouTanSuoButton : public Engine::Behaviour {
 public:
  // The first offer in table order that is not bought, or bought and not refunded; null when
  // every offer is bought and refunded (or there is no table or no payment model).
  static std::shared_ptr<const StaticLingYuanGouVo> FindNowVo();
  // Epoch ms from which the refund of a bought offer may be claimed: its purchase time plus its
  // delay; none while it is not bought. A purchase without a time counts from 0, logged.
  static std::optional<int64_t> RefundTime(const StaticLingYuanGouVo& vo);

  // Laid out in the screen's row of shop buttons.
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtCountDown;
  std::shared_ptr<const StaticLingYuanGouVo> staticLingYuanGouVo;
  int64_t targetTime = 0;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  std::shared_ptr<const StaticLingYuanGouVo> GetNowVo() const;
  // Hidden before the screen is unlocked or without an offer; the countdown only once bought.
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
