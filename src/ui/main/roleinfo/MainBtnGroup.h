#pragma once
// The feature buttons of the role info bar: which are shown (unlocks, server clock, payment
// state), their red dots, the phone-binding count-down, their layout, and the screen each opens.
// It keeps no state of its own beyond the 30-day sign-in latch: every pass reads the models and
// the red-dot flags anew.
//
// Children: the rows "widget1" and "widgetTanSuo" (the same four features), the flowing block
// "widget2", and the summary dots "ptTotal" and "ptChongZhi". Each button holds its "Label" and
// its red dot.

#include <cstdint>
#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class MainBtnGroup : public Engine::Behaviour {
 public:
  // The phone-binding reward can be claimed for 72 hours after the role was created.
  static constexpr int64_t kMobileADWindowMs = 259'200'000;

  static Prefab::Node Describe();

  // Engine callbacks.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Every button's and dot's initial state.
  void ShowView();
  // The visibility pass of the unlock-gated buttons; ends with the layout.
  void CheckButtonOpen(const Payload& payload);
  // The tap handler of the 17 buttons.
  void BtnClick(Engine::GameObject* btn);
  // Places the shown buttons of the two rows and the flowing block.
  void FitButtons();

  // Event handlers; each ignores its payload.
  void OnChongZhi(const Payload& payload);
  void OnQianDao30(const Payload& payload);
  void OnEverydayTask(const Payload& payload);
  void OnChengJiu(const Payload& payload);
  void OnEmail(const Payload& payload);
  void OnActive30(const Payload& payload);
  void OnPackage(const Payload& payload);
  void OnWuJinTask(const Payload& payload);
  void OnWuXianBoss(const Payload& payload);
  void OnRoleInfo(const Payload& payload);
  void UpdateDravikCCCButton(const Payload& payload);
  void UpdateZJWXButton(const Payload& payload);
  void UpdateActive15(const Payload& payload);
  void OnZhanLing(const Payload& payload);
  void OnMobileADRedPoint(const Payload& payload);
  void OnShuangMianBoss(const Payload& payload);

  // The activity menu's dot and the group's summary dot.
  void UpdateTotalActive();
  void UpdateTotalRedPoint();
  // Every frame while the phone-binding button is shown: its count-down, and its end.
  void UpdateMobileADTime();

  // Authored.
  Engine::Ref<Ui::Widget> widget1;
  Engine::Ref<Ui::Widget> widgetTanSuo;
  Engine::Ref<Ui::Widget> widget2;

  Engine::Ref<Engine::GameObject> btnPackage;
  Engine::Ref<Engine::GameObject> btnEmail;
  Engine::Ref<Engine::GameObject> btnWeiJieTarget;
  Engine::Ref<Engine::GameObject> btnRank;
  Engine::Ref<Engine::GameObject> btnPackage2;
  Engine::Ref<Engine::GameObject> btnEmail2;
  Engine::Ref<Engine::GameObject> btnWeiJieTarget2;
  Engine::Ref<Engine::GameObject> btnRank2;
  Engine::Ref<Engine::GameObject> btnEverydayTask;
  Engine::Ref<Engine::GameObject> btnQiYue;
  Engine::Ref<Engine::GameObject> btnShouChong;
  Engine::Ref<Engine::GameObject> btnDaShang;
  Engine::Ref<Engine::GameObject> btnMeiRiLiBao;
  Engine::Ref<Engine::GameObject> btnMobileAD;
  Engine::Ref<Engine::GameObject> btnZhanLing;
  Engine::Ref<Engine::GameObject> btnTotalActive;
  Engine::Ref<Engine::GameObject> btnQianDao30;

  Engine::Ref<Ui::Label> txtMobileADTime;

  Engine::Ref<Engine::GameObject> ptEmail;
  Engine::Ref<Engine::GameObject> ptEmail2;
  Engine::Ref<Engine::GameObject> ptPackage;
  Engine::Ref<Engine::GameObject> ptPackage2;
  Engine::Ref<Engine::GameObject> ptWeiJieTarget;
  Engine::Ref<Engine::GameObject> ptWeiJieTarget2;
  Engine::Ref<Engine::GameObject> ptEverydayTask;
  Engine::Ref<Engine::GameObject> ptShouChong;
  Engine::Ref<Engine::GameObject> ptQiYue;
  Engine::Ref<Engine::GameObject> ptChongZhi;
  Engine::Ref<Engine::GameObject> ptMeiRiLiBao;
  Engine::Ref<Engine::GameObject> ptMobileAD;
  Engine::Ref<Engine::GameObject> ptZhanLing;
  Engine::Ref<Engine::GameObject> ptQianDao30;
  Engine::Ref<Engine::GameObject> ptTotalActive;
  Engine::Ref<Engine::GameObject> ptTotal;

  // Set once FitButtons has found the 30-day sign-in not offered: the button stays hidden from
  // then on, whatever the flag says later.
  bool qianDao30Gone = false;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
