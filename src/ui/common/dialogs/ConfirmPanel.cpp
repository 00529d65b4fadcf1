#include "ui/common/dialogs/ConfirmPanel.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void ConfirmPanel::Awake() {
  VEYRUN_HOTFIX(&ConfirmPanel::Awake, this);
  BasePanel::Awake();
  // Bound at creation, so a dialog configured and pressed before its first frame still answers.
  for (Engine::GameObject* button : {btnOK.Get(), btnCancel.Get()})
    BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
}

void ConfirmPanel::Start() {
  VEYRUN_HOTFIX(&ConfirmPanel::Start, this);
  BasePanel::Start();
  if (!exceptGuide) return;
  auto& guideBtns = Ui::EventListener::guideBtns;
  if (btnOK) guideBtns.emplace_back(btnOK.Get());
  if (btnCancel) guideBtns.emplace_back(btnCancel.Get());
}

void ConfirmPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ConfirmPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  auto& guideBtns = Ui::EventListener::guideBtns;
  // One occurrence each: another dialog's entries of the same button stay.
  for (Engine::GameObject* button : {btnOK.Get(), btnCancel.Get()}) {
    if (!button) continue;
    auto it = std::find_if(guideBtns.begin(), guideBtns.end(),
                           [button](const Engine::Ref<Engine::GameObject>& b) { return b.Get() == button; });
    if (it != guideBtns.end()) guideBtns.erase(it);
  }
}

void ConfirmPanel::Create(const ConfirmRequest& request) {
  VEYRUN_HOTFIX(&ConfirmPanel::Create, this, request);
  if (txtDesc) {
    txtDesc->text = request.desc;
    if (request.desc.find(kWhiteTag) != std::string::npos) txtDesc->color = Engine::Color{1, 1, 1, 1};
  }
  if (txtTitle) txtTitle->text = request.strTitle;
  if (txtOK) txtOK->text = request.strOK;
  if (txtCancel) txtCancel->text = request.strCancel;
  OK = request.OK;
  Cancel = request.Cancel;
  paramOK = request.paramOK;
  paramCancel = request.paramCancel;
  exceptGuide = request.exceptGuide;
}

void ConfirmPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ConfirmPanel::BtnClick, this, button);
  // The dialog is going: a second tap in the same frame must not run the other callback.
  if (clicked_) return;
  clicked_ = true;
  // Taken out of the manager's open screens at once, so a callback may open a fresh dialog.
  UIManager* manager = UIManager::Instance();
  if (manager && manager->GetPanelByIntId(intPanelId) == gameObject())
    manager->Destroy(intPanelId);
  else
    Engine::Object::Destroy(gameObject());
  if (button && button == btnOK.Get()) {
    CallBackFunctionWithObject callback = std::move(OK);
    OK = {};
    callback(paramOK);
  } else if (button && button == btnCancel.Get()) {
    CallBackFunctionWithObject callback = std::move(Cancel);
    Cancel = {};
    callback(paramCancel);
  }
}

void ConfirmPanel::SetOneButton() {
  VEYRUN_HOTFIX(&ConfirmPanel::SetOneButton, this);
  if (btnCancel) btnCancel->SetActive(false);
  if (btnOK) {
    Engine::Vector3 p = btnOK->transform()->localPosition();
    p.x = 0;
    btnOK->transform()->SetLocalPosition(p);
  }
}

Prefab::Node ConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&ConfirmPanel::Describe);
  using namespace Prefab;
  return WithDialogWidgets(Node("ConfirmPanel").Add(Panel(0)).Add(Script<ConfirmPanel>([](ConfirmPanel& dialog) {
    dialog.panelIdString = "ConfirmPanel";
    dialog.intPanelId = PANEL_ID::ConfirmPanel;
    dialog.useDestroyTween = false;
  })));
}

Prefab::Node ConfirmPanel::WithDialogWidgets(Prefab::Node root) {
  using namespace Prefab;
  root.Children({
      Node("bg").Add(Sprite().Size(560, 100)),
      Node("lbTitle").At(0, 160).Add(Label(), &ConfirmPanel::txtTitle),
      // Brown until a text with its own colours asks for white.
      Node("lbDesc").At(0, 40).Add(Label().Color({0.45f, 0.3f, 0.2f, 1}), &ConfirmPanel::txtDesc),
      Node("btnOK")
          .At(-130, -120)
          .Add(Button())
          .Bind(&ConfirmPanel::btnOK)
          .Children({
              Node("Label").Add(Label(), &ConfirmPanel::txtOK),
          }),
      // No close button: the back key goes past the panel closing to the dialog's cancel,
      // which runs the cancel callback.
      Node("btnCancel")
          .At(130, -120)
          .Add(Button())
          .Bind(&ConfirmPanel::btnCancel)
          .Children({
              Node("Label").Add(Label(), &ConfirmPanel::txtCancel),
          }),
  });
  return root;
}

}  // namespace Veyrun
