#pragma once
// The cells and scenes of the walkable 3D maps as the joystick's action button sees them: the
// exploration map's (TanSuoMap*, the bases of the exploration layer's TanSuo3D* classes) and the
// small maps' of other modes (NormalMap*). The map layers derive their cells and scenes from these; the scene reports
// the nearest interactive cell through `OnCheckNeareatCell` and acts on a cell as a tap on it would
// (`OnTanSuoItemClick`).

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

// Every cell of the exploration map as the joystick sees it; the exploration layer's cell kinds
// answer the queries that concern them, every other kind keeps the defaults.
class TanSuoMapCell : public MapCellState {
 public:
  // A box or resource: whether it can be opened now, and whether it is collected on approach
  // without the action button.
  virtual bool IsResourceCell() const;
  virtual bool GetBoxEnabled();
  virtual bool IsAutoCollect() const;
  // A teleport: whether it can be used now.
  virtual bool IsChuanSongCell() const;
  virtual bool CheckChuanSong();
  // The rows whose quick-win power the action button compares: an NPC's task row (may be null),
  // an enemy's row; null for the other kinds.
  virtual bool IsNPCCell() const;
  virtual const StaticTanSuoTaskVo* MiaoShaTaskRow() const;
  virtual bool IsEnemyCell() const;
  virtual const StaticTanSuoEnemyVo* MiaoShaEnemyRow() const;
};

// The exploration scene as the joystick sees it.
class TanSuoMapScene : public Base3DScene {
 public:
  // Set by whoever shows the action button; called with the nearest interactive cell or null.
  std::function<void(TanSuoMapCell*)> OnCheckNeareatCell;
  // The avatar, or null; its playingEvent is true while it plays an event.
  virtual TanSuoMapCell* MainCharactorCell() const = 0;
  // Walks to the cell and interacts, as a tap on it does.
  virtual void OnTanSuoItemClick(TanSuoMapCell* cell, Engine::Vector3 pos, bool checkFog) = 0;
};

// Every cell of a small walkable map as the joystick, the rush button and the exploration
// components see it; the map framework's cell kinds answer the queries that concern them, every
// other kind keeps the defaults.
class NormalMapCell : public MapCellState {
 public:
  // A chest or collectable, opened with the action button.
  virtual bool IsResourceCell() const;
  // A walker (the avatar is one): whether it dashes now, and the dash; a cell that does not walk
  // never dashes.
  virtual bool IsWalker() const;
  virtual bool IsRushing() const;
  virtual void Rush();
};

// The small map's scene as the joystick and the exploration components see it.
class NormalMapScene : public Base3DScene {
 public:
  std::function<void(NormalMapCell*)> OnCheckNeareatCell;
  Engine::Ref<NormalMapCell> mainCharactor;
  virtual void OnTanSuoItemClick(NormalMapCell* cell, Engine::Vector3 pos) = 0;
};

}  // namespace Veyrun
