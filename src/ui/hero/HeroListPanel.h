#pragma once
// The hero roster (panel 63): the owned heroes three to a row with a race filter, a class filter
// and an all-heroes box; a tap opens the hero detail screen. Its start rebuilds `nowList`, the
// roster order the detail screen's arrows walk.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/hero/HeroDisplay.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroVo;
class SelectGroup;
class SelfCheckBox;
struct StaticHeroVo;

class HeroListPanel;

class HeroListCell : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> objView;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Sprite> imgColor2;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> objYiShangZhen;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<Ui::Widget> widgetZhanLi;
  Engine::Ref<Ui::Sprite> imgZhanLi;
  Engine::Ref<Ui::Label> txtZhanLi;
  std::vector<Ui::Widget*> zhanliWidgets;
  Engine::Ref<Engine::GameObject> redPoint;
  std::shared_ptr<HeroVo> heroVo;
  const StaticHeroVo* staticHeroVo = nullptr;
  CellAssets assetHandles;

  // The cell's subtree; its owner adds the HeroListCell script bound to its field.
  static Prefab::Node Body(const std::string& name);
  // The frame sprites of a template colour; both "" outside 1–4.
  static std::array<const char*, 2> ColorFrames(int32_t color);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Create(std::shared_ptr<HeroVo> heroVo);
  void ShowStatic();
  void ShowView(const Payload& unused);
  void UpdateRedpoint(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);

 private:
  // The roster's record of logged table gaps, or the cell's own outside a roster.
  HeroDisplay::LoggedGaps& Gaps();

  bool subscribed_ = false;
  bool zhanLiLaidOut_ = false;
  HeroDisplay::LoggedGaps ownGaps_;
  Engine::Ref<HeroListPanel> roster_;
};

// A row's payload: three slots, each a hero or empty.
using HeroListRow = std::array<std::shared_ptr<HeroVo>, 3>;

class HeroListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroListPanel/HeroListBar";

  Engine::Ref<HeroListCell> cell0;
  Engine::Ref<HeroListCell> cell1;
  Engine::Ref<HeroListCell> cell2;

  static Prefab::Node Describe();
  // Takes a HeroListRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

class HeroListPanel : public BasePanel {
 public:
  static constexpr int32_t kMinRows = 4;
  static constexpr int32_t kPerRow = 3;

  Engine::Ref<SelfCheckBox> checkAll;
  Engine::Ref<SelectGroup> selectGroupZhongZu;  // button index = race code
  Engine::Ref<SelectGroup> selectGroupZhiYe;    // button index = class code
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;
  // Every owned hero in roster order; the model's own objects. Main thread.
  static std::vector<std::shared_ptr<HeroVo>> nowList;
  bool moveToTop = false;
  int32_t nowZhongZu = -1;
  int32_t nowZhiYe = -1;
  int32_t specialLevel = 0;
  int32_t specialParam = 0;
  // Shared by the roster's cells, which are recycled: a hero's table gap is logged once.
  HeroDisplay::LoggedGaps loggedGaps;

  static Prefab::Node Describe();

  void Start() override;
  void ShowView(const Payload& unused);
  void OnCheck(SelfCheckBox* box);
  void OnSelectZongZu(int32_t index);
  void OnSelectZhiYe(int32_t index);
  void GuideSpecialFunc(std::vector<std::shared_ptr<HeroVo>>& heroList);
  // Negative when h1 goes first.
  int32_t SortHeroBySpecialLevel(const HeroVo& h1, const HeroVo& h2);
  int32_t SortHeroBySpecialEquipLevel(const HeroVo& h1, const HeroVo& h2);

  // The rows last built, for what the list holds.
  const std::vector<HeroListRow>& rows() const { return rows_; }

 private:
  void Fit();
  void Rebuild(bool fromTop);
  int32_t SpecialOrder(const HeroVo& h1, const HeroVo& h2, int32_t level1, int32_t level2);

  std::vector<HeroListRow> rows_;
};

}  // namespace Veyrun
