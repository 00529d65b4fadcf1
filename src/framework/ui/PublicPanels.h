#pragma once
// The components of the common screens that the panel manager configures after opening them:
// the confirm dialog (screen 5009), the floating tip, the marquee line and the main screen's
// widget group. The common-UI layer supplies the concrete components on its prefabs.

#include <functional>
#include <string>

#include "core/services/IUIManager.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun {

class ConfirmPanelBase : public BasePanel {
 public:
  // The OK button, and the cancel button, which the back key presses.
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<Engine::GameObject> btnCancel;
  virtual void Create(const ConfirmRequest& request) = 0;
  // Destroys the dialog, then runs the OK or Cancel callback once.
  virtual void BtnClick(Engine::GameObject* button) = 0;
  virtual void SetOneButton() = 0;
};

class TipsPanelBase : public Engine::Behaviour {
 public:
  virtual void Create(const std::string& desc) = 0;
};

class PaoMaDengPanelBase : public Engine::Behaviour {
 public:
  // Runs the text; when done: UIManager.RemovePaoMaDeng on the current manager, then `cb`.
  virtual void Create(const std::string& desc, std::function<void()> cb) = 0;
};

// The main screen as its scene manager sees it.
class MainPanelBase : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> groupUI;
  // The payment mask the native bridge raises over everything while a store payment runs.
  Engine::Ref<Ui::Panel> payRect;
};

}  // namespace Veyrun
