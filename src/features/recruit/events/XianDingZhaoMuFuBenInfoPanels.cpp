/*
 * Lays out and fills the three hero popups. In each, Create first runs the shared base Create,
 * which stores the hero, and stops there if it is null; otherwise it writes labels, sprites and
 * pictures straight from the table rows. Skill cards go through ShowTopSkill, which asks TopSkill
 * for the row and hands it back so that the caller can print its short text. The parts are filled
 * independently, so one missing row does not stop the others.
 */
#include "features/recruit/events/XianDingZhaoMuFuBenInfoPanels.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "features/collections/codex/HuoBanTuJianSkillBar.h"
#include "features/recruit/XianDingZhaoMuResultPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/HeroStaticInfoComponent.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using I1 = XianDingZhaoMuFuBenInfo1Panel;
using I2 = XianDingZhaoMuFuBenInfo2Panel;
using I3 = XianDingZhaoMuFuBenInfo3Panel;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
// The name is set before MakePixelPerfect, which is given the sprite as it stands; the other way
// round it would work from the previous picture. An unbound sprite is skipped.
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  Ui::Sprite* s = sprite.Get();
  if (!s) return;
  s->spriteName = std::move(name);
  Ui::Atlases::MakePixelPerfect(*s);
}

// A click area of 1280 by 720 behind the popup's content. It is bound to the close list inherited
// from BasePanel, so the popups need no click handler of their own.
Prefab::Node CloseBg() {
  using namespace Prefab;
  return std::move(Node("BtnCloseBg")
                       .Add(Widget().Size(1280, 720))
                       .Add(BoxCollider({1280, 720, 0}))
                       .Add(Button())
                       .Bind(&BasePanel::btnCloseBgs));
}

// The panel class is deduced from the field pointer, which lets one helper serve all three popups.
template <class S>
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> S::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(400, 30).FontSize(22).Depth(3), field));
}

// S has to be named by the caller, since no argument reveals it. The lambda keeps the name as a
// pointer, not a copy, so pass a literal or something else that outlives the describer.
template <class S>
Prefab::Script<S> Identity(const char* name, int32_t id) {
  return Prefab::Script<S>([name, id](S& panel) {
    panel.panelIdString = name;
    panel.intPanelId = id;
  });
}

// One star node is repeated kStars times and bound to a list field, so the list's order is the
// order of the stars. Create relies on that to light them from the first on.
Prefab::Node Stars(const char* name, float y, std::vector<Engine::Ref<Engine::GameObject>> I1::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(100, y).Children(
      {std::move(Node("star").Add(Sprite().Size(24, 24).Depth(3)).Bind(field).Repeat(I1::kStars))}));
}

}  // namespace

// Null is stored too, so a hero from an earlier call does not linger in the field. This returns
// normally on null; each override has to test the hero itself before reading it.
void XianDingZhaoMuFuBenInfoPanel::Create(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfoPanel::Create, this, hero);
  staticHeroVo = hero;
  if (!hero) Debug::LogError(panelIdString + ": no hero template; the popup stays empty");
}

// Takes the last row as the highest level, which relies on the pool listing a skill's rows in
// rising level: with levels 1, 2 and 3 the row of level 3 is returned. Missing tables count as an
// empty list and produce the same log line. The result points at the table's row, not into the
// local vector.
const StaticSkillVo* XianDingZhaoMuFuBenInfoPanel::TopSkill(int32_t skillId, const char* who) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfoPanel::TopSkill, skillId, who);
  const StaticDataPool* tables = StaticDataPool::instance;
  const std::vector<const StaticSkillVo*> rows = tables && tables->staticSkillPool
                                                     ? tables->staticSkillPool->GetStaticDataVoList(skillId)
                                                     : std::vector<const StaticSkillVo*>{};
  if (rows.empty()) {
    Debug::LogError(std::string(who) + ": skill " + std::to_string(skillId) +
                    " has no row in Config/Skill; its part stays empty");
    return nullptr;
  }
  return rows.back();
}

