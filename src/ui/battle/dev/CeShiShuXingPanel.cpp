/*
 * Rebuilds a test hero's battle record from the bench settings and shows it. InitCeShiByCeShiVo is
 * the centre: it works out the levels, collects attributes and skills into role, applies the
 * camp's strength and refreshes the views. The order matters, because levels decide which
 * attributes and skills are added, and the skills bring attributes that the strength must also
 * cover. The apply button writes typed values to the shared settings and runs the same build
 * again; the leave button saves the settings if anything changed and closes.
 */
#include "ui/battle/dev/CeShiShuXingPanel.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/BenchIcon.h"
#include "ui/battle/dev/BenchSteps.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/battle/dev/CeShiSkillViews.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
using BenchSteps::SetText;

namespace {

namespace A {
// Codes compared with attLogic in the record's attribute list. The camp's strength multiplies the
// first four; Init_NuQi is added to the start anger instead.
constexpr int32_t HP = 10, Core_Attack = 12, Phy_Defence = 14, Magic_Defence = 18, Init_NuQi = 31;
}  // namespace A

// Levels from which the artifact, deification and guardian maxima apply.
constexpr int32_t kArtifactHeroLv = 46, kArtifactStar = 25, kDeificationHeroLv = 101, kTopColour = 3;
// Cap on the typed artifact level; BtnClick also writes the capped number back into the input.
constexpr int32_t kMaxArtifactInput = 140;
// Frames of the battle's logic per second.
constexpr float kFramesPerSecond = 30;

// Null while the data store or its skill pool is absent. Callers must check it; the skill is then
// simply not added.
const StaticSkillPool* Skills() {
  const StaticDataPool* store = StaticDataPool::instance;
  return store ? store->staticSkillPool.get() : nullptr;
}

// A whole number typed into the input, if it holds one.
std::optional<int32_t> ReadWhole(const Engine::Ref<Ui::Input>& input) {
  // A missing input and a text that fails to parse give the same empty result, which BtnClick
  // takes as no change to that value.
  const Ui::Input* in = input.Get();
  int32_t value = 0;
  if (!in || !NumberParse::Int32(in->value(), value)) return std::nullopt;
  return value;
}

// Cuts toward zero instead of rounding: 1234.9 becomes 1234.
std::string Whole(double value) { return std::to_string(static_cast<int64_t>(std::trunc(value))); }

// "<rank name><small rank>阶" of that level's rank row, "青铜0" without one.
std::string RankText(int32_t level) {
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticHeroWeiJieVo* rank =
      store && store->staticHeroWeiJiePool ? store->staticHeroWeiJiePool->GetStaticDataVo(level) : nullptr;
  if (!rank) return "青铜0";
  return AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶";
}

}  // namespace

