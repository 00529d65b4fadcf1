#pragma once
// The hero codex list (73): the codex heroes of one faction (or all), three to a row, owned heroes
// first by colour then id (higher first), each card with its stars and completion; the summed
// permanent bonus of every claimed codex reward; and the quick guide of the heroes with something
// to claim. Everything redraws on each codex message, which the dispatcher merged first.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/hero/HeroDisplay.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroIcon;
class SelectGroup;
struct StaticHeroVo;

// One row of the hero list: three template ids, 0 for an empty place; `logged` keeps the star
// gaps the list has logged.
struct HuoBanTuJianListRow {
  std::array<int32_t, 3> heroIds{};
  std::shared_ptr<HeroDisplay::LoggedGaps> logged;
};

class HuoBanTuJianListCell : public Engine::Behaviour {
 public:
  static constexpr int kStars = 5;

  Engine::Ref<Ui::Texture> texHero;
  Engine::Ref<Ui::Label> txtName, labRoleCollect;
  Engine::Ref<Ui::Sprite> imgColor, imgColor2;
  Engine::Ref<Engine::GameObject> SprQuanYuanMan, sprRedPoint, objGray;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  const StaticHeroVo* staticHeroVo = nullptr;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  void Awake() override;
  // Null hides the cell.
  void Create(const StaticHeroVo* hero, std::shared_ptr<HeroDisplay::LoggedGaps> logged = nullptr);
  void Show();
  // Opens the hero page and the hero stage for the card's hero.
  void BtnClick();

 private:
  std::shared_ptr<HeroDisplay::LoggedGaps> logged_;
};

class HuoBanTuJianListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianListPanel/HuoBanTuJianListBar";

  std::vector<Engine::Ref<HuoBanTuJianListCell>> cells;
  HuoBanTuJianListRow arr;

  static Prefab::Node Describe();
  // Takes a HuoBanTuJianListRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

class HuoBanTuJianAttBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianListPanel/HuoBanTuJianAttBar";

  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtAtt;
  AttributeVo nowAtt;

  static Prefab::Node Describe();
  // Takes an AttributeVo; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

// The same row as a plain cell; no screen creates it.
class HuoBanTuJianAttCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> LabAttrVal;
  AttributeVo vo;

  static Prefab::Node Describe(const std::string& name);
  // An entry without an attribute code hides the cell.
  void Create(const AttributeVo& vo);
};

class HuoBanTuJianListPanel : public BasePanel {
 public:
  // The sorted template ids the last list build showed; the hero page browses them.
  static std::vector<int32_t> nowList;

  // Optional anchors between which the hero list is stretched.
  Engine::Ref<Engine::Transform> topPoint, btmPoint;
  Engine::Ref<SelectGroup> TypeSelectGroup;
  Engine::Ref<EndlessScrollView> huoBanScroller, attrScroller;
  Engine::Ref<Engine::GameObject> groupQuickGuide;
  std::vector<Engine::Ref<Engine::GameObject>> btnQuickGuide;
  std::vector<Engine::Ref<HeroIcon>> heroIcons;
  std::vector<int32_t> staticHeroVos;  // the heroes behind the quick-guide buttons
  int32_t currType = -1;               // the faction shown; -1 all
  bool isChangeTab = false;

  static Prefab::Node Describe();
  // Owned first, then the higher colour, then the higher id.
  static bool SortHero(const StaticHeroVo* a, const StaticHeroVo* b);
  // The attributes of every claimed codex reward of the entries, merged by code in first-seen order.
  static std::vector<AttributeVo> ClaimedAtts();

  void Start() override;
  void OnDestroy() override;
  // Fits the hero list's clip area between the anchors, below the notch; nothing without both.
  void FitList();
  void TypeSelectCB(int32_t param);
  void ShowView(const Payload& unused = {});
  void ShowAttrView(const Payload& unused = {});
  void ShowGroupGuide(const Payload& unused = {});
  void BtnQuickGuideClick(Engine::GameObject* pressed);

 private:
  bool listening_ = false;
  std::shared_ptr<HeroDisplay::LoggedGaps> logged_ = std::make_shared<HeroDisplay::LoggedGaps>();
};

}  // namespace Veyrun