// The row is returned even when the card is unbound, so the caller can still show its text.
// Without a row the card is not touched.
const StaticSkillVo* XianDingZhaoMuFuBenInfoPanel::ShowTopSkill(const Engine::Ref<HuoBanTuJianSkillBar>& card,
                                                                const StaticHeroVo& hero, int32_t skillId,
                                                                const char* who) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfoPanel::ShowTopSkill, card, hero, skillId, who);
  const StaticSkillVo* row = TopSkill(skillId, who);
  if (HuoBanTuJianSkillBar* bar = card.Get(); bar && row) bar->Create(&hero, row);
  return row;
}

// ---- Profile.

Prefab::Node XianDingZhaoMuFuBenInfo1Panel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfo1Panel::Describe);
  using namespace Prefab;
  // The six star rows run down from 60 to -90 in steps of 30, in the order Create lists them. The
  // skill card is built by its own class's Describe, so its reference is bound by node name from
  // the root; renaming the node means changing the BindAt too.
  return Node("XianDingZhaoMuFuBenInfo1Panel")
      .Add(Panel(0))
      .Add(Identity<I1>("XianDingZhaoMuFuBenInfo1Panel", PANEL_ID::XianDingZhaoMuFuBenInfo1Panel))
      .Children({
          CloseBg(),
          Node("imgIcon").At(-300, 0).Add(Texture().Size(300, 420).Depth(2), &I1::imgIcon),
          Text("txtName", 100, 240, &I1::txtName),
          Node("imgZhenYing").At(-20, 200).Add(Sprite().Size(40, 40).Depth(3), &I1::imgZhenYing),
          Text("txtZhenYing", 100, 200, &I1::txtZhenYing),
          Node("imgZhiYe").At(-20, 160).Add(Sprite().Size(40, 40).Depth(3), &I1::imgZhiYe),
          Text("txtZhiYe", 100, 160, &I1::txtZhiYe),
          Text("txtJianPing", 100, 120, &I1::txtJianPing),
          Stars("imgShengCunRating", 60, &I1::imgShengCunRating),
          Stars("imgDanShangRating", 30, &I1::imgDanShangRating),
          Stars("imgQunShangRating", 0, &I1::imgQunShangRating),
          Stars("imgHuiFuRating", -30, &I1::imgHuiFuRating),
          Stars("imgXueRuoRating", -60, &I1::imgXueRuoRating),
          Stars("imgQiangHuaRating", -90, &I1::imgQiangHuaRating),
          HuoBanTuJianSkillBar::Describe("skillBar").At(0, -330),
      })
      .BindAt("skillBar", &I1::skillBar);
}

void XianDingZhaoMuFuBenInfo1Panel::Create(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfo1Panel::Create, this, hero);
  XianDingZhaoMuFuBenInfoPanel::Create(hero);
  if (!hero) return;
  SetText(txtName, hero->name);
  // NewShow comes before the load it covers; the artifact popup keeps the same order.
  pictures_.NewShow();
  pictures_.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(hero->icon), imgIcon);
  SetSprite(imgZhiYe, HeroStaticInfoComponent::GetZhiYeIcon(hero->duty));
  SetText(txtZhiYe, HeroStaticInfoComponent::GetZhiYeName(hero->duty));
  // Icon and name come from different classes but are both looked up by the same zhongzu value, so
  // they stay in step.
  SetSprite(imgZhenYing, XianDingZhaoMuRewardCell::GetZhenYingIcon(hero->zhongzu));
  SetText(txtZhenYing, ZhenYingDefine::GetZhongZuName(hero->zhongzu));
  SetText(txtJianPing, hero->jianPing);
  ShowTopSkill(skillBar, *hero, hero->skillIdZhuDong, "XianDingZhaoMuFuBenInfo1Panel");
  // The position in this array is the index into hero->rating, so the order must match the rating
  // columns. Swapping two entries would show one score under the other's heading.
  const std::vector<Engine::Ref<Engine::GameObject>>* lists[kRatings] = {&imgShengCunRating, &imgDanShangRating,
                                                                         &imgQunShangRating, &imgHuiFuRating,
                                                                         &imgXueRuoRating,   &imgQiangHuaRating};
  // A rating of 3 shows stars 0, 1 and 2 and hides 3 and 4; 0 hides the whole row, and 5 or more
  // shows all five. Stars are hidden explicitly as well as shown, so a second Create with a lower
  // rating leaves none over from the first.
  for (int32_t k = 0; k < kRatings; ++k)
    for (size_t i = 0; i < lists[k]->size(); ++i)
      ShowObject((*lists[k])[i], static_cast<int32_t>(i) < hero->rating[static_cast<size_t>(k)]);
}

