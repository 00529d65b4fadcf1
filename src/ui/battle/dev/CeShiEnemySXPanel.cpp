/*
 * Shows one enemy's attributes and its five skill views on a developer panel. Describe lays out
 * the nodes and ties them to the panel's fields, Awake wires the leave button, and Create fills
 * the labels from a line-up entry and the enemy's row in the static tables. Some base values pass
 * through the strength factor on their way to the labels, and the normal-attack view takes its
 * figures back from those labels, so the order of steps in Create matters. While open, the panel
 * keeps a flag set on the bench panel.
 */
#include "ui/battle/dev/CeShiEnemySXPanel.h"

#if VEYRUN_DEV_TOOLS

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/dev/BenchIcon.h"
#include "ui/battle/dev/BenchSteps.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/battle/dev/CeShiSkillViews.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
using BenchSteps::SetText;

namespace {

// Frames of the battle's logic per second.
constexpr float kFramesPerSecond = 30;

// The strength factor times a base value, cut toward zero; held at the 64-bit ends rather than
// left undefined when a factor is out of all proportion.
int64_t Strengthened(float factor, int64_t base) {
  // The product is formed in double so that an oversized result can be compared before the cast. A
  // factor of 1.5 on a base of 101 gives 151.5, cut to 151.
  const double product = std::trunc(static_cast<double>(factor) * static_cast<double>(base));
  constexpr double kTop = 9223372036854775807.0;  // rounds to 2^63
  // NaN fails both comparisons below and would reach the cast, so it is caught first; an infinite
  // factor on a base of 0 produces one.
  if (std::isnan(product)) return 0;
  // The bound is one above the largest 64-bit integer, so a product equal to it must be held back
  // as well.
  if (product >= kTop) return std::numeric_limits<int64_t>::max();
  if (product <= -kTop) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(product);
}

// An unlisted number gives an empty text, on which Create leaves the label as Describe made it.
std::string RaceText(int32_t race) {
  switch (race) {
    case 0: return "人族盟约";
    case 1: return "兽人王庭";
    case 2: return "遗忘帝国";
    case 3: return "费伦子嗣";
    case 10: return "全种族";
    default: return "";
  }
}

}  // namespace

Prefab::Node CeShiEnemySXPanel::Describe() {
  VEYRUN_HOTFIX(&CeShiEnemySXPanel::Describe);
  using namespace Prefab;
  using P = CeShiEnemySXPanel;
  using LabelField = Engine::Ref<Ui::Label> P::*;
  // The chain works on a temporary Node. The lambda returns by value, and the move carries the
  // contents out before the temporary ends.
  auto label = [](const char* name, float x, float y, LabelField field, const char* text = "") {
    return std::move(Node(name).At(x, y).Add(Label(text), field));
  };
  // The names passed here must stay the same as those in the BindAt calls below, which tie the
  // skill views to the panel's fields.
  auto skill = [](const char* name, float y) { return std::move(CeShiShowSkillComponent::Describe(name).At(300, y)); };
  return Node("CeShiEnemySXPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CeShiEnemySXPanel";
        // BtnClick destroys the panel by this same id, so the two have to agree.
        panel.intPanelId = PANEL_ID::CeShiEnemySXPanel;
        panel.useDestroyTween = false;
      }))
      .BindAt("skiComPuGong", &P::skiComPuGong)
      .BindAt("skiComBeiDong1", &P::skiComBeiDong1)
      .BindAt("skiComBeiDong2", &P::skiComBeiDong2)
      .BindAt("skiComZhuDong", &P::skiComZhuDong)
      .BindAt("skiComShenQi", &P::skiComShenQi)
      .Children({
          Node("bg").Add(Sprite().Size(1200, 800)),
          Node("imgIcon").At(-500, 320).Add(Texture().Size(100, 100), &P::imgIcon),
          label("txtName", -380, 320, &P::txtName),
          label("txtWeiJie", -450, 240, &P::txtWeiJie),
          label("txtQiangHuaBeiShu", -450, 200, &P::txtQiangHuaBeiShu),
          label("txtSkiLv", -450, 160, &P::txtSkiLv),
          label("txtZhongZu", -450, 120, &P::txtZhongZu, "种族"),
          label("txtZhanLi", -450, 80, &P::txtZhanLi),
          label("txtShouJiHuiNu", -450, 40, &P::txtShouJiHuiNu),
          label("txtGongJiHuiNu", -450, 0, &P::txtGongJiHuiNu),
          label("txtWuLiZengShang", -450, -40, &P::txtWuLiZengShang),
          label("txtFaShuZengShang", -450, -80, &P::txtFaShuZengShang),
          label("txtWuLiJianShang", -450, -120, &P::txtWuLiJianShang),
          label("txtFaShuJianShang", -450, -160, &P::txtFaShuJianShang),
          label("txtNianYaLv", -450, -200, &P::txtNianYaLv),
          label("txtNianYaXiShu", -450, -240, &P::txtNianYaXiShu),
          label("txtHp", -100, 240, &P::txtHp),
          label("txtAttack", -100, 200, &P::txtAttack),
          label("txtWuLiDef", -100, 160, &P::txtWuLiDef),
          label("txtMoFaDef", -100, 120, &P::txtMoFaDef),
          label("txtBaoJi", -100, 80, &P::txtBaoJi),
          label("txtBaoShang", -100, 40, &P::txtBaoShang),
          label("txtKangBao", -100, 0, &P::txtKangBao),
          label("txtAttackDes", -100, -40, &P::txtAttackDes),
          label("txtAtkSpeed", -100, -80, &P::txtAtkSpeed),
          label("txtMoveSpeed", -100, -120, &P::txtMoveSpeed),
          label("txtNuQiChuShi", -100, -160, &P::txtNuQiChuShi),
          skill("skiComPuGong", 260),
          skill("skiComBeiDong1", 140),
          skill("skiComBeiDong2", 20),
          skill("skiComZhuDong", -100),
          skill("skiComShenQi", -220),
          Node("btnLeave")
              .At(0, -340)
              .Add(Sprite().Size(180, 70))
              .Add(Button())
              .Bind(&P::btnLeave)
              .Children({
                  Node("Label").Add(Label("离开")),
              }),
      });
}

