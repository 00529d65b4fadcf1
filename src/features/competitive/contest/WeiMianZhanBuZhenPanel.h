#pragma once
// The contest team order (274): the three contest formations (620, 621, 622) as three rows; a row
// dropped within 60 units of another exchanges the two teams' heroes and main skills (the
// formation indexes stay with the rows), and confirm saves all three. Edits touch working copies
// only until confirm. Opened by the formation screen's whole-team swap in contest mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/formation/FormationPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class BuZhenVo;
class WeiMianZhanCommonTeamBar;

// One team's draggable row.
class WeiMianZhanBuZhenBar : public Engine::Behaviour {
 public:
  static constexpr int kDragDepth = 100;

  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<WeiMianZhanCommonTeamBar> infoBar;
  std::shared_ptr<BuZhenVo> buZhenVo;
  std::function<void(Engine::GameObject* row)> callBack;
  Engine::Vector3 startPos;
  std::vector<Engine::Ref<Ui::Widget>> widgets;

  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void Create(std::shared_ptr<BuZhenVo> buZhenVo, std::function<void(Engine::GameObject* row)> callBack);
  void ShowView();
  void OnDragStart();
  void OnDrag(Engine::Vector2 delta);
  void OnDragDropRelease();
};

class WeiMianZhanBuZhenPanel : public WeiMianZhanBuZhenPanelBase {
 public:
  static constexpr float kDropDistance = 60.0f;
  static constexpr int kCells = 20;

  std::vector<Engine::Ref<WeiMianZhanBuZhenBar>> teamBars;
  Engine::Ref<Engine::GameObject> btnOK;
  std::shared_ptr<BuZhenVo> tempBuZhen1, tempBuZhen2, tempBuZhen3;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // The formation screen's configuration: working copies of the stored formations, redrawn.
  void Create() override;
  void InitTempBuZhen();
  void ShowView(const Payload& unused = {});
  void OnDragEnd(Engine::GameObject* row);
  void ChangePos(BuZhenVo& a, BuZhenVo& b);
  void BtnClick(Engine::GameObject* button);
  void OnConfirmBuZhen(const Payload& payload);

 private:
  bool listening_ = false;
  bool closing_ = false;
};

}  // namespace Veyrun
