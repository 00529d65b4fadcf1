#pragma once
// The ultimate boss (451) over its show scene (23): the boss of the current level with its rank
// and skills, the damage dealt and the next tenth that pays coins, the weakening, the level's two
// records, the daily box, the attempts left, and the fight or, while the main character's rank
// allows skipping past the current level, the skip. The server resolves every fight; a win that
// beat a record opens the record panel of the records beaten when the win panel closes. The box
// claim waits for one answer at a time: its notice, an error notice, a lost connection or 10 s.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "features/common/HeroShowUpScene.h"
#include "features/pve/boss_ladders/BossSkillIcons.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class TweenPosition;
class Widget;
}  // namespace Veyrun::Ui
namespace Veyrun::Engine {
class SkeletonAnimation;
}

namespace Veyrun {

class ZJWXBossModel;
struct BattleEndReport;

class ZJWXBossScene : public HeroShowUpScene {
 public:
  static constexpr const char* kSceneName = "ZJWXBossScene";

  static Prefab::Node Describe();

  // Shows the template again even when it is the one shown (after a hide).
  void Create(std::shared_ptr<const StaticHeroVo> staticHeroVo);
  void YinCang();
};

class ZhongJiWuXianPanel : public BasePanel {
 public:
  static constexpr float kBoxWait = 10.0f;
  static constexpr float kModelDelay = 0.1f;
  static constexpr int32_t kFormation = 600;

  // Authored.
  Engine::Ref<Ui::Label> txtName, txtBossWeiJie, txtNowLevel, txtHadDmgToBoss, txtGetBossRewTiShi, txtShowZJWXBuff,
      txtCanBatNum, txtCountDown, txtZhanLiName, txtFastName;
  Engine::Ref<Ui::Sprite> imgBossWeiJie;
  Engine::Ref<Ui::Widget> skillContainer;
  std::vector<Engine::Ref<Ui::Texture>> imgSkill;
  Engine::Ref<Ui::Texture> iconZhanLi, iconFast;
  Engine::Ref<Engine::GameObject> objNoZhanLi, objNoFast;
  Engine::Ref<Engine::GameObject> btnBox, txtBoxState1, txtBoxState2, txtBoxState3, objYiLingQu;
  Engine::Ref<Engine::SkeletonAnimation> bosSkeletAni;
  Engine::Ref<Engine::GameObject> btnZhanDou, btnJump, btnInfo, btnShowRew, btnRank, btnShop, ptShop, btnOpenShowInfo,
      btnCloseShowInfo;
  Engine::Ref<Ui::TweenPosition> tweenShowAndClose;

  ZJWXBossModel* nowModel = nullptr;
  BossSkillIcons skills;
  Engine::Ref<ZJWXBossScene> zjwxBossScene;
  int32_t oldEnemyId = 0;
  bool ifHuoDongWork = false;
  bool waitZhanDou = false;
  int32_t model_fast_Time = 0;
  int32_t model_min_ZhanLi = 0;
  int32_t lastTime = 0;  // logic frames
  int32_t lastZhanLi = 0;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* button);
  void SkillClick(Engine::GameObject* button);
  void OnShopPT(const Payload& unused);
  // 1004 while the box claim waits.
  void ShowZJWXWuXianBiRew(const Payload& unused);
  void BattleOnResult(const BattleEndReport& report);
  void OnPnClose(const Payload& panel);
  void PlayRecord();
  // `again`: the boss is shown even when the unit is the one shown (after a win or a skip hid it).
  void ShowHeroMode(bool again = false);
  void WhenFirstGoingInPanel();
  bool CheckRecord() const;
  // The box claim waits for its answer.
  bool BoxPending() const { return boxPending_; }

  // The record panel for a fight of `time` frames and `power` against the records as they stood
  // (fast, lowest power; below 1 for none): 2043, 2044, 2045, or 0 for none.
  static int32_t RecordPanel(int32_t fast, int32_t power, int32_t time, int32_t zhanli);

 private:
  void Listen(bool on);
  void ListenBox(bool on);
  void ReleaseBox(const char* why);
  void OnDisconnect(const Payload& unused);
  void OnBoxTimeout(const Payload& unused);
  void OnSceneLoaded(Engine::GameObject* root);
  void ShowBossModel(const Payload& unused);
  void ShowRecord(const std::shared_ptr<class ActBossInfoVo>& record, const Engine::Ref<Ui::Texture>& icon,
                  const Engine::Ref<Engine::GameObject>& none, const Engine::Ref<Ui::Label>& name);
  bool listening_ = false;
  bool boxPending_ = false;
};

}  // namespace Veyrun