CeShiEnemySXPanel::CeShiEnemySXPanel() : iconAsset_(std::make_unique<BenchIcon>()) {}

// Defined here, where BenchIcon.h is included, because the unique_ptr needs the complete type to
// delete the icon.
CeShiEnemySXPanel::~CeShiEnemySXPanel() = default;

void CeShiEnemySXPanel::Awake() {
  VEYRUN_HOTFIX(&CeShiEnemySXPanel::Awake, this);
  // The base wake is left out on purpose (no close backgrounds, no opening tween): the close
  // button is all this developer panel needs.
  BindClick(btnLeave.Get(), [this](Engine::GameObject* clicked) { BtnClick(clicked); });
}

void CeShiEnemySXPanel::Start() {
  VEYRUN_HOTFIX(&CeShiEnemySXPanel::Start, this);
  // The bench may not be open, in which case there is no flag to set. OnDestroy undoes this step.
  if (CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get()) bench->ifHadBeZheZhao = true;
}

// Unlike Awake, this still runs the base version, after the bench's flag is cleared.
void CeShiEnemySXPanel::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiEnemySXPanel::OnDestroy, this);
  if (CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get()) bench->ifHadBeZheZhao = false;
  BasePanel::OnDestroy();
}

// The entry's own fields are written first, so they show even when the enemy has no attribute row.
// Everything after the row check depends on that row.
void CeShiEnemySXPanel::Create(const EnemyBuZhenVo& e) {
  VEYRUN_HOTFIX(&CeShiEnemySXPanel::Create, this, e);
  SetText(txtWeiJie, "位阶等级: " + std::to_string(e.weijie));
  SetText(txtQiangHuaBeiShu, "强化倍数: " + NumberFormat::General(e.QiangHuaXiShu));
  SetText(txtSkiLv, "技能等级: " + std::to_string(e.jiNengLv));
  SetText(txtZhanLi, "显示战力: " + std::to_string(e.zhanli));
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticEnemyShuXingVo* r =
      store && store->staticEnemyShuXingPool ? store->staticEnemyShuXingPool->GetStaticDataVo(e.enemyHeroId) : nullptr;
  // The order matters: index 0 is the normal attack, and indexes 1 to 4 match the skill ids listed
  // at the end of this method. A view may be null and is tested before use.
  CeShiShowSkillComponent* views[] = {skiComPuGong.Get(), skiComBeiDong1.Get(), skiComBeiDong2.Get(),
                                      skiComZhuDong.Get(), skiComShenQi.Get()};
  if (!r) {
    Engine::Debug::LogError("CeShiEnemySXPanel: enemy " + std::to_string(e.enemyHeroId) +
                            " has no attribute row; only the entry's own fields are shown");
    // The skill views are handed null as well, so that none is left out when the row is missing.
    for (CeShiShowSkillComponent* view : views)
      if (view) view->Create(nullptr);
    return;
  }
  // Applied to initHp, gongJi, wuFang and faFang alone; the row's other figures are shown as they
  // stand.
  const float f = e.QiangHuaXiShu;
  SetText(txtName, r->name);
  iconAsset_->Show(ResourcePathStartDefine::GetHeroIcon(r->icon), imgIcon);
  if (const std::string race = RaceText(r->ZhongZu); !race.empty()) SetText(txtZhongZu, race);
  SetText(txtShouJiHuiNu, "受击回怒: " + std::to_string(r->ShouJiHuiNu) + " /次");
  SetText(txtGongJiHuiNu, "普攻回怒: " + std::to_string(r->PuGongHuiNu) + " /次");
  // These two texts are the same for all enemies and come from neither the entry nor the row.
  SetText(txtNianYaLv, "碾压等级: 无效");
  SetText(txtNianYaXiShu, "碾压系数: 无效");
  SetText(txtWuLiZengShang, "物理增伤: " + std::to_string(r->wuliZengShang) + "%");
  SetText(txtWuLiJianShang, "物理减伤: " + std::to_string(r->wuLiJianShang) + "%");
  SetText(txtFaShuZengShang, "法术增伤: " + std::to_string(r->moFaZengShang) + "%");
  SetText(txtFaShuJianShang, "法术减伤: " + std::to_string(r->moFaJianShang) + "%");
  SetText(txtHp, std::to_string(Strengthened(f, r->initHp)));
  SetText(txtAttack, std::to_string(Strengthened(f, r->gongJi)));
  SetText(txtWuLiDef, std::to_string(Strengthened(f, r->wuFang)));
  SetText(txtMoFaDef, std::to_string(Strengthened(f, r->faFang)));
  // The next four labels are fixed texts too; neither the row nor the strength factor plays a part
  // in them.
  SetText(txtBaoJi, "0");
  SetText(txtBaoShang, "150");
  SetText(txtKangBao, "0");
  SetText(txtMoveSpeed, "200码/秒");
  SetText(txtNuQiChuShi, std::to_string(r->ChuShiNuQi));

  // The store needs no test here, since a row was found through it. The skill pool may still be
  // missing, which the lambda below checks.
  const StaticSkillPool* skills = store->staticSkillPool.get();
  // A negative level selects the lookup by id alone, which the normal attack asks for with -1. The
  // other skills pass the entry's jiNengLv.
  auto row = [skills](int32_t id, int32_t level) -> std::shared_ptr<const StaticSkillVo> {
    if (!skills) return nullptr;
    return skills->Hold(level < 0 ? skills->GetStaticDataVo(id) : skills->GetStaticDataVo(id, level));
  };
  std::shared_ptr<const StaticSkillVo> normal = row(r->pugongSkillId, -1);
  // The first term is widened before the addition, so the sum is formed in 64 bits. A missing row
  // gives 0 frames and so takes the error branch below.
  const int64_t frames = normal ? static_cast<int64_t>(normal->qianYaoTime) + normal->houYaoFrame : 0;
  SetText(txtAttackDes, normal ? std::to_string(normal->skilDis) : "0");
  if (frames <= 0) {
    // No interval to divide by: no speed and no normal-attack view rather than infinity.
    Engine::Debug::LogError("CeShiEnemySXPanel: enemy " + std::to_string(r->id) + "'s normal attack " +
                            std::to_string(r->pugongSkillId) +
                            (normal ? " has no wind-up or recovery frames" : " has no skill row"));
    SetText(txtAtkSpeed, "0");
    if (views[0]) views[0]->Create(nullptr);
  } else {
    // Attacks per second: 12 wind-up and 8 recovery frames make 20, and 30 / 20 shows 1.5.
    SetText(txtAtkSpeed, NumberFormat::General(kFramesPerSecond / static_cast<float>(frames)));
    if (views[0]) {
      views[0]->Create(normal);
      // The figures come from the labels, so the attack and defence labels must be filled before
      // this call. They already include the strength factor.
      views[0]->CreatePuGong(normal, ReadBack(txtAttack, "attack"), ReadBack(txtWuLiDef, "physical defence"),
                             ReadBack(txtMoFaDef, "magic defence"));
    }
  }
  // Kept in the order of views from index 1 on; moving an entry in one array without the other
  // would show a skill in the wrong view.
  const int32_t ids[] = {r->xiaozhaoSkillId1, r->xiaozhaoSkillId2, r->dazhaoSkillId, r->shenqiSkillId};
  for (int32_t i = 0; i < 4; ++i) {
    CeShiShowSkillComponent* view = views[i + 1];
    if (!view) continue;
    view->Create(row(ids[i], e.jiNengLv));
    // Has to follow Create, because the view's staticSkillVo is tested here; without a skill row
    // no extra text is added.
    if (view == skiComZhuDong.Get() && view->staticSkillVo) view->AddExcTxtDescWhenZhuDong();
  }
}