Prefab::Node CeShiShuXingPanel::Describe() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::Describe);
  using namespace Prefab;
  using P = CeShiShuXingPanel;
  using LabelField = Engine::Ref<Ui::Label> P::*;
  auto label = [](const char* name, float x, float y, LabelField field) {
    return std::move(Node(name).At(x, y).Add(Label(), field));
  };
  // Only the three nodes made by this helper accept typing. The other nodes whose names start with
  // "input" are plain labels, since their levels are derived in InitCeShiByCeShiVo.
  auto input = [](const char* name, float x, float y, Engine::Ref<Ui::Input> P::*field) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(140, 40)).Add(Input(), field));
  };
  auto button = [](const char* name, const char* text, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name)
                         .At(x, y)
                         .Add(Sprite().Size(180, 70))
                         .Add(Button())
                         .Bind(field)
                         .Children({
                             Node("Label").Add(Label(text)),
                         }));
  };
  // These nodes come from the component's own description, so their fields are bound by name at
  // the root with BindAt. A renamed node needs the same name there.
  auto skill = [](const char* name, float y) { return std::move(CeShiShowSkillComponent::Describe(name).At(300, y)); };
  return Node("CeShiShuXingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CeShiShuXingPanel";
        panel.intPanelId = PANEL_ID::CeShiShuXingPanel;
        panel.useDestroyTween = false;
      }))
      .BindAt("skiComPuGong", &P::skiComPuGong)
      .BindAt("skiComBeiDong1", &P::skiComBeiDong1)
      .BindAt("skiComBeiDong2", &P::skiComBeiDong2)
      .BindAt("skiComShenQi", &P::skiComShenQi)
      .BindAt("skiComZhuDong", &P::skiComZhuDong)
      .Children({
          Node("bg").Add(Sprite().Size(1200, 800)),
          Node("imgIcon").At(-500, 320).Add(Texture().Size(100, 100), &P::imgIcon),
          label("txtName", -380, 320, &P::txtName),
          input("inputWeiJie", -450, 220, &P::inputWeiJie),
          label("txtShowWeiJie", -300, 220, &P::txtShowWeiJie),
          input("inputXingJi", -450, 170, &P::inputXingJi),
          input("inputShenQiLv", -450, 120, &P::inputShenQiLv),
          label("txtShowShenQiLv", -300, 120, &P::txtShowShenQiLv),
          label("inputJianLv", -450, 70, &P::inputJianLv),
          label("txtShowJianLv", -300, 70, &P::txtShowJianLv),
          label("inputHuJiaLv", -450, 20, &P::inputHuJiaLv),
          label("txtShowHuJiaLv", -300, 20, &P::txtShowHuJiaLv),
          label("inputXieLv", -450, -30, &P::inputXieLv),
          label("txtShowXieLv", -300, -30, &P::txtShowXieLv),
          label("inputShenHuaLv", -450, -80, &P::inputShenHuaLv),
          label("inputShenGeLv", -450, -130, &P::inputShenGeLv),
          label("txtHp", -100, 220, &P::txtHp),
          label("txtAttack", -100, 180, &P::txtAttack),
          label("txtWuLiDef", -100, 140, &P::txtWuLiDef),
          label("txtMoFaDef", -100, 100, &P::txtMoFaDef),
          label("txtBaoJi", -100, 60, &P::txtBaoJi),
          label("txtBaoShang", -100, 20, &P::txtBaoShang),
          label("txtKangBao", -100, -20, &P::txtKangBao),
          label("txtAttackDes", -100, -60, &P::txtAttackDes),
          label("txtAtkSpeed", -100, -100, &P::txtAtkSpeed),
          label("txtMoveSpeed", -100, -140, &P::txtMoveSpeed),
          label("txtNuQiChuShi", -100, -180, &P::txtNuQiChuShi),
          label("txtXianShou", -100, -220, &P::txtXianShou),
          skill("skiComPuGong", 260),
          skill("skiComBeiDong1", 140),
          skill("skiComBeiDong2", 20),
          skill("skiComShenQi", -100),
          skill("skiComZhuDong", -220),
          button("btnUpdateCeShi", "应用", -200, -340, &P::btnUpdateCeShi),
          button("btnLeave", "离开", 200, -340, &P::btnLeave),
      });
}

// role starts as an empty record, so the methods that dereference it also work before the first
// hero is built.
CeShiShuXingPanel::CeShiShuXingPanel()
    : role(std::make_shared<BattleRoleVo>()), iconAsset_(std::make_unique<BenchIcon>()) {}

// Defined here because BenchIcon is only forward-declared in the header, and unique_ptr needs the
// complete type to delete it.
CeShiShuXingPanel::~CeShiShuXingPanel() = default;

void CeShiShuXingPanel::Awake() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::Awake, this);
  BasePanel::Awake();
  for (Engine::GameObject* button : {btnUpdateCeShi.Get(), btnLeave.Get()})
    BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
}

void CeShiShuXingPanel::Start() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::Start, this);
  BasePanel::Start();
  // Paired with OnDestroy, which takes the mark back. The bench is looked up anew in both places
  // because it may not exist.
  if (CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get()) bench->ifHadBeZheZhao = true;
}

void CeShiShuXingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::OnDestroy, this);
  if (CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get()) {
    bench->ifHadBeZheZhao = false;
    bench->ClearOldSelectItem();
  }
  BasePanel::OnDestroy();
}

void CeShiShuXingPanel::InitCeShiByCeShiVo(std::shared_ptr<CeShiHeroVo> ceShiHeroVo) {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::InitCeShiByCeShiVo, this, ceShiHeroVo);
  const BattleCeShiModel* m = BenchSteps::Settings();
  const StaticHeroVo* r = ceShiHeroVo ? ceShiHeroVo->staticHeroVo.get() : nullptr;
  // Everything required is checked before the first write, so a refused slot leaves the previous
  // record, levels and slot reference as they were.
  if (!m || !r) {
    const std::string what = !ceShiHeroVo ? "no slot given"
                             : !m         ? "slot " + std::to_string(ceShiHeroVo->posId) + " without bench settings"
                                          : "slot " + std::to_string(ceShiHeroVo->posId) + " has no hero row";
    Engine::Debug::LogError("CeShiShuXingPanel: " + what + "; the shown hero stays");
    return;
  }
  // Kept so that the apply button can rebuild the same slot.
  self_ceShiHeroVo = ceShiHeroVo;
  const StaticDataPool* store = StaticDataPool::instance;
  // A new record for each build, so neither the last hero's stats nor an earlier strength factor
  // carries over.
  role = std::make_shared<BattleRoleVo>();
  BattleRoleVo& vo = *role;
  vo.heroLv = m->ceShiWeiJie;
  starlevel = m->ceShiXing;
  shenQiLv = 0;
  // All conditions must hold: colour 3, star 25 and hero level 46 give the table's maximum, while
  // star 24 leaves 0. The setting then caps it, so a maximum of 120 with a setting of 80 gives 80.
  if (starlevel >= kArtifactStar && r->color >= kTopColour && vo.heroLv >= kArtifactHeroLv && store &&
      store->staticHeroShenQiUpPool)
    shenQiLv = store->staticHeroShenQiUpPool->GetStaticHeroShenQiMaxLevel();
  shenQiLv = std::min(shenQiLv, m->ceShiMaxShenQi);
  // Both stay 0 below hero level 101 or colour 3. Unlike the artifact level, they depend on
  // neither the star nor a cap from the settings.
  shenHuaLv = shouHuXingLv = 0;
  if (r->color >= kTopColour && vo.heroLv >= kDeificationHeroLv && store) {
    if (store->staticShenHuaPool) shenHuaLv = store->staticShenHuaPool->GetStaticShenHuaMaxLevel();
    if (store->staticHeroShouHuXingLevelPool)
      shouHuXingLv = store->staticHeroShouHuXingLevelPool->GetStaticShouHuXingMaxLevel();
  }
  const StaticEquipPool* equips = store ? store->staticEquipPool.get() : nullptr;
  // Each equipment level is looked up from the hero's item id and the hero level; without the
  // table it is 0.
  equip1MaxLv = equips ? equips->GetStaticEquipMaxLvByIdAndLv(r->wuqiId, vo.heroLv) : 0;
  equip2MaxLv = equips ? equips->GetStaticEquipMaxLvByIdAndLv(r->yifuId, vo.heroLv) : 0;
  equip3MaxLv = equips ? equips->GetStaticEquipMaxLvByIdAndLv(r->shipinId, vo.heroLv) : 0;
  vo.index = 0;
  // The slot number decides the camp: 19 belongs to camp 1, 20 to camp 2. The toughness block and
  // the strength factor below both depend on this choice.
  vo.initCamp = vo.now_camp = ceShiHeroVo->posId < 20 ? 1 : 2;
  vo.zhongzu = r->zhongzu;
  vo.gender = r->gender;
  vo.ActorDuty = r->duty;
  vo.nuqi = r->nuqi;
  vo.huiNuPuGong = r->huinuPuGong;
  vo.huiNuBeHat = r->huinuShouJi;
  vo.heroName = r->name;
  heroIcon = r->icon;
  vo.templateId = r->id;
  heroColor = r->color;
  vo.xianShouSpeed = r->sudu;
  // Must be set before the strength step, which limits the start anger to it.
  vo.nuqiMax = 1000;
  // Reset here because AddOneSkillByIdLv sets it only when the skill row exists; otherwise a hero
  // without such a row would show the previous hero's attack speed.
  puGongAniTime = 0;
  // A temporary hero that only turns the levels into attributes; the record takes over its atts
  // and it is dropped at the end of the build.
  HeroVo hero;
  hero.InitStaticData(r->id, 0, vo.heroLv, starlevel, shenQiLv, shenHuaLv, shouHuXingLv, equip1MaxLv, equip2MaxLv,
                      equip3MaxLv);
  vo.atbVoList.clear();
  vo.AddHeroAttributes(hero.atts);
  vo.battleSkillVos.clear();
  vo.beiDongEfts.clear();
  // The normal attack is fixed at level 1. The next three derive their level from hero level and
  // star, and the artifact skill may also use the artifact level.
  AddOneSkillByIdLv(r->skillIdPuGong, 1);
  AddSkillByIdHeroLvAndStarInCeShi(r->skillIdBeiDong1, vo.heroLv, starlevel);
  AddSkillByIdHeroLvAndStarInCeShi(r->skillIdBeiDong2, vo.heroLv, starlevel);
  AddSkillByIdHeroLvAndStarInCeShi(r->skillIdZhuDong, vo.heroLv, starlevel);
  AddSQSkillByIdHeroLvAndStarInCeShi(r->skillIdShenQi, vo.heroLv, starlevel, shenQiLv);
  // The settings hold four values per camp in one array: camp 1 reads indices 0 to 3, camp 2 reads
  // 4 to 7.
  const size_t b = vo.initCamp == 1 ? 0 : 4;
  vo.phy_RenXing = m->ceShiToughnessDatas[b];
  vo.magic_RenXing = m->ceShiToughnessDatas[b + 1];
  vo.phy_PoRen = m->ceShiToughnessDatas[b + 2];
  vo.magic_PoRen = m->ceShiToughnessDatas[b + 3];
  // Runs after the skills, so that hit points, attack and defences gained from skill rows are
  // scaled too. It also relies on the camp, nuqi and nuqiMax set above.
  AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore();
  // A lower bound only: 100 becomes 142, while 300 stays.
  vo.viewRange = std::max(vo.viewRange, kMinViewRange);
  // Slots are numbered in rows of five, so slot 13 gives x 3 and y 2. The division is done on
  // integers before the cast, which keeps y whole.
  vo.initPosV2 = std::make_shared<BattleV2>(static_cast<float>(ceShiHeroVo->posId % 5),
                                            static_cast<float>(ceShiHeroVo->posId / 5));
  vo.infoIndex = vo.index;
  vo.infoHeroId = vo.templateId;
  // Comes last because the views read the finished record and the level fields.
  ShowWeiJieEquipLVUI();
}

