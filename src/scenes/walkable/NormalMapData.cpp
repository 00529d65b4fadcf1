/*
 * Builds a map in a given scene and, once the build reports success, registers the listed cells
 * and creates each on the scene's grid.
 */
#include "scenes/walkable/NormalMapData.h"

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DScene.h"

namespace Veyrun {

void NormalMapData::Init(Normal3DScene* scene) {
  VEYRUN_HOTFIX(&NormalMapData::Init, this, scene);
  if (!scene) {
    Engine::Debug::LogError("NormalMapData: Init without a scene; " + mapDataPath + " is not built");
    return;
  }
  // The callback holds tracked references, not raw pointers, so it returns quietly if the map data
  // or the scene is gone when it runs.
  Engine::Ref<NormalMapData> self(this);
  Engine::Ref<Normal3DScene> into(scene);
  scene->InitMap(realSize, startPos, mapDataPath, true, [self, into](bool built) {
    NormalMapData* data = self.Get();
    Normal3DScene* target = into.Get();
    if (!data || !target) return;
    if (!built) {
      Engine::Debug::LogError("NormalMapData: no map from " + data->mapDataPath + "; its cells are not created");
      return;
    }
    target->InitCell(data->cells);
    // Creation waits for the build because each cell receives the scene's astar; empty entries are
    // skipped.
    for (const Engine::Ref<Normal3DBaseCell>& held : data->cells)
      if (Normal3DBaseCell* cell = held.Get()) cell->Create(target->astar, target);
  });
}

}  // namespace Veyrun
