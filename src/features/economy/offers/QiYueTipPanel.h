#pragma once
// The contract reminder (304), one of the prompts after login: contracts 1 and 2 while they have
// less than three days left or ended less than one day ago, stacked in one column between a
// title and a bottom bar. A recharge answer (1054) while it is open swaps its OK for a close
// button. Its destruction raises PnClose with itself, so a prompt chain waiting on it moves on.

#include <cstdint>
#include <optional>
#include <typeindex>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/main/prompts/IStartTipScreens.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class QiYueCell;

class QiYueTipPanel : public BasePanel {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::QiYueTipPanel;
  // A cell shows from one day after its end (exclusive) to three days before it (exclusive).
  static constexpr int64_t kShownFromMs = -86'399'999;
  static constexpr int64_t kShownToMs = 259'199'999;

  // Authored.
  Engine::Ref<Ui::Widget> container;
  Engine::Ref<Ui::Widget> widgetTitle;
  Engine::Ref<QiYueCell> yueKaCell;
  Engine::Ref<QiYueCell> jiKaCell;
  Engine::Ref<Ui::Widget> widgetBottom;
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<Engine::GameObject> btnClose;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView();
  void OnChongZhi(const Payload& unused);

 private:
  bool listening_ = false;
};

// The prompt queue's question which class the screen 304 is: the reminder; the other questions
// go on to whatever answered before.
class QiYueStartTipScreens final : public IStartTipScreens {
 public:
  explicit QiYueStartTipScreens(IStartTipScreens* previous) : previous_(previous) {}

  void WuJinGuaJiInitForce(Engine::GameObject* panel) override;
  std::optional<std::type_index> ScreenClass(int32_t panelId) override;
  bool TanSuoGroupUI(const BasePanel& tanSuoPanel) override;

 private:
  IStartTipScreens& Previous();
  IStartTipScreens* previous_;
};

}  // namespace Veyrun
