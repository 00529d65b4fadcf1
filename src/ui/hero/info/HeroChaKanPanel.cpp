/*
 * Builds a screen for one hero record and fills it in a single pass. Describe lays out the node
 * tree and ties nodes to the panel's fields. Create then stores the record and calls ShowView,
 * which reads the record and the static tables and writes the labels, sprites and child
 * components. Missing data is logged and its place blanked or skipped, so the rest still draws.
 * Start wires the attribute button, and BtnClick opens the attribute sheet and passes the same
 * record on.
 */
#include "ui/hero/info/HeroChaKanPanel.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/skills/HeroSkillComponent.h"

namespace Veyrun {
namespace {

using P = HeroChaKanPanel;
using Engine::Debug;

// The attribute labels and their codes.
struct Shown {
  // A pointer to member, so one constant table serves every panel instance; ShowView applies it
  // with this->*.
  Engine::Ref<Ui::Label> P::*label;
  int32_t code;
};
// ShowView walks this table, so a further attribute needs a row here as well as its label in
// Describe.
constexpr Shown kAttributes[] = {
    {&P::txtShengMing, 10},
    {&P::txtGongJi, 12},
    {&P::txtWuFang, 14},
    {&P::txtFaFang, 18},
};

// A label that is unbound or already destroyed is skipped, so callers need no check of their own.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The first entry with the code wins if there are duplicates. No entry gives nullopt, which keeps
// a missing attribute apart from a stored 0.
std::optional<double> FirstOf(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return att.attValue;
  return std::nullopt;
}

// Cut toward zero; outside the 64-bit range clamped, not-a-number 0.
int64_t Whole(double value) {
  if (std::isnan(value)) return 0;
  // As a double this literal rounds up to 2^63, one past the largest int64_t. The test below must
  // therefore be >=, because casting 2^63 itself would be undefined. Its negative is exactly the
  // smallest int64_t. Inside the range 12.9 becomes 12 and -12.9 becomes -12.
  constexpr double kLimit = 9223372036854775807.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// The left pivot makes x the left edge of the label, so the columns at -250 and 40 stay aligned
// whatever the length of the text.
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Prefab::Label().Size(160, 30).Pivot(Ui::Pivot::Left), field));
}

}  // namespace

Prefab::Node HeroChaKanPanel::Describe() {
  VEYRUN_HOTFIX(&HeroChaKanPanel::Describe);
  using namespace Prefab;
  // The five stars all go into imgStars. They stand at x 0, 36, 72, 108 and 144, which leaves 4
  // units between sprites 32 wide.
  std::vector<Node> stars;
  for (int i = 0; i < 5; ++i)
    stars.push_back(std::move(Node("star" + std::to_string(i)).At(i * 36.0f, 0).Add(Sprite().Size(32, 32), &P::imgStars)));
  Node root("HeroChaKanPanel");
  root.Add(Panel(0)).Add(Script<P>([](P& panel) {
    panel.panelIdString = "HeroChaKanPanel";
    panel.intPanelId = PANEL_ID::HeroChaKanPanel;
  }));
  // Two nodes are named imgWeiJie: the one under HeroIcon binds to the icon's own field, the other
  // to the panel's. The children of HeroIcon must bind to HeroIcon members, not to P.
  root.Children({
      Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      Node("HeroIcon")
          .At(-250, 420)
          .Add(Prefab::Widget().Size(110, 110), &HeroIcon::widget)
          .Add(Script<HeroIcon>(), &P::heroIcon)
          .Children({
              Node("imgColorBg").Add(Sprite().Size(110, 110), &HeroIcon::imgColorBg),
              Node("imgIcon").Add(Prefab::Texture().Size(100, 100), &HeroIcon::imgIcon),
              Node("txtName").At(0, -40).Add(Prefab::Label().Size(100, 24), &HeroIcon::txtName),
              Node("txtStar").At(0, 40).Add(Prefab::Label().Size(100, 24), &HeroIcon::txtStar),
              Node("imgWeiJie").At(-40, 40).Add(Sprite().Size(30, 30), &HeroIcon::imgWeiJie),
              Node("txtWeiJie").At(-40, 40).Add(Prefab::Label().Size(30, 24), &HeroIcon::txtWeiJie),
          }),
      HeroStaticInfoComponent::Describe().At(0, 440),
      Node("imgWeiJie").At(-250, 320).Add(Sprite().Size(40, 40), &P::imgWeiJie),
      Text("txtWeiJieLevel", -250, 320, &P::txtWeiJieLevel),
      Text("txtWeiJie", -200, 320, &P::txtWeiJie),
      Node("imgStars").At(0, 320).Children(std::move(stars)),
      Text("txtZhanLi", -250, 260, &P::txtZhanLi),
      Text("txtShengMing", -250, 200, &P::txtShengMing),
      Text("txtGongJi", 40, 200, &P::txtGongJi),
      Text("txtWuFang", -250, 160, &P::txtWuFang),
      Text("txtFaFang", 40, 160, &P::txtFaFang),
      Text("txtJuLi", -250, 120, &P::txtJuLi),
      Text("txtSuDu", 40, 120, &P::txtSuDu),
      Node("btnShuXing")
          .At(250, 200)
          .Add(Sprite().Size(60, 60))
          .Add(BoxCollider({60, 60, 0}))
          .Add(Button())
          .Bind(&P::btnShuXing),
      HeroSkillComponent::Describe().At(0, 0),
  });
  // These two subtrees come from their components' own Describe, so they are bound by node name
  // from the root. A renamed node there must be renamed here too.
  root.BindAt("HeroStaticInfoComponent", &P::heroStaticInfoComponent);
  root.BindAt("HeroSkillComponent", &P::skillComponent);
  return root;
}

