#pragma once
// The raid's mailbox (299): its mails with rewards first, more items before fewer, unclaimed
// before claimed; claim one or all. The server pays each mail once.

#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EmailVo;
class EndlessScrollView;

class ShouLingZhanRewardPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scroller;
  Engine::Ref<Engine::GameObject> btnYiJian;

  static Prefab::Node Describe();
  // Whether a comes before b.
  static bool Sort(const std::shared_ptr<EmailVo>& a, const std::shared_ptr<EmailVo>& b);

  void Start() override;
  void OnDestroy() override;

  void Show(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
