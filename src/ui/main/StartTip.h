#pragma once
// The login-time prompt queue, owned by the main panel. Only what the panel calls is here: it is
// created once, asked on each hub-tab switch whether it showed a prompt, and told when the panel
// goes. The queue itself (its checks, chains and hooks) comes with its own later change.

namespace Veyrun {

class MainPanel;

class StartTip {
 public:
  // Called once, right after construction, by MainPanel.CheckStartTip.
  void Start(MainPanel* mainPanel);
  // Whether it queued a prompt for the hub tab just shown; none yet.
  bool CheckMainPanel();
  // Removes its hooks; the panel calls it first when it is destroyed.
  void OnDestroy();

  MainPanel* mainPanel = nullptr;
  bool started = false;
  bool destroyed = false;
};

}  // namespace Veyrun