void CeShiShuXingPanel::AddAtbVoByAtbAndLv(int32_t code, double value) {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::AddAtbVoByAtbAndLv, this, code, value);
  role->AddAtbVoByAtbAndLv(code, value);
}

void CeShiShuXingPanel::AddSkillRow(int32_t skiId, int32_t level) {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::AddSkillRow, this, skiId, level);
  const StaticSkillPool* pool = Skills();
  const StaticSkillVo* row = pool ? pool->GetStaticDataVo(skiId, level) : nullptr;
  // An unknown skill or level adds neither the skill nor its attributes.
  if (!row) return;
  role->AddSkillRow(pool->Hold(row));
  // The row's attributes go into the same record as the hero's own, so the displayed figures
  // include them.
  for (const AttributeVo& a : row->atbVos) AddAtbVoByAtbAndLv(a.attLogic, a.attValue);
}

int32_t CeShiShuXingPanel::LevelByOpenLevel(int32_t skiId, int32_t limit, int32_t fromLevel) const {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::LevelByOpenLevel, this, skiId, limit, fromLevel);
  const StaticSkillPool* pool = Skills();
  if (!pool) return -1;
  int32_t best = -1;
  // For a limit of 60 and levels 1, 2 and 3 opening at 1, 40 and 80, the result is 2. The rows
  // need not be sorted, since each one is compared with the best so far.
  for (const StaticSkillVo* row : pool->GetStaticDataVoList(skiId))
    if (row->openLevel <= limit && row->level >= fromLevel && row->level >= best) best = row->level;
  return best;
}

