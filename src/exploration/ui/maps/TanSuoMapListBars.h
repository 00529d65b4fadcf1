#pragma once
// The rows of the map list: a normal map (`TanSuoMapListBar`) with its exploration degree and
// whether its task and boss let it be chosen, and a hell map (`TanSuoMapListDiYuBar`) that lists
// its unmet unlock conditions (rank, the degrees of up to two other maps) in condition rows.
// Every row marks the map last announced by 100050.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticTanSuoMapVo;
struct StaticZhuJueWeiJieVo;

// Shared pieces of the rules the rows and the tips use.
namespace TanSuoMapListRules {
inline constexpr const char* kLockedTip = "完成主线任务开启";
inline constexpr const char* kCurrentMapTip = "当前已在该地图";
int32_t NowMapId();
bool TaskFinished(int32_t taskId);
// Normal rule: the task (0 none) finished and the boss (0 none) defeated.
bool Unlocked(const StaticTanSuoMapVo& row);
// The rank row of `openWeiJie`; null (logged once per call) when missing.
const StaticZhuJueWeiJieVo* RankRow(int32_t openWeiJie);
// The rank name shown for a rank row: the big level's name and the small level.
std::string RankText(const StaticZhuJueWeiJieVo& rank);
// Whether the hell row's condition of `type` (1 rank, 2 and 3 the progress pairs) holds.
bool ConditionMet(const StaticTanSuoMapVo& row, int32_t type);
// The conditions a hell row sets, in order.
std::vector<int32_t> Conditions(const StaticTanSuoMapVo& row);
void Tip(const std::string& text);
}  // namespace TanSuoMapListRules

class TanSuoMapListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/TanSuoPanel/TanSuoMapListPanel/TanSuoMapListBar";

  Engine::Ref<Engine::GameObject> redpoint;
  Engine::Ref<Engine::GameObject> objSelect;
  Engine::Ref<Engine::GameObject> objUnSelect;
  Engine::Ref<Engine::GameObject> objNowMap;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgIcon;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  int32_t nowSelectId = -1;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // The row's map (a std::shared_ptr<const StaticTanSuoMapVo>); anything else is logged and the row keeps what
  // it shows.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  virtual void ShowView();
  void ChangeSelect();
  void OnTanSuoMapListSelect(const Payload& obj);

 protected:
  // The shared body of both rows' ShowView.
  void ShowProgress();
  bool listening_ = false;
};

class TanSuoMapListDiYuConditionBar : public Engine::Behaviour {
 public:
  Engine::Color colorFinish{0.4f, 1, 0.4f, 1};
  Engine::Color colorUnfinish{1, 0.3f, 0.3f, 1};
  Engine::Ref<Ui::Widget> objOpen;
  Engine::Ref<Ui::Widget> objLock;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<Ui::Label> txtCondition;
  int32_t type = 1;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;

  static Prefab::Node Describe(const std::string& name);

  void Create(std::shared_ptr<const StaticTanSuoMapVo> row, int32_t conditionType);
  void ShowView();
};

class TanSuoMapListDiYuBar : public TanSuoMapListBar {
 public:
  static constexpr const char* kPrefabPath = "UI/TanSuoPanel/TanSuoMapListPanel/TanSuoMapListDiYuBar";
  static constexpr int kConditionSlots = 3;

  Engine::Ref<Engine::GameObject> objCondition;
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<TanSuoMapListDiYuConditionBar>> conditionBar;

  static Prefab::Node Describe();

  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView() override;
};

}  // namespace Veyrun
