#pragma once
// The rich row of a main skill: icon, name, energy, description, skill type, and the tier of a
// learned skill with an upgrade button and red dot, or, greyed, the rank that opens a skill not
// learned. It is the row of screen 17's list and, on its own, the skill card of other screens,
// which hold one and call Create. The dot follows the role and the bag (1001, 1003) without a
// rebuild.

#include <memory>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SkillMainLevelVo;
struct StaticSkillVo;

class MainSkillBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/MainCharactorPanel/MainSkillPanel/MainSkillBar";

  std::shared_ptr<SkillMainLevelVo> skillMainLevelVo;
  const StaticSkillVo* staticMainSkillVo = nullptr;
  Engine::Ref<Ui::Texture> imgSkillIcon;
  Engine::Ref<Ui::Label> txtSkillName, txtXiaoHao, txtSkillDes;
  Engine::Color color1{1, 0.93f, 0.8f, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  Engine::Ref<Ui::Label> txtSkillType;
  Engine::Ref<Ui::Sprite> sprSkillType;
  Engine::Ref<Engine::GameObject> sprSkillLevel;
  Engine::Ref<Ui::Label> txtSkillLevel;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel, txtWeiJie;
  Engine::Ref<Engine::GameObject> sprOpenCondition;
  Engine::Ref<Ui::Label> txtOpenCondition;
  Engine::Ref<Engine::GameObject> btnLevelUpSkill, btnPreview, redpoint;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A shared SkillMainLevelVo (the list's rows).
  void Create(const Payload& data) override;
  // The record itself, kept and updated in place by the skill model.
  void Create(std::shared_ptr<SkillMainLevelVo> vo);
  // A card of another screen: shows a copy of the record.
  void Create(const SkillMainLevelVo& vo);
  void BtnClick(Engine::GameObject* clicked) override;
  void Show();
  void UpdateRedpoint(const Payload& unused);

  const CellAssets& assetHandles() const { return assetHandles_; }

 private:
  bool subscribed_ = false;
  CellAssets assetHandles_;
};

}  // namespace Veyrun
