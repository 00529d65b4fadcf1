#pragma once
// One enemy entry of a level with its attributes, skills and the normal attack's expected damage
// (screen 1923), opened from a filled enemy cell of the bench. While it is open the bench counts
// as covered. It keeps the panel base's wake and start, so its close backgrounds and opening
// tween are not set up; its close button works.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <memory>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BenchIcon;
class CeShiShowSkillComponent;
struct EnemyBuZhenVo;

class CeShiEnemySXPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiEnemySXPanel";
  static Prefab::Node Describe();

  CeShiEnemySXPanel();
  ~CeShiEnemySXPanel() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Fills the panel from the entry and its enemy attribute row.
  void Create(const EnemyBuZhenVo& enemyBuZhenVo);
  void BtnClick(Engine::GameObject* button);

  Engine::Ref<Engine::GameObject> btnLeave;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtHp;
  Engine::Ref<Ui::Label> txtAttack;
  Engine::Ref<Ui::Label> txtWuLiDef;
  Engine::Ref<Ui::Label> txtMoFaDef;
  Engine::Ref<Ui::Label> txtBaoJi;
  Engine::Ref<Ui::Label> txtBaoShang;
  Engine::Ref<Ui::Label> txtKangBao;
  Engine::Ref<Ui::Label> txtAttackDes;
  Engine::Ref<Ui::Label> txtAtkSpeed;
  Engine::Ref<Ui::Label> txtMoveSpeed;
  Engine::Ref<Ui::Label> txtNuQiChuShi;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Ui::Label> txtQiangHuaBeiShu;
  Engine::Ref<Ui::Label> txtSkiLv;
  Engine::Ref<Ui::Label> txtZhongZu;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtShouJiHuiNu;
  Engine::Ref<Ui::Label> txtGongJiHuiNu;
  Engine::Ref<Ui::Label> txtWuLiZengShang;
  Engine::Ref<Ui::Label> txtFaShuZengShang;
  Engine::Ref<Ui::Label> txtWuLiJianShang;
  Engine::Ref<Ui::Label> txtFaShuJianShang;
  Engine::Ref<Ui::Label> txtNianYaLv;
  Engine::Ref<Ui::Label> txtNianYaXiShu;
  Engine::Ref<CeShiShowSkillComponent> skiComBeiDong1;
  Engine::Ref<CeShiShowSkillComponent> skiComBeiDong2;
  Engine::Ref<CeShiShowSkillComponent> skiComZhuDong;
  Engine::Ref<CeShiShowSkillComponent> skiComShenQi;
  Engine::Ref<CeShiShowSkillComponent> skiComPuGong;

 private:
  // A label's whole number as the normal-attack view takes it: 32 bits, saturated and logged
  // beyond them.
  int32_t ReadBack(const Engine::Ref<Ui::Label>& label, const char* what) const;
  std::unique_ptr<BenchIcon> iconAsset_;
};

}  // namespace Veyrun

#endif
