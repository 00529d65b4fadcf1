#pragma once
// The reward window (1002, and the endless tower's idle reward window 1043 and the hero reset's
// result 140 on their own templates): the rewards in rows of four and, when the batch holds main-character experience,
// the rank bar filling level by level. It can be closed once the bar has finished; closing sends
// every reward flying to its counter.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "tables/hero/RankTables.h"

namespace Veyrun::Assets {
struct Asset;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class GetRewardBar;
class SelfAnimFillProgressBar;
class TweenController;

class GetRewardPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/GetRewardPanel";
  static constexpr const char* kWuJinPrefabPath = "UI/WuJinPanel/WuJinGuaJiRewardPanel";
  static constexpr int kRowSize = 4;
  static constexpr int32_t kRoleExpType = 14;
  static constexpr int32_t kWeiJieUpResultPanel = 2014;
  static constexpr const char* kOpenSound = "UI/31-lq-zy";

  // Authored.
  int32_t baseHeight = 162;
  Engine::Ref<Ui::Widget> widgetDrops;
  Engine::Ref<Engine::GameObject> groupExp;  // absent on templates without the experience display
  Engine::Ref<Ui::Label> txtExp;
  Engine::Ref<SelfAnimFillProgressBar> barExpProgress;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<TweenController> tweenExp;
  Engine::Ref<Ui::Widget> imgBg;

  // State.
  int64_t addExp = 0;
  std::vector<Engine::Ref<GetRewardBar>> bars;
  std::vector<DropVo> dropVos;
  // The rank rows the bar passes, one per step.
  std::vector<StaticZhuJueWeiJieVo> weiJieList;

  // Appends the entries (merged by type and id when `combine`) and lays the window out again.
  void Create(const std::vector<DropVo>& list, bool combine);
  void ShowView();
  void PlayAnim(float delay);
  void OnProgress(int32_t index);
  void OnProgressFinish();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Closes, then every cell flies to its counter.
  void RemovePanel() override;

  // The reward window (1002) with the experience display; the tower's (1043) without it; the
  // hero reset's result (140), the window under its own id.
  static Prefab::Node Describe();
  static Prefab::Node DescribeWuJin();
  static Prefab::Node DescribeHeroReset();

 private:
  void ShowCloseBgs(bool shown);
  void PlaceRows(const Assets::Asset* rowTemplate, uint64_t layout);
  // Bumped by each layout: rows of a template that arrives for an earlier one are not placed.
  uint64_t layout_ = 0;
};

}  // namespace Veyrun
