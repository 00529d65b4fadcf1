#pragma once
// The two-faced boss screen (172) over its show scene (26): the face of the day (days 1 to 3
// the physical row 1, any other day the magic row 2), the boss's skills, the attempts against
// 3, the daily box after three fights, the time left, and the ranking, shop and tier buttons.
// Hidden until the first 1129 or 1130 after it opens; once the magic face's moment has passed
// it asks for the event data again, once per opening.
//
// The magic face takes over at 00:00:10 of the fourth event day at UTC+8 on every device.
// Event data that arrives before the show scene has loaded is shown when the scene arrives.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class SkeletonAnimation;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ShuangMianBossScene;
struct EnemyBuZhenVo;
struct StaticBattleEnemyVo;
struct StaticEnemyShuXingVo;
struct StaticShuangMianBossVo;
struct StaticSkillVo;

class ShuangMianBossPanel : public BasePanel {
 public:
  static constexpr int32_t kAttempts = 3;
  static constexpr int32_t kSkillSlots = 5;
  static constexpr int32_t kShopType = 14;
  static constexpr const char* kNoAttempts = "挑战次数不足";
  static constexpr const char* kEnded = "活动已结束";
  static constexpr const char* kClaimed = "今日已领取奖励";

  // Authored.
  Engine::Ref<Engine::GameObject> groupUI;
  Engine::Ref<Engine::GameObject> objWuLi;
  Engine::Ref<Engine::GameObject> objFaShu;
  Engine::Ref<Ui::Label> txtChallengTime;
  Engine::Ref<Ui::Label> txtCountDown;
  Engine::Ref<Ui::Label> txtLingQuBox;
  Engine::Ref<Engine::GameObject> objWeiWanCheng;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objKeLingQu;
  Engine::Ref<Engine::GameObject> ptChallenge;
  Engine::Ref<Engine::GameObject> btnBox;
  Engine::Ref<Engine::GameObject> btnInfo;
  Engine::Ref<Engine::SkeletonAnimation> spineAnim;
  Engine::Ref<Ui::Label> txtBossName;
  Engine::Ref<Ui::Widget> skillContainer;
  std::vector<Engine::Ref<Ui::Texture>> imgSkill;
  Engine::Ref<Engine::GameObject> btnChallenge;
  Engine::Ref<Engine::GameObject> btnShowReward;
  Engine::Ref<Engine::GameObject> btnRank;
  Engine::Ref<Engine::GameObject> btnShop;

  const StaticShuangMianBossVo* staticBossBattleVo = nullptr;
  Engine::Ref<ShuangMianBossScene> shuangMianBossScene;
  std::vector<const StaticSkillVo*> showedSkillVo;
  std::vector<SkillLevelVo> showedSkillLevelVo;
  std::vector<Engine::Ref<Ui::Texture>> showedSkillIcon;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;
  const StaticEnemyShuXingVo* enemyVo = nullptr;
  int64_t targetTime = 0;
  bool refleshed = false;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused);
  void GetTargetTime();
  void ShowViewBossSkill(const EnemyBuZhenVo& entry, const StaticEnemyShuXingVo& enemy);
  void ShowSkill(int32_t index, const SkillLevelVo* record);
  void SkillClick(Engine::GameObject* button);
  void BtnClick(Engine::GameObject* button);

  // The face row of an event day: 1 on days 1 to 3, else 2.
  static int32_t BossRowId(int32_t day);
  // 00:00:10 at UTC+8 of the third day after the start's date there, in epoch milliseconds.
  static int64_t MagicFaceTime(int64_t startTime);

 private:
  void SendGetData();
  void OnSceneLoaded(Engine::GameObject* root);
  void ShowBossInScene();
  bool listening_ = false;
};

}  // namespace Veyrun
