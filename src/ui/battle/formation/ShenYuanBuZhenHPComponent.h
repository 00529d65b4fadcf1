#pragma once
// The abyss carries each hero's hit points and rage from fight to fight. These bars stand over
// the heroes on the 3D formation grid: the grid raises BuZhenHPUpdate whenever a cell gets a
// hero or is emptied, and the component keeps one bar pair per occupied cell.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
class AssetHandle;
}
namespace Veyrun::Engine {
class Camera;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class BuZhen3DCell;
class HeroVo;
class Payload;

// The fills of a hero's carried state, each in 0..1.
struct ShenYuanFill {
  float hp = 1;    // no record: fully healed
  float nuQi = 0;  // no record: empty rage
};

class ShenYuanBuZhenHPCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/BuZhenPanel/ShenYuanBuZhen/ShenYuanBuZhenHPCell";
  static constexpr int32_t kHpLogic = 10;  // the maximum hit points attribute

  // ---- Authored.
  Engine::Ref<Ui::Sprite> imgHP;
  Engine::Ref<Ui::Sprite> imgNuQi;
  float height = 60;  // above the cell's screen point, in UI units

  // ---- Followed.
  Engine::Ref<BuZhen3DCell> cell;
  Engine::Ref<Engine::Camera> followedCamera;

  static Prefab::Node Describe();
  // The carried hp over the hero's hp attribute and the carried rage over its active skill's
  // cost. A missing or zero divisor gives hp 1 or rage 0 (one log line naming the hero).
  static ShenYuanFill FillOf(const HeroVo* hero);

  void Create(BuZhen3DCell* followed, Engine::Camera* camera);
  void ShowView();
  void LateUpdate() override;
  // Over the followed cell's screen point.
  void Place();
};

class ShenYuanBuZhenHPComponent : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<ShenYuanBuZhenHPCell>> cells;
  Engine::Ref<Engine::Camera> followCamera;
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;

  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;
  void OnBuZhenHPUpdate(const Payload& payload);

 private:
  ShenYuanBuZhenHPCell* BarOf(const BuZhen3DCell* followed) const;
  void RemoveBar(const BuZhen3DCell* followed);

  // Cells whose bar template is still loading: a second update for one joins the first load.
  std::vector<Engine::Ref<BuZhen3DCell>> loading_;
  bool listening_ = false;
};

}  // namespace Veyrun