// Turns a label's text back into a number. A missing label or a text that does not parse gives 0
// without a log line; the second argument just names the value in the warning.
int32_t CeShiEnemySXPanel::ReadBack(const Engine::Ref<Ui::Label>& label, const char* what) const {
  VEYRUN_HOTFIX(&CeShiEnemySXPanel::ReadBack, this, label, what);
  const Ui::Label* shown = label.Get();
  int64_t value = 0;
  if (!shown || !NumberParse::Int64(shown->text, value)) return 0;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // Labels can show 64-bit values, while the normal-attack view takes 32-bit ones. A shown
  // 3000000000 is logged and passed on as 2147483647.
  if (value <= kMax && value >= kMin) return static_cast<int32_t>(value);
  Engine::Debug::LogWarning(std::string("CeShiEnemySXPanel: the ") + what + " " + shown->text +
                            " is beyond 32 bits; the normal attack takes it saturated");
  return static_cast<int32_t>(value > kMax ? kMax : kMin);
}

void CeShiEnemySXPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&CeShiEnemySXPanel::BtnClick, this, button);
  // The null test comes first because a missing leave button would also read as null and match a
  // null argument.
  if (!button || button != btnLeave.Get()) return;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::CeShiEnemySXPanel);
}

}  // namespace Veyrun

#endif
