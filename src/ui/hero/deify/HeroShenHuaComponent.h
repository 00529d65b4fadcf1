#pragma once
// Page 4 of the hero detail screen: the hero's deification progress (a percentage of the last
// stage and five step pips), its health, attack and both defences with the gain of the next
// level, the cost, and the press, hold and one-key upgrade. A step into a new stage goes through
// the confirm screen (81).
//
// Beyond the plain rules: a hero level without a table row shows the top state (logged with the
// hero index), and the one-key walk counts no step beyond the table's last row, which has none.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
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
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
struct StaticHeroVo;
struct StaticShenHuaVo;

class HeroShenHuaComponent : public Engine::Behaviour, public IHeroPage {
 public:
  static constexpr int kPipCount = 5;
  static constexpr const char* kSound = "UI/19-jssj";
  static constexpr const char* kSparkEffect = "Effects/UIFX/Fx_shenhuaSpark";
  static constexpr const char* kDayKey = "_ShenHuaYiJianMax_Confirm";

  float shengJieDelay = HoldToUpgrade::kDefaultDelay;
  Engine::Ref<Engine::GameObject> btnShengJi;
  Engine::Ref<Engine::GameObject> groupQiangHua, groupShenHua;
  Engine::Ref<Engine::GameObject> btnQiangHua, btnShenHua;
  Engine::Ref<Engine::GameObject> btnYiJianMax;
  Engine::Ref<Engine::GameObject> redpoint;
  Engine::Ref<Ui::Label> txtPercent;
  std::vector<Engine::Ref<Engine::GameObject>> objProgress;
  std::vector<Engine::Ref<Engine::Transform>> tsEfts;
  Engine::Ref<Engine::GameObject> objYiShenHua;
  Engine::Ref<Ui::Label> txtShengMing, txtGongJi, txtWuFang, txtMoFang;
  Engine::Ref<Ui::Label> txtAddShengMing, txtAddGongJi, txtAddWuFang, txtAddMoFang;
  Engine::Ref<CommonNeedResource> needResource;
  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticShenHuaVo* nowShenHuaVo = nullptr;
  const StaticShenHuaVo* nextShenHuaVo = nullptr;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  bool pressing() const { return control_.pressing(); }
  // The last level the reply check saw; -1 at creation, kept across heroes.
  int32_t lastShengJiLevel() const { return control_.lastLevel; }

  static Prefab::Node Describe();
  // The gate tip for a row that needs hero rank level `weijie`.
  static std::string GateTip(int32_t weijie);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Create(HeroVo* heroVo) override;
  void ShowView(const Payload& unused);
  void ShowCost(const Payload& unused);
  void ShowAtt(const std::vector<AttributeVo>& atts, const std::vector<AttributeVo>& nextAtts);

  void BtnPress(Engine::GameObject* btn, bool blPress);
  bool ShengJie();
  void SendWeiJiePkt(const Payload& unused);
  void CheckShengJie(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  bool CheckConfirm();
  void LevelUpMax();

 private:
  void Configure();
  void OpenConfirm();
  void Send(int32_t upTime);
  void PlaceSpark(int32_t pip);
  bool GateMet(const StaticShenHuaVo& row) const;
  void WalkRows(const HoldToUpgrade::StepVisitor& step) const;
  bool Active() const;

  HoldToUpgrade control_;
  std::shared_ptr<const StaticHeroVo> heldStatic_;
  bool subscribed_ = false;
  bool oneKey_ = false;
};

}  // namespace Veyrun
