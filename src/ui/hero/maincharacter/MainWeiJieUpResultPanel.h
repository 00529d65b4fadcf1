#pragma once
// The main character's rank-up result (2014): the emblem rises (within a tier or into the next),
// the old and new rank, stamina and its cap, then the new main skill, the systems that opened
// (or the next ones previewed), and the formation slot; closable `delayClose` after the first
// group, when the unlock tips (2025) are requested. Openers elsewhere open it by id; a reward
// window passes the level before the rise through InitLevel.
//
// Beyond the plain rules: a level without a rank row shows the new rank alone (logged), and a
// main skill or system named by a rank row without its own row is left out (logged with the id).

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticSkillVo;
struct StaticSystemOpenVo;
struct StaticZhuJueWeiJieVo;

class MainWeiJieUpResultPanel : public BasePanel, public IWeiJieUpResultTarget {
 public:
  static constexpr float kSkipSpeed = 100;
  static constexpr const char* kSmallEffect = "Effects/UIFX/Fx_weijieUpXiao";
  static constexpr const char* kBigEffect = "Effects/UIFX/Fx_weijieUp";
  static constexpr const char* kSoundPrefix = "UI/18-zjwj-";

  float delay1small = 1.5f, delay1big = 2.5f;
  float delay2small = 1.3f, delay2big = 2.4f;
  float delayEftsmall = 0, delayEftbig = 0;
  float delayClose = 1.0f;
  Engine::Ref<Engine::GameObject> objDelay1, objDelay2, objDelayEft;
  Engine::Ref<Engine::SkeletonAnimation> spineWeiJie;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Ui::Sprite> imgWeiJie1, imgWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJieLevel1, txtWeiJie1, txtWeiJieLevel2, txtWeiJie2;
  Engine::Ref<Ui::Label> txtLastTiLi, txtTiLi;
  Engine::Ref<Engine::GameObject> groupTiLiShangXian;
  Engine::Ref<Ui::Label> txtLastTiLiShangXian, txtTiLiShangXian;
  Engine::Ref<Ui::Widget> groupFit;
  Engine::Ref<Ui::Widget> groupSkill;
  Engine::Ref<Ui::Texture> imgSkill;
  Engine::Ref<Ui::Label> txtSkillName, txtSkllType;
  Engine::Ref<Ui::Sprite> imgSkillType;
  Engine::Ref<Engine::GameObject> groupSkillNuQi;
  Engine::Ref<Ui::Label> txtSkillNuQi, txtSkillDesc;
  Engine::Ref<Engine::GameObject> objSkillOpen, objSkillClose;
  Engine::Ref<Ui::Widget> groupOpenSystem, widgetOpenSystem;
  Engine::Ref<Engine::GameObject> objSystemOpen, objSystemClose;
  Engine::Ref<Ui::Widget> groupBuZhen;
  Engine::Ref<Ui::Label> txtBuZhen;
  Engine::Ref<Engine::GameObject> objBuZhenOpen, objBuZhenClose;
  bool blSkip = false;
  std::shared_ptr<const StaticSkillVo> skillVo;
  std::shared_ptr<const StaticZhuJueWeiJieVo> openBuZhenWeiJie, openBuZhenNextWeiJie;
  int32_t lastLevel = -1;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitLevel(int32_t level) override;
  void ShowView();
  void CheckWeiMianZhanUp();
  void CheckOpenSystemTip();
  void ShowAnim1(const Payload& unused);
  void ShowAnim2(const Payload& unused);
  void ShowAnimEft(const Payload& unused);
  void ShowClose(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);

  // The systems that open at this level and announce it (first level condition, showTip).
  static std::vector<std::shared_ptr<const StaticSystemOpenVo>> OpenedSystems(int32_t level);

 private:
  void ShowSkill(const StaticZhuJueWeiJieVo& now, std::vector<Ui::Widget*>& layout);
  void ShowSystems(int32_t level, std::vector<Ui::Widget*>& layout);
  void ShowBuZhen(const StaticZhuJueWeiJieVo& now, std::vector<Ui::Widget*>& layout);
  void RemovePending();

  std::shared_ptr<const StaticZhuJueWeiJieVo> newRow_;
  CellAssets loads_;
};

}  // namespace Veyrun
