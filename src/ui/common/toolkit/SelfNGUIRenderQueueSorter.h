#pragma once
// An effect shown among a screen's widgets: registers its `ChangeRenderQ` with the panel at a
// widget depth, so the panel slots the effect's queue block between its draw calls; with
// `enableClip` it passes the panels' clip rectangles and the alpha to the effect every frame.

#include "framework/effects/ChangeRenderQ.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Panel.h"

namespace Veyrun {

class SelfNGUIRenderQueueSorter final : public Engine::Behaviour, public Ui::RenderQueueSorter {
 public:
  bool enableClip = false;
  // The ChangeRenderQ of the effect; the one on the same object when not set.
  Engine::Ref<ChangeRenderQ> changeRenderQ;

  int Depth() const { return depth_; }
  // Also gives the effect that queue and, once a panel is known, re-sorts it.
  void SetDepth(int depth);
  // The panel registered with; none before the first frame or when none was found.
  Ui::Panel* panel() const { return pn_.Get(); }

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  // Editor reset: the ChangeRenderQ on the same object.
  void Reset();

  int SorterDepth() const override { return depth_; }
  int MaxRenderQueue() const override;
  void SetRenderQueue(int queue) override;

 private:
  ChangeRenderQ* Change();
  float RectAlpha() const;
  void Clip(ChangeRenderQ& change);

  int depth_ = 0;
  bool warnedZeroClip_ = false;
  Engine::Ref<Ui::Panel> pn_;
  // The nearest UI rectangle at or above the effect, a widget or a panel.
  Engine::Ref<Ui::Widget> ptWidget_;
  Engine::Ref<Ui::Panel> ptPanel_;
};

}  // namespace Veyrun
