#pragma once
// One contest team wherever the contest shows one: its heroes as icons, its power (the caller's,
// or the heroes' sum when the caller gives 0) and its main skills. An icon tap opens the hero's
// details, from 0.2 s after the bar first became active. Filled by its screen through Create,
// again whenever another team is to be shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroIcon;
class HeroVo;
class SkillMainLevelVo;

class WeiMianZhanCommonTeamBar : public Engine::Behaviour {
 public:
  static constexpr int kIcons = 7;
  static constexpr int kSkills = 3;
  static constexpr float kTapDelay = 0.2f;

  std::vector<Engine::Ref<HeroIcon>> heroIcons;
  Engine::Ref<Ui::Label> txtZhanLi;
  std::vector<Engine::Ref<Ui::Texture>> skillIcon;
  // Entries may be empty: such a slot is hidden and adds nothing to the power.
  std::vector<std::shared_ptr<HeroVo>> heros;
  std::vector<std::shared_ptr<SkillMainLevelVo>> skills;
  int32_t zhanli = 0;
  CellAssets assetHandles;

  // The bar's subtree under `name`; the screen adds the bar's script with its own field:
  //   Describe("infoBar").Add(Prefab::Script<WeiMianZhanCommonTeamBar>(), &Row::infoBar)
  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void OnDestroy() override;
  void Create(std::vector<std::shared_ptr<HeroVo>> heros, std::vector<std::shared_ptr<SkillMainLevelVo>> skills,
              int32_t zhanli);
  void ShowView();
  void BtnClick(Engine::GameObject* button);
  // The delayed step: the icons take taps from now on.
  void BindIcons(const Payload& unused);
};

}  // namespace Veyrun
