#pragma once
// The overlay that sends rewards to their counters (panel 3014): each request shows a reward
// cell at its start point, lets it appear, then flies the cell itself to its target (first
// group) or replaces it by an icon burst that flies there (second group). Requests made before
// the panel's first frame wait and are shown in order then. The panel closes itself 3 seconds
// after its last request started.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class DropItem;
class TweenController;
namespace Ui {
class TweenPosition;
}

// What both flight groups carry on their templates.
class DropItemFlyGroupBase : public Engine::Behaviour {
 public:
  // Where the rarity effect goes, and the parent of the reward cell.
  Engine::Ref<Engine::Transform> tsEft;
  Engine::Ref<Engine::Transform> tsItem;
  // The appearance.
  Engine::Ref<TweenController> tweenController;
  // Moves the group.
  Engine::Ref<Ui::TweenPosition> tweenPosition;
  float upDuration = 0.5f;
};

// A flight of the cell itself.
class DropItemFlyTweenGroup final : public DropItemFlyGroupBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/DropItemFlyPanel/DropItemFlyTweenGroup";
  // Authored; the toolkit's position tween of this stand-in eases linearly, so they are kept
  // for the art only.
  Engine::AnimationCurve curve1 = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::AnimationCurve curve2 = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  float flyDuration = 1.2f;

  // Flies from where the group stands (the start argument is not read) to `toTrans`, first
  // rising to its parent's origin with `blUp`. Without `showIcon` the motion jumps to its end.
  void Init(Engine::Vector3 startLocalPosition, Engine::Transform* toTrans, bool blUp, bool showIcon,
            std::function<void()> onFinish, std::function<void()> onStartFly);
  static Prefab::Node Describe();

 private:
  void Fly(Engine::Vector3 target, const std::function<void()>& onFinish);
  void AttachFinish(const Payload& param);
  std::function<void()> pendingFinish_;
};

// A flight by icon burst: the group only appears (and rises); the burst does the travelling.
class DropItemFlyTweenGroup2 final : public DropItemFlyGroupBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/DropItemFlyPanel/DropItemFlyTweenGroup2";

  void Init(Engine::Vector3 startLocalPosition, bool blUp, std::function<void()> onFinish, bool showIcon);
  static Prefab::Node Describe();

 private:
  // The controller plays with `onFinish` at its first tween's end (at once when it has none).
  void Appear(const std::function<void()>& onFinish);
};

class DropItemFlyPanel final : public BasePanel, public IDropFlyTarget {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/DropItemFlyPanel/DropItemFlyPanel";
  static constexpr const char* kCellRoot = "UI/PublicPanel/DropItem";
  static constexpr const char* kEffectRoot = "UI/PublicPanel/ItemEft/";
  static constexpr const char* kAppearSound = "UI/34-sdgm";
  static constexpr const char* kArriveSound = "UI/15-zyfr";
  static constexpr int32_t kSoundChannel = 1;
  // The bag button of the main screen's role bar.
  static constexpr int32_t kBagGuideTarget = 79;
  static constexpr float kCloseDelay = 3;

  // Authored targets.
  Engine::Ref<Engine::Transform> transJinBi;
  Engine::Ref<Engine::Transform> transZuanShi;
  Engine::Ref<Engine::Transform> transJingYan;
  Engine::Ref<Engine::Transform> transHuoBanJingYan;
  Engine::Ref<Engine::Transform> transXueJing;
  Engine::Ref<Engine::Transform> transFuBen_;

  struct Request {
    DropVo drop;
    Engine::Vector3 position;
    Engine::Vector3 offsetLocalPosition;
    bool showIcon = true;
    int32_t iconType = 1;
    Engine::Ref<Engine::Transform> tTrans;
    bool blUp = false;
    float disappearTime = 1;
  };
  // Waiting for the panel's first frame.
  std::vector<Request> drops;
  bool ifStarted = false;
  // Reward cells made so far, for their depths.
  int32_t nowCount = 0;

  // IDropFlyTarget. Start points are in the panel's local space.
  void Create(const DropVo& dropVo, Engine::Vector3 startPosition, Engine::Vector3 offsetLocalPosition, bool showIcon,
              int32_t iconType, Engine::Transform* tTrans, bool blUp, float disappearTime) override;
  Engine::Transform* transFuBen() override { return transFuBen_.Get(); }

  void Show(const DropVo& dropVo, Engine::Vector3 startPosition, Engine::Vector3 offsetLocalPosition, bool showIcon,
            int32_t iconType, Engine::Transform* tTrans, bool blUp, float disappearTime);
  // The cell of a flight under `tsItem`; `onFinish` gets it once it shows the entry.
  void ShowItem(const DropVo& dropVo, int32_t iconType, Engine::Transform* tsItem, Engine::Transform* tsEft,
                bool showIcon, std::function<void(DropItem*)> onFinish);
  void DestroyPanel(const Payload& obj);

  // The effect name and target of an entry before a caller's own target: "" flies the cell.
  struct Route {
    std::string effect;
    Engine::Transform* target = nullptr;
  };
  Route RouteOf(const DropVo& dropVo);
  // The rarity effect shown behind a cell of `color`.
  static const char* RarityEffect(int32_t color);

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

 private:
  void FlyCell(DropItemFlyTweenGroup* group, const DropVo& drop, int32_t iconType, Engine::Transform* target,
               bool showIcon, bool blUp, float disappearTime);
  void FlyBurst(DropItemFlyTweenGroup2* group, const DropVo& drop, int32_t iconType, const std::string& effect,
                Engine::Transform* target, bool showIcon, bool blUp, float disappearTime);
  void Burst(DropItemFlyTweenGroup2* group, const std::string& effect, Engine::Transform* target);
  void Keep(Assets::AssetHandlePtr handle);
  // Loads a template under `parent`; its handle stays with the panel, and `use` runs only when
  // the object came and the panel still lives.
  void LoadKept(const std::string& path, Engine::Transform* parent,
                std::function<void(DropItemFlyPanel& panel, Engine::GameObject& go)> use);
};

}  // namespace Veyrun
