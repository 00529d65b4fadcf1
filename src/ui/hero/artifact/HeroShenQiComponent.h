#pragma once
// Page 3 of the hero detail screen: the hero's artifact. It opens the artifact once the hero
// qualifies, raises it a level by tap or hold (the shared hold-to-upgrade control), sends each
// major step through the breakthrough confirm (82), raises it as far as the stock allows with the
// one-key button, and shows its attributes, skill, cost and story. It redraws on the hero list
// (1025) and its costs on the role and bag (1001, 1003), also while hidden.
//
// Beyond the plain rules: a new hero given to the page takes that hero's level as the hold's
// last level, so a hold re-arms for every hero; a hero level without a level row shows the top
// state and sends nothing (logged with the hero index).

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/hero/HoldToUpgrade.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class CommonShuXingDeltaComponent;
class HeroVo;
struct StaticHeroShenQiUpVo;
struct StaticHeroVo;
struct StaticShenQiVo;

class HeroShenQiComponent : public Engine::Behaviour, public IHeroPage {
 public:
  static constexpr const char* kSound = "UI/19-jssj";
  static constexpr const char* kOpenTip = "5星伙伴史诗1阶开放";
  static constexpr const char* kDayTagKey = "_ShenQiYiJianMax_Confirm";

  float shengJieDelay = HoldToUpgrade::kDefaultDelay;
  Engine::Ref<Engine::GameObject> btnShengJi, btnShengJie, btnTuPo, btnYiJianMax, btnOpen;
  Engine::Ref<Engine::GameObject> btnZhuanJi, btnZhuanJi2;
  Engine::Ref<Engine::GameObject> objOpen, objClose;
  Engine::Ref<Engine::GameObject> groupShengJie, groupTuPo;
  Engine::Ref<Engine::GameObject> ptTiSheng, ptOpen;
  Engine::Ref<Ui::Texture> imgShenQi;
  Engine::Ref<Ui::Label> txtName, txtShotDesc, txtShotDesc2;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress, txtWeiJie;
  Engine::Ref<Ui::Label> txtSkillName, txtSkillName2;
  Engine::Ref<Ui::Texture> imgSkillIcon1, imgSkillIcon2;
  Engine::Ref<Ui::Label> txtDesc, txtDesc2;
  Engine::Ref<Engine::GameObject> objSkillOpen;
  Engine::Color color1{1, 0.87f, 0.6f, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  Engine::Color colorGrey{0.5f, 0.5f, 0.5f, 1};
  Engine::Ref<CommonNeedResource> needResource1, needResource2;
  std::vector<Engine::Ref<CommonShuXingDeltaComponent>> shenqiShuXingBar;
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticShenQiVo* staticShenQiVo = nullptr;
  const StaticHeroShenQiUpVo* staticHeroShenQiUpVo = nullptr;
  const StaticHeroShenQiUpVo* nextHeroShenQiUpVo = nullptr;
  CellAssets assetHandles;
  HoldToUpgrade control;

  HeroShenQiComponent() { control.lastLevel = -1; }

  static Prefab::Node Describe();
  // The one-key day tag of the account and server logged in now.
  static std::string DayTag();

  void Create(HeroVo* heroVo) override;
  void ShowStatic();
  void ShowView(const Payload& unused);
  void ShowCost(const Payload& unused);
  void BtnClick(Engine::GameObject* button);
  void BtnPress(Engine::GameObject* button, bool pressed);
  bool ShengJie();
  void CheckShengJie(const Payload& unused);
  void SendWeiJiePkt(const Payload& unused);
  bool CheckConfirm();
  void LevelUpMax();

  bool pressing() const { return control.pressing(); }
  // The level the hold compares replies with; -1 before the first hero.
  int32_t lastShengJiLevel() const { return control.lastLevel; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  HoldToUpgrade::Host MakeHost();
  void Configure();
  int32_t ShownLevel() const;
  bool AtTop() const;
  bool GateMet() const;
  void ShowLevelTip() const;
  void OpenConfirm();
  void Send(int32_t upTime);

  bool started_ = false;
  int32_t loggedMissing_ = -1;  // the hero index whose missing row was logged last
};

}  // namespace Veyrun
