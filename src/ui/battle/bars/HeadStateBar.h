#pragma once
// The bar over a shown fighter's head: name, hp with the purple shield after it, shield, anger,
// the elite marks and, for the player's side, the kill-streak effects. The fighter's
// presentation binds it, calls it when hp, buffs or kills change, and places it every frame.
// The bar only reads the fighter; it never writes battle values.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/view/BattleScreenSeams.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenFill;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class HadeBuffCell;

class HeadStateBar : public HeadStateBarBase {
 public:
  static constexpr const char* kLianShaFxPath = "Effects/UIFX/lianShaFx1";
  static constexpr const char* kLianShaSounds = "jinengyinxiao/";
  static constexpr int32_t kLianShaSoundGroup = 2;
  // Width of the hp and anger fills, which slide by it.
  static constexpr float kFillWidth = 180;

  // The bar with its two anchors ("LianSha", "BuffUIFX").
  static Prefab::Node Describe();

  // The fighter shown is the base's `nowActor`.
  Engine::Ref<Engine::GameObject> leftPoint;
  Engine::Ref<Ui::Label> labelName;
  Engine::Ref<Ui::Label> labelHpHuDun;
  Engine::Ref<Ui::Sprite> sprite_Hp;
  Engine::Ref<Ui::Sprite> sprite_HpGenSui;
  Engine::Ref<Ui::Sprite> sprite_ZiXue;
  Engine::Ref<Engine::GameObject> groupHuDun;
  Engine::Ref<Ui::Sprite> sprite_Shield;
  std::vector<Engine::Ref<Engine::GameObject>> shieldPointList;
  Engine::Ref<Ui::Sprite> sprite_nuQi;
  Engine::Ref<Engine::GameObject> objIfJingYing;
  Engine::Ref<Engine::GameObject> objIfJingYing2;
  Engine::Ref<Engine::Transform> buffCellTrs;
  std::vector<Engine::Ref<HadeBuffCell>> buffCells;
  std::vector<Engine::Ref<HadeBuffCell>> tempBuffs;
  float genSuiShiJian = 0.5f;
  double oldHpZhanBi = 0;
  int32_t maxNuQi = 0;
  Engine::Vector3 ziXueV3;
  Engine::Vector3 hpTrsV3;
  Engine::Vector3 mpTrsV3;
  Engine::Vector3 dunTrsV3;
  int32_t nowLianSha = 0;
  int32_t hadLianSha = 0;
  bool lianShaFxWork = false;
  float lianShaWaitTime = 0;
  Engine::Ref<Ui::TweenFill> ts0;
  Engine::Ref<Ui::TweenPosition> tp0;
  Engine::Ref<Ui::TweenFill> ts1;

  // Run when the bar starts; nothing here.
  virtual void initStart();

  void CreateInit(BaseActive* tempActor) override;
  void UpdateShowView() override;
  // Counts a kill of a player's fighter and starts the streak effects.
  void UpdateLianSha() override;
  // Changes nothing on the bar.
  void UpdateBuffVo(const std::vector<std::shared_ptr<BuffVo>>& buffVos) override;
  // Changes nothing on the bar.
  void StopThisHeadStateWork() override;
  // hp / full, clamped to 0..1; 0 without a fighter or with full 0.
  double HpZhanBi() const;

  void Start() override;
  // The kill-streak step.
  void Update() override;
  void OnDestroy() override;

 private:
  void DrawAll();
  void DrawNuQi();
  void DrawShield();
  void DrawHpNumber();
  void PlayNextLianSha();
};

}  // namespace Veyrun
