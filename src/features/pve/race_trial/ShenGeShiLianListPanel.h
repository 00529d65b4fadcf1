#pragma once
// The race trial's entry (407): one tab per race type, the open type of the day selected on
// opening, a countdown on each closed type, and one detail cell of the selected type (its stage,
// its level, its daily reward with the exhibit bonus). The cell's enter opens the challenge
// screen of that type's next stage (408), the map button the walkable map on its hub (424). And
// the dialog of one race type (410), which the map's enter cells open, with the enter button that
// moves the map onto the type's stages, or its countdown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/pve/TrialListCell.h"
#include "features/pve/race_trial/map/RaceTrialMapScreens.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class SelectGroup;
class ShenGeShiLianVo;
struct StaticShenGeShiLianVo;

class ShenGeShiLianListCell : public TrialListCell {
 public:
  static constexpr int kRewardCells = 2;

  Engine::Ref<Ui::Label> txtTitle, txtLimit, txtMaxLevel;
  const StaticShenGeShiLianVo* staticShenGeShiLianVo = nullptr;
  std::shared_ptr<ShenGeShiLianVo> shenGeShiLianVo;

  void Start() override;
  void OnDestroy() override;
  void Create(int32_t type);
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
};

class ShenGeShiLianListPanel : public BasePanel {
 public:
  static constexpr int32_t kTypes = 4;

  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<ShenGeShiLianListCell> cell;
  Engine::Ref<Engine::GameObject> btnRanking, btnBox;
  // Opens the map screen on the hub.
  Engine::Ref<Engine::GameObject> btnMap;
  Engine::Ref<Engine::GameObject> objOpen1, objOpen2, objOpen3, objOpen4;
  Engine::Ref<Ui::Label> txtTime1, txtTime2, txtTime3, txtTime4;

  int32_t nowShowType = 1;
  int32_t targetTime1 = 0, targetTime2 = 0, targetTime3 = 0, targetTime4 = 0;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused = {});
  void OnSelect(int32_t index);
  void OnDisableClick(int32_t index);
  static std::string GetTargetTimeString(int32_t targetTime);

 private:
  bool listening_ = false;
};

class ShenGeShiLianEnterPanel : public BasePanel, public IShenGeShiLianEnterPanel {
 public:
  static constexpr int kRewardCells = 2;

  Engine::Ref<Ui::Label> txtTitle, txtMaxLevel, txtCountDown;
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> objCountDown, btnEnter;

  int32_t type = 0;
  const StaticShenGeShiLianVo* staticShenGeShiLianVo = nullptr;
  std::shared_ptr<ShenGeShiLianVo> shenGeShiLianVo;
  int32_t targetTime = 0;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Create(int32_t type) override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
  Engine::Ref<Engine::GameObject> allowedClose_;
};

}  // namespace Veyrun
