#include "tutorial/targets/GuideTargetPath.h"

#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::GuideTargetPath {

Step FirstClose() { return Entry(&BasePanel::btnCloseBgs, 0); }

Step Bar(size_t index) { return Entry(&EndlessScrollView::bars, index); }

Step Named(std::string name) {
  return [name = std::move(name)](Engine::GameObject* go) -> Engine::GameObject* {
    return ObjectOf(Tools::FindChild(go->transform(), name));
  };
}

Step ChildAt(size_t index) {
  return [index](Engine::GameObject* go) -> Engine::GameObject* {
    Engine::Transform* ts = go->transform();
    return index < static_cast<size_t>(ts->childCount()) ? ObjectOf(ts->GetChild(static_cast<int>(index))) : nullptr;
  };
}

Engine::GameObject* Follow(const Path& path, Engine::GameObject* panel) {
  Engine::GameObject* at = panel;
  for (const Step& step : path) {
    if (!at) return nullptr;
    at = step(at);
  }
  return at;
}

}  // namespace Veyrun::GuideTargetPath
