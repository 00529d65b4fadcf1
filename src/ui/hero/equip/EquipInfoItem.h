#pragma once
// One equipment part in the equipment panel: icon, grade and step, the unlocked attributes and
// the next locked one, the cost of the next step, and the press/hold/one-key buttons. The three
// items of the panel share `nowPressId`: only the item last pressed acts on a hero list (1025).
// A grade rise seen at a display opens the grade result (45), unless a one-key upgrade was sent
// from this item.
//
// Unlike the other hosts, a forced guide step still gets the breakthrough confirm and the
// where-to-get panel of a missing cost.
//
// Beyond the plain rules: the one-key walk leaves out the top row, whose cost leads nowhere, so
// "upTime" never asks for a level the table does not have.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"
#include "ui/hero/HoldToUpgrade.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
class StaticEquipPool;
struct StaticEquipVo;

class EquipInfoItem : public Engine::Behaviour {
 public:
  static constexpr const char* kSound = "UI/19-jssj";
  static constexpr const char* kStepEffect = "Effects/UIFX/Fx_Zhuangbeishengji";
  static constexpr const char* kAuraEffect = "Effects/UIFX/Fx_zhuangbei_";
  static constexpr const char* kOneKeyTagStart = "_Equip+";
  static constexpr const char* kOneKeyTagEnd = "YiJianMax_Confirm";

  // The equipment id of the item whose button was last pressed or released.
  static int32_t nowPressId;

  int32_t part = 1;
  Engine::Ref<Ui::Widget> widget;  // the item's extent, for centring in the panel
  float shengJieDelay = HoldToUpgrade::kDefaultDelay;
  Engine::Ref<Engine::GameObject> btnShengJi, btnTiSheng, btnTuPo, btnYiJianMax, redpoint;
  Engine::Ref<Engine::GameObject> objOpen, objClose;
  Engine::Ref<Ui::Label> txtOpen;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie, txtJie;
  Engine::Ref<Engine::Transform> tsShuXing, tsEft, tsEft2;
  Engine::Ref<CommonNeedResource> needResource;
  HeroVo* heroVo = nullptr;
  int32_t id = 0;
  int32_t level = 0;
  const std::vector<StaticEquipVo>* staticEquipVoList = nullptr;
  const StaticEquipVo* staticEquipVo = nullptr;
  const StaticEquipVo* nextEquipVo = nullptr;
  int32_t lastLevel = 0;
  std::vector<AttributeVo> lastAtt;
  int32_t lastShengJiLevel = -1;
  bool checkMax = false;
  bool blYiJianMax = false;

  static std::string GetWeiJieIcon(int32_t lLevel);
  // "武器", "铠甲", "鞋子" (any other part reads as the weapon).
  static std::string PartName(int32_t part);
  // The request's part: by which of the template's ids the equipment id is; 0 when none.
  static int32_t EquipType(const HeroVo* hero, int32_t equipId);
  // The item inside the panel; `part` as its layout setting.
  static Prefab::Node Describe(const std::string& name, int32_t part);

  bool pressing() const { return control_.pressing(); }
  const HoldToUpgrade& control() const { return control_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo);
  void Show();
  void UpdateCost(const Payload& unused);
  // The hold-to-upgrade operations.
  void BtnPress(Engine::GameObject* btn, bool blPress);
  bool ShengJie();
  void SendWeiJiePkt(const Payload& unused);
  void CheckShengJie(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  bool CheckConfirm();
  void LevelUpMax();
  // The one-key question's day tag for this item's part.
  std::string OneKeyKey() const;

 private:
  // The row the item stands on now, read from the hero (level 0 while locked); null without one.
  const StaticEquipVo* CurrentRow() const;
  const StaticEquipVo* RowOf(int32_t rowLevel) const;
  bool Locked() const;
  int32_t RankLevel() const;
  void ShowBars();
  void PlaceBars(const CellAssets::Copier& copy);
  void ShowGradeResult(int32_t grade);
  void Send(int32_t upTime);
  void OpenConfirm();
  HoldToUpgrade::Host MakeHost();

  HoldToUpgrade control_;
  CellAssets loads_;      // icon, aura and bar template of the latest display
  CellAssets stepLoads_;  // step effects, one per request
  bool subscribed_ = false;
  bool oneKeySending_ = false;
  bool locked_ = false;
  bool resultPending_ = false;
  std::shared_ptr<const StaticEquipPool> pool_;  // keeps the row list alive
};

}  // namespace Veyrun
