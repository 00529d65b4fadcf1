#pragma once
// A lazy holder of one fog group's settings: it makes the group object from its template only
// on its first Show and keeps the batches until then. Nothing makes one today (the controller
// makes its groups directly); it is kept for the template's other users.

#include <cstdint>
#include <memory>
#include <vector>

#include "exploration/world/fog/FogData.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Engine {
class ComputeBuffer;
class Transform;
}  // namespace Engine
class TanSuo3DFogGroup;
class TanSuo3DScene;

class TanSuoFogGroupData {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/TanSuo3DFogGroup";

  virtual ~TanSuoFogGroupData() = default;

  // Keeps the group's settings; `parent` is the fog controller's object, `localPosition` the
  // group's centre under it.
  virtual void Init(std::shared_ptr<Engine::ComputeBuffer> computeBufferColor, int32_t realWidth,
                    int32_t realHeight, int32_t cellRealWidth, int32_t cellRealHeight, int32_t groupCellWidth,
                    int32_t groupCellHeight, int32_t x, int32_t y, TanSuo3DScene* tansuoMap,
                    Engine::Transform* parent, Engine::Vector3 localPosition);
  virtual void AddData(const std::vector<FogData>& data);
  virtual bool CheckInScreen();
  virtual void Show();
  virtual void Hide();

  int32_t outline = 200;
  int32_t realWidth = 0;
  int32_t realHeight = 0;
  int32_t cellRealWidth = 0;
  int32_t cellRealHeight = 0;
  int32_t groupCellWidth = 0;
  int32_t groupCellHeight = 0;
  int32_t indexX = 0;
  int32_t indexY = 0;
  float leftX = 0;
  float rightX = 0;
  float upY = 0;
  float downY = 0;
  Engine::Vector3 localPosition;
  std::shared_ptr<Engine::ComputeBuffer> computeBufferColor;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  Engine::Ref<Engine::Transform> parent;
  Engine::Ref<TanSuo3DFogGroup> group;
  std::vector<FogData> heldData;
  bool creating = false;
};

}  // namespace Veyrun
