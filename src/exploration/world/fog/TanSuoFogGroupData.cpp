/*
 * Stands in for a fog group that may not exist yet, storing its settings and incoming batches.
 * Init records everything the real group will need, and CheckInScreen can answer from those
 * settings alone. The first Show creates the object, initialises it and hands over the held
 * batches; from then on AddData, Show and Hide pass straight through to it.
 */
#include "exploration/world/fog/TanSuoFogGroupData.h"

#include "base/HotFix.h"
#include "exploration/world/ScreenBounds.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "platform/engine/media/Rendering.h"

#include <string>
#include <utility>

namespace Veyrun {

void TanSuoFogGroupData::Init(std::shared_ptr<Engine::ComputeBuffer> computeBufferColor_, int32_t realWidth_,
                              int32_t realHeight_, int32_t cellRealWidth_, int32_t cellRealHeight_,
                              int32_t groupCellWidth_, int32_t groupCellHeight_, int32_t x, int32_t y,
                              TanSuo3DScene* tansuoMap_, Engine::Transform* parent_, Engine::Vector3 localPosition_) {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::Init, this, computeBufferColor_, realWidth_, realHeight_, cellRealWidth_,
                cellRealHeight_, groupCellWidth_, groupCellHeight_, x, y, tansuoMap_, parent_, localPosition_);
  computeBufferColor = std::move(computeBufferColor_);
  realWidth = realWidth_;
  realHeight = realHeight_;
  cellRealWidth = cellRealWidth_;
  cellRealHeight = cellRealHeight_;
  groupCellWidth = groupCellWidth_;
  groupCellHeight = groupCellHeight_;
  indexX = x;
  indexY = y;
  tansuoMap = tansuoMap_;
  parent = parent_;
  localPosition = localPosition_;
  // Half the height is stretched by 1.3054, the same figure as kDepthScale in PathCopyTool: a
  // height of 1000 gives 652.7. The group's own Init uses the plain half height.
  BoundsAround(realWidth * 0.5f, realHeight * 1.3054f * 0.5f, static_cast<float>(outline), leftX, rightX, upY, downY);
}

void TanSuoFogGroupData::AddData(const std::vector<FogData>& data) {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::AddData, this, data);
  if (TanSuo3DFogGroup* made = group.Get())
    made->AddData(data);
  else
    heldData.insert(heldData.end(), data.begin(), data.end());
}

bool TanSuoFogGroupData::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::CheckInScreen, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  // Measured from the parent and the stored local position, because the group's own transform may
  // not exist yet. The screen size is read afresh on each call.
  return BoundsOnScreen(scene ? scene->overlayCamera.Get() : nullptr, parent.Get(), localPosition, leftX, rightX, upY,
                        downY, Engine::Screen::width(), Engine::Screen::height());
}

void TanSuoFogGroupData::Show() {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::Show, this);
  if (!group) {
    Engine::GameObject* copy =
        Tools::CreateGameObject(kTemplatePath, parent.Get(), localPosition, Engine::Vector3::one());
    TanSuo3DFogGroup* made = copy ? copy->GetComponent<TanSuo3DFogGroup>() : nullptr;
    if (!made) {
      // A copy without the component is destroyed again. Since group stays empty and heldData is
      // untouched, the next Show tries once more with nothing lost.
      if (copy) Engine::Object::Destroy(copy);
      Engine::Debug::LogError(std::string("TanSuoFogGroupData: no fog group at ") + kTemplatePath);
      return;
    }
    group = made;
    // Init has to precede AddData, which needs the grid and start position it sets up.
    made->Init(computeBufferColor, realWidth, realHeight, cellRealWidth, cellRealHeight, groupCellWidth,
               groupCellHeight, indexX, indexY, tansuoMap.Get());
    std::vector<FogData> held = std::move(heldData);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    heldData.clear();
    if (!held.empty()) made->AddData(held);
  }
  // The group's first Show also passes on its own prepared batch. If held batches were added
  // above, the textures already exist and that batch takes the redraw path.
  group->Show();
}

void TanSuoFogGroupData::Hide() {
  VEYRUN_HOTFIX(&TanSuoFogGroupData::Hide, this);
  // Before the first Show there is nothing to hide, and the call does nothing.
  if (TanSuo3DFogGroup* made = group.Get()) made->Hide();
}

}  // namespace Veyrun
