#pragma once
// The cells and scenes of the walkable 3D maps as the joystick's action button sees them: the
// exploration map's (TanSuo3D*) and the small maps' of other modes (Normal3D*). The map layers
// derive their cells and scenes from these; the scene reports the nearest interactive cell
// through `OnCheckNeareatCell` and acts on a cell as a tap on it would (`OnTanSuoItemClick`).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

struct StaticTanSuoTaskVo;
struct StaticTanSuoEnemyVo;

// What an interactive map cell shows: the first collider enabled means it can be used now.
class MapCellState : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::Collider>> colliders;
  int32_t nowTaskState = 0;
  int32_t nowTaskStateSubtype = 0;
  bool playingEvent = false;
};

class TanSuo3DBaseCell : public MapCellState {};

class TanSuo3DResourceCell : public TanSuo3DBaseCell {
 public:
  // Collected on approach, without the action button.
  bool autoCollect = false;
  // The box can be opened now.
  virtual bool GetBoxEnabled() = 0;
};

class TanSuo3DChuanSongCell : public TanSuo3DBaseCell {
 public:
  // The teleport can be used now.
  virtual bool CheckChuanSong() = 0;
};

class TanSuo3DNPCCell : public TanSuo3DBaseCell {
 public:
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;  // may be null
};

class TanSuo3DEnemyCell : public TanSuo3DBaseCell {
 public:
  std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo;
};

class TanSuo3DScene : public Base3DScene {
 public:
  // Set by whoever shows the action button; called with the nearest interactive cell or null.
  std::function<void(TanSuo3DBaseCell*)> OnCheckNeareatCell;
  // The avatar; its playingEvent is true while it plays an event.
  Engine::Ref<TanSuo3DBaseCell> mainCharactor;
  // Walks to the cell and interacts, as a tap on it does.
  virtual void OnTanSuoItemClick(TanSuo3DBaseCell* cell, Engine::Vector3 pos, bool checkFog) = 0;
};

class Normal3DBaseCell : public MapCellState {};

class Normal3DResourceCell : public Normal3DBaseCell {};

class Normal3DScene : public Base3DScene {
 public:
  std::function<void(Normal3DBaseCell*)> OnCheckNeareatCell;
  Engine::Ref<Normal3DBaseCell> mainCharactor;
  virtual void OnTanSuoItemClick(Normal3DBaseCell* cell, Engine::Vector3 pos) = 0;
};

}  // namespace Veyrun
