#pragma once
// The yes-or-no dialog (screen 5009, topmost layer): a title, a question and two buttons, each
// with its own callback and argument. The panel manager opens it and hands an open one to the
// next request, which overwrites texts and callbacks; the guide exemption is taken once, when
// the dialog first becomes active. Children: "lbTitle", "lbDesc", "btnOK" (with "btnOK/Label"),
// "btnCancel" (with "btnCancel/Label").

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "framework/ui/PublicPanels.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ConfirmPanel : public ConfirmPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/ConfirmPanel";
  // The colour tag whose texts are shown on white, so their own colours show unaltered.
  static constexpr const char* kWhiteTag = "[86C4FF]";
  static Prefab::Node Describe();
  // The dialog's widgets under `root`, which carries the panel and the script of the dialog's kind.
  static Prefab::Node WithDialogWidgets(Prefab::Node root);

  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtOK;
  Engine::Ref<Ui::Label> txtCancel;
  CallBackFunctionWithObject OK;
  CallBackFunctionWithObject Cancel;
  Payload paramOK;
  Payload paramCancel;
  bool exceptGuide = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Create(const ConfirmRequest& request) override;
  // Closes the dialog through the manager, then runs the pressed button's callback once.
  void BtnClick(Engine::GameObject* button) override;
  void SetOneButton() override;

 private:
  bool clicked_ = false;
};

}  // namespace Veyrun
