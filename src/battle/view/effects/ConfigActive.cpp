/*
 * Changes how a hero model looks: it swaps the skin material by colour index, stores a visibility
 * flag, empties five effect anchors and derives the model's radius from its muzzle. The anchors,
 * renderers and materials come from the asset, and one that is absent is passed over.
 */
#include "battle/view/effects/ConfigActive.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void ConfigActive::ChangeColor(int32_t colorIndex) {
  VEYRUN_HOTFIX(&ConfigActive::ChangeColor, this, colorIndex);
  // The slots follow the constants 1 to 6, so HUANGSE (3) reads slot 2. A new colour needs its
  // place here and in the range check below.
  const std::shared_ptr<Engine::Material>* byIndex[] = {&chengse, &hongse, &huangse, &lanse, &qingse, &zise};
  if (colorIndex < CHENGSE || colorIndex > ZISE) return;
  const std::shared_ptr<Engine::Material>& material = *byIndex[colorIndex - CHENGSE];
  if (!material) return;
  for (const Engine::Ref<Engine::Renderer>& ref : skinrenders)
    if (Engine::Renderer* renderer = ref.Get()) renderer->SetMaterial(material);
}

void ConfigActive::UpdateBuildCanSee(bool csee) {
  VEYRUN_HOTFIX(&ConfigActive::UpdateBuildCanSee, this, csee);
  buildCanSee = csee;
}

void ConfigActive::ClearAllEft() {
  VEYRUN_HOTFIX(&ConfigActive::ClearAllEft, this);
  for (const Engine::Ref<Engine::Transform>* anchor : {&tsTop, &tsBottom, &tsBody, &tsWuQi, &tsShouWang}) {
    Engine::Transform* trs = anchor->Get();
    if (!trs) continue;
    // Destruction waits for the end of the frame, so every child present now goes.
    for (int i = 0; i < trs->childCount(); ++i) Engine::Object::Destroy(trs->GetChild(i)->gameObject());
  }
}

float ConfigActive::ModelRadius() const {
  const Engine::Transform* muzzle = outPoint.Get();
  // A muzzle at local z 0.8 gives 0.8; one at 0.2 or behind the origin gives 0.5.
  return muzzle ? std::max(kMinModelRadius, muzzle->localPosition().z) : kMinModelRadius;
}

}  // namespace Veyrun
