#pragma once
// The three top bars of the battle screen; it shows one. The PVE and PVP bars show both sides'
// power and names and a countdown; the boss bar a layered hp tube, the boss's anger, a minutes
// and seconds countdown and per battle type a damage or coin counter. They only read the
// battle: every value drawn is worked out from the battle's own records on each redraw.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BatVideoRoleVo;
class BattleControl;
class BattleRoleVo;
class BuZhenVo;
class HeadStateBar;
class PVPRoleVo;
struct StaticBattleEnemyVo;

// Both sides' power, the player's name, the level and the countdown.
class BattleStatePVE : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();

  void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
              BattleControl* batControl);
  void CreateManHuangVideo(std::shared_ptr<BatVideoRoleVo> aroleVo, std::shared_ptr<BatVideoRoleVo> broleVo,
                           BattleControl* batControl);
#if VEYRUN_DEV_TOOLS
  void CreateCeShi(BattleControl* batControl);
#endif
  // Level name by battle type: cleared, shown, or left as it is.
  void ShowTxtGuanKaName(const std::string& guankaName);
  void ClosePVEUI();
  void Update() override;

  Engine::Ref<Ui::Label> txtDaoJishi;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtGuanKaName;
  Engine::Ref<Ui::Label> txtEnemyZhanLi;
  Engine::Ref<Ui::Sprite> imgTime;
  Engine::Ref<Engine::GameObject> groupGuanKaLv;
  Engine::Ref<Ui::Label> txtGuanKaLv;
  Engine::Ref<Ui::Label> txtGuanLeiXing;
  Engine::Vector3 scaleV3 = Engine::Vector3::one();

  std::shared_ptr<BuZhenVo> buZhenVo;
  std::shared_ptr<const StaticBattleEnemyVo> enemyVo;
  std::shared_ptr<BatVideoRoleVo> aroleVo;
  std::shared_ptr<BatVideoRoleVo> broleVo;
  Engine::Ref<BattleControl> battleControl;
  bool ifWorking = false;

 private:
  // Countdown "60" and a full time bar.
  void ResetCountdown();
  // The floor group of the tower and the race trial.
  void ShowFloor(int32_t battleType);
};

// Both players' names and power and the countdown.
class BattleStatePVP : public Engine::Behaviour {
 public:
  // Opponent names longer than this (UTF-16 units) are replaced.
  static constexpr int32_t kMaxEnemyName = 20;
  static constexpr const char* kNoName = "无名Dravik";

  static Prefab::Node Describe();

  void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::shared_ptr<PVPRoleVo> pvpRoleVo, BattleControl* batControl);
  void CreateBattleVideoPVP(std::shared_ptr<BatVideoRoleVo> aroleVo, std::shared_ptr<BatVideoRoleVo> broleVo,
                            BattleControl* batControl);
  void ClosePVPUI();
  void Update() override;

  Engine::Ref<Ui::Label> txtDaoJishi;
  Engine::Ref<Ui::Label> txtZhanLiEnemy;
  Engine::Ref<Ui::Label> txtNameEnemy;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgTime;
  Engine::Ref<Engine::GameObject> groupYouSelLeft;
  Engine::Ref<Engine::GameObject> groupYouSelRight;
  Engine::Vector3 scaleV3 = Engine::Vector3::one();

  std::shared_ptr<BuZhenVo> buZhenVo;
  std::shared_ptr<PVPRoleVo> pvpRoleVo;
  std::shared_ptr<BatVideoRoleVo> aroleVo;
  std::shared_ptr<BatVideoRoleVo> broleVo;
  Engine::Ref<BattleControl> battleControl;
  bool ifWorking = false;

 private:
  void ResetCountdown();
};

