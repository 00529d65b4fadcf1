#pragma once
// The contest hub (285): the widget group of the month's phase (rest, sign-up, preliminary,
// knockout) chosen from the schedule stored when the hub was created, the countdown to that
// phase's next deadline, and the ways on: sign-up, the preliminary challenge, this and last
// season's bracket, the hall of fame, the contest shop and the rules. A hub left open past the
// month's end keeps its month: the countdown rests at "00:00:00".

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class WeiMianZhanPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> groupXiuZhan, groupBaoMingQi, groupYuXuanSai, groupTaoTaiSai;
  Engine::Ref<Engine::GameObject> btnMingRenTang, btnShangCiZhanKuang, btnShop, btnRule, btnBaoMing, btnXiuGai,
      btnEnterYuXuanSai, btnEnterTaoTaiSai;
  Engine::Ref<Ui::Label> txtNextBaoMing, txtBaoMingCountDown, txtYuXuanCountDown, txtTaoTaiCountDown,
      txtTaoTaiCountDownDesc;
  Engine::Ref<Engine::GameObject> ptYuXuanSai, ptTaoTaiSai;
  // Server epoch ms the countdowns run to.
  int64_t targetTime = 0;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void GetTargetTime();
  int64_t CheckTaoTaiTime(int32_t rank);
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
