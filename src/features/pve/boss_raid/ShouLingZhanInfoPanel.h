#pragma once
// One raid boss in detail (291): picture, hit points, buff text, power, rank badge and skills,
// the participants by damage (never fewer than five rows), attacks left and time left; attack
// through the formation screen, or sweep once the player has damage on it.
//
// The free-attack box is ticked and locked at 1 % of the hit points or less; what it chose is
// kept in the model and sent nowhere. A sweep sent from here and refused without a boss-list
// reply is released by the refusal, a lost connection or 10 seconds, so the button works again.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/pve/boss_raid/BossRaidSteps.h"
#include "models/hero/HeroVo.h"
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
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class SelfCheckBox;
class ShouLingChallengeRoleVo;
struct EnemyBuZhenVo;
struct StaticBattleEnemyVo;
struct StaticEnemyShuXingVo;
struct StaticSkillVo;

class ShouLingZhanInfoPanel : public ShouLingZhanBossPanelBase {
 public:
  static constexpr int32_t kSkillSlots = 5;
  static constexpr int32_t kLeastRows = 5;
  static constexpr float kSweepWaitSeconds = 10.0f;
  static constexpr const char* kDefeated = "首领已被击败";
  static constexpr const char* kNoAttacks = "挑战次数不足";
  static constexpr const char* kRetreated = "首领已撤退";
  static constexpr const char* kAttacksLeft = "当前攻击次数未使用完";

  std::shared_ptr<ShouLingBossVo> bossVo;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;
  Engine::Ref<Ui::Label> txtHP, txtBuff, txtZhanLi, txtCanZhan, txtChallengeTime, txtCountDown, txtWeiJieLevel;
  Engine::Ref<Ui::Sprite> imgHP, imgWeiJie;
  Engine::Ref<Ui::Texture> imgIcon;
  std::vector<Engine::Ref<Ui::Texture>> imgSkill;
  Engine::Ref<Ui::Widget> skillContainer;
  Engine::Ref<Engine::GameObject> objHPLow, objWin, objFail, btnChallenge, btnSaoDang, btnAddChallenge, btnChat,
      btnRule;
  Engine::Ref<SelfCheckBox> checkFree;

  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;
  const StaticEnemyShuXingVo* enemyVo = nullptr;
  std::vector<Engine::Ref<Ui::Texture>> showedSkillIcon;
  std::vector<SkillLevelVo> showedSkillLevelVo;
  std::vector<const StaticSkillVo*> showedSkillVo;
  bool blSaoDang = false;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Create(std::shared_ptr<ShouLingBossVo> boss) override;
  void CheckHP();
  void ShowView(const Payload& unused = {});
  void ShowViewBossSkill(const EnemyBuZhenVo& entry, const StaticEnemyShuXingVo& attributes);
  void ShowSkill(int32_t slot, const SkillLevelVo* skill);
  void SkillClick(Engine::GameObject* icon);
  void BtnClick(Engine::GameObject* button);
  void BattleOnResult(const Payload& unused = {});
  void OnMeData(const Payload& unused = {});
  void OnBossRaid(const Payload& payload);
  void OnBossRaidSaoDang(const Payload& payload);
  void SuccessTipSaoDang(const Payload& unused = {});
  void CloseBuZhenPanel();

 private:
  void Listen(bool on);
  void ListenSweep(bool on);
  void OnSweepLost(const Payload& unused = {});
  void ReleaseSweep(const char* why);
  bool listening_ = false;
  bool sweepListening_ = false;
  bool sweepPending_ = false;
  float sweepSentAt_ = 0;
};

class ShouLingZhanInfoBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShouLingZhanPanel/ShouLingZhanInfoBar";
  // The data of a filled row.
  struct Data {
    std::shared_ptr<ShouLingBossVo> boss;
    std::shared_ptr<ShouLingChallengeRoleVo> role;
  };

  std::shared_ptr<ShouLingBossVo> bossVo;
  std::shared_ptr<ShouLingChallengeRoleVo> roleVo;
  Engine::Ref<Engine::GameObject> objActive, objEmpty, objMe, objDefeat;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel, txtWeiJie, txtName, txtChallengeTime, txtRank, txtDamage;

  static Prefab::Node Describe();

  void Create(const Payload& data) override;
  void ShowView();
};

}  // namespace Veyrun
