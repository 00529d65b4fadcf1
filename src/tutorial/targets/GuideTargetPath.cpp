/*
 * Walks from a panel's object to a guide target, one step at a time.
 */
#include "tutorial/targets/GuideTargetPath.h"

#include "framework/ui/BasePanel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::GuideTargetPath {

Step FirstClose() { return Entry(&BasePanel::btnCloseBgs, 0); }

Step Bar(size_t index) { return Entry(&EndlessScrollView::bars, index); }

Engine::GameObject* Follow(const Path& path, Engine::GameObject* panel) {
  Engine::GameObject* at = panel;
  for (const Step& step : path) {
    // Steps use their object unchecked, so null must stop here. An empty path returns the panel
    // itself.
    if (!at) return nullptr;
    at = step(at);
  }
  return at;
}

}  // namespace Veyrun::GuideTargetPath