// The boss's name, hp tubes, anger and countdown.
class BattleStateBoss : public Engine::Behaviour {
 public:
  static constexpr const char* kShenHuaFxPath = "Effects/UIFX/SkillOpen1";
  static constexpr const char* kWuXianBiPath = "Model/TanSuo2/Item/ditu_wuxianbi";
  // The marker rides the tube's edge: x = rate × kMarkerSpan - kMarkerLeft.
  static constexpr float kMarkerSpan = 437;
  static constexpr float kMarkerLeft = 219;
  static constexpr float kTubeTweenTime = 0.2f;

  static Prefab::Node Describe();

  void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
              BattleControl* batControl);
  void CloseBOSSUI();
  // On 100064: shows the bar for the battle's boss.
  void ShowCreateBossUI(const Payload& payload);
  // On 100065: redraws by battle type.
  void UpdateSkiView(const Payload& payload);
  // Tweens the tube (and marker and follow bar) to `rate`.
  void UpdateView(float rate);
  // Sets the tube to `rate` at once and puts the marker there.
  void UpdateMainHpFillAmount(float rate);
  void Update() override;
  void OnDestroy() override;

  // ---- Authored.
  // Everything but the root; hidden until the boss is known, so the screen still sees the bar
  // it switched to as shown.
  Engine::Ref<Engine::GameObject> groupBoss;
  Engine::Ref<Ui::Label> txtDaoJishi;
  Engine::Ref<Ui::Label> txtBossName;
  std::vector<Engine::Ref<Ui::Sprite>> imgHps;
  std::vector<Engine::Ref<Ui::Sprite>> imgDiHps;
  Engine::Ref<Ui::Sprite> imgHp;
  Engine::Ref<Ui::Sprite> imgDiHp;
  int32_t nowUseIndex = 0;
  Engine::Ref<Ui::Sprite> imgBossNuQi;
  Engine::Ref<Ui::Label> txtHpCeng;
  // The head bar a secondary boss shares.
  Engine::Ref<HeadStateBar> bossFuXueTiao;
  Engine::Ref<Ui::Sprite> imgTime;
  int64_t humHpOneTube = 10000;
  Engine::Ref<Engine::GameObject> xueTiaoBo;
  Engine::Ref<Ui::Label> txtHadDmg;
  Engine::Ref<Ui::Label> txtHadGetWuXianBi;
  Engine::Ref<Engine::GameObject> groupWuXianBi;
  Engine::Ref<Ui::Sprite> sprite_hpGenSui;
  float genSuiShiJian = 0.5f;

  // ---- Per battle.
  int32_t remZJWX_JieDuan = 0;
  int32_t remZJWX_GiveWXB = 0;
  int32_t oldZJWX_JIeDuan = 0;
  // The player's best damage against this boss (type 22), set by the screen.
  int64_t shenhuaShiLianOldDmg = 0;
  bool shenHuaFxHadOpen = false;
  Engine::Vector3 scaleV3 = Engine::Vector3::one();
  std::shared_ptr<BattleRoleVo> bossRoleVo;
  int32_t maxNuQi = 0;
  int32_t remberNuQi = 0;
  int64_t remberAllHp = 0;
  int64_t remberXiaoHp = 0;
  int32_t bossRemberHpGuanNum = 0;
  Engine::Vector3 xueTiaoBoV3;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  std::shared_ptr<BuZhenVo> buZhenVo;
  std::shared_ptr<const StaticBattleEnemyVo> enemyVo;
  Engine::Ref<BattleControl> battleControl;
  int32_t createCount = 0;
  bool ifWorking = false;

 private:
  int32_t BattleType() const;
  bool PresentationOn() const;
  // Anger fill; false when nothing more is to be drawn (hp unchanged).
  bool RedrawStart();
  // The next colour pair, its tube full at once (and the follow bar with `followToo`).
  void NextPair(bool followToo);
  // The pair in use shown, its under-tube as given; every other tube hidden.
  void ShowPairInUse(bool underShown);
  void RedrawLayersLeft();
  void RedrawLayersLost();
  void RedrawShenHua();
  void ShowCoins();
  void ShowDamage();
  void Unsubscribe();
};

}  // namespace Veyrun
