/*
 * Asks one question and, when btnOK is clicked, puts the graphics configuration on its medium
 * preset and closes the screen. Describe lays out the nodes and binds them to the fields; Start
 * then connects the bound button to BtnClick and writes the text. Create only writes the text
 * again, so calling it adds no second click handler.
 */
#include "account/settings/QualityTestCheckConfirmPanel.h"

#include "base/HotFix.h"
#include "framework/effects/QualityConfig.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void QualityTestCheckConfirmPanel::Start() {
  VEYRUN_HOTFIX(&QualityTestCheckConfirmPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a reference and tests it on each click, so a click that arrives after
  // the panel is gone does nothing.
  Engine::Ref<QualityTestCheckConfirmPanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (QualityTestCheckConfirmPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  ShowView();
}

void QualityTestCheckConfirmPanel::Create() {
  VEYRUN_HOTFIX(&QualityTestCheckConfirmPanel::Create, this);
  ShowView();
}

void QualityTestCheckConfirmPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&QualityTestCheckConfirmPanel::ShowView, this, obj);
  if (Ui::Label* label = txtDesc.Get()) label->text = kDesc;
}

void QualityTestCheckConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&QualityTestCheckConfirmPanel::BtnClick, this, btn);
  // The null test comes first because an unbound btnOK also yields null, and two nulls would
  // compare equal and apply the preset.
  if (!btn || btn != btnOK.Get()) return;
  QualityConfig::Instance().SetQualityMedium();
  ClosePanel(this);
}

Prefab::Node QualityTestCheckConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&QualityTestCheckConfirmPanel::Describe);
  using namespace Prefab;
  return Node("QualityTestCheckConfirmPanel")
      .Add(Panel(0))
      .Add(Script<QualityTestCheckConfirmPanel>(
          [](QualityTestCheckConfirmPanel& panel) { panel.intPanelId = PANEL_ID::QualityTestCheckConfirmPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 360)),
          // Declining is closing: the base panel's close button.
          Node("btnClose").At(270, 150).Add(Sprite().Size(60, 60).Depth(1)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtDesc").At(0, 60).Add(Label(kDesc).Size(520, 120).Depth(1), &QualityTestCheckConfirmPanel::txtDesc),
          Node("btnOK")
              .At(0, -110)
              .Add(Sprite().Size(160, 60).Depth(1))
              .Add(Button())
              .Bind(&QualityTestCheckConfirmPanel::btnOK)
              .Children({Node("Label").Add(Label("确认").Depth(2))}),
      });
}

}  // namespace Veyrun
