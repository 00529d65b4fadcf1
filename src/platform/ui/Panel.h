#pragma once
// A UI panel: the unit that orders and batches widgets. Its depth orders it against the other
// panels; the depth authored in the asset is kept apart, since screens compute their current
// depth from it. Draw calls are filled when the panel is drawn (render queues from
// `startingRenderQueue`), so effects can sort themselves between them.

#include <memory>
#include <vector>

#include "platform/ui/Widget.h"

namespace Veyrun::Ui {

class Panel final : public Engine::Behaviour {
 public:
  enum class RenderQueue { Automatic, StartAt, Explicit };

  // Sets the authored and the current depth (prefab builders).
  void SetAuthoredDepth(int value) {
    authoredDepth_ = value;
    depth = value;
  }
  int authoredDepth() const { return authoredDepth_; }
  int depth = 0;
  RenderQueue renderQueue = RenderQueue::Automatic;
  int startingRenderQueue = 3000;
  float alpha = 1;
  std::vector<std::shared_ptr<DrawCall>> drawCalls;

  // Every panel of the active scene on an active object, lowest depth first (ties: older first).
  static std::vector<Panel*> SortedList();
  // Fills the draw calls of every active panel in depth order: one per panel with widgets,
  // queues counting up from 3000 (or from the panel's own start), and sets each widget's drawCall.
  static void DrawAll();

 private:
  int authoredDepth_ = 0;
};

}  // namespace Veyrun::Ui
