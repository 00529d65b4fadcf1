#pragma once
// The guardian-star upgrade screen (13): current and next level, what the step adds, its cost,
// the upgrade button (tap or hold, one request at a time) and the one-key upgrade. It stays open
// through sub-level steps, closes at the top and after a one-key upgrade, and hands over to the
// breakthrough success screen (133) after a breakthrough.
//
// Beyond the plain rules: the success screen opens only when a reply shows the hero's level
// risen onto a tier's first sub-level, so an unrelated hero list while the screen stands at
// such a level does not announce a breakthrough; a closing screen ignores further replies.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"
#include "ui/hero/HoldToUpgrade.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
struct StaticHeroShouHuXingLevelVo;
struct StaticHeroShouHuXingVo;

class HeroShouHuXingConfirmPanel : public BasePanel {
 public:
  static constexpr const char* kDayTagKey = "_ShenGeYiJianMax_Confirm";

  float shengJieDelay = HoldToUpgrade::kDefaultDelay;
  Engine::Ref<Engine::GameObject> btnYiJianMax;
  Engine::Ref<Engine::GameObject> btnShengJi;
  Engine::Ref<Engine::GameObject> btnTuPo;
  Engine::Ref<Engine::GameObject> btnShengXing;
  Engine::Ref<Engine::BoxCollider> boxTuPo;
  Engine::Ref<Engine::BoxCollider> boxShengXing;
  Engine::Ref<Ui::Widget> fitWidget1, fitWidget2, topWidget, shuxingWidget, bottomWidget;
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Engine::GameObject> groupSLevel;
  Engine::Ref<Ui::Label> txtSLevel1, txtSLevel2;
  Engine::Ref<Engine::Transform> cellContainer;
  HeroVo* heroVo = nullptr;
  const StaticHeroShouHuXingVo* staticHeroShengXingVo = nullptr;
  const StaticHeroShouHuXingLevelVo* nowLevelVo = nullptr;
  const StaticHeroShouHuXingLevelVo* nextLevelVo = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticHeroShouHuXingVo* row);
  void ShowView();
  void UpdateCost(const Payload& unused);
  void OnHeroInfo(const Payload& unused);
  // The hold-to-upgrade host operations.
  void BtnPress(Engine::GameObject* btn, bool blPress);
  bool ShengJie();
  void SendWeiJiePkt(const Payload& unused);
  void CheckShengJie(const Payload& unused);
  bool CheckConfirm() const;
  void LevelUpMax();
  // The one-key button.
  void BtnClick(Engine::GameObject* btn);
  // What the step from the current level adds, in the next level's order.
  std::vector<AttributeVo> Gains() const;

  bool pressing() const { return control_.pressing(); }
  int32_t lastShengJiLevel() const { return control_.lastLevel; }

 private:
  void ConfigureControl();
  void ShowRows(const std::vector<AttributeVo>& gains);
  void Fit(const std::vector<Ui::Widget*>& rows);
  void Send(int32_t upTime);
  void FollowReplies(bool on);
  void Close();

  HoldToUpgrade control_;
  CellAssets rowLoads_;
  bool subscribed_ = false;
  bool raceLogged_ = false;  // an odd race is logged once per screen
  bool closing_ = false;
  int32_t shownLevel_ = -1;  // the hero's level at the last display
};

}  // namespace Veyrun