void CeShiShuXingPanel::AddOneSkillByIdLv(int32_t skiId, int32_t level) {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::AddOneSkillByIdLv, this, skiId, level);
  const StaticSkillPool* pool = Skills();
  const StaticSkillVo* row = pool ? pool->GetStaticDataVo(skiId, level) : nullptr;
  if (!row) return;
  // Sets the frame count from which ShowViewAtbUI computes the attack speed. Use this method for
  // the normal attack only; another skill would overwrite the count.
  puGongAniTime = row->qianYaoTime + row->houYaoFrame;
  AddSkillRow(skiId, level);
}

void CeShiShuXingPanel::AddSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t star) {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::AddSkillByIdHeroLvAndStarInCeShi, this, skiId, heroLv, star);
  // The result is used directly as the skill level, with two exceptions: 0 adds nothing, and 6 is
  // replaced by the highest level that the hero level opens. With hero level 90, a result of 3
  // adds level 3, while 6 adds the highest level whose open level is 90 or less.
  int32_t level = AITool::GetSkillOpenLvBySkiIdHeroLvStar(skiId, heroLv, star);
  if (level == 0) return;
  if (level == 6) level = LevelByOpenLevel(skiId, heroLv, 1);
  // The lookup answers -1 when no row qualifies, and the skill is then left out.
  if (level >= 0) AddSkillRow(skiId, level);
}

void CeShiShuXingPanel::AddSQSkillByIdHeroLvAndStarInCeShi(int32_t skiId, int32_t heroLv, int32_t star,
                                                           int32_t artifactLv) {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::AddSQSkillByIdHeroLvAndStarInCeShi, this, skiId, heroLv, star, artifactLv);
  // A locked artifact skill is looked up at level 0, which the tables normally lack.
  int32_t level = AITool::GetSkillOpenLvBySkiIdHeroLvStar(skiId, heroLv, star);
  // Here the artifact level, not the hero level, is the limit, and the search starts at level 0
  // instead of 1. An artifact level of 0 can therefore still match a row that opens at 0.
  if (level == 6) level = LevelByOpenLevel(skiId, artifactLv, 0);
  if (level >= 0) AddSkillRow(skiId, level);
}

void CeShiShuXingPanel::AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::AddAndRegularExcHpAtkPhyDefMagDefWhenBattleBefore, this);
  const BattleCeShiModel* m = BenchSteps::Settings();
  BattleRoleVo& vo = *role;
  // Without settings the value stays 100, which gives a factor of 1 and leaves the attributes
  // unchanged.
  int32_t p = 100;
  if (m && vo.initCamp == 1) p = m->ceShiCamp1Pfb;
  if (m && vo.initCamp == 2) p = m->ceShiCamp2Pfb;
  // A strength of 150 gives (50 + 0 + 100) / 100 = 1.5, so 10000 hit points become 15000; 80 gives
  // 0.8. Dividing by 100.0 keeps the fraction.
  const double factor = ((p - 100) + 0 + 100) / 100.0;
  int64_t newHp = 0;
  double startAnger = 0;
  for (AttributeVo& a : vo.atbVoList) {
    switch (a.attLogic) {
      case A::HP:
        a.attValue *= factor;
        // The fighter's hit points are whole, while the attribute entry keeps its fraction.
        // Without a hit point entry, newHp stays 0.
        newHp = static_cast<int64_t>(std::trunc(a.attValue));
        break;
      case A::Core_Attack:
      case A::Phy_Defence:
      case A::Magic_Defence: a.attValue *= factor; break;
      // Summed over all entries and not scaled by the strength.
      case A::Init_NuQi: startAnger += a.attValue; break;
      default: break;
    }
  }
  vo.initHp = vo.hp = newHp;
  // The sum is formed in 64 bits, so it cannot overflow before it is limited: 500 plus 700 with a
  // maximum of 1000 gives 1000.
  vo.nuqi = static_cast<int32_t>(
      std::min<int64_t>(vo.nuqiMax, static_cast<int64_t>(vo.nuqi) + static_cast<int64_t>(std::trunc(startAnger))));
}

