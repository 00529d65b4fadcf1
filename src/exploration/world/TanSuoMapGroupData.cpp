/*
 * Keeps the place and bounds of one map tile and creates the tile's object only when it is first
 * to be shown. Create stores the data, works out the edges and calls ShowMap if they are on
 * screen; ShowMap starts one asynchronous load, and once the tile exists it just forwards to it. A
 * shared_ptr must own the holder before Create runs, because the load's callback reaches it
 * through a weak pointer.
 */
#include "exploration/world/TanSuoMapGroupData.h"

#include <utility>

#include "base/HotFix.h"
#include "exploration/world/ScreenBounds.h"
#include "exploration/world/TanSuo3DMapGroup.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {
constexpr float kDepthScale = 1.3054f;
}

void TanSuoMapGroupData::Create(int32_t eachMapWidth_, int32_t eachMapHeight_,
                                std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_, int32_t index_,
                                TanSuo3DScene* scene, Engine::Vector3 localPosition_) {
  VEYRUN_HOTFIX(&TanSuoMapGroupData::Create, this, eachMapWidth_, eachMapHeight_, staticTanSuoMapVo_, index_, scene,
                localPosition_);
  eachMapWidth = eachMapWidth_;
  eachMapHeight = eachMapHeight_;
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  index = index_;
  tansuoMap = scene;
  localPosition = localPosition_;
  halfEachMapWidth = eachMapWidth * 0.5f;
  // The depth is stretched and the width is not: a tile of 100 by 100 has half sizes of 50 and
  // 65.27.
  halfEachMapHeight = eachMapHeight * kDepthScale * 0.5f;
  BoundsAround(halfEachMapWidth, halfEachMapHeight, static_cast<float>(outline), leftX, rightX, upY, downY);
  if (CheckInScreen()) ShowMap();
}

bool TanSuoMapGroupData::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuoMapGroupData::CheckInScreen, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  // With the scene gone the tile counts as off screen, so Create shows nothing.
  if (!scene) return false;
  return BoundsOnScreen(scene->overlayCamera.Get(), scene->mapTrans.Get(), localPosition, leftX, rightX, upY, downY,
                        Engine::Screen::width(), Engine::Screen::height());
}

void TanSuoMapGroupData::ShowMap() {
  VEYRUN_HOTFIX(&TanSuoMapGroupData::ShowMap, this);
  if (TanSuo3DMapGroup* tile = mapGroup.Get()) {
    tile->ShowMap();
    return;
  }
  TanSuo3DScene* scene = tansuoMap.Get();
  // Calls that come while the load is running are dropped, so one holder does not end up with two
  // tiles.
  if (creating || !scene) return;
  std::weak_ptr<TanSuoMapGroupData> weak = weak_from_this();
  if (weak.expired()) {
    Engine::Debug::LogError("TanSuoMapGroupData: a tile holder not held by the scene creates no tile");
    return;
  }
  creating = true;
  Tools::CreateGameObjectAsync(
      TanSuo3DMapGroup::kTemplatePath, scene->mapTrans.Get(), localPosition, Engine::Vector3::one(),
      [weak](Engine::GameObject* copy) {
        std::shared_ptr<TanSuoMapGroupData> holder = weak.lock();
        TanSuoMapGroupData* self = holder.get();
        // Cleared before the result is checked, so a later ShowMap can try again after a failed
        // load.
        if (self) self->creating = false;
        if (!copy) return;
        TanSuo3DScene* s = self ? self->tansuoMap.Get() : nullptr;
        if (!s) {
          // The holder or the scene went away during the load, and nothing else would own this
          // copy.
          Engine::Object::Destroy(copy);
          return;
        }
        // A quarter turn about x lays the upright tile flat on the ground plane.
        copy->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
        TanSuo3DMapGroup* tile = copy->GetComponent<TanSuo3DMapGroup>();
        if (!tile) {
          Engine::Debug::LogError(std::string("TanSuoMapGroupData: the tile template has no tile at ") +
                                  TanSuo3DMapGroup::kTemplatePath);
          Engine::Object::Destroy(copy);
          return;
        }
        self->mapGroup = tile;
        // The tile needs its sizes, map row and index before it is asked to show itself.
        tile->Create(self->eachMapWidth, self->eachMapHeight, self->staticTanSuoMapVo, self->index, s);
        tile->ShowMap();
      });
}

void TanSuoMapGroupData::Hide() {
  VEYRUN_HOTFIX(&TanSuoMapGroupData::Hide, this);
  // The tile object is kept, so the next ShowMap reuses it without a load.
  if (TanSuo3DMapGroup* tile = mapGroup.Get()) tile->Hide();
}

}  // namespace Veyrun
