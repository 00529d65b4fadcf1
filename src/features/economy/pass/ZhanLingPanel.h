#pragma once
// The battle pass screen (168): one row per pass level, the level and experience header, the
// season's countdown, claim all, and the ways to the level purchase (170), the paid track (169)
// and the tasks (171). It sends nothing when it opens and redraws from the model on every 1225.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
struct StaticZhanLingVo;

class ZhanLingPanel : public BasePanel {
 public:
  static constexpr const char* kAllClaimed = "所有奖励已领取";
  static constexpr const char* kBought = "已购买";

  std::shared_ptr<const StaticZhanLingVo> nowVo;
  std::shared_ptr<const StaticZhanLingVo> nextVo;
  bool init = true;
  int64_t targetTime = 0;

  // Authored.
  Engine::Ref<Ui::Label> txtNowLevel;
  Engine::Ref<Ui::Label> txtExp;
  Engine::Ref<Ui::Sprite> imgExp;
  Engine::Ref<Engine::GameObject> btnBuyLevel;
  Engine::Ref<Engine::GameObject> btnYiJianLingQu;
  Engine::Ref<Engine::GameObject> btnBuyZhanLing;
  Engine::Ref<Engine::GameObject> btnTask;
  Engine::Ref<Engine::GameObject> ptTask;
  Engine::Ref<Engine::GameObject> objLockHaoHua;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void GetTargetTime();

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
