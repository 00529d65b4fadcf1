#pragma once
// One cell of the 3D formation grid: the unit standing on it (an own hero, a lent hero, an
// opponent's hero, or a unit of a table line-up, which on an own cell is a fixed ally), its floor
// markers and blob shadow, the pointer follow while dragged, and the model and effect handles it
// loaded. A cell holds a unit while `heroVo` or `enemyBuZhenVo` is set.
//
// Payloads: BuZhenHPUpdate carries the cell as Engine::Ref<BuZhen3DCell>; BuZhenShowHeroInfo is
// read as the scene raises it (Engine::Ref<HeroVo>, std::shared_ptr<const EnemyBuZhenVo>, none).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Collider;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class HeroVo;
class Payload;
class ShadowPlane;
struct EnemyBuZhenVo;
struct StaticEnemyShuXingVo;
struct StaticHeroVo;

class BuZhen3DCell : public Engine::Behaviour {
 public:
  using Pos = std::array<int32_t, 2>;  // x, y

  int32_t battleType = 1;
  Engine::Ref<Engine::Transform> tsEft;
  Pos pos{0, 0};
  Engine::Ref<Engine::Transform> tsHero;
  Engine::Ref<Engine::GameObject> objQuad;
  Engine::Ref<Engine::GameObject> quad;
  Engine::Ref<Engine::GameObject> quadActive;
  Engine::Ref<Engine::GameObject> quadInfo;
  Engine::Ref<Engine::Collider> planeCollider;
  Engine::Ref<ShadowPlane> shadowPlane;
  bool modelLoadFinish = true;
  int32_t heroIndex = -1;
  bool blEnemy = false;
  std::shared_ptr<HeroVo> heroVo;
  std::shared_ptr<const EnemyBuZhenVo> enemyBuZhenVo;
  // When set, heroes are looked up here instead of among the player's heroes.
  std::shared_ptr<const std::vector<std::shared_ptr<HeroVo>>> heroList;
  Engine::Vector3 initPos;
  std::shared_ptr<const StaticHeroVo> staticHeroVo;
  std::shared_ptr<const StaticEnemyShuXingVo> staticEnemyShuXingVo;
  std::vector<Engine::Ref<Engine::Collider>> bodyCollider;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  std::vector<Assets::AssetHandlePtr> heroHandles;
  Assets::AssetHandlePtr finalHandle;

  void InitCell(int32_t index);
  void InitEnemy(std::shared_ptr<const EnemyBuZhenVo> entry, bool blEnemy);
  void InitPVP(int32_t index, const std::vector<std::shared_ptr<HeroVo>>& allHeros);
  void ShowView();
  void PlayUpEft();
  void Choose(bool chosen);
  void StartDrag();
  void EndDrag();
  void ResetPos();
  bool CheckCollider(const Engine::Collider* collider) const;
  int32_t GetDuty();
  int32_t GetThisPosHeroDuty();
  // The last model's handle, which the cell stops releasing; null when no model has arrived.
  Assets::AssetHandlePtr GetFinalHandle();
  void InitPos();
  // The column and row an authored cell name "BuZhen3DCellx,y" gives, or none.
  static std::optional<std::array<int32_t, 2>> GridOfName(std::string_view name);

  bool HoldsUnit() const { return heroVo != nullptr || enemyBuZhenVo != nullptr; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Shows the info marker exactly while the card shows this cell's unit (BuZhenShowHeroInfo).
  void OnShowHeroInfo(const Payload& shown);
  void LoadModel(const std::string& icon);

  // Loads asked for since the last ShowView; an arrival of an older one is dropped.
  uint32_t viewGeneration_ = 0;
  int32_t pendingLoads_ = 0;
  bool listening_ = false;
};

}  // namespace Veyrun
