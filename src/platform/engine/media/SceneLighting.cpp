/*
 * Keeps the scene's lighting settings, light maps and static batches in one state record inside
 * the engine's render state. Every call reaches it through Lighting(), so a setter's change shows
 * in the next read. The getters return references into that record, not copies, so replacing the
 * light maps invalidates references to the old elements.
 */
#include "platform/engine/media/SceneLighting.h"

#include <utility>

#include "platform/engine/detail/State.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Engine {
namespace {

detail::SceneLightingState& Lighting() { return detail::Render().lighting; }

}  // namespace

RenderSettings& RenderSettings::current() { return Lighting().settings; }

void DynamicGI::UpdateEnvironment() { ++Lighting().environmentUpdates; }
int DynamicGI::environmentUpdates() { return Lighting().environmentUpdates; }

const std::vector<LightmapData>& LightmapSettings::lightmaps() { return Lighting().lightmaps; }
void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
  Lighting().lightmaps = std::move(lightmaps);
}

void StaticBatchingUtility::Combine(const std::vector<GameObject*>& objects, GameObject* staticBatchRoot) {
  StaticBatch batch{staticBatchRoot, {}};
  batch.objects.reserve(objects.size());
  // Order is kept, and each raw pointer becomes a Ref in the stored batch.
  for (GameObject* object : objects) batch.objects.emplace_back(object);
  Lighting().batches.push_back(std::move(batch));
}

const std::vector<StaticBatch>& StaticBatchingUtility::batches() { return Lighting().batches; }

}  // namespace Veyrun::Engine
