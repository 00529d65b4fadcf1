#pragma once
// An effect shown among a screen's widgets. `ChangeRenderQ` gives the effect's renderers one
// render queue and says how many queues above it the effect uses; the sorter registers the
// effect with its panel at its widget depth, so the panel slots it between its draw calls.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Panel.h"

namespace Veyrun {

class ChangeRenderQ final : public Engine::Behaviour {
 public:
  int RenderQueue() const { return renderQueue_; }
  // Also sets the queue of the shared material of every renderer at or below the object.
  void SetRenderQueue(int queue);
  // Authored: the queues the effect uses above its own.
  int MaxRenderQueue = 0;

 private:
  int renderQueue_ = 3000;
};

class SelfNGUIRenderQueueSorter final : public Engine::Behaviour, public Ui::RenderQueueSorter {
 public:
  // The ChangeRenderQ of the effect; the one on the same object when not set.
  Engine::Ref<ChangeRenderQ> changeRenderQ;

  int Depth() const { return depth_; }
  // Also gives the effect that queue and re-sorts the panel.
  void SetDepth(int depth);

  void Start() override;
  void OnDestroy() override;

  int SorterDepth() const override { return depth_; }
  int MaxRenderQueue() const override;

  void SetRenderQueue(int queue) override;

 private:
  ChangeRenderQ* Change();

  int depth_ = 0;
  Engine::Ref<Ui::Panel> panel_;
};

}  // namespace Veyrun
