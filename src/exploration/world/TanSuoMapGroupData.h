#pragma once
// The holder of one ground tile, made for every tile when the map loads: it creates the tile
// object the first time the tile is on the screen (once, however often it is asked meanwhile)
// and forwards showing and hiding to it.

#include <cstdint>
#include <memory>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

struct StaticTanSuoMapVo;
class TanSuo3DMapGroup;
class TanSuo3DScene;

// Held by shared pointer (the scene's tile list): a tile object arriving after its holder is
// gone is destroyed.
class TanSuoMapGroupData : public std::enable_shared_from_this<TanSuoMapGroupData> {
 public:
  virtual ~TanSuoMapGroupData() = default;

  virtual void Create(int32_t eachMapWidth, int32_t eachMapHeight,
                      std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo, int32_t index, TanSuo3DScene* scene,
                      Engine::Vector3 localPosition);
  // Whether the tile lies on the screen of the scene's overlay camera, with the margin.
  virtual bool CheckInScreen();
  virtual void ShowMap();
  virtual void Hide();

  int32_t outline = 200;
  int32_t index = 0;
  Engine::Ref<TanSuo3DMapGroup> mapGroup;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  int32_t eachMapWidth = 0;
  int32_t eachMapHeight = 0;
  float halfEachMapWidth = 0;
  float halfEachMapHeight = 0;
  float leftX = 0;
  float rightX = 0;
  float upY = 0;
  float downY = 0;
  Engine::Vector3 localPosition;
  // The tile object's creation is under way.
  bool creating = false;
};

}  // namespace Veyrun
