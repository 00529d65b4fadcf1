#pragma once
// The control bar of the battle screen: speed ×1/×2, automatic battle on and off, pause, stop of
// a continuous run, the guessing event's skip, the main character's anger and the player's three
// main-skill buttons. Its choices live in BattlePlayModel and are stored per account and server;
// what it shows is worked out again from the battle, the settings and the mode models on every
// refresh, which follows every press.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleControl;
class BattleModel;
class BattlePlayModel;
class SkillCell;

class BattleNorComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kSkillOpen1Path = "Effects/UIFX/SkillOpen1";
  static constexpr const char* kSkillOpen2Path = "Effects/UIFX/SkillOpen2";
  // The tutorial of automatic battle: its guide's open id, and how long its pause lasts.
  static constexpr int32_t kZiDongGuideOpenId = 5;
  static constexpr float kTiShiDelay = 1.7f;
  // PlayJiaSu's highlight of the auto button follows this much later.
  static constexpr float kZiDongAfterJiaSu = 0.2f;

  // ---- Authored.
  Engine::Ref<Engine::GameObject> ObjNuQi;
  Engine::Ref<Ui::Label> txtZhanDouBeiShu;
  Engine::Ref<Ui::Label> txtOwnNuQi;
  Engine::Ref<Ui::Label> txtMaxNuQi;
  std::vector<Engine::Ref<SkillCell>> cells1;
  Engine::Ref<Engine::GameObject> btnJumpBattle;
  Engine::Ref<Engine::GameObject> btnZhanDouJiaSu;
  Engine::Ref<Engine::GameObject> btnZiDong;
  Engine::Ref<Engine::GameObject> btnTingZhiZiDong;
  Engine::Ref<Engine::GameObject> btnZanTing;
  Engine::Ref<Engine::GameObject> objWhenOpenJiaSu;
  Engine::Ref<Engine::GameObject> btnTingZhiLianXu;
  Engine::Ref<Engine::GameObject> btnJumpDongHua;
  Engine::Ref<Ui::Label> txtWMZLianXuTiaoZhan;
  Engine::Ref<Ui::TweenPosition> tpJiaSu;
  Engine::Ref<Ui::TweenPosition> tpZiDong;
  // The guessing event may offer the skip of the animation; no code sets it.
  bool ifOpenCanJump = false;

  // ---- Per battle.
  // The main character's anger maximum; 0 until the skill buttons are built.
  int32_t maxNq1 = 0;
  // The highlight effects' loads, released with the bar.
  std::vector<Assets::AssetHandlePtr> assetHandles;
  Engine::Ref<BattleControl> battleControl;

  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;

  // Binds the bar to a battle (a second call keeps one subscription each) and refreshes it.
  void Create(BattleControl* controller);
  void ShowBtnUI();
  void BtnClick(Engine::GameObject* button);
  // On 100061: the skill buttons of camp 1's main character.
  void CreateBattleUI(const Payload& payload);
  // On 100062: anger and skill buttons again.
  void UpdateSkiView(const Payload& payload);
  void PlayZiDong(const Payload& payload);
  void PlayJiaSu(const Payload& payload);
  // The end of the automatic-battle tutorial's pause.
  void TimeLineTiShi(const Payload& payload);
  void CloseNolBattleUI();

 private:
  BattleModel* Model() const;
  void SetSpeedText(float speed);
  // Automatic battle as given and ×2, in the battle and in the PVE settings, and the speed text.
  void SetPveDoubleSpeed(BattleModel& m, BattlePlayModel& play, bool ziDong);
  // The current anger and "/" + maxNq1.
  void ShowNuQi(int32_t nuqi);
  // The continuous-run stop button and the contest's count for battle `type`.
  void ShowLianXu(int32_t type, bool pvp);
  // SkillOpen1 under `tween`, then SkillOpen2 under `button` once the tween has run.
  void PlayHighlight(Ui::TweenPosition* tween, Engine::GameObject* button);
  void LoadHighlight(const char* path, Engine::Transform* parent);
  bool noModelLogged_ = false;
};

}  // namespace Veyrun
