#pragma once
// Page 0 of the hero detail screen: the hero's main attributes and power, buttons to the
// attribute sheet, strategy guide, biography, bonds and reset, and the rank upgrade with its
// tap, hold and one-key buttons (HoldToUpgrade with the rank parameters).
//
// Beyond the plain rules:
// - a rank row missing for the hero's level (or the next), or the main-character rank row that
//   names the gate, makes the step count as the top; the level is logged once per page;
// - hiding the page while the upgrade button is held counts as a release, as hiding the button
//   does, so no hold runs on where the player cannot see it.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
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
}

namespace Veyrun {

class CommonNeedResource;
class HeroSkillComponent;
class HeroVo;
struct StaticHeroVo;
struct StaticHeroWeiJieVo;

class HeroShuXingComponent : public Engine::Behaviour, public IHeroPage {
 public:
  static constexpr const char* kSound = "UI/19-jssj";
  static constexpr const char* kYiJianMaxKey = "_WeiJieYiJianMax_Confirm";
  static constexpr int32_t kResetLimit = 49;  // resets a day before the limit tip
  static constexpr int32_t kWuJinHouTaiTeam = 160;
  static constexpr int32_t kWuJin2HouTaiTeams[2] = {700, 701};

  float shengJieDelay = HoldToUpgrade::kDefaultDelay;
  Engine::Ref<Engine::GameObject> btnTiSheng;
  Engine::Ref<Engine::GameObject> btnYiJianMax;
  Engine::Ref<Engine::GameObject> tishengPt;
  Engine::Ref<Engine::GameObject> groupTiSheng, groupShengJie;
  Engine::Ref<Engine::GameObject> objMax;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> btnShuXing, btnGongLve, btnZhuanJi, btnQingYi, btnReset;
  Engine::Ref<Engine::GameObject> qingyiPt;
  Engine::Ref<HeroSkillComponent> skillComponent;
  Engine::Ref<Ui::Label> txtZhanLi, txtShengMing, txtGongJi, txtWuFang, txtFaFang, txtJuLi, txtSuDu;
  // Not owned: the hero model and the tables keep them.
  Engine::Ref<HeroVo> heroVo;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticHeroWeiJieVo* staticHeroWeiJieVo = nullptr;
  const StaticHeroWeiJieVo* nextWeiJieVo = nullptr;
  std::vector<AttributeVo> lastAtt;
  HoldToUpgrade control;

  static Prefab::Node Describe();
  // The one-key day tag of the account on this server.
  static std::string YiJianMaxKey();
  // "主角位阶达到" + tier + step + "阶才可以继续提升。" for the main-character rank `openLevel`;
  // "" without that rank row.
  static std::string GateTip(int32_t openLevel);

  bool pressing() const noexcept { return control.pressing(); }
  int32_t lastWeiJie() const noexcept { return control.lastLevel; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo) override;
  void ShowStatic();
  void ShowView(const Payload& unused);
  void ShowCost(const Payload& unused);
  void UpdateQingYiPt(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  // The rank upgrade, thin forwards to the control.
  void BtnPress(Engine::GameObject* btn, bool blPress);
  bool ShengJie();
  void SendWeiJiePkt(const Payload& unused);
  void CheckShengJie(const Payload& unused);
  // Features unlocked at the hero's new rank: opens their popup (unless the guide's mask is up)
  // and says whether there were any.
  bool CheckSystemOpen();
  bool CheckConfirm();
  void LevelUpMax();
  void OnResetSuccess();
  bool FindThisHeroInBattleHouTai();
  // No next step: no row for this level or the next, the template's maximum reached, or the
  // gate's main-character rank row missing.
  bool AtTop();

 private:
  void Configure();
  void ReadRows();
  bool GateMet() const;
  int32_t RoleLevel() const;
  void OpenConfirm();
  void Send(int32_t upTime);
  bool StopTest();
  void LogGap(int32_t kind, int32_t level, const char* what);

  bool subscribed_ = false;
  std::set<std::pair<int32_t, int32_t>> loggedGaps_;  // (kind, level)
};

}  // namespace Veyrun
