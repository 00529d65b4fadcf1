#pragma once
// Speech bubbles over fighters for the battle guide's cut-scenes. A bubble request of the
// battle's type (AddTalkBubble, 100103) whose speaker is a fighter is answered here; a request
// hung on a transform is the map bubble layer's (TalkBubbleComponent), so one request never
// shows two bubbles.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BaseActive;
class BattleTalkBubble;

// Receives the bubble made for a request; null when it could not be made.
using BattleAddTalkBubbleDelegate = std::function<void(BattleTalkBubble*)>;

// The battle's form of the AddTalkBubble request: the speaking fighter (or none), the bubble
// style, the receiver, an offset and a voice (not read here) and the screen it is meant for.
struct BattleTalkBubbleArgs {
  std::weak_ptr<BaseActive> speaker;
  std::string style;
  BattleAddTalkBubbleDelegate callback;
  Engine::Vector3 offset;
  std::string audioPath;
  TalkBubbleType type = TalkBubbleType::Battle;
};

class BattleTalkBubble : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> uilabel;
  Engine::Ref<Ui::TweenScale> tp;
  std::weak_ptr<BaseActive> baseActive;
  // Kept by Play; nothing calls it.
  std::function<void()> callback;
  float speed = 0.2f;
  Engine::Ref<Ui::Texture> imgHead;

  // A bubble with its name, its text and its opening tween.
  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  // The speaker; the name label shows its hero template's name.
  void InitActive(const std::shared_ptr<BaseActive>& active);
  void Play(const std::string& text, std::function<void()> onPlayed);
  // Closes the bubble; `destroy` also removes it once closed. Outside play (a preview) it is
  // removed or hidden at once.
  void Stop(bool destroy);

 private:
  bool destroyOnClose_ = false;
  bool hooked_ = false;
};

class BattleTalkBubbleComponent : public Engine::Behaviour {
 public:
  // Bubble styles are named under this folder.
  static constexpr const char* kBubbleFolder = "UI/GuidePanel/";
  // The last component enabled.
  static Engine::Ref<BattleTalkBubbleComponent> instance;

  TalkBubbleType bubbleType = TalkBubbleType::Battle;
  Engine::Ref<Engine::Transform> tsBubble;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnAddTalkBubble(const Payload& obj);

 private:
  void Subscribe(bool on);
  bool subscribed_ = false;
};

}  // namespace Veyrun
