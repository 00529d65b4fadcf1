#pragma once
// A marker on an object's position that shows only while the object stays where it was when the
// marker was made, and closes when the object goes or is hidden (or after its time). No screen
// opens it: scripts make it and call Create through the class the bridge registers.

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Lua {
class State;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EnemyPosTipPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/GuidePanel/EnemyPosTipPanel";
  // Below this squared distance the object still counts as at its place.
  static constexpr float kStillDistance = 1e-10f;

  Engine::Ref<Engine::GameObject> obj;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> followObj;
  Engine::Ref<Engine::Transform> followTs;
  Engine::Vector3 startPos;

  static Prefab::Node Describe();
  // The script class: `Create(followObj, destroyTime)` on a panel object the script was handed.
  static void RegisterScripts(Lua::State& state);

  // Marks the object's position; a `destroyTime` above 0 closes the panel after that many seconds.
  void Create(Engine::GameObject* follow, float destroyTime);
  void Update() override;
  void OnDestroy() override;
  void Close(const Payload& obj);

 private:
  bool created_ = false;
};

}  // namespace Veyrun
