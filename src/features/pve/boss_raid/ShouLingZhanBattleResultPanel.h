#pragma once
// The end of a raid attack or sweep (289): after a battle the MVP show in the result scene,
// then this attack's damage counting up, the drops and the player's standing on the boss (total
// damage with its share of the boss's hit points, attacks, rank, the boss's state and time
// left); after a sweep the same at once with the boss's full hit points as the damage. Closing
// it flies the drops to the bag and opens the box screen when the player's record holds a
// reward.
//
// Laid out without the 3D setting it shows the result at once; a battle record that never
// names a winner is waited for 10 seconds, then the result shows all the same.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleModel;
class BattleResultScene;
class DropItem;
class HeroIcon;
class ShouLingBossVo;
class ShouLingChallengeRoleVo;
class TweenController;

class ShouLingZhanBattleResultPanel : public ShouLingZhanResultPanelBase {
 public:
  static constexpr const char* kDropItemPath = "UI/PublicPanel/DropItem";
  static constexpr const char* kShowSound = "UI/238-sI-MVP-001";
  static constexpr size_t kLeftAlignedFrom = 5;
  static constexpr float kWinnerWaitSeconds = 10.0f;

  Engine::Ref<Engine::GameObject> objUI, objWait, groupDamage, groupItem, groupEmpty, objBossRaid, objWin, objFail,
      btnLog, btnSkip, btnShowSetting;
  Engine::Ref<Ui::Label> txtDamage, txtTotalDamage, txtAttackTime, txtRank, txtWeiJieLevel, txtWeiJie, txtCountDown;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<TweenController> tweenDamage, tweenItem;
  Engine::Ref<Ui::Widget> widgetItem;
  Engine::Ref<HeroIcon> heroIconMVP;
  Engine::Ref<BattleResultScene> battleResultScene;

  std::shared_ptr<BattleModel> battleModel;
  std::vector<DropVo> dropVos;
  std::vector<Engine::Ref<DropItem>> dropItems;
  int64_t damage = 0;
  int64_t nowDamage = 0;
  int64_t targetDamage = -1;
  float stopTime = 1.5f;
  float stopTargetTime = 0;
  bool playEnd = false;
  bool battleFinish = false;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void Create(int64_t damage, std::shared_ptr<BattleModel> batModel) override;
  bool CheckBest();
  void InitSaoDang(std::shared_ptr<ShouLingBossVo> bossVo);
  void ShowUI();
  void ShowView();
  void ShowDamage(const Payload& unused = {});
  void PlayDamageTween();
  void OnFrameDamage();
  void OnBossRaid(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);
  void RequestBossData() {}

  // damage × 100 / maxHp in exact arithmetic, truncated; 0 when maxHp is not positive.
  static int64_t SharePercent(int64_t damage, int64_t maxHp);
  // The player's record on the boss; null without one.
  static std::shared_ptr<ShouLingChallengeRoleVo> MyRecord(const ShouLingBossVo* boss);

 private:
  void OnShowUpEnded();
  void PlaceCells(const Assets::Asset* cellTemplate);
  float waitingSince_ = -1;
};

}  // namespace Veyrun
