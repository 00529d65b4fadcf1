/*
 * Declares a panel and three tab components that share one pattern: Create takes a hero's static
 * row plus a shared codex entry, and drawing is split between ShowStatic and ShowView. The panel
 * refers to its tabs through Ref members and keeps its own row pointer and entry beside them.
 * Static rows are held as raw pointers that nothing here owns, so the tables behind them must
 * outlive the components.
 */
#pragma once
// The four-tab codex hero page: introduction, attribute preview with growth choices, the skill
// cards and the collection by category, with a dot on the collection tab. No screen opens it and
// no panel id names it; Create is its entry point.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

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

class HeroShuXingListComponent;
class HuoBanTuJianProgress;
class HuoBanTuJianSkillBar;
class SelectGroup;
// Can stay incomplete in this header because shared_ptr picks up its deleter when the pointer is
// created, unlike the unique_ptr behind previewVo.
class TuJianHeroVo;
struct StaticHeroVo;
struct StaticSkillVo;

class HuoBanTuJianJianJie : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> BtnZhuanJi, BtnGongLue;
  Engine::Ref<Ui::Texture> imgName;
  Engine::Ref<Ui::Label> txtWanChengDu, txtZhiYe, txtZhongZu, txtJianPing;
  Engine::Ref<Ui::Sprite> imgColor, imgZhiYe, imgZhongZu;
  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<TuJianHeroVo> tuJianHeroVo;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  void Start() override;
  void OnDestroy() override;
  void Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry);
  void ShowStatic();
  // The default argument allows a plain call, while the signature keeps the single Payload
  // parameter that an event handler has.
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

class HuoBanTuJianShuXing : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtWanChengDu;
  Engine::Ref<Ui::Texture> imgName, imgIcon;
  Engine::Ref<Ui::Sprite> imgColor, imgColorIcon;
  Engine::Ref<SelectGroup> selectGroupWeiJie1, selectGroupWeiJie2, selectGroupXingJi, selectGroupShenQi,
      selectGroupShenHua, selectGroupShouHuXing, selectGroupZhuangBei;
  Engine::Ref<Ui::Widget> widgetWeiJie, widgetXingJi, widgetShenQi, widgetShenHua, widgetShouHuXing, widgetZhuangBei,
      widgetTip, widgetContainer;
  Engine::Ref<HeroShuXingListComponent> heroShuXingListComponent;
  // These choices start at 1, not 0, before a selection is made.
  int32_t nowSelectWeiJie = 1, nowSelectXingJi = 1, nowSelectShenQi = 1, nowSelectShenHua = 1,
          nowSelectShouHuXing = 1, nowSelectZhuangBei = 1;
  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<TuJianHeroVo> tuJianHeroVo;
  std::unique_ptr<class HeroVo> previewVo;  // the hero the list shows
  CellAssets assetHandles;

  // Constructor and destructor are defined out of line because HeroVo is merely declared here, by
  // the class keyword inside previewVo's type. The unique_ptr deleter needs the complete type, so
  // defaulting them in this header would break files that include it without HeroVo.
  HuoBanTuJianShuXing();
  ~HuoBanTuJianShuXing() override;

  static Prefab::Node Describe(const std::string& name);
  void Start() override;
  void OnDestroy() override;
  void Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry);
  void ShowStatic();
  void ShowView(const Payload& unused = {});
  void ShowAtt();

 private:
  bool listening_ = false;
};

class HuoBanTuJianSkill : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtWanChengDu;
  Engine::Ref<Ui::Texture> imgName, imgIcon;
  Engine::Ref<Ui::Sprite> imgColor, imgColorIcon;
  Engine::Ref<Engine::Transform> cardParent;
  std::vector<const StaticSkillVo*> staticSkillVoLst;
  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<TuJianHeroVo> tuJianHeroVo;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  void Start() override;
  void OnDestroy() override;
  void Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry);
  void ShowStatic();
  void ShowView(const Payload& unused = {});
  void ShowSkill();

 private:
  bool listening_ = false;
};

class HuoBanTuJianPanelOld : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianPanelOld/HuoBanTuJianPanelOld";

  Engine::Ref<Engine::GameObject> ptProgress;
  Engine::Ref<SelectGroup> selectGroup;
  // Starts at 0, whereas the preview's choices start at 1, so the two kinds of number are not
  // interchangeable.
  int32_t nowSelect = 0;
  Engine::Ref<HuoBanTuJianJianJie> jianjieComponent;
  Engine::Ref<HuoBanTuJianShuXing> shuxingComponent;
  Engine::Ref<HuoBanTuJianSkill> skillComponent;
  // The collection tab is declared apart from the three components above, but its Create takes the
  // same hero row and entry.
  Engine::Ref<HuoBanTuJianProgress> collectionComponent;
  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<TuJianHeroVo> tuJianHeroVo;
  // Calling an empty std::function throws std::bad_function_call, so test it before use.
  std::function<void()> destroyCallBack;

  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  // A null hero is logged and changes nothing.
  void Create(const StaticHeroVo* hero, std::function<void()> destroyCallBack, bool jumpTip);
  void OnSelect(int32_t tab);
  void Show();
  void OnTuJian(const Payload& unused = {});

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
