#pragma once
// One ground tile of the exploration map: its size, its map row, its index (row × columns +
// column), the scene and its local position. Loading and culling its pictures come with its own
// issue; until then it keeps what `Create` gave it and shows nothing.

#include <cstdint>
#include <memory>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

struct StaticTanSuoMapVo;
class TanSuo3DScene;

class TanSuoMapGroupData {
 public:
  virtual ~TanSuoMapGroupData() = default;

  virtual void Create(int32_t width, int32_t height, std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
                      int32_t index, TanSuo3DScene* scene, Engine::Vector3 localPosition);
  // Whether the tile lies on the screen of the scene's camera.
  virtual bool CheckInScreen();
  virtual void ShowMap();
  virtual void Hide();

  int32_t width = 0;
  int32_t height = 0;
  int32_t index = 0;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  Engine::Ref<TanSuo3DScene> tanSuo3DScene;
  Engine::Vector3 localPosition;
};

}  // namespace Veyrun
