#pragma once
// The description a battle hero model asset carries: the anchors where effects sit, the
// hero's effect templates, its optional grab and enlarge components and colour materials.
// The presented fighter reads it when the model is attached.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class ArrestActorSkill;
class FangDaSkill;

class ConfigActive : public Engine::Behaviour {
 public:
  // Colour indices.
  static constexpr int32_t CHENGSE = 1;
  static constexpr int32_t HONGSE = 2;
  static constexpr int32_t HUANGSE = 3;
  static constexpr int32_t LANSE = 4;
  static constexpr int32_t QINGSE = 5;
  static constexpr int32_t ZISE = 6;
  // Material states.
  static constexpr int32_t NORMAL = 1;
  static constexpr int32_t YINGSHEN = 2;

  std::vector<Engine::Ref<Engine::Transform>> tsBuffs;
  // The first is anchor 3 and the parent of target-bound hit explosions.
  std::vector<Engine::Ref<Engine::Transform>> hitPoints;
  // Anchor 6, the muzzle; its local z (at least 0.5) is the fighter's model radius.
  Engine::Ref<Engine::Transform> outPoint;
  int32_t mateState = NORMAL;
  Engine::Ref<Engine::Transform> tsTop;           // anchor 2
  Engine::Ref<Engine::Transform> tsBottom;        // anchor 0
  Engine::Ref<Engine::Transform> tsBody;          // anchor 1; its parent is the model centre
  Engine::Ref<Engine::Transform> tsWuQi;          // anchor 5
  Engine::Ref<Engine::Transform> tsShouWang;      // anchor 4, falls back to tsTop
  Engine::Ref<Engine::GameObject> bulletObject;   // template 0
  Engine::Ref<Engine::GameObject> baoDianObject;  // template 1
  Engine::Ref<Engine::GameObject> fuHuoFxObject;  // template 2
  bool buildCanSee = true;
  Engine::Ref<Engine::GameObject> deadPerObj;  // template 3
  std::vector<Engine::Ref<Engine::Renderer>> skinrenders;
  // Colour materials 1 to 6, shared with the asset.
  std::shared_ptr<Engine::Material> chengse;
  std::shared_ptr<Engine::Material> hongse;
  std::shared_ptr<Engine::Material> huangse;
  std::shared_ptr<Engine::Material> lanse;
  std::shared_ptr<Engine::Material> qingse;
  std::shared_ptr<Engine::Material> zise;
  Engine::Ref<Engine::GameObject> dun;
  bool ifUseIdleMove = false;
  Engine::Ref<ArrestActorSkill> zhuaBuSkiComponent;
  Engine::Ref<FangDaSkill> fangDaComponent;
  Engine::Ref<FangDaSkill> xueZhuaComponent;
  Engine::Ref<Engine::GameObject> skillXuLiFxPfb;
  Engine::Ref<Engine::GameObject> skillGuangHuanPfb;
  bool ifHaveAttack03 = false;
  bool ifStartUseAttack03 = false;
  std::string kuiLeiChaoFengMusic;
  std::string kuiLeiDeadMusic;

  // The smallest model radius, also the radius of a model without muzzle.
  static constexpr float kMinModelRadius = 0.5f;

  // Recolours the skin renderers with colour 1 to 6; other indices or a missing material
  // change nothing.
  void ChangeColor(int32_t colorIndex);
  void UpdateBuildCanSee(bool csee);
  // Destroys every child of the top, bottom, body, weapon and wrist anchors.
  void ClearAllEft();
  // The muzzle's local z, at least kMinModelRadius: the radius a fighter's shadow is sized by.
  float ModelRadius() const;
};

}  // namespace Veyrun
