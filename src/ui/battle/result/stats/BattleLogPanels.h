#pragma once
// The statistics a battle leaves: one statistic at a time (the tab: 0 damage with overkill,
// 1 damage taken, 2 healing) per fighter, as bars scaled to the list's largest value. The
// player's log (screen 2018) lists the player's side, kills weighing in on the damage tab; the
// test battle's log (2020, developer builds) lists both sides apart, by plain value. A row tap
// opens the fighter's split (2032, or 3016 for a test battle); the player's main character
// (index -1) opens nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"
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

class BattleRoleInfo;
class EndlessScrollView;
class SelectGroup;
struct StaticHeroVo;

using BattleRoleInfoPtr = std::shared_ptr<BattleRoleInfo>;

// One row's data: the tab, the record, the list's largest value and the battle's type.
struct BattleLogRow {
  int32_t type = 0;
  BattleRoleInfoPtr roleInfo;
  int64_t maxNum = 0;
  int32_t battleType = -1;
};

namespace BattleLog {
constexpr int32_t kTabs = 3;
constexpr int32_t kOwnCamp = 1;
constexpr int32_t kOwnMainIndex = -1;
constexpr int32_t kEnemyMainIndex = -2;
constexpr int32_t kTakenTab = 1;  // the player's main character takes no damage worth listing

// The tab's value of a record (0 for a tab outside 0–2).
int64_t Value(const BattleRoleInfo& info, int32_t type);
// Whether the record is a main character's (-1 or -2): no hero row, the main-skill badge instead.
bool IsMain(const BattleRoleInfo& info);
// The hero row of a fighter's record; null (one log line naming `who` and the id) when the hero
// table has none.
const StaticHeroVo* HeroRow(const BattleRoleInfo& info, const char* who);
// A bar's fill, part ÷ total in single precision within 0–1; empty when the total is 0.
float BarFill(int64_t part, int64_t total);
// Widget steps of the statistics screens, each doing nothing on an unset widget.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text);
void SetFill(const Engine::Ref<Ui::Sprite>& sprite, float fill);
// The texture at `path` onto `target` once loaded, its handle kept by `panel`.
void LoadPanelTexture(BasePanel* panel, const std::string& path, Engine::Ref<Ui::Texture> target);
// Empties the list and adds one row per record at `rowPath`, then lays the list out from the top.
void FillList(EndlessScrollView* list, const char* rowPath, const std::vector<BattleRoleInfoPtr>& records, int32_t type,
              int64_t maxNum, int32_t battleType);
}  // namespace BattleLog

class BattleLogPanel : public BattleModelResultPanelBase {
 public:
  static Prefab::Node Describe();

  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<SelectGroup> selectGroup;
  int32_t nowType = 0;
  std::shared_ptr<BattleModel> battleModel;
  // The records last listed, in list order, and their maximum.
  std::vector<BattleRoleInfoPtr> shown;
  int64_t maxNum = 0;

  void Create(std::shared_ptr<BattleModel> batModel) override;
  void OnSelect(int32_t index);
  // On the damage tab the value weighted by the kill factor in single precision, else the value.
  int Sort(const BattleRoleInfo& a, const BattleRoleInfo& b) const;

 private:
  void ShowView();
};

#if VEYRUN_DEV_TOOLS
class BattleCeShiLogPanel : public BattleModelResultPanelBase {
 public:
  static Prefab::Node Describe();

  Engine::Ref<EndlessScrollView> scrollViewA;
  Engine::Ref<EndlessScrollView> scrollViewB;
  Engine::Ref<SelectGroup> selectGroup;
  int32_t nowType = 0;
  std::shared_ptr<BattleModel> battleModel;
  std::vector<BattleRoleInfoPtr> shownA;
  std::vector<BattleRoleInfoPtr> shownB;

  void Create(std::shared_ptr<BattleModel> batModel) override;
  void OnSelect(int32_t index);
  // By the plain value of the tab.
  int Sort(const BattleRoleInfo& a, const BattleRoleInfo& b) const;

 private:
  void ShowView();
};
#endif

class BattleLogBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/BattleInfoPanel/BattleLogBar";
  static constexpr const char* kCeShiPrefabPath = "UI/BattleInfoPanel/BattleCeShiLogBar";
  static constexpr float kBarScale = 1.2f;  // the leading row fills five sixths of the bar
  static constexpr int32_t kMainRare = 3;
  static constexpr int32_t kCeShiBattleType = 20;

  static Prefab::Node Describe(const char* name);

  Engine::Color color1{229.0f / 255.0f, 45.0f / 255.0f, 61.0f / 255.0f, 1};
  Engine::Color color2{183.0f / 255.0f, 122.0f / 255.0f, 50.0f / 255.0f, 1};
  Engine::Color color3{51.0f / 255.0f, 155.0f / 255.0f, 91.0f / 255.0f, 1};
  Engine::Ref<Ui::Texture> imgIconHero;
  Engine::Ref<Engine::GameObject> objIconSkill;
  Engine::Ref<Ui::Label> txtDamage;
  Engine::Ref<Ui::Label> txtKill;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgBar;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Sprite> imgType;
  int64_t maxNum = 0;
  int32_t battleType = -1;
  int32_t type = 0;
  BattleRoleInfoPtr roleInfo;
  CellAssets assetHandles;  // released with the row

  void Start() override;
  void Create(const Payload& obj) override;
  void CeShiBtnClick(Engine::GameObject* tapped);

 private:
  void ShowView();
};

}  // namespace Veyrun
