#pragma once
// The dungeon list (179): every dungeon group as a row that a tap expands into its difficulty
// rows, and the difficulty screen (180) with one group's rows on their own. A difficulty row
// lists up to the first locked difficulty; its battle button checks the stamina and starts the
// fight, and the row that started it reports the win (one report per fight, whichever screens
// are open). An initial type opens its group, scrolls near its last unlocked difficulty and
// points at that row's battle button.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class JumpGuidePanel;
struct BattleEndReport;
struct StaticFuBenVo;

class FuBenPanel : public BasePanel {
 public:
  static constexpr const char* kGroupBar = "UI/FuBenPanel/FuBenBar";
  static constexpr const char* kDifficultyBar = "UI/FuBenPanel/FuBenDifficultyBar";
  static constexpr int32_t kPointTries = 30;

  // The row of the last fight started from a difficulty row.
  static std::shared_ptr<const StaticFuBenVo> nowBattleVo;

  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;  // the free area the list is fitted to
  std::vector<int32_t> nowOpenIndex;
  int32_t scrollIndex = -1;
  int32_t initType = 0;
  bool inited = false;

  static Prefab::Node Describe();
  // Adds the difficulty rows of a group: the first always, each next one while every row
  // before it is unlocked. `onAdded` gets each row added.
  static void AddDifficulties(EndlessScrollView& list, const std::vector<StaticFuBenVo>& rows,
                              const std::function<void(const StaticFuBenVo& row)>& onAdded);
  // Sends the dungeon's win report; a loss sends nothing.
  static void OnFightResult(const BattleEndReport& report, std::shared_ptr<const StaticFuBenVo> row);

  void Start() override;
  void InitType(int32_t type);
  void InitType();
  void ShowView(int32_t initType);
  void OnClickBar(int32_t index);
  // Points the guide at the battle button of the row at scrollIndex once that row is placed.
  void PointAt(Engine::Ref<JumpGuidePanel> guide, int32_t triesLeft);
};

class FuBenBar : public EndlessScrollBar {
 public:
  // A group row's data: the group's rows and the toggle.
  struct Data {
    std::vector<StaticFuBenVo> rows;
    std::function<void(int32_t type)> toggle;
  };

  Engine::Ref<Ui::Sprite> imgBg, imgIcon, imgName;
  Engine::Ref<Ui::Label> txtName, txtOpen, txtTiLi;
  Engine::Ref<Engine::GameObject> objOpen;
  std::vector<StaticFuBenVo> staticFuBenVos;
  std::function<void(int32_t type)> cb;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  // A tap on the row expands or collapses its group.
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
};

class FuBenDifficultyBar : public EndlessScrollBar {
 public:
  static constexpr int32_t kRewardCells = 3;

  Engine::Ref<Engine::GameObject> objOpen, objClose, btnBattle;
  Engine::Ref<Ui::Sprite> imgBg;
  Engine::Ref<Ui::Label> txtOpen, txtGuanQia, txtTiLi;
  std::vector<Engine::Ref<DropItem>> dropItems;
  std::shared_ptr<const StaticFuBenVo> staticFuBenVo;

  static Prefab::Node Describe();

  void Start() override;
  void Create(const Payload& row) override;
  void ShowView();
  void BtnClick(Engine::GameObject* button) override;
};

class FuBenDifficultyPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgBg;
  Engine::Ref<EndlessScrollView> scrollView;
  std::vector<StaticFuBenVo> staticFuBenVos;

  static Prefab::Node Describe();

  void Create(std::vector<StaticFuBenVo> rows);
  void ShowView();
};

}  // namespace Veyrun
