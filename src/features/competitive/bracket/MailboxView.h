#pragma once
// What a bracket's support mailbox holds, whichever tournament's: a row's mail text and claim
// button, and the screen's support totals, mail list and claim-all button, as Mailbox.h lays
// them out. Each tournament's mailbox adds its own server calls.

#include <memory>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EmailVo;
class EndlessScrollView;

namespace Bracket {

class MailRow : public EndlessScrollBar {
 public:
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnLingQu;
  std::shared_ptr<EmailVo> emailVo;
};

class MailboxView : public BasePanel {
 public:
  Engine::Ref<Ui::Label> txtZhiChi, txtSuccess, txtAllReward;
  Engine::Ref<Engine::GameObject> btnYiJian;
  Engine::Ref<EndlessScrollView> scroller;

 protected:
  // Whether the mailbox answer is listened to, so it is let go of once.
  bool listening_ = false;
};

}  // namespace Bracket
}  // namespace Veyrun
