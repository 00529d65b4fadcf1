#pragma once
// What the task screens' rows hold alike: the task row and the points box of the daily tasks and
// of the limited events (the limited forging's and the limited recruitment's). Each screen's row
// and box add their task and their claim.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;

// A task row: reward, texts, the go and claim buttons and the claimed mark.
class TaskRowBar : public EndlessScrollBar {
 public:
  Engine::Ref<Ui::Label> txtDesc, txtJiFen, txtTime;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> btnGo, btnLingQu, objYiLingQu;
};

// A limited event's task row, with the tip dot.
class LimitedTaskBar : public TaskRowBar {
 public:
  static constexpr const char* kNotDone = "未完成";
  static constexpr const char* kDone = "已完成";

  Engine::Ref<Engine::GameObject> objTip;
};

// A points box: its reward and the three claim marks (not yet, claimable, claimed).
class TaskPointsBox : public Engine::Behaviour {
 public:
  static constexpr const char* kClaimedTip = "已领取。";

  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> objWeiLingQu, objKeLingQu, objYiLingQu;
};

}  // namespace Veyrun
