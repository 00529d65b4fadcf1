/*
 * Runs one marquee strip from measuring its text to removing it. `Create` sizes the strip, derives
 * the crossing time from its width, starts the tween and books two timeline events. `ShowNext`
 * fires first and hands over to the following announcement while this strip is still moving;
 * `DestroyPanel` fires when the crossing ends. `OnDestroy` withdraws both events, so a panel
 * removed early is not called back.
 */
#include "ui/common/dialogs/PaoMaDengPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void PaoMaDengPanel::Create(const std::string& desc, std::function<void()> cb_) {
  VEYRUN_HOTFIX(&PaoMaDengPanel::Create, this, desc, cb_);
  cb = std::move(cb_);
  if (txtDesc) txtDesc->text = desc;
  // Measured after the text is set, since the width must be that of the new line; without a label
  // the strip is the padding alone.
  const int32_t w = (txtDesc ? txtDesc->printedWidth() : 0) + kPadding;
  if (spBg) {
    spBg->width = w;
    spBg->transform()->SetLocalPosition(Engine::Vector3{w * 0.5f, 0, 0});
  }
  if (container) container->width = w;
  // The strip travels its own width plus the whole screen. A printed width of 190 gives w = 540
  // and a path from 360 to −900, which is 1260 units or 14 s, and `nextTime` becomes 8 s.
  waitTime = (static_cast<float>(w) + 2 * kHalfScreen) / kSpeed;
  nextTime = waitTime - kOverlap;
  if (Ui::TweenPosition* tween = tp.Get()) {
    // Only x is animated: y and z come from the current position, so the strip keeps the height
    // the prefab gave it.
    Engine::Vector3 from = tween->transform()->localPosition();
    from.x = kHalfScreen;
    Engine::Vector3 to = from;
    to.x = -(static_cast<float>(w) + kHalfScreen);
    tween->from = from;
    tween->to = to;
    tween->duration = waitTime;
    tween->style = Ui::Tweener::Style::Once;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError("PaoMaDengPanel: no frame timeline; the marquee cannot run");
    return;
  }
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &PaoMaDengPanel::DestroyPanel), waitTime, {}, gameObject());
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &PaoMaDengPanel::ShowNext), nextTime, {}, gameObject());
}

void PaoMaDengPanel::ShowNext(const Payload& obj) {
  VEYRUN_HOTFIX(&PaoMaDengPanel::ShowNext, this, obj);
  if (UIManager* manager = UIManager::Instance())
    manager->RemovePaoMaDeng();
  else
    Engine::Debug::LogError("PaoMaDengPanel: no panel manager to drop the shown text from");
  // Runs after the manager was told to drop this text, so the callback comes when the queue has
  // already moved on.
  if (cb) cb();
}

void PaoMaDengPanel::DestroyPanel(const Payload& obj) {
  VEYRUN_HOTFIX(&PaoMaDengPanel::DestroyPanel, this, obj);
  Engine::Object::Destroy(gameObject());
}

void PaoMaDengPanel::OnDestroy() {
  VEYRUN_HOTFIX(&PaoMaDengPanel::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &PaoMaDengPanel::DestroyPanel));
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &PaoMaDengPanel::ShowNext));
  }
}

Prefab::Node PaoMaDengPanel::Describe() {
  VEYRUN_HOTFIX(&PaoMaDengPanel::Describe);
  using namespace Prefab;
  return Node("PaoMaDengPanel")
      .Add(Panel(0))
      .Add(Script<PaoMaDengPanel>())
      .Children({
          Node("container")
              .At(PaoMaDengPanel::kHalfScreen, 400)
              .Add(Widget().Size(720, 60), &PaoMaDengPanel::container)
              .Add(TweenPosition().Paused(), &PaoMaDengPanel::tp)
              .Children({
                  Node("bg").Add(Sprite().Size(720, 60), &PaoMaDengPanel::spBg),
                  // Never wrapped: the strip follows the printed line.
                  Node("lbDesc")
                      .At(kPadding * 0.5f, 0)
                      .Add(Script<Ui::Label>(
                               [](Ui::Label& label) { label.overflowMethod = Ui::Label::Overflow::ResizeFreely; }),
                           &PaoMaDengPanel::txtDesc),
              }),
      });
}

}  // namespace Veyrun
