#pragma once
// Base of every object on the exploration map: the scene creates it from a cell template, gives
// it the map's path finder, the map row and its table row (`Create`), culls it (`CheckInScreen`,
// `Show`, `Hide`), plays its event once the avatar has reached it (`ShowClickEvent`) and takes it
// off the map (`Remove`). The kinds' behaviour comes with their own issues; until then every
// operation does nothing, so the scene's load and input run over empty cells.

#include <cstdint>
#include <memory>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun {

namespace AStarSpace {
class AStarPath;
}
struct StaticTanSuoItemVo;
struct StaticTanSuoMapVo;
class TanSuo3DScene;

class TanSuo3DBaseCell : public TanSuoMapCell {
 public:
  std::shared_ptr<AStarSpace::AStarPath> aStarPath;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  AStarSpace::Node nowNode;
  bool showed = false;
  bool forceShow = false;

  // Keeps the four arguments and places the cell on its row's node.
  virtual void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
                      std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
                      std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap);
  // Whether the cell lies on the screen of the scene's camera.
  virtual bool CheckInScreen();
  virtual void Show(bool forceShow);
  virtual void Hide();
  virtual void ChooseCell(bool bl);
  // What happens when the avatar reaches the tapped cell.
  virtual void ShowClickEvent();
  // Takes the cell off the map and destroys its object.
  virtual void Remove();
  // Puts the cell at local (x, 0, y).
  virtual void ResetPosition(float x, float y);
  virtual AStarSpace::Node GetNowNode();
  // Reacts to a new node under the cell.
  virtual void ChangeState(AStarSpace::Node node);
};

}  // namespace Veyrun
