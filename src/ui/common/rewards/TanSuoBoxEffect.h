#pragma once
// A chest burst: one homing piece per reward flies from the chest to `endTransform` (the
// avatar); each arrival leaves an end effect that keeps following it. The effect ends on the
// first frame after an arrival at which `destroyDelay` has passed since the last piece loaded,
// even with other pieces still in flight. The first variant keeps its end effects at the depth
// z = -200; the second records its start time.

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class TanSuoBoxEffectBase : public Engine::Behaviour {
 public:
  // Authored.
  float destroyDelay = 0;

  // Stored only.
  Engine::Vector3 realFrom;
  Engine::Vector3 to;

  float startDestroyTime = 0;
  bool startDelete = false;
  std::function<void()> onFinish;
  std::vector<Engine::Ref<Engine::GameObject>> endObjs;
  Engine::Ref<Engine::Transform> endTransform;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // One piece per entry of `paths`, from the matching point of `from` (the effect's local
  // space) with the matching end template; lists of unequal length are cut to the shortest.
  void Create(Engine::Vector3 realFromPos, const std::vector<Engine::Vector3>& from, Engine::Vector3 toPos,
              const std::vector<std::string>& paths, const std::vector<std::string>& endPaths,
              Engine::Transform* endTrans, std::function<void()> finish);
  // An empty path spawns nothing.
  void CreateOneEft(Engine::Vector3 from, const std::string& path, const std::string& endPath);

  void Update() override;
  void OnDestroy() override;

 protected:
  explicit TanSuoBoxEffectBase(bool fixedDepth) : fixedDepth_(fixedDepth) {}
  virtual void RecordStart() {}

 private:
  static constexpr float kEndDepth = -200;
  void PieceLoaded(Engine::GameObject* piece, const std::string& endPath);
  void PieceArrived(Engine::GameObject* piece, const std::string& endPath);
  // endTransform's position in the space of `parent`, at the fixed depth for the first variant.
  Engine::Vector3 EndPositionIn(Engine::Transform* parent) const;
  const bool fixedDepth_;
  bool destroying_ = false;
};

class TanSuoBoxEffect final : public TanSuoBoxEffectBase {
 public:
  TanSuoBoxEffect() : TanSuoBoxEffectBase(true) {}
};

class TanSuoBoxEffect2 final : public TanSuoBoxEffectBase {
 public:
  TanSuoBoxEffect2() : TanSuoBoxEffectBase(false) {}
  float startTime = 0;

 protected:
  void RecordStart() override;
};

// Two tuning values that resource templates carry; nothing reads them.
class TanSuoResourceEffect final : public Engine::Behaviour {
 public:
  float speed = 64;
  float addSpeed = 32;
};

}  // namespace Veyrun
