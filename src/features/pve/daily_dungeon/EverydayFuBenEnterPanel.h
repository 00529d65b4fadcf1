#pragma once
// The enter screen of one daily dungeon type (416): a level selector with the two locked levels
// ahead, the level's name, art and stamina cost, the boss's rank and skills, the rewards to
// expect, the sweeps left today and the skip-formation box. Enter plays the level in one go:
// quit a level in progress, enter, fight the level's first enemy and, on a win, report the
// fight, open the level's first box and claim the level, each request kept while offline.
//
// Before the server has sent the type's record the screen shows level 1 with neither enter nor
// sweep, and redraws once the record arrives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class DropItem;
class HeroIcon;
class EverydayFuBenVo;
class SelfCheckBox;
class SwitchGroup;
struct BattleEndReport;
struct StaticEverydayFuBenEnemyVo;
struct StaticEverydayFuBenVo;
struct StaticEnemyShuXingVo;
struct StaticSkillVo;

class EverydayFuBenEnterPanel : public BasePanel, public IEverydayFuBenEnterPanel {
 public:
  static constexpr int32_t kPreviewCells = 5;
  static constexpr int32_t kSkillTextures = 5;
  static constexpr float kCellSpacing = 120;
  static constexpr float kSkillSpacing = 25;
  static constexpr float kSkillWidth = 80;
  static constexpr const char* kMaxLevelSuffix = "_FuBenMaxLevelTip_";
  static constexpr const char* kSkipSuffix = "_SkipBuZhenBattleType2";

  // The enemy of the last fight started from this screen.
  static std::shared_ptr<const StaticEverydayFuBenEnemyVo> nowBattleVo;

  Engine::Ref<Engine::GameObject> btnEnter, btnSaoDang;
  Engine::Ref<Ui::Widget> container, groupEnter, groupSaoDang;
  Engine::Ref<SwitchGroup> switchGroup;
  Engine::Ref<Ui::Widget> fitItem;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<HeroIcon> heroIcon;  // the boss
  Engine::Ref<Ui::Label> txtWeiJie;
  std::vector<Engine::Ref<Ui::Texture>> imgSkill;
  Engine::Ref<Ui::Widget> skillWidget;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<CommonNeedResource> tili;  // the stamina cost, for entering and sweeping alike
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtSaoDang;
  Engine::Ref<Engine::GameObject> saoDangPt;
  Engine::Ref<SelfCheckBox> checkSkipBuZhen;

  int32_t type = 0;
  int32_t nowLevel = 0;
  std::shared_ptr<const StaticEverydayFuBenVo> staticFuBenVo;
  std::vector<StaticEverydayFuBenVo> voList;
  std::shared_ptr<EverydayFuBenVo> everydayFuBenVo;
  std::vector<int32_t> shownSkillIds;
  // The skill rows shown, index-aligned with the shown textures; null where the table lacks one.
  std::vector<const StaticSkillVo*> showedSkillVo;
  std::vector<Engine::Ref<Ui::Texture>> showedSkillIcon;
  const StaticEnemyShuXingVo* staticEnemyShuXingVo = nullptr;
  int32_t storedMaxLevel = 1;

  static Prefab::Node Describe();
  static std::string MaxLevelKey(int32_t type);
  static std::string SkipKey();

  void Start() override;
  void OnDestroy() override;

  void Create(int32_t type) override;
  void ShowView(const Payload& unused = {});
  void OnSelect(int32_t level);
  void OnSelectDisable(int32_t level);
  void ShowOpen();
  void ShowEnemy();
  void ShowSkill(int32_t index, int32_t skillId, int32_t level);
  void SkillClick(Engine::GameObject* button);
  void UpdateSaoDang(const Payload& unused = {});
  void OnFuBen(const Payload& obj);
  void OnRoleInfo(const Payload& unused = {});
  void OnPnClose(const Payload& obj);
  void BtnClick(Engine::GameObject* button);
  void ShowCheckBox();
  void OnCheck(SelfCheckBox* box);

  // The progress the screen reads: the record's, or 1 before a record.
  int32_t Progress() const;
  // What a fight started here does with its result: on a win operate 2, 3 (when the level
  // has a box) and 4, offline-kept; on a loss the skip flag is cleared.
  static void OnFightResult(const BattleEndReport& report, std::shared_ptr<const StaticEverydayFuBenEnemyVo> enemy,
                            int32_t boxId, Engine::Ref<EverydayFuBenEnterPanel> panel);

 private:
  void Listen(bool on);
  void Enter();
  void LayoutGroups(bool sweep, bool enter);
  bool listening_ = false;
};

}  // namespace Veyrun
