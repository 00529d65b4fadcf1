#pragma once
// The end of a damage battle (2019), for the deification trial (type 22) and the two-faced
// boss (type 28): the MVP show-up in the result scene, then the battle's rewards and a damage
// figure counting up over 1.5 s. Closing it also closes the battle screen.
//
// The count-up keeps 64-bit ends; only the figures between them go through single precision,
// so no damage value, negative or past the boss's hit points, can overflow it; such values are
// shown as sent.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleModel;
class BattleResultScene;
class DropItem;
class HeroIcon;
class ShenHuaShiLianVo;
class TweenController;

class ShenHuaShiLianResutPanel : public ShenHuaShiLianResultPanelBase {
 public:
  static constexpr const char* kDropItemPath = "UI/PublicPanel/DropItem";
  static constexpr const char* kShowSound = "UI/238-sI-MVP-001";
  static constexpr float kCloseBgDelay = 2.0f;
  static constexpr size_t kLeftAlignedFrom = 5;

  // Authored.
  Engine::Ref<Engine::GameObject> objUI;
  Engine::Ref<Engine::GameObject> objWait;
  float stopTime = 1.5f;
  Engine::Ref<TweenController> tweenDamage;
  Engine::Ref<TweenController> tweenItem;
  Engine::Ref<Engine::GameObject> btnLog;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Engine::GameObject> btnShowSetting;
  Engine::Ref<Engine::GameObject> groupItem;
  Engine::Ref<Engine::GameObject> groupDamage;
  Engine::Ref<Engine::GameObject> groupEmpty;
  Engine::Ref<Ui::Label> txtDamage;
  Engine::Ref<HeroIcon> heroIconMVP;
  Engine::Ref<Ui::Widget> widgetItem;

  std::vector<DropVo> dropVos;
  std::vector<Engine::Ref<DropItem>> dropItems;
  int64_t damage = 0;
  int64_t nowDamage = 0;
  int64_t targetDamage = -1;
  float stopTargetTime = 0;
  std::shared_ptr<ShenHuaShiLianVo> shenHuaShiLianVo;
  Engine::Ref<BattleResultScene> battleResultScene;
  std::shared_ptr<BattleModel> battleModel;
  bool playEnd = false;
  bool battleFinish = false;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void Create(int32_t type, int64_t damage, std::shared_ptr<BattleModel> batModel) override;
  void CreateShuangMianBoss(int64_t damage, std::shared_ptr<BattleModel> batModel) override;
  bool CheckBest();
  void ShowUI();
  void ShowView();
  void ShowDamage(const Payload& unused);
  void PlayDamageTween();
  void OnFrameDamage();
  void BtnClick(Engine::GameObject* button);

  // The figure at fraction f (0..1) of the count-up: from + (to − from) × f in single
  // precision, truncated toward zero and kept inside the 64-bit range.
  static int64_t CountUpFigure(int64_t from, int64_t to, float f);

 private:
  void OnShowUpEnded();
  void ShowCloseBgs(const Payload& unused);
  void PlaceCells(const Assets::Asset* cellTemplate);
  bool configured_ = false;  // Create or CreateShuangMianBoss ran
};

}  // namespace Veyrun