void HeroChaKanPanel::Start() {
  VEYRUN_HOTFIX(&HeroChaKanPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a Ref instead of this, so a click arriving after the panel is gone
  // does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnShuXing.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void HeroChaKanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroChaKanPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void HeroChaKanPanel::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroChaKanPanel::Create, this, hero);
  heroVo = hero;
  ShowView({});
}

void HeroChaKanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroChaKanPanel::ShowView, this, unused);
  HeroVo* hero = heroVo.Get();
  if (!hero) {
    Debug::LogError("HeroChaKanPanel: shown without a hero; it stays as it was");
    return;
  }
  // One record of gaps is passed to both RankRow and ShowStars during a redraw, and each redraw
  // starts with a new one.
  HeroDisplay::LoggedGaps logged;
  const StaticHeroWeiJieVo* rank = HeroDisplay::RankRow(*hero, logged);
  // Without a rank row the badge and both rank labels are reset, not skipped, so nothing of an
  // earlier hero remains. Only a real icon is resized to its sprite.
  if (Ui::Sprite* badge = imgWeiJie.Get()) {
    badge->spriteName = rank ? AITool::GetWeiJieIcon(rank->lLevel) : "";
    if (rank) Ui::Atlases::MakePixelPerfect(*badge);
  }
  SetText(txtWeiJie, rank ? AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶" : "");
  SetText(txtWeiJieLevel, rank ? std::to_string(rank->sLevel) : "");
  // The portrait takes the hero record itself, so it is drawn even when the template row below is
  // missing.
  if (HeroIcon* icon = heroIcon.Get()) icon->Create(hero);
  const StaticHeroVo* row = hero->staticHeroVo();
  if (!row)
    Debug::LogError("HeroChaKanPanel: hero " + std::to_string(hero->index) + " has no template " +
                    std::to_string(hero->templateId) + "; header, range and speed stay empty");
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get(); header && row) header->Create(row);
  // A stored 1234.9 is cut to 1234 by Whole before ZipNumber formats it. One missing attribute
  // blanks its own label and the loop goes on.
  for (const Shown& shown : kAttributes) {
    const std::optional<double> value = FirstOf(hero->atts, shown.code);
    if (!value)
      Debug::LogError("HeroChaKanPanel: hero " + std::to_string(hero->index) + " has no attribute " +
                      std::to_string(shown.code) + "; its label is empty");
    SetText(this->*shown.label, value ? AITool::ZipNumber(Whole(*value)) : "");
  }
  SetText(txtZhanLi, AITool::ZipNumber(hero->zhanli));
  const StaticDataPool* tables = StaticDataPool::instance;
  // The attack range comes from the level 1 row of the hero's skillIdPuGong. Absent tables give
  // null just as an unknown skill does, and both reach the log below.
  const StaticSkillVo* puGong = row && tables && tables->staticSkillPool
                                    ? tables->staticSkillPool->GetStaticDataVo(row->skillIdPuGong, 1)
                                    : nullptr;
  if (row && !puGong)
    Debug::LogError("HeroChaKanPanel: no skill row " + std::to_string(row->skillIdPuGong) +
                    " at level 1; the attack range is empty");
  SetText(txtJuLi, puGong ? std::to_string(puGong->skilDis) : "");
  SetText(txtSuDu, row ? std::to_string(row->sudu) : "");
  if (HeroSkillComponent* strip = skillComponent.Get()) strip->Create(hero);
  HeroDisplay::ShowStars(imgStars, *hero, logged);
}

void HeroChaKanPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HeroChaKanPanel::BtnClick, this, clicked);
  UIManager* ui = UIManager::Instance();
  // Compares the clicked object with the bound button, so a click from any other object opens
  // nothing.
  if (!ui || clicked != btnShuXing.Get()) return;
  // The callback may run after this panel is destroyed, so it captures a copy of the hero Ref and
  // never touches this. The hero is tested again there, as the record may have gone in the
  // meantime.
  Engine::Ref<HeroVo> hero = heroVo;
  ui->CreateAsync(PANEL_ID::HeroShuXingPanel, [hero](Engine::GameObject* panel) {
    auto* sheet = panel ? panel->GetComponentInChildren<HeroShuXingPanelBase>(true) : nullptr;
    if (sheet && hero) sheet->Create(hero.Get(), 0);
  });
}

}  // namespace Veyrun
