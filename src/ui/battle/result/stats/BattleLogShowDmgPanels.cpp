/*
 * Fills two detail screens that split one fighter's battle record into normal-attack and skill
 * damage, with further totals below. Each Describe builds its tree through DetailFrame, which ties
 * the widgets to the panel's fields. ShowView later writes the record's numbers into those fields,
 * so the tree has to exist first; on unset widgets the steps do nothing. Both ShowView methods go
 * through ShowDamage for the shared top part and then fill their own rows. The record itself is
 * not kept, and another ShowView call overwrites what the last one showed.
 */
#include "ui/battle/result/stats/BattleLogShowDmgPanels.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/stats/BattleLogPanels.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

using BattleLog::SetText;

// Writes the bare number; totals that carry a caption go through SetText with their prefix
// instead.
void SetNumber(const Engine::Ref<Ui::Label>& label, int64_t value) { SetText(label, std::to_string(value)); }
// The part comes before the total: 250 of 1000 fills the bar to 0.25.
void SetPartFill(const Engine::Ref<Ui::Sprite>& sprite, int64_t part, int64_t total) {
  BattleLog::SetFill(sprite, BattleLog::BarFill(part, total));
}

// Callers name P explicitly. A field inherited from BattleDmgSplitPanel has that base in its
// member pointer's type, so deduction would pick the base; with P given, the pointer converts to
// the panel's own class, the one its script is added as.
template <class P>
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(220, 30), field));
}

// Works like Text. The two columns sit at x -120 and 120, so the 200-wide bars leave a gap of 40
// and the 220-wide texts one of 20.
template <class P>
Prefab::Node Bar(const char* name, float x, float y, Engine::Ref<Ui::Sprite> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(200, 16), field));
}

// A detail panel's frame: its ids, a close background, the portrait and the damage split, then
// the panel's own `rows`.
template <class P>
Prefab::Node DetailFrame(const char* name, int32_t id, std::vector<Prefab::Node> rows) {
  using namespace Prefab;
  // The setup lambda keeps `name` as a bare pointer, so the characters must stay valid for as long
  // as the node can be built. Both callers pass string literals, which live as long as the
  // program.
  Node root = std::move(Node(name)
                            .Add(Panel(0))
                            .Add(Script<P>([name, id](P& panel) {
                              panel.panelIdString = name;
                              // ClosePanel looks a screen up in the panel manager by this id, so
                              // it has to be the id the screen is opened under.
                              panel.intPanelId = id;
                            }))
                            .Children({
                                Node("bg").Add(Sprite().Size(600, 520)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
                                Node("imgIconHero").At(-220, 190).Add(Texture().Size(96, 96), &P::imgIconHero),
                                Text<P>("txtAllDamage", 0, 190, &P::txtAllDamage),
                                Text<P>("txtPuGongDamage", -120, 140, &P::txtPuGongDamage),
                                Text<P>("txtSkillDamage", 120, 140, &P::txtSkillDamage),
                                Bar<P>("imgPgDmgBar", -120, 110, &P::imgPgDmgBar),
                                Bar<P>("imgSkiDmgBar", 120, 110, &P::imgSkiDmgBar),
                            }));
  // The shared children end with the bars at y 110. A panel's own rows are placed below that, or
  // they would overlap the damage split.
  root.Children(std::move(rows));
  return root;
}

}  // namespace

void ShowRolePortrait(BasePanel* panel, const BattleRoleInfo& info, const Engine::Ref<Ui::Texture>& icon,
                      const char* who) {
  // Cleared first because the panel may be filled again for another fighter: the early returns
  // below, and the time until the new icon has loaded, would otherwise leave the previous hero's
  // picture.
  if (Ui::Texture* texture = icon.Get()) texture->mainTexture.clear();
  // Tested before the lookup, since HeroRow logs a line when it finds no row and a main character
  // has none.
  if (BattleLog::IsMain(info)) return;
  const StaticHeroVo* hero = BattleLog::HeroRow(info, who);
  if (!hero) return;
  BattleLog::LoadPanelTexture(panel, ResourcePathStartDefine::GetHeroIcon(hero->icon), icon);
}

// ---------------------------------------------------------------------------------------------
// BattleDmgSplitPanel

void BattleDmgSplitPanel::ShowDamage(const BattleRoleInfo& role, int64_t total, int64_t puGong, int64_t skill,
                                     const char* who) {
  VEYRUN_HOTFIX(&BattleDmgSplitPanel::ShowDamage, this, role, total, puGong, skill, who);
  ShowRolePortrait(this, role, imgIconHero, who);
  SetText(txtAllDamage, "总伤害" + std::to_string(total));
  SetNumber(txtPuGongDamage, puGong);
  SetNumber(txtSkillDamage, skill);
  // Each part is measured against the total on its own, and nothing makes the two add up: 250 and
  // 600 of 1000 give 0.25 and 0.6.
  SetPartFill(imgPgDmgBar, puGong, total);
  SetPartFill(imgSkiDmgBar, skill, total);
}

// ---------------------------------------------------------------------------------------------
// BattleLogShowDmgPanel

