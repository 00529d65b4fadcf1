#pragma once
// The deification trial's list screen (418) over the menu scene (21): one tab per trial type
// (closed types disabled, their tabs tip the opening countdown), and one detail cell for the
// selected type with its attempts, its rewards with the exhibit bonus and the enter button.
// With no open type at start no tab is selected until the next 1221, which shows type 1.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/pve/TrialListCell.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class SelectGroup;
class ShenHuaShiLianMenuScene;
class ShenHuaShiLianVo;
struct StaticShenHuaBossVo;

// The selected type's detail: a component of the list screen.
class ShenHuaShiLianListCell : public TrialListCell {
 public:
  static constexpr int kRewardCells = 4;
  static constexpr int32_t kRewardUpAttribute = 115;

  // Authored.
  Engine::Ref<Ui::Label> txtChallengeTime;
  const StaticShenHuaBossVo* staticShenHuaBossVo = nullptr;
  std::shared_ptr<ShenHuaShiLianVo> shenHuaShiLianVo;

  void Start() override;
  void Create(int32_t type);
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* button);
};

class ShenHuaShiLianListPanel : public BasePanel {
 public:
  static constexpr int32_t kTypes = 4;

  // Authored.
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<ShenHuaShiLianListCell> cell;
  Engine::Ref<Engine::GameObject> objOpen1, objOpen2, objOpen3, objOpen4;
  Engine::Ref<Engine::GameObject> btnRanking;
  // Opens the map screen (423) over the walkable hub.
  Engine::Ref<Engine::GameObject> btnMap;
  Engine::Ref<Ui::Label> txtTime1, txtTime2, txtTime3, txtTime4;

  int32_t nowShowType = 1;
  int32_t targetTime1 = 0, targetTime2 = 0, targetTime3 = 0, targetTime4 = 0;
  Engine::Ref<ShenHuaShiLianMenuScene> menuScene;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused);
  void BattleOnResult(const Payload& list);
  void OnSelect(int32_t index);
  void OnDisableClick(int32_t index);
  static std::string GetTargetTimeString(int32_t targetTime);

 private:
  bool sceneAsked_ = false;
  bool listening_ = false;
};

}  // namespace Veyrun
