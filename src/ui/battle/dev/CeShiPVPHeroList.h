#pragma once
// The test bench's list of every hero of the hero table, filtered by race and duty, five to a
// row; a clicked hero goes to the bench's waiting cell. The filters hold while the bench lives.

#if VEYRUN_DEV_TOOLS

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
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CeShiPVPHeroBar;
class EndlessScrollView;
class SelectGroup;
class SelfCheckBox;
struct StaticHeroVo;

// A row's data: five hero rows (null for free places) and the click callback, which gets a
// std::shared_ptr<const StaticHeroVo>.
struct CeShiPVPHeroRow {
  static constexpr int kPerRow = 5;
  std::array<std::shared_ptr<const StaticHeroVo>, kPerRow> heroes;
  CallBackFunctionWithObject callBack;
};

class CeShiPVPHeroCell : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> objSelect;

  std::shared_ptr<const StaticHeroVo> staticHeroVo;
  CallBackFunctionWithObject callBack;

  void Start() override;
  void OnDestroy() override;
  // Reports the cell's row to the callback when it has one.
  virtual void BtnClick(Engine::GameObject* btn);
  virtual void Create(std::shared_ptr<const StaticHeroVo> row, CallBackFunctionWithObject onClick);
  // Hidden without a row; else its short name in its quality's colour and its icon.
  virtual void ShowView();

  static Prefab::Node Describe(const std::string& name, Engine::Ref<CeShiPVPHeroCell> CeShiPVPHeroBar::*field);

 private:
  CellAssets assets_;
};

class CeShiPVPHeroBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiPVPHeroBar";

  // Authored.
  Engine::Ref<CeShiPVPHeroCell> cell0;
  Engine::Ref<CeShiPVPHeroCell> cell1;
  Engine::Ref<CeShiPVPHeroCell> cell2;
  Engine::Ref<CeShiPVPHeroCell> cell3;
  Engine::Ref<CeShiPVPHeroCell> cell4;

  void Start() override;
  void OnDestroy() override;
  // Takes a CeShiPVPHeroRow; anything else is logged and leaves every cell empty.
  void Create(const Payload& data) override;

  static Prefab::Node Describe();
};

class CeShiPVPHeroList : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<SelfCheckBox> checkAll;
  Engine::Ref<SelectGroup> selectGroupZhongZu;  // button index = race
  Engine::Ref<SelectGroup> selectGroupZhiYe;    // button index = duty
  Engine::Ref<EndlessScrollView> scrollView;

  // Only this race when 0 or more; a set-up value of the screen.
  int32_t limitZhongZu = -1;
  int32_t nowZhongZu = -1;
  int32_t nowZhiYe = -1;
  bool sort = true;
  // Every row of the hero table, copied at the first rebuild.
  std::vector<std::shared_ptr<const StaticHeroVo>> heroList;

  void Start() override;
  // Stores `sort` and rebuilds.
  void UpdateView(bool sort);
  // Rebuilds the rows with the filters, keeping the scroll position.
  void ShowView();
  void OnCheck(SelfCheckBox* box);
  void OnSelectZongZu(int32_t index);
  void OnSelectZhiYe(int32_t index);
  void LimitZhongZu();
  // Hands the clicked row to the open bench.
  void ClickHeroCell(const Payload& row);
  // Quality descending, then id descending: -1 when a goes first, 1 when b does, 0 when equal.
  static int32_t SortStaticHero(const StaticHeroVo& a, const StaticHeroVo& b);
  // The rows that pass the filters, five to a row (no callback set).
  std::vector<CeShiPVPHeroRow> Rows() const;

  // The list as a child of the bench screen.
  static Prefab::Node Describe();
  // The same, bound to the screen's `field`.
  template <class Field>
  static Prefab::Node Describe(Field field) {
    return Body(Prefab::Node("ceShiPVPHeroList").Add(Prefab::Script<CeShiPVPHeroList>(), field));
  }

 private:
  static Prefab::Node Body(Prefab::Node list);
};

}  // namespace Veyrun

#endif