Prefab::Node BattleLogShowDmgPanel::Describe() {
  VEYRUN_HOTFIX(&BattleLogShowDmgPanel::Describe);
  using P = BattleLogShowDmgPanel;
  return DetailFrame<P>("BattleLogShowDmgPanel", PANEL_ID::BattleLogShowDmgPanel,
                        {
                            Text<P>("txtZongChengShang", 0, 30, &P::txtZongChengShang),
                            Text<P>("txtAllZhihLiao", 0, -50, &P::txtAllZhihLiao),
                            Text<P>("txtTrueZhiLiao", -120, -110, &P::txtTrueZhiLiao),
                            Text<P>("txtYiChuZhiLiao", 120, -110, &P::txtYiChuZhiLiao),
                            Bar<P>("imgTrueZhiLiaoBar", -120, -140, &P::imgTrueZhiLiaoBar),
                            Bar<P>("imgYiChuZhiBar", 120, -140, &P::imgYiChuZhiBar),
                        });
}

void BattleLogShowDmgPanel::ShowView(const BattleRoleInfo& inRole) {
  VEYRUN_HOTFIX(&BattleLogShowDmgPanel::ShowView, this, inRole);
  // The player's split passes the damage fields that include overkill, so its parts and its total
  // count the same thing.
  ShowDamage(inRole, inRole.hero_AllOT_Dmg, inRole.hero_PG_OT_Dmg, inRole.hero_Ski_OT_Dmg, "BattleLogShowDmgPanel");
  SetText(txtZongChengShang, "总承伤" + std::to_string(inRole.heroChengShang));
  const int64_t heal = inRole.hero_OT_ZhiLiao;
  // Overheal is derived, as healing with overheal minus the effective healing. With 1000 and 800
  // it is 200, and the bars below fill to 0.8 and 0.2.
  const int64_t overheal = heal - inRole.heroZhiLiao;
  SetText(txtAllZhihLiao, "总治疗" + std::to_string(heal));
  SetNumber(txtTrueZhiLiao, inRole.heroZhiLiao);
  SetNumber(txtYiChuZhiLiao, overheal);
  SetPartFill(imgTrueZhiLiaoBar, inRole.heroZhiLiao, heal);
  SetPartFill(imgYiChuZhiBar, overheal, heal);
}

// ---------------------------------------------------------------------------------------------
// BattleCeShiShowDmgPanel

#if VEYRUN_DEV_TOOLS

Prefab::Node BattleCeShiShowDmgPanel::Describe() {
  VEYRUN_HOTFIX(&BattleCeShiShowDmgPanel::Describe);
  using P = BattleCeShiShowDmgPanel;
  return DetailFrame<P>("BattleCeShiShowDmgPanel", PANEL_ID::BattleCeShiShowDmgPanel,
                        {
                            Text<P>("txtAllPoDun", 0, 60, &P::txtAllPoDun),
                            Text<P>("txtPuGongPoDun", -120, 20, &P::txtPuGongPoDun),
                            Text<P>("txtSkillPoDun", 120, 20, &P::txtSkillPoDun),
                            Text<P>("txtAllOTDmg", 0, -40, &P::txtAllOTDmg),
                            Text<P>("txtPgOTDmg", -120, -80, &P::txtPgOTDmg),
                            Text<P>("txtSkillOTDmg", 120, -80, &P::txtSkillOTDmg),
                            Bar<P>("imgOTPgDmgBar", -120, -110, &P::imgOTPgDmgBar),
                            Bar<P>("imgOTSkiDmgBar", 120, -110, &P::imgOTSkiDmgBar),
                            Text<P>("txtAllOTZhiLiao", 0, -170, &P::txtAllOTZhiLiao),
                        });
}

void BattleCeShiShowDmgPanel::ShowView(const BattleRoleInfo& inRole) {
  VEYRUN_HOTFIX(&BattleCeShiShowDmgPanel::ShowView, this, inRole);
  // The shared top part gets the damage without overkill here, so the same widgets can show other
  // figures than the player's split does for the same fighter.
  ShowDamage(inRole, inRole.heroShangHai, inRole.heroPgDmg, inRole.heroSkiDmg, "BattleCeShiShowDmgPanel");
  SetText(txtAllPoDun, "总破盾" + std::to_string(inRole.hero_HitHuDun));
  SetNumber(txtPuGongPoDun, inRole.hero_PG_HitHuDun);
  SetNumber(txtSkillPoDun, inRole.hero_Ski_HitHuDun);
  SetText(txtAllOTDmg, "带溢出总伤害" + std::to_string(inRole.hero_AllOT_Dmg));
  SetNumber(txtPgOTDmg, inRole.hero_PG_OT_Dmg);
  SetNumber(txtSkillOTDmg, inRole.hero_Ski_OT_Dmg);
  // Measured against the total with overkill, not the one shown at the top, so that part and total
  // count the same damage.
  SetPartFill(imgOTPgDmgBar, inRole.hero_PG_OT_Dmg, inRole.hero_AllOT_Dmg);
  SetPartFill(imgOTSkiDmgBar, inRole.hero_Ski_OT_Dmg, inRole.hero_AllOT_Dmg);
  SetText(txtAllOTZhiLiao, "OT总治疗" + std::to_string(inRole.hero_OT_ZhiLiao));
}

#endif

}  // namespace Veyrun
