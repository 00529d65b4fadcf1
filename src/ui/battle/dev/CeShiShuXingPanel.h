#pragma once
// A test hero's attributes and skills (screen 1921), built from the bench settings as a test
// battle builds it, for display only; its level, star and artifact inputs change those settings
// for every test hero of both camps. While it is open the bench counts as covered.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Input;
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleRoleVo;
class CeShiShowSkillComponent;
struct CeShiHeroVo;
class BenchIcon;

class CeShiShuXingPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiShuXingPanel";
  static constexpr int32_t kMinViewRange = 142;
  static Prefab::Node Describe();

  CeShiShuXingPanel();
  ~CeShiShuXingPanel() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Builds and shows the slot's test hero.
  void InitCeShiByCeShiVo(std::shared_ptr<CeShiHeroVo> ceShiHeroVo);
  void AddAtbVoByAtbAndLv(int32_t code, double value);
  void AddOneSkillByIdLv(int32_t skiId, int32_t level);
  void AddSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t star);
  void AddSQSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t star, int32_t artifactLv);
  // The camp's strength on hit points, attack and both defences, then the start anger.
  void AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore();
  void ShowWeiJieEquipLVUI();
  void ShowViewAtbUI();
  void ShowBuChongLabel();
  void GetSkillVoByStar();
  void BtnClick(Engine::GameObject* button);

  // The first entry of that code, 0 without one.
  double AttributeOf(int32_t code) const;

  std::shared_ptr<CeShiHeroVo> self_ceShiHeroVo;
  bool ifChange = false;
  // The test hero's record: attributes, skills, passives and the stats a fighter carries.
  std::shared_ptr<BattleRoleVo> role;
  int32_t starlevel = 0;
  int32_t heroColor = 0;
  std::string heroIcon;
  int32_t shenQiLv = 0;
  int32_t shenHuaLv = 0;
  int32_t shouHuXingLv = 0;
  int32_t equip1MaxLv = 0;
  int32_t equip2MaxLv = 0;
  int32_t equip3MaxLv = 0;
  int32_t puGongAniTime = 0;

  Engine::Ref<Ui::Input> inputWeiJie;
  Engine::Ref<Ui::Input> inputXingJi;
  Engine::Ref<Ui::Input> inputShenQiLv;
  Engine::Ref<Ui::Label> inputJianLv;
  Engine::Ref<Ui::Label> inputHuJiaLv;
  Engine::Ref<Ui::Label> inputXieLv;
  Engine::Ref<Ui::Label> inputShenHuaLv;
  Engine::Ref<Ui::Label> inputShenGeLv;
  Engine::Ref<Ui::Label> txtShowWeiJie;
  Engine::Ref<Ui::Label> txtShowJianLv;
  Engine::Ref<Ui::Label> txtShowHuJiaLv;
  Engine::Ref<Ui::Label> txtShowXieLv;
  Engine::Ref<Ui::Label> txtShowShenQiLv;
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
  Engine::Ref<Ui::Label> txtXianShou;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<CeShiShowSkillComponent> skiComPuGong;
  Engine::Ref<CeShiShowSkillComponent> skiComBeiDong1;
  Engine::Ref<CeShiShowSkillComponent> skiComBeiDong2;
  Engine::Ref<CeShiShowSkillComponent> skiComShenQi;
  Engine::Ref<CeShiShowSkillComponent> skiComZhuDong;
  Engine::Ref<Engine::GameObject> btnUpdateCeShi;
  Engine::Ref<Engine::GameObject> btnLeave;

 private:
  // Adds the skill row with its attributes.
  void AddSkillRow(int32_t skiId, int32_t level);
  // The highest level of the skill whose open level is at most `limit`, from `fromLevel` up (a
  // later row wins a tie); -1 for none.
  int32_t LevelByOpenLevel(int32_t skiId, int32_t limit, int32_t fromLevel) const;
  std::unique_ptr<BenchIcon> iconAsset_;
};

}  // namespace Veyrun

#endif
