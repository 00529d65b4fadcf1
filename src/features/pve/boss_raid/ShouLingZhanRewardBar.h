#pragma once
// One raid mail: its text and a claim button while it holds an unclaimed reward. The row reacts
// only to that button.

#include <memory>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EmailVo;

class ShouLingZhanRewardBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShouLingZhanPanel/ShouLingZhanRewardPanel/ShouLingZhanRewardBar";

  std::shared_ptr<const EmailVo> emailVo;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnLingQu;

  static Prefab::Node Describe();
  // A mail holding reward items not yet claimed.
  static bool Claimable(const EmailVo& mail);

  void Start() override;
  void Create(const Payload& data) override;
  void Show();
  void BtnClick(Engine::GameObject* button) override;
};

}  // namespace Veyrun
