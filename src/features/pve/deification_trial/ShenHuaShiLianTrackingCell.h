#pragma once
// The floating marker over a deification type's entrance on the walkable map: the attempts
// left while the type is open, the time until it opens while closed. The look switches at each
// 1221 only; until then a passed countdown runs on into the past.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/markers/NormalMapTracking.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ShenHuaShiLianVo;
struct StaticShenHuaBossVo;

class ShenHuaShiLianTrackingCell : public NormalMapTrackingCell {
 public:
  // Authored: the type is set in the marker's asset.
  int32_t type = 0;
  Engine::Ref<Engine::GameObject> groupCountDown;
  Engine::Ref<Engine::GameObject> groupChallengeTime;
  Engine::Ref<Ui::Label> txtChallengeTime;
  Engine::Ref<Ui::Label> txtCountDown;

  int32_t targetTime = 0;
  std::shared_ptr<ShenHuaShiLianVo> shenHuaShiLianVo;
  const StaticShenHuaBossVo* staticShenHuaBossVo = nullptr;

  // A marker of `type`, tagged with TagOf(type).
  static Prefab::Node Describe(int32_t type);
  // "ShenHuaShiLianTrackingCell<type>": the tag the type's entrance announces.
  static std::string TagOf(int32_t type);

  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void Update() override;
  void Init(Engine::Camera* camera, Engine::Transform* trans) override;
  void Create(const Payload& data) override;
  void ShowView(const Payload& unused);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
