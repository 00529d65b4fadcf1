#pragma once
// The enemy event panel (20): the card shown before an exploration fight, for a map enemy or for
// a task won by a fight. It shows the enemy (name, rank, wave, description, power against the
// player's with a difficulty mark, stamina cost, rewards), opens the buff lists, and starts the
// battle (type 1) through the formation screen with the map's buffs. A win is reported once and
// the talk after the battle plays; a defeat switches the skip-formation option off and, when the
// card goes, asks the enemy cell for its defeat animation.
//
// Beyond the plain rules: an `extra` without a readable rank or wave shows no rank text or wave
// (logged with the row id); a result report of fewer than three items is ignored; battle data
// (frames, indices, seed) is read only from a report that holds all of items 7 to 9.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class DropItem;
class SelfCheckBox;
class TweenController;
struct StaticBattleEnemyVo;
struct StaticTanSuoArtResourceVo;
struct StaticTanSuoEnemyVo;
struct StaticTanSuoNPCVo;
struct StaticTanSuoTaskVo;

class TanSuoEnemyEventPanel : public BasePanel {
 public:
  static constexpr int32_t kRewardSlots = 4;
  static constexpr int32_t kHiddenRewardSubType = 4;
  static constexpr int32_t kCollectFlyTaskFight = 4;
  static constexpr int32_t kSkipUnlockLevel = 2;
  static constexpr int32_t kNoHardLevel = 15;
  static constexpr float kResetDelay = 0.1f;
  static constexpr const char* kSkipKeySuffix = "_SkipBuZhenBattleType1";
  static constexpr const char* kNoTili = "体力不足。";
  static constexpr const char* kSkipLocked = "主角位阶到达青铜3后开启。";
  static constexpr const char* kHardAsk = "敌人过于强大，挑战大概率会失败，是否开始战斗？";
  static constexpr const char* kLordPicture = "heroTanSuoEnemyJingYing/TANSUO_";

  // ---- Fields, in the order of their table.
  Engine::Color colorZhanLiQingSong{0.4f, 0.9f, 0.4f, 1};
  Engine::Color colorZhanLiPuTong{1, 1, 1, 1};
  Engine::Color colorZhanLiKunNan{0.9f, 0.3f, 0.3f, 1};
  float layerUpDelay = 1;
  float startDelay = 1.5f;
  Engine::Ref<Engine::GameObject> objPuTongAnim, objJingYingAnim, objLingZhuAnim;  // layout
  Engine::Ref<TweenController> openTween;
  Engine::Ref<Engine::GameObject> objHide;
  Engine::Ref<Engine::GameObject> btnPuTong, btnQingSong, btnKunNan;
  Engine::Ref<Engine::GameObject> objPuTong, objJingYing, objLingZhu;
  Engine::Ref<Ui::Texture> imgLingZhu;
  Engine::Ref<Ui::Label> txtNowZhanLi;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgName;  // not used
  Engine::Ref<Ui::Label> txtWave;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<CommonNeedResource> needResource;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> widgetItem;
  Engine::Ref<Engine::GameObject> btnBattle, btnBuff1, btnBuff2;
  Engine::Ref<SelfCheckBox> checkSkipBuZhen;
  std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo;
  const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo = nullptr;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;
  int32_t resourceId = 0;
  std::string desc;
  std::string extra;
  std::vector<DropVo> drops;
  int32_t lastLevel = 0;  // kept, not read
  bool showResult = false;
  bool battleFail = false;
  bool sendPacket = false;
  bool clickable = true;
  Engine::Ref<Engine::SkeletonAnimation> copyAnim;
  Engine::Ref<Engine::GameObject> copyAnimObj;
  bool enableResetAnim = false;
  int32_t enemyLevel = 0;
  bool saveFinishTalk = false;

  static Prefab::Node Describe();
  // The layout's opening animation of one kind; CopyAnim builds its copy from the same tree.
  static Prefab::Node AnimDescription(const std::string& name);
  // The per-account key of the skip-formation option for battle type 1.
  static std::string SkipKey();

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  // A map enemy.
  virtual void Create(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo);
  // A task won by a fight, with its NPC. Not virtual, so that screens replacing the first form
  // hide nothing; tests read it through its slot.
  void Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
              std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  void StartBattle();
  void OnBattleStart();
  void OnFinish(const Payload& obj);
  void BattleOnResult(const Payload& obj);
  void OnPnClose(const Payload& obj);
  void ShowEndTalk();
  void OnBuZhen(const Payload& obj);
  void ShowCheckBox();
  void OnCheck(SelfCheckBox* box);
  void OnCheckDisable();
  void ResetOpenAnim();
  void CopyAnim(Engine::GameObject* anim);

  // ---- The timeline entries.
  void OnLayerUp(const Payload& obj);
  void OnStartDelay(const Payload& obj);
  void OnResetDelay(const Payload& obj);

 private:
  void Listen(bool on);
  // The row fought: its stamina cost and battle id, from the enemy row or the task row.
  int32_t Tili() const;
  int32_t BattleId() const;
  int32_t RowId() const;
  void ShowRank(const std::vector<std::string>& items);
  void ShowWave(const std::vector<std::string>& items);
  void ShowKind(const std::vector<std::string>& items);
  void ShowRewards();

  bool listening_ = false;
  CellAssets loads_;
};

}  // namespace Veyrun
