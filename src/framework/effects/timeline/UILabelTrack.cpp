/*
 * Writes the clip's text into the bound label again on each processed frame, so a text set
 * elsewhere lasts only until the next one; a binding that is not a label is passed over.
 */
#include "framework/effects/timeline/UILabelTrack.h"

#include "base/HotFix.h"
#include "framework/effects/timeline/TimelineFamily.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void UILabelPlayableBehaviour::ProcessFrame(Engine::PlayableDirector& director, Engine::Object* binding) {
  VEYRUN_HOTFIX(&UILabelPlayableBehaviour::ProcessFrame, this, director, binding);
  if (Ui::Label* label = BoundAs<Ui::Label>(binding)) label->text = str;
}

std::unique_ptr<Engine::PlayableBehaviour> UILabelClipAsset::CreatePlayable() const {
  VEYRUN_HOTFIX(&UILabelClipAsset::CreatePlayable, this);
  auto behaviour = std::make_unique<UILabelPlayableBehaviour>();
  behaviour->str = str;
  return behaviour;
}

}  // namespace Veyrun
