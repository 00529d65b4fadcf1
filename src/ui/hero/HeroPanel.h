#pragma once
// The hero detail screen (panel 3): one owned hero's header, power, stars and rank over its 3D
// stage, seven page tabs opened by rarity and rank, red dots, and arrows to the previous or next
// hero of the roster order. Pages are loaded on first use and kept (hidden) afterwards; the
// deification and artifact pages bring their own 3D scenes to the front.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/hero/HeroDisplay.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroBaoShiComponent;
class HeroEquipComponent;
class HeroScene;
class HeroShenHuaComponent;
class HeroShenQiComponent;
class HeroShouHuXingComponent;
class HeroShuXingComponent;
class HeroStaticInfoComponent;
class HeroXingJieComponent;
class HeroVo;
class IHeroPageScene;
class SelectGroup;
struct StaticHeroVo;
struct StaticHeroWeiJieVo;

class HeroPanel : public BasePanel {
 public:
  static constexpr int32_t kPageCount = 7;
  static constexpr int32_t kShenQiPage = 3;
  static constexpr int32_t kShenHuaPage = 4;
  static constexpr int32_t kShenGePage = 5;
  static constexpr int32_t kBaoShiPage = 6;
  static constexpr int32_t kShenHuaOpenLevel = 100;  // tab 4 opens above it
  static constexpr int32_t kShenGeOpenLevel = 70;    // tab 5 opens above it
  static constexpr const char* kZhanLiUpEffectOwner = "HeroScene";
  // Page assets, in page order.
  static const std::array<const char*, kPageCount> kPagePaths;
  // The tips of the disabled tabs 3–6.
  static std::string DisabledTip(int32_t index);

  Engine::Ref<HeroStaticInfoComponent> heroStaticInfoComponent;
  Engine::Ref<Engine::GameObject> btnLeft;
  Engine::Ref<Engine::GameObject> btnRight;
  Engine::Ref<Engine::GameObject> leftPt;
  Engine::Ref<Engine::GameObject> rightPt;
  Engine::Ref<SelectGroup> selectGroup;
  std::vector<Engine::Ref<Ui::Widget>> selectbtns;
  Engine::Ref<Ui::Widget> selectWidgets;
  Engine::Ref<Engine::Transform> tsComponent;
  // The page objects (attributes, equipment, stars, artifact, deification, guardian star, gems),
  // empty until first shown.
  std::array<Engine::Ref<Engine::GameObject>, kPageCount> pages;
  // The same pages by their components, which the tutorial's targets are reached through (the
  // star page's btnShengXing is target 24); each null until its page is first shown, and null
  // for a page whose object carries another component.
  Engine::Ref<HeroShuXingComponent> shuXingComponent;
  Engine::Ref<HeroEquipComponent> equipComponent;
  Engine::Ref<HeroXingJieComponent> xingJieComponent;
  Engine::Ref<HeroShenQiComponent> shenQiComponent;
  Engine::Ref<HeroShenHuaComponent> shenHuaComponent;
  Engine::Ref<HeroShouHuXingComponent> shenGeComponent;
  Engine::Ref<HeroBaoShiComponent> baoshiComponent;
  Engine::Ref<Ui::Widget> widgetZhanLi;
  Engine::Ref<Ui::Sprite> imgZhanLi;
  Engine::Ref<Ui::Label> txtZhanLi;
  std::vector<Ui::Widget*> zhanliWidgets;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  // Red dots of pages 0–6.
  std::vector<Engine::Ref<Engine::GameObject>> pagePts;
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticHeroWeiJieVo* staticHeroWeiJieVo = nullptr;
  Engine::Ref<HeroScene> heroScene;
  Engine::Ref<Engine::GameObject> heroSceneObj;
  Engine::Ref<Engine::GameObject> heroShenHuaSceneObj;
  Engine::Ref<Engine::GameObject> heroShenQiSceneObj;
  int32_t nowIndex = 0;
  int32_t lastZhanLi = 0;
  std::vector<AttributeVo> lastAttrubuteVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo);
  void ChangePage(int32_t index);
  void ChangePage();
  void ShowView(const Payload& unused);
  void UpdateRedPoint(const Payload& unused);
  void UpdateBaoShiPt(const Payload& unused);
  void OnChangePage(int32_t index);
  void OnSelectDisable(int32_t index);
  void BtnClick(Engine::GameObject* btn);
  // The neighbour of nowHero in the roster order; with checkTip the first one in that direction
  // with any tip, or nowHero when none has.
  HeroVo* GetNextHero(HeroVo* nowHero, bool left, bool checkTip);
  // 0 the hero scene, 1 deification, 2 artifact.
  void ChangeScene(int32_t page);
  // Whether page `index` is open for the hero shown.
  bool PageOpen(int32_t index) const;

 private:
  void ShowStatic();
  void OnHeroSceneReady(Engine::GameObject* scene);
  void OnPageLoaded(int32_t index, Engine::GameObject* page, Assets::AssetHandlePtr handle);
  void ShowPageScene(int32_t sceneId, Engine::Ref<Engine::GameObject>& sceneObj, Engine::Ref<Engine::GameObject>& other);
  static void HideScene(Engine::GameObject* sceneObj);
  static void ConfigurePage(Engine::GameObject* page, HeroVo* hero);
  static void ConfigureScene(Engine::GameObject* scene, HeroVo* hero);

  std::array<bool, kPageCount> loading_{};
  HeroDisplay::LoggedGaps loggedGaps_;
  std::vector<Assets::AssetHandlePtr> pageHandles_;
  bool sceneRequested_ = false;
  bool subscribed_ = false;
  bool loadingShenHuaScene_ = false;
  bool loadingShenQiScene_ = false;
};

}  // namespace Veyrun