double CeShiShuXingPanel::AttributeOf(int32_t code) const {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::AttributeOf, this, code);
  for (const AttributeVo& a : role->atbVoList)
    if (a.attLogic == code) return a.attValue;
  return 0;
}

void CeShiShuXingPanel::ShowWeiJieEquipLVUI() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::ShowWeiJieEquipLVUI, this);
  ShowViewAtbUI();
  ShowBuChongLabel();
  GetSkillVoByStar();
}

void CeShiShuXingPanel::ShowViewAtbUI() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::ShowViewAtbUI, this);
  const BattleRoleVo& vo = *role;
  SetText(txtHp, Whole(AttributeOf(A::HP)));
  SetText(txtAttack, Whole(AttributeOf(A::Core_Attack)));
  SetText(txtWuLiDef, Whole(AttributeOf(A::Phy_Defence)));
  SetText(txtMoFaDef, Whole(AttributeOf(A::Magic_Defence)));
  // These labels get a fixed text; no attribute is read for them.
  for (const Engine::Ref<Ui::Label>* none : {&txtBaoJi, &txtBaoShang, &txtKangBao}) SetText(*none, "暂无");
  SetText(txtAttackDes, std::to_string(vo.viewRange));
  // Frames per attack become attacks per second: 20 frames give 30 / 20 = 1.5. The test for less
  // than 1 also prevents a division by zero.
  SetText(txtAtkSpeed,
          puGongAniTime < 1 ? "无普攻" : NumberFormat::General(kFramesPerSecond / static_cast<float>(puGongAniTime)));
  SetText(txtMoveSpeed, "200码/秒");
  SetText(txtNuQiChuShi, std::to_string(vo.nuqi));
  SetText(txtXianShou, NumberFormat::General(vo.xianShouSpeed));
}

void CeShiShuXingPanel::ShowBuChongLabel() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::ShowBuChongLabel, this);
  const BattleRoleVo& vo = *role;
  // The inputs are filled with the values the build really used, so after applying, the artifact
  // input can show a lower level than the one typed.
  if (Ui::Input* in = inputWeiJie.Get()) in->Set(std::to_string(vo.heroLv));
  if (Ui::Input* in = inputXingJi.Get()) in->Set(std::to_string(starlevel));
  if (Ui::Input* in = inputShenQiLv.Get()) in->Set(std::to_string(shenQiLv));
  SetText(inputJianLv, std::to_string(equip1MaxLv));
  SetText(inputHuJiaLv, std::to_string(equip2MaxLv));
  SetText(inputXieLv, std::to_string(equip3MaxLv));
  SetText(inputShenHuaLv, std::to_string(shenHuaLv));
  SetText(inputShenGeLv, std::to_string(shouHuXingLv));
  SetText(txtName, vo.heroName);
  iconAsset_->Show(ResourcePathStartDefine::GetHeroIcon(heroIcon), imgIcon);
  SetText(txtShowWeiJie, RankText(vo.heroLv));
  SetText(txtShowJianLv, RankText(equip1MaxLv));
  SetText(txtShowHuJiaLv, RankText(equip2MaxLv));
  SetText(txtShowXieLv, RankText(equip3MaxLv));
  SetText(txtShowShenQiLv, RankText(shenQiLv));
}

