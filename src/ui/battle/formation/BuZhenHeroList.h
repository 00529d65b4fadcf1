#pragma once
// The hero list of the formation drawer: the heroes that may be placed, five to a row, filtered
// by race and class and sorted placed-first. A tapped hero is raised as BuZhenHeroCellClick for
// the formation screen to place or remove. The row's cell class changes with the battle mode:
// every mode cell derives BuZhenHeroListCell and its row template is picked by battle type.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;
class HeroIcon;
class HeroVo;
class SelectGroup;
class SelfCheckBox;
struct StaticHeroVo;

// One row of the list: five heroes (null where the row is short) and the list's tap callback.
struct BuZhenHeroRow {
  static constexpr int kPerRow = 5;
  std::array<std::shared_ptr<HeroVo>, kPerRow> heroes;
  CallBackFunctionWithObject callBack;
};

// The base of every hero cell. The cell hooks taps on its own object to the virtual BtnClick,
// so a mode cell sees every tap first.
class BuZhenHeroListCell : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Engine::GameObject> objSelect;  // the placed mark

  std::shared_ptr<HeroVo> heroVo;
  const StaticHeroVo* staticHeroVo = nullptr;
  CallBackFunctionWithObject callBack;
  // One of the battle's fixed allies: it cannot be taken off.
  bool allyUp = false;

  void Start() override;
  void OnDestroy() override {}
  virtual void BtnClick(Engine::GameObject* btn);
  virtual void Create(std::shared_ptr<HeroVo> hero, CallBackFunctionWithObject onTap);
  // Hidden without a hero; else the portrait and the placed mark.
  virtual void ShowView();

  // The cell's subtree with a cell of class `Cell`, bound to a row's `field`.
  template <class Cell, class Field>
  static Prefab::Node DescribeAs(const std::string& name, Field field) {
    Prefab::Node cell = Prefab::Node(name).Add(Prefab::Script<Cell>(), field).Add(Collider()).Children(Parts());
    // A mode cell adds the parts it draws its extra state on.
    if constexpr (requires { Cell::ModeParts(); }) cell.Children(Cell::ModeParts());
    return cell;
  }

  // The hero's standing in the edited formation (a position holds its index).
  static bool Placed(const HeroVo& hero);

 private:
  static std::vector<Prefab::Node> Parts();
  static Prefab::BoxCollider Collider();
};

// A row of five cells. Every cell of a row template is of the mode's cell class.
class BuZhenHeroListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/BuZhenPanel/BuZhenHeroListBar";

  // Authored.
  Engine::Ref<BuZhenHeroListCell> cell0;
  Engine::Ref<BuZhenHeroListCell> cell1;
  Engine::Ref<BuZhenHeroListCell> cell2;
  Engine::Ref<BuZhenHeroListCell> cell3;
  Engine::Ref<BuZhenHeroListCell> cell4;

  // Takes a BuZhenHeroRow; anything else is logged and leaves every cell empty.
  void Create(const Payload& data) override;

  // A row template whose five cells are of class `Cell`.
  template <class Cell>
  static Prefab::Node DescribeWith(const std::string& name) {
    Prefab::Node row = Row(name);
    Engine::Ref<BuZhenHeroListCell> BuZhenHeroListBar::*fields[] = {
        &BuZhenHeroListBar::cell0, &BuZhenHeroListBar::cell1, &BuZhenHeroListBar::cell2, &BuZhenHeroListBar::cell3,
        &BuZhenHeroListBar::cell4};
    for (int i = 0; i < BuZhenHeroRow::kPerRow; ++i)
      row.Children({BuZhenHeroListCell::DescribeAs<Cell>("cell" + std::to_string(i), fields[i]).At(CellX(i), 0)});
    return row;
  }
  static Prefab::Node Describe() { return DescribeWith<BuZhenHeroListCell>("BuZhenHeroListBar"); }

 private:
  static Prefab::Node Row(const std::string& name);
  static float CellX(int i);
};

class BuZhenHeroList : public Engine::Behaviour {
 public:
  static constexpr const char* kTipSixth = "主角白银2阶开启第6上阵位";
  static constexpr const char* kTipSeventh = "主角白银12阶开启第7上阵位";

  // Authored.
  Engine::Ref<SelfCheckBox> checkAll;
  Engine::Ref<SelectGroup> selectGroupZhongZu;  // button index = race code
  Engine::Ref<SelectGroup> selectGroupZhiYe;    // button index = class code
  Engine::Ref<Engine::GameObject> objXianDingZhaoMu;
  Engine::Ref<Ui::Label> txtTip;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> bottomPoint;

  // Set by the formation screen.
  int32_t battleType = 0;
  int32_t limitZhongZu = -1;  // only this race when 0 or more
  int32_t nowZhongZu = -1;
  int32_t nowZhiYe = -1;
  bool sort = true;
  // The heroes on offer; a mode may fill it, else the owned heroes at the first redraw.
  std::vector<std::shared_ptr<HeroVo>> heroList;
  int32_t views = 0;  // redraws so far

  void Start() override;
  // Stores `sort` and redraws.
  void UpdateView(bool sort);
  // Redraws with the current filters.
  void ShowView();
  void ClickHeroCell(const Payload& obj);
  // -1 when h1 goes first, 1 when h2 does, 0 when equal.
  static int32_t SortHero(const HeroVo& h1, const HeroVo& h2);
  void OnCheck(SelfCheckBox* box);
  void OnSelectZongZu(int32_t index);
  void OnSelectZhiYe(int32_t index);
  void LimitZhongZu();
  void ShowTip();
  // The heroes that pass the filters, five to a row.
  std::vector<BuZhenHeroRow> Rows() const;
  // The row template of a battle type.
  static const char* RowTemplate(int32_t battleType);

  // The list bound to the screen's `field`.
  template <class Field>
  static Prefab::Node Describe(Field field) {
    return Body(Prefab::Node("BuZhenHeroList").Add(Prefab::Script<BuZhenHeroList>(), field));
  }

 private:
  static Prefab::Node Body(Prefab::Node list);
  void Fit();
  // The race limit the buttons were last frozen for (-1: none); the mode may set it after Start.
  int32_t frozenZhongZu_ = -1;
  bool started_ = false;
};

}  // namespace Veyrun
