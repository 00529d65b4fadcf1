#pragma once
// The activity menu (screen 167) the main button group's activity button opens: one entry per
// timed or daily event, shown only while its event runs or is announced, with its feature's red
// dot and, for the timed ones, a live count-down. The entries of each group are stacked in their
// container, and the containers (the blocks of `fitList`) in `totalFitWidget`, inside a clipped
// scroll area that fits between `topPoint` and `bottomPoint` below the screen notch.
// Nothing is held beyond the layout: every entry is recomputed from the models when its response
// arrives; a count-down that reaches its event's end hides the entry until a handler shows it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Panel;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ActiveMenuPanel : public BasePanel {
 public:
  // Guessing event: the main-character rank level it asks for (Silver 4).
  static constexpr int32_t kDravikCCCRoleLv = 14;
  static Prefab::Node Describe();

  // Base start, the scroll-area fit, taps bound, ShowView, then the ten subscriptions.
  void Start() override;
  // The five count-downs: boss ladder, ultimate boss ladder, guessing event, twin-faced boss,
  // 15-day event.
  void Update() override;
  // Base destroy, then exactly the ten subscriptions go.
  void OnDestroy() override;

  // Every entry from the models; the payload is ignored.
  void ShowView(const Payload& obj);
  void OnChongZhi(const Payload& obj);
  void OnActive30(const Payload& obj);
  void OnWuJinTask(const Payload& obj);
  void OnWuXianBoss(const Payload& obj);
  void UpdateDravikCCCButton(const Payload& obj);
  void UpdateZJWXButton(const Payload& obj);
  void UpdateShuangMianButton(const Payload& obj);
  void UpdateActive15Button(const Payload& obj);
  // Stacks the shown entries of each group in its container, then the blocks in totalFitWidget.
  void FitButtons();
  void BtnClick(Engine::GameObject* btn);

  // Authored.
  Engine::Ref<Engine::GameObject> btnActive30;
  Engine::Ref<Engine::GameObject> btnQianDao;
  Engine::Ref<Engine::GameObject> btnWuJinTask;
  Engine::Ref<Engine::GameObject> btnDravikCCC;
  Engine::Ref<Engine::GameObject> btnZJWXBoss;
  Engine::Ref<Engine::GameObject> btnWuXianBoss;
  Engine::Ref<Engine::GameObject> btnShuangMianBoss;
  Engine::Ref<Engine::GameObject> btnActive15;
  Engine::Ref<Engine::GameObject> ptActive30;
  Engine::Ref<Engine::GameObject> ptQiandao;
  Engine::Ref<Engine::GameObject> ptWuJinTask;
  Engine::Ref<Engine::GameObject> ptCaiCai;
  Engine::Ref<Engine::GameObject> ptZJWXBoss;
  Engine::Ref<Engine::GameObject> ptWuXianBoss;
  Engine::Ref<Engine::GameObject> ptShuangMianBoss;
  Engine::Ref<Engine::GameObject> ptActive15;
  Engine::Ref<Ui::Label> txtDravikCCCTime;
  Engine::Ref<Ui::Label> txtZJWXBossTime;
  Engine::Ref<Ui::Label> txtWuXianBossTime;
  Engine::Ref<Ui::Label> txtShuangMianBossTime;
  Engine::Ref<Ui::Label> txtActive15Time;
  Engine::Ref<Ui::Widget> fitWidget1;
  Engine::Ref<Ui::Widget> fitWidget2;
  std::vector<Engine::Ref<Ui::Widget>> fitList;
  Engine::Ref<Ui::Widget> totalFitWidget;
  Engine::Ref<Ui::Panel> scrollerPanel;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> bottomPoint;

 private:
  // Clip height of the scroll area between the markers, below the notch; content centred on it.
  void FitScrollArea();
  void CountDownWuXianBoss();
  // The ultimate boss ladder, guessing event and twin-faced boss: to the start, then to the end,
  // and hidden (with a re-layout) from the end on.
  void CountDownToStartAndEnd(Engine::GameObject* entry, Ui::Label* label, int64_t startTime, int64_t endTime);
  void CountDownActive15();
  // Opens the screen through the current panel manager; `setUp` gets it once it is there.
  void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp = nullptr);
  void Tip(const std::string& text);

  // The boss-ladder entry was last drawn as announced (greyed): the first frame from its start
  // on redraws it, so the grey and the hidden dot do not outlive the announcement.
  bool wuXianBossWaiting_ = false;
  bool listening_ = false;
};

}  // namespace Veyrun
