#pragma once
// The raid box (290): claims the box of one ended boss, lets the player open it once the box has
// appeared and the claim is answered, then shows what was inside. Not closable while the box is
// unopened, unless the claim or the opening is refused, the connection drops, or no answer comes
// within 10 s. The server pays each box once.

#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class DropItem;
class ShouLingBossVo;
class ShouLingChallengeRoleVo;

class ShouLingZhanBoxRewardPanel : public BasePanel {
 public:
  static constexpr int kDropSlots = 6;
  static constexpr float kAnswerWait = 10;

  std::shared_ptr<const ShouLingBossVo> shouLingBossVo;
  std::shared_ptr<const ShouLingChallengeRoleVo> myChalleneVo;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  float openTime = 0.666f;
  Engine::Ref<Engine::GameObject> btnOpen, groupItem;
  Engine::Ref<Ui::Widget> itemWidget;
  std::vector<Engine::Ref<DropItem>> dropItems;
  bool showAnimFinish = false;
  bool pktEnd = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void Create(std::shared_ptr<const ShouLingBossVo> boss);
  void ShowStatic();
  void SendPacket();
  void ShowView(const Payload& unused = {});
  void OnShowAnimFinish(const Payload& unused = {});
  void CheckBtnOpen();
  void BtnClick(Engine::GameObject* button);
  void OnSuccessPackage(const Payload& unused = {});

  // The box item: the first item of the participant's reward string, when it is a bag item.
  int32_t BoxItemId() const;

 private:
  void OnRefusal(const Payload& unused);
  void OnDisconnect(const Payload& unused);
  void OnWaitTimeout(const Payload& unused);
  void Release(const std::string& why);
  void Listen(bool on);
  void ListenPackage(bool on);
  bool listening_ = false, listeningPackage_ = false, opening_ = false, opened_ = false;
};

}  // namespace Veyrun