// ---- Passive skills.

Prefab::Node XianDingZhaoMuFuBenInfo2Panel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfo2Panel::Describe);
  using namespace Prefab;
  return Node("XianDingZhaoMuFuBenInfo2Panel")
      .Add(Panel(0))
      .Add(Identity<I2>("XianDingZhaoMuFuBenInfo2Panel", PANEL_ID::XianDingZhaoMuFuBenInfo2Panel))
      .Children({
          CloseBg(),
          HuoBanTuJianSkillBar::Describe("skillBar1").At(0, 220),
          Text("txtJianPing1", 0, 90, &I2::txtJianPing1),
          HuoBanTuJianSkillBar::Describe("skillBar2").At(0, -90),
          Text("txtJianPing2", 0, -220, &I2::txtJianPing2),
      })
      .BindAt("skillBar1", &I2::skillBar1)
      .BindAt("skillBar2", &I2::skillBar2);
}

void XianDingZhaoMuFuBenInfo2Panel::Create(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfo2Panel::Create, this, hero);
  XianDingZhaoMuFuBenInfoPanel::Create(hero);
  if (!hero) return;
  // The two skills are looked up separately; if the first has no row, the second card and its text
  // are still filled.
  const StaticSkillVo* first = ShowTopSkill(skillBar1, *hero, hero->skillIdBeiDong1, "XianDingZhaoMuFuBenInfo2Panel");
  const StaticSkillVo* second = ShowTopSkill(skillBar2, *hero, hero->skillIdBeiDong2, "XianDingZhaoMuFuBenInfo2Panel");
  // A missing row blanks its label, so no text from an earlier hero remains.
  SetText(txtJianPing1, first ? first->shotDesc : "");
  SetText(txtJianPing2, second ? second->shotDesc : "");
}

// ---- Artifact.

Prefab::Node XianDingZhaoMuFuBenInfo3Panel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfo3Panel::Describe);
  using namespace Prefab;
  return Node("XianDingZhaoMuFuBenInfo3Panel")
      .Add(Panel(0))
      .Add(Identity<I3>("XianDingZhaoMuFuBenInfo3Panel", PANEL_ID::XianDingZhaoMuFuBenInfo3Panel))
      .Children({
          CloseBg(),
          Node("imgIcon").At(-300, 0).Add(Texture().Size(200, 200).Depth(2), &I3::imgIcon),
          Text("txtName", 100, 160, &I3::txtName),
          Text("txtDesc", 100, 80, &I3::txtDesc),
          HuoBanTuJianSkillBar::Describe("skillBar").At(0, -200),
          Text("txtJianPing", 100, -330, &I3::txtJianPing),
      })
      .BindAt("skillBar", &I3::skillBar);
}

void XianDingZhaoMuFuBenInfo3Panel::Create(const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenInfo3Panel::Create, this, hero);
  XianDingZhaoMuFuBenInfoPanel::Create(hero);
  if (!hero) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  // Artifact rows are keyed by the hero's own id: hero 12 looks up row 12. Missing tables end in
  // the same null as a missing row.
  const StaticShenQiVo* artifact =
      tables && tables->staticShenQiPool ? tables->staticShenQiPool->GetStaticDataVo(hero->id) : nullptr;
  if (artifact) {
    pictures_.NewShow();
    pictures_.LoadTexture(ResourcePathStartDefine::GetShenQiIcon(artifact->icon), imgIcon);
    SetText(txtName, artifact->name);
    SetText(txtDesc, artifact->desc2);
  } else {
    Debug::LogError("XianDingZhaoMuFuBenInfo3Panel: hero " + std::to_string(hero->id) +
                    " has no artifact row; the artifact part stays empty");
  }
  // The skill id comes from the hero's row, not the artifact's, so the card and its text are still
  // filled when the artifact row is missing.
  const StaticSkillVo* skill = ShowTopSkill(skillBar, *hero, hero->skillIdShenQi, "XianDingZhaoMuFuBenInfo3Panel");
  SetText(txtJianPing, skill ? skill->shotDesc : "");
}

}  // namespace Veyrun
