#pragma once
// The opening of a chest on a small walkable map, over the opening timeline of the same asset: the
// avatar turns to the chest, each reward lights one of ten drop anchors drawn at random in its
// quality's colour with its icon, the avatar is let go, the reward panel opens, and when it closes
// the chest is collected and the object goes. The asset calls `PlayPlayEffect` to fly light balls
// from the lit anchors into the avatar.
//
// Beyond the plain rules: a timeline on the opening's own object does not destroy it when it
// ends, so a reward panel held open past the timeline still collects the chest; rewards past the tenth (or past the
// anchors the asset has) light no anchor (logged); the panel still lists every reward. A reward without a row lights
// blue without an icon (logged).

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
struct Texture2D;
}  // namespace Veyrun::Engine

namespace Veyrun {

class Normal3DBaseCell;
class Normal3DCellAnim;
class Normal3DScene;
class TanSuoBoxEffect2;
struct StaticTanSuoMapEventVo;

class NormalBoxOpen3DAnim : public Engine::Behaviour {
 public:
  static constexpr int32_t kAnchorCount = 10;
  static constexpr const char* kBoxEffect = "3DScene/TanSuo3DScene/Effect/TanSuoBoxEffect2";
  static constexpr const char* kLightBall = "Effects/TanSuo/Item/Fx_LightBall_Orange";
  static constexpr const char* kLightBallBlast = "Effects/TanSuo/Item/Fx_LightBallBlast_Orange";

  // ---- Fields, in declaration order.
  float moveableTime = 1.95f;
  float showGetRewardTime = 2;
  Engine::Ref<Normal3DCellAnim> cellAnim;                     // template
  std::vector<Engine::Ref<Engine::Transform>> resourceTrans;  // template: the drop anchors
  Engine::Ref<Normal3DBaseCell> resourceCell;
  Engine::Ref<Normal3DScene> nowMap;
  std::function<void()> onFinish;
  Engine::Ref<TanSuoBoxEffect2> eft;
  // Anchor index and quality colour, in the order the anchors were lit.
  std::vector<std::pair<int32_t, int32_t>> tempDic;
  std::vector<DropVo> drops;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // Drops its delayed calls and its listener and releases every handle.
  void OnDestroy() override;

  // Binds the chest to the timeline; `onFinish` runs when the reward panel closes.
  virtual void Create(Normal3DBaseCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                      Normal3DScene* tansuoMap, std::function<void()> onFinish);
  virtual void InitDrop(const std::vector<DropVo>& drops);
  virtual void PlayAnim();
  // Shows the opened chest: the timeline at its end.
  virtual void SetToEnd();
  // Light balls from the lit anchors into the avatar.
  virtual void PlayPlayEffect();
  // Listener of PnClose while the reward panel is open.
  virtual void OnPnClose(const Payload& obj);

 private:
  void LightAnchors();
  void OpenRewardPanel();
  void Listen(bool on);
  bool listening_ = false;
  std::vector<std::unique_ptr<Engine::Texture2D>> pictures_;
};

}  // namespace Veyrun
