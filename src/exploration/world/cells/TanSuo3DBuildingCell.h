#pragma once
// A building of the map. Reached after a tap, it checks the row's opening conditions in order:
// all met, it opens its screen (the map list for a gate, else the building event screen);
// otherwise a tip says what is still missing. Everything else is the base cell's.

#include <memory>

#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

struct StaticTanSuoBuildingVo;

class TanSuo3DBuildingCell : public TanSuo3DBaseCell {
 public:
  // Condition kinds of a building row.
  static constexpr int32_t kConditionOpen = 0;
  static constexpr int32_t kConditionTask = 1;
  static constexpr int32_t kConditionRank = 3;
  // A building row of this type leads to the map list.
  static constexpr int32_t kTypeMapList = 1;

  std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo;

  // The base's own, each with its slot.
  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn) override;
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap) override;
  void AddMapData() override;
  void RemoveMapData() override;
  bool CheckInScreen() override;
  void Show(bool forceShow) override;
  void Hide() override;
  AStarSpace::Node GetNowNode() override;

  // Keeps the row and names the model from its art row; the scene's screen check shows it.
  virtual void Init(std::shared_ptr<const StaticTanSuoBuildingVo> staticTanSuoBuildingVo);
  // Opens the building when its conditions are met, else tips what is missing.
  void ShowClickEvent() override;
  // The map list for a gate, else the building event screen with the row.
  void OpenBuilding();
};

}  // namespace Veyrun
