#pragma once
// One cell of the main skills list (the list of screen 134): icon, name and the tier of a
// learned skill, or a black icon with the rank that opens a skill not learned. A tap opens the
// skill info screen, or, for a skill not learned, tells which rank opens it. The tutorial's
// coaching reads `redpoint`. The list's rebuild on every skill reply refreshes it.

#include <memory>

#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SkillMainLevelVo;
struct StaticSkillVo;

class MainSkillCell : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/MainCharactorPanel/MainSkillPanel2/MainSkillBar2";

  std::shared_ptr<SkillMainLevelVo> skillMainLevelVo;
  const StaticSkillVo* staticSkillVo = nullptr;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtLevel, txtOpen;
  Engine::Ref<Engine::GameObject> redpoint;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // A shared SkillMainLevelVo.
  void Create(const Payload& data) override;
  void Create(std::shared_ptr<SkillMainLevelVo> vo);
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
  void UpdateRedpoint(const Payload& unused);

  const CellAssets& assetHandles() const { return assetHandles_; }

 private:
  CellAssets assetHandles_;
};

}  // namespace Veyrun
