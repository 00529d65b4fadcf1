#pragma once
// The main-skill tier result (75): the tier emblem animation with its sound and effect, parts
// revealed after fixed delays; a first tap reveals everything, the next one closes the screen.
// The same tier plays the short look named by the tier number; a tier change the long one
// named "<before>to<after>".
//
// Beyond the plain rules: a result whose previous level has no cost row closes at once (logged
// with the skill and level).

#include <cstdint>
#include <optional>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class MainSkillUpResultPanel : public BasePanel {
 public:
  static constexpr float kSkipSpeed = 100;
  static constexpr const char* kSmallEffect = "Effects/UIFX/Fx_weijieUpXiao";
  static constexpr const char* kBigEffect = "Effects/UIFX/Fx_weijieUp";

  std::optional<StaticMainSkillCostVo> staticMainSkillCostVo;
  std::optional<StaticSkillVo> staticMainSkillVo;
  float delay1small = 1.5f, delay1big = 2.5f;
  float delay2small = 1.3f, delay2big = 2.4f;
  float delayEftsmall = 0, delayEftbig = 0;  // from the layout
  Engine::Ref<Engine::GameObject> objDelay1, objDelay2, objDelayEft;
  Engine::Ref<Engine::SkeletonAnimation> spineWeiJie;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtSkillName, labSkillDesc;
  Engine::Color color1{1, 0.87f, 0.6f, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  Engine::Ref<Ui::Label> txtWeiJie, txtWeiJieLevel, txtWeiJie2, txtWeiJieLevel2;
  bool blSkip = false;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Create(const StaticMainSkillCostVo& staticMainSkillCostVo, const StaticSkillVo& staticMainSkillVo);
  void Show();
  void ShowIcon(int32_t lastLevel, int32_t nowLevel);
  void ShowAnim1(const Payload& unused);
  void ShowAnim2(const Payload& unused);
  void ShowAnimEft(const Payload& unused);
  void BtnClick(Engine::GameObject* clicked);

 private:
  CellAssets assets_;
};

}  // namespace Veyrun
