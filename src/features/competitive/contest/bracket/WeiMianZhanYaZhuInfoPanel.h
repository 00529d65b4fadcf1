#pragma once
// Both players of one bracket match side by side, one team at a time (tabs 1 to 3): each
// player's power for that team, the heroes in its formation cells and its main skills, drawn
// once the match's answer arrives. A hero tap opens the read-only hero view.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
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
class SelectGroup;
class WeiMianZhanBiWuVo;

class WeiMianZhanYaZhuInfoPanel : public BasePanel {
 public:
  static constexpr int kCells = 20;
  static constexpr int kSkills = 3;
  static constexpr float kTapDelay = 0.2f;

  std::shared_ptr<WeiMianZhanBiWuVo> weiMianZhanBiWuVo;
  int32_t nowTeam = 1;

  Engine::Ref<Engine::GameObject> objView;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Ui::Label> txtName1, txtName2, txtZhanLi1, txtZhanLi2;
  Engine::Ref<Ui::Texture> imgIcon1, imgIcon2;
  std::vector<Engine::Ref<HeroIcon>> heroIconBuZhen1, heroIconBuZhen2;
  std::vector<Engine::Ref<Ui::Texture>> imgSkills1, imgSkills2;
  CellAssets assetHandles;

  static Prefab::Node Describe();

  void Create(std::shared_ptr<WeiMianZhanBiWuVo> vo);
  void Start() override;
  void OnDestroy() override;
  void Init(const Payload& unused = {});
  void OnSelect(int32_t index);
  void ShowView(const Payload& unused = {});
  void BindIcons(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
