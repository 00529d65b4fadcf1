#pragma once
// A recorded clear of a level (screen 35): clear time, combat power and main skills of the
// first fight's record, and the line-up against the level's enemies in the battle-info 3D scene
// (3D scene 5). A level of two fights shows a selector that switches only the 3D line-up. A
// tapped hero or enemy in the scene (BuZhenShowHeroInfo) slides the hero drawer in or out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "models/records/BattleInfoVo.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleInfoScene;
class BuZhenHeroInfo;
class SelectGroup;

class BattleInfoPanel : public BasePanel {
 public:
  static constexpr int kSkillSlots = 3;
  static constexpr int32_t kFramesPerSecond = 30;
  static constexpr int32_t kShownZone = 8;

  static Prefab::Node Describe();
  // The clear time of `clearTime` logic frames: minutes and seconds within the hour, "mm:ss".
  static std::string ClearTimeText(int32_t clearTime);

  Engine::Ref<SelectGroup> selectGroup;
  std::vector<Engine::Ref<Ui::Texture>> imgSkills;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<BuZhenHeroInfo> buZhenHeroInfo;
  // The record whose texts are shown: battleInfoVo1 once created.
  const BattleInfoVo* battleInfoVo = nullptr;
  std::optional<BattleInfoVo> battleInfoVo1;
  std::optional<BattleInfoVo> battleInfoVo2;
  // The enemy row of the fight in the 3D scene, and the rows of the two fights (copies).
  const StaticBattleEnemyVo* staticBattleEnemyVo = nullptr;
  std::optional<StaticBattleEnemyVo> staticBattleEnemyVo1;
  std::optional<StaticBattleEnemyVo> staticBattleEnemyVo2;
  Engine::Ref<BattleInfoScene> battleInfoScene;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void Create(const BattleInfoVo* battleInfo, const StaticBattleEnemyVo* staticBattleEnemy);
  void Create(const BattleInfoVo* battleInfo1, const BattleInfoVo* battleInfo2,
              const StaticBattleEnemyVo* staticBattleEnemy1, const StaticBattleEnemyVo* staticBattleEnemy2);
  void OnSelect(int32_t index);
  void ShowView();
  void ShowHeroInfo(const Payload& obj);

 private:
  void Listen(bool on);
  // Fight 1 or 2 in the 3D scene, the scene opened first when it is not there yet.
  void ShowFight(int32_t fight);
  void ShowInScene();

  int32_t sceneFight_ = 1;  // the fight the 3D scene shows
  bool closed_ = false;     // a scene arriving after the close goes at once
};

}  // namespace Veyrun
