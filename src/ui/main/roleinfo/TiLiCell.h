#pragma once
// The stamina widget screens carry: stamina against the cap of the role's rank, a mark for full
// or regenerating, and a tip with live count-downs to the next point and to full. It only shows
// what the role record says; the server adds the points.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TiLiCell : public Engine::Behaviour {
 public:
  // One point every this many seconds, counted from the last point the server added.
  static constexpr int64_t kSecondsPerPoint = 360;

  // A description screens nest; its root is named "TiLiCell".
  static Prefab::Node Describe();
  // Whole seconds as hours:minutes:seconds, two digits each at least ("100:00:05" past 99 hours).
  static std::string Clock(int64_t seconds);

  void OnRoleInfo(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);
  // The count-downs, every rendered frame while the tip is open.
  void OnFrame();

  void Start() override;
  void OnDestroy() override;

  // Authored.
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Engine::GameObject> objMax;
  Engine::Ref<Engine::GameObject> objTime;
  Engine::Ref<Engine::GameObject> btnTip;
  Engine::Ref<Engine::GameObject> objTip;
  Engine::Ref<Engine::GameObject> btnClose;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Ui::Label> txtAllTime;

  // Whether OnFrame is hooked (the tip is open).
  bool hooked() const { return hooked_; }

 private:
  bool listening_ = false;
  bool hooked_ = false;
};

}  // namespace Veyrun
