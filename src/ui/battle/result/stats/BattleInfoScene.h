#pragma once
// The battle-info 3D scene (3D scene 5): a recorded clear's line-up against the level's enemies
// on the formation grid over the level's battle map. A tap on a unit raises BuZhenShowHeroInfo
// with a card of that unit (Engine::Ref<HeroVo> or std::shared_ptr<const EnemyBuZhenVo>); a tap
// on anything else raises it with none. It keeps copies of what it shows, so a table reload
// under it changes nothing shown.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "models/records/BattleInfoVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleInfo3DCell;
class HeroVo;
class InstallScope;
class _3DClickListener;

class BattleInfoScene : public Base3DScene {
 public:
  static constexpr const char* kMapRoot = "Model/BattleMap/";
  static constexpr int32_t kRayLength = 3000;

  // Registers the scene at its asset path.
  static void Install(InstallScope& scope);
  static Prefab::Node Describe();

  // ---- Authored.
  std::vector<Engine::Ref<BattleInfo3DCell>> battleInfo3DCell;
  Engine::Ref<Engine::Transform> tsMap;
  Engine::Ref<_3DClickListener> clickListener;

  std::optional<BattleInfoVo> battleInfoVo;
  std::optional<StaticBattleEnemyVo> staticBattleEnemyVo;
  // The battle map's handle (the base's assetHandle is the scene's own).
  Assets::AssetHandlePtr mapHandle;
  std::string lastMapName;

  // Either may be missing: the side without one is shown empty (logged); without a line-up the
  // map stays as it is.
  void Create(const BattleInfoVo* battleInfoVo, const StaticBattleEnemyVo* staticBattleEnemyVo);
  void ShowView();
  // A tap: the card of the first cell whose colliders hold the hit one, else none.
  void OnClick(Engine::GameObject* clickObject, const Engine::RaycastHit& hit);

  // The first cell at a grid position, or null.
  BattleInfo3DCell* CellAt(int32_t x, int32_t y) const;

  void Start() override;
  void OnDestroy() override;

 private:
  void LoadMap(const std::string& mapName);

  uint64_t mapRequest_ = 0;  // the map load in flight is the one of this number
  // The card last raised, kept alive while the screen's drawer may hold it.
  std::shared_ptr<HeroVo> cardHero_;
  std::shared_ptr<const EnemyBuZhenVo> cardEnemy_;
};

}  // namespace Veyrun