void CeShiShuXingPanel::GetSkillVoByStar() {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::GetSkillVoByStar, this);
  // The order is the mapping: battleJudgeLv 1 goes to the first view and 5 to the last. Reordering
  // this array would show skills in the wrong places.
  const Engine::Ref<CeShiShowSkillComponent>* views[] = {&skiComPuGong, &skiComBeiDong1, &skiComBeiDong2, &skiComShenQi,
                                                         &skiComZhuDong};
  // Every view is emptied first, so a skill that this hero lacks does not leave the previous
  // hero's skill on screen.
  for (const auto* view : views)
    if (CeShiShowSkillComponent* v = view->Get()) v->Create(nullptr);
  for (const std::shared_ptr<BattleSkillVo>& skill : role->battleSkillVos) {
    const int32_t judge = skill->battleJudgeLv;
    // Skills outside 1 to 5 have no view here. The check also keeps the index below within the
    // array.
    if (judge < 1 || judge > 5) continue;
    if (CeShiShowSkillComponent* v = views[judge - 1]->Get()) v->Create(skill->staticSkillVo);
  }
}

void CeShiShuXingPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&CeShiShuXingPanel::BtnClick, this, button);
  // The null test is needed because an unbound btnLeave gives null as well, and the two would
  // compare equal.
  if (button && button == btnLeave.Get()) {
    // Applying changes the settings in memory only; they are saved here, once, and only if an
    // apply changed something.
    if (ifChange)
      if (const BattleCeShiModel* m = BenchSteps::Settings()) m->WhenCeShiSaveData();
    ClosePanel(this);
    return;
  }
  // Before a first successful build there is no slot to rebuild, so applying does nothing.
  if (!button || button != btnUpdateCeShi.Get() || !self_ceShiHeroVo) return;
  BattleRoleVo& vo = *role;
  bool changed = false;
  // A typed value counts only if it is a whole number, not negative and different from the current
  // one.
  if (std::optional<int32_t> level = ReadWhole(inputWeiJie); level && *level >= 0 && *level != vo.heroLv) {
    vo.heroLv = *level;
    changed = true;
  }
  if (std::optional<int32_t> star = ReadWhole(inputXingJi); star && *star >= 0 && *star != starlevel) {
    starlevel = *star;
    changed = true;
  }
  if (std::optional<int32_t> artifact = ReadWhole(inputShenQiLv)) {
    // Tests the level and star as just updated from the inputs, so raising the level from 40 to 50
    // and typing an artifact level are both taken in the same click.
    if (vo.heroLv > 45 || starlevel > 24) {
      int32_t value = *artifact;
      // Typing 200 gives 140 and corrects the input. A negative number passes this cap but is
      // ignored below.
      if (value > kMaxArtifactInput) {
        value = kMaxArtifactInput;
        if (Ui::Input* in = inputShenQiLv.Get()) in->Set(std::to_string(value));
      }
      if (value >= 0 && value != shenQiLv) {
        shenQiLv = value;
        changed = true;
      }
    } else {
      shenQiLv = 0;
      changed = true;
    }
  }
  if (!changed) return;
  // Stays set until the panel goes, so a later apply without changes does not cancel the save on
  // leaving.
  ifChange = true;
  // Written before the rebuild because InitCeShiByCeShiVo reads the levels from the settings, not
  // from the old record. The rebuild replaces role, so vo must not be used after that call.
  if (BattleCeShiModel* m = BenchSteps::Settings()) {
    m->ceShiWeiJie = vo.heroLv;
    m->ceShiXing = starlevel;
    m->ceShiMaxShenQi = shenQiLv;
  }
  InitCeShiByCeShiVo(self_ceShiHeroVo);
}

}  // namespace Veyrun

#endif
