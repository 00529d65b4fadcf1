#pragma once
// One main-skill button of the battle screen: icon, name and anger cost, lit while the main
// character has the anger, cast by a tap, described while held, lockable by the battle skill
// tutorial. The control bars create and feed the cells; a cast goes to the battle centre.
// Children: "objLock", "objUnLock", "imgIcon", "objIfWork", "objLieKai", "txtLeiXing",
// "txtNeedNuQi".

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
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleControl;
class BattleSkillVo;

class SkillCell : public Engine::Behaviour {
 public:
  static constexpr const char* kReadyFxPath = "Effects/UIFX/Fx_nuqiCD";
  static constexpr const char* kNoHandTip = "对战无法手动释放。";
  static constexpr const char* kNoNuQiTip = "能量不足。";
  static constexpr int32_t kNotReady = 2;
  static constexpr int32_t kReady = 3;
  static constexpr int32_t kSpent = 4;

  // A node named "SkillCell" with its widgets.
  static Prefab::Node Describe();
  // "Effects/UIFX/<skill id>_JN_anniu": played on a skill's first use.
  static std::string FirstUseFxPath(int32_t skillId);

  void Start() override;
  void OnDestroy() override;

  // `skill` null (or a skill without its table row) binds an empty slot; `ifCouldHand` says
  // whether the player may cast it by hand in this battle.
  void Create(BattleControl* batControl, std::shared_ptr<BattleSkillVo> skill, int32_t zhenYing, int32_t idx,
              int32_t maxNq, bool ifCouldHand);
  // The main character's current anger and the skill's use count.
  void UpdateShowView(int32_t nuQi, int32_t cishu);
  // 1 normal, 2 locked, 3 unlocked look but not usable.
  void SetGuideState(int32_t state);
  // Press (true) and release (false) of the cell's own object.
  void OnBtnPress(Engine::GameObject* pressed, bool press);
  // The tap decision.
  void BtnClick();
  // The hold: opens the skill's description unless the cell is locked.
  void CheckPress(const Payload& obj);

  using Row = std::vector<Engine::Ref<SkillCell>>;
  using Skills = std::vector<std::shared_ptr<BattleSkillVo>>;
  // A side's row of cells: slot i gets skill i of `skills` (hand-castable when `manual`); a slot
  // without a skill is an empty one marked hand-castable.
  static void CreateRow(const Row& cells, BattleControl* batControl, const Skills& skills, int32_t camp,
                        int32_t maxNuQi, bool manual);
  // Each cell that has a skill of `skills` in its slot gets the anger and that skill's use count.
  static void UpdateRow(const Row& cells, const Skills& skills, int32_t nowNuQi);

  float pressTime = 1;
  Engine::Ref<Ui::Label> txtLeiXing;
  Engine::Ref<Ui::Label> txtNeedNuQi;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> objLock;
  Engine::Ref<Engine::GameObject> objUnLock;
  Engine::Ref<Engine::GameObject> objIfWork;
  Engine::Ref<Engine::GameObject> objLieKai;
  int32_t guideState = 1;
  std::string imgIconUrl;
  int32_t nowState = kNotReady;
  std::shared_ptr<BattleSkillVo> vo;
  int32_t needNuQi = 0;
  int32_t maxNuQi = 0;
  int32_t allUseNum = -1;
  int32_t camp = 0;
  int32_t index = 0;
  // Bound to a skill and not spent: the cell reacts to updates.
  bool ifWorking = false;
  int32_t remBerSkiId = 60001;
  bool ifTargetForDeadFir = false;
  bool ifcouldShouDong = false;
  float startPressTime = 0;
  // Loaded icons; released when the cell goes.
  CellAssets assetHandles;
  Engine::Ref<BattleControl> battleControl;

 private:
  void SetIconColor(bool white);
  void PlayFx(const std::string& path);
  void Cast();
};

}  // namespace Veyrun
