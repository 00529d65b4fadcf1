#pragma once
// The staging of a treasure box's opening on the exploration map, over the opening timeline of
// the same template: the avatar turns to the box, the drops light up in slots around it, the
// avatar is let go, the lights fly into the avatar, each drop's icon flies to the top bar, and
// the object removes itself and reports. A box already opened shows the end pose instead.
//
// Beyond the plain rules: a drop that finds no free slot (more placed drops than slots, or a
// template with fewer slots) gets no light but still flies its icon (logged); a drop whose row
// is missing lights in colour 1 without an icon picture (logged).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
struct Texture2D;
}  // namespace Veyrun::Engine

namespace Veyrun {

class TanSuo3DCellAnim;
class TanSuo3DResourceCell;
class TanSuo3DScene;
class DropVo;
struct StaticTanSuoMapEventVo;

class BoxOpen3DAnim : public Engine::Behaviour {
 public:
  static constexpr int32_t kSlotCount = 20;
  static constexpr int32_t kFlyIconKind = 2;
  static constexpr const char* kLightBlue = "Effects/TanSuo/Item/Fx_DiaoLuoGuang_Blue";
  static constexpr const char* kLightPurple = "Effects/TanSuo/Item/Fx_DiaoLuoGuang_Purple";
  static constexpr const char* kLightOrange = "Effects/TanSuo/Item/Fx_DiaoLuoGuang_Orange_tk1";

  // ---- Fields, in the order of their table.
  float moveableTime = 1.95f;
  float showGetRewardTime = 2;
  float getRewardDelta = 2;
  float iconFlyTime = 3;
  float iconDisappearTime = 0.5f;
  float destroyTime = 2;
  Engine::Vector3 iconPosition{0, 250, 0};
  Engine::Ref<TanSuo3DCellAnim> cellAnim;                  // template
  std::vector<Engine::Ref<Engine::Transform>> resourceTrans;  // template: the slots, each with a follow tween
  Engine::Ref<TanSuo3DResourceCell> resourceCell;
  Engine::Ref<TanSuo3DScene> nowMap;
  std::function<void()> onFinish;
  std::map<int32_t, int32_t> tempDic;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // Drops its delayed calls and releases every handle.
  void OnDestroy() override;

  // Binds the box and its event to the timeline; `onFinish` runs when the staging is over.
  virtual void Create(TanSuo3DResourceCell* resourceCell, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                      TanSuo3DScene* tansuoMap, std::function<void()> onFinish);
  virtual void PlayAnim();
  // Shows the box as opened, without playing.
  virtual void SetToEnd();

  // The drop light's template for a quality colour.
  static const char* LightPath(int32_t color);

 private:
  // BoxOpen3DAnim.cpp
  // Lays out drop `index` of the box: its light in a free slot, its icon flight.
  void PlaceDrop(const DropVo& drop, int32_t index, std::vector<int32_t>& freeSlots);
  // The light under `slot` has loaded: its icon picture follows.
  void LightLoaded(Engine::GameObject* light, const std::string& iconPath);
  void FlyIcon(const DropVo& drop);
  void LetAvatarGo();
  void FlyLights();
  void Finish();

  std::vector<std::unique_ptr<Engine::Texture2D>> pictures_;
};

}  // namespace Veyrun
