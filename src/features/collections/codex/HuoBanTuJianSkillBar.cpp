/*
 * Draws one hero skill as a card and lets two buttons step through its levels. Create stores the
 * hero and the skill row, works out the highest level and calls Show; BtnClick moves currLv within
 * that range, swaps staticSkillVo for the row of the new level and calls Show again. Show draws
 * from these stored fields, so both paths set them first. The card holds the table rows as bare
 * pointers and never frees them.
 */
#include "features/collections/codex/HuoBanTuJianSkillBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/SkillDefine.h"
#include "features/collections/codex/CodexParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = HuoBanTuJianSkillBar;
using CodexParts::SetText;

// Null when the tables or their skill pool are missing, so callers test the result before a
// lookup.
const StaticSkillPool* Skills() {
  const StaticDataPool* t = CodexParts::Tables();
  return t ? t->staticSkillPool.get() : nullptr;
}

// The member pointers choose which fields of the bar receive the object and its sprite, so both
// step buttons share one layout. The collider has the sprite's size.
Prefab::Node StepButton(const char* name, float x, Engine::Ref<Engine::GameObject> B::*button,
                        Engine::Ref<Ui::Sprite> B::*sprite) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, -60).Add(Sprite().Size(50, 50), sprite).Add(BoxCollider({50, 50, 0})).Add(Button()).Bind(button));
}

}  // namespace

Prefab::Node HuoBanTuJianSkillBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianSkillBar::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(600, 200), &B::barUIWidget)
                       .Add(Script<B>([](B& bar) {
                         // These replace the header's white defaults. Show turns them into FFCC33
                         // and 33FF66 for the description text.
                         bar.color1 = {1, 0.8f, 0.2f, 1};
                         bar.color2 = {0.2f, 1, 0.4f, 1};
                       }))
                       .Children({
                           Node("sprSkillBg").At(-240, 30).Add(Sprite().Size(110, 110), &B::sprSkillBg),
                           Node("texSkill").At(-240, 30).Add(Texture().Size(100, 100).Depth(2), &B::texSkill),
                           Node("sprZhuDongXing").At(-200, 70).Add(Sprite().Size(50, 30).Depth(3), &B::sprZhuDongXing),
                           Node("labSkillName").At(-60, 70).Add(Label().Size(200, 30), &B::labSkillName),
                           Node("labXiaoHao").At(200, 70).Add(Label().Size(80, 30), &B::labXiaoHao),
                           Node("labSkillDes").At(40, 10).Add(Label().Size(400, 80), &B::labSkillDes),
                           StepButton("btnReduce", 100, &B::btnReduce, &B::sprReduce),
                           Node("labLevel").At(170, -60).Add(Label().Size(90, 30), &B::labLevel),
                           StepButton("btnAdd", 240, &B::btnAdd, &B::sprAdd),
                       }));
}

std::string HuoBanTuJianSkillBar::Hex(Engine::Color color) {
  VEYRUN_HOTFIX(&HuoBanTuJianSkillBar::Hex, color);
  const auto byte = [](float v) {
    // clamp lets NaN through and lround has no defined result for it, so a channel that is not
    // finite becomes 0. Positive infinity therefore gives 0 too, not 255.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  // Six digits and the closing zero take 7 bytes; the clamp keeps each channel at two digits.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

void HuoBanTuJianSkillBar::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianSkillBar::Start, this);
  // The handlers hold a Ref and test it at each click, so a click that finds no bar does nothing.
  Engine::Ref<B> self(this);
  for (Engine::GameObject* button : {btnAdd.Get(), btnReduce.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (B* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void HuoBanTuJianSkillBar::Create(const StaticHeroVo* hero, const StaticSkillVo* row) {
  VEYRUN_HOTFIX(&HuoBanTuJianSkillBar::Create, this, hero, row);
  if (!row) {
    Engine::Debug::LogError("HuoBanTuJianSkillBar: no skill row to show; the card is unchanged");
    return;
  }
  // The hero may be null; Show then skips choosing the kind sprite.
  staticHeroVo = hero;
  staticSkillVo = row;
  const StaticSkillPool* skills = Skills();
  const std::vector<const StaticSkillVo*> rows = skills ? skills->GetStaticDataVoList(row->id)
                                                        : std::vector<const StaticSkillVo*>{};
  // The last row of the list is taken as the highest level, so the list must be in level order.
  // With no rows, or a null last one, the given row's own level becomes the limit.
  maxLv = rows.empty() || !rows.back() ? row->level : rows.back()->level;
  Show();
}

void HuoBanTuJianSkillBar::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&HuoBanTuJianSkillBar::BtnClick, this, goObj);
  // The null test matters because an unbound button also yields null and would match a null click.
  // The counter stays within 1..maxLv: with maxLv 5, adding at 5 leaves 5, and reducing at 1
  // leaves 1.
  if (goObj && goObj == btnAdd.Get())
    currLv = std::min(maxLv, currLv + 1);
  else if (goObj && goObj == btnReduce.Get())
    currLv = std::max(1, currLv - 1);
  if (!staticSkillVo) return;
  const StaticSkillPool* skills = Skills();
  // The id stays the same and only the level changes. staticSkillVo is replaced only by a row that
  // was found, so it never turns null here.
  const StaticSkillVo* row = skills ? skills->GetStaticDataVo(staticSkillVo->id, currLv) : nullptr;
  if (row)
    staticSkillVo = row;
  else
    Engine::Debug::LogError("HuoBanTuJianSkillBar: skill " + std::to_string(staticSkillVo->id) + " has no level " +
                            std::to_string(currLv) + "; the row shown is kept");
  Show();
}

void HuoBanTuJianSkillBar::Show() {
  VEYRUN_HOTFIX(&HuoBanTuJianSkillBar::Show, this);
  if (!staticSkillVo) return;
  const StaticSkillVo& row = *staticSkillVo;
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row.icon), texSkill);
  SetText(labSkillName, row.name);
  if (staticHeroVo) {
    const StaticHeroVo& hero = *staticHeroVo;
    // The skill's kind follows from which of the hero's id fields holds its id; the first match
    // wins.
    const char* kind = nullptr;
    if (row.id == hero.skillIdZhuDong)
      kind = "JINENG_5";
    else if (row.id == hero.skillIdBeiDong1 || row.id == hero.skillIdBeiDong2)
      kind = "JINENG_6";
    else if (row.id == hero.skillIdShenQi)
      kind = "JINENG_13";
    else if (row.id == hero.skillIdPuGong)
      kind = "JINENG_33";
    if (kind)
      if (Ui::Sprite* sprite = sprZhuDongXing.Get()) sprite->spriteName = kind;
  }
  SetText(labSkillDes, SkillDefine::GetSkillDesc(row, false, Hex(color1), Hex(color2)));
  SetText(labXiaoHao, std::to_string(row.skillNuQi));
  SetText(labLevel, "等级" + std::to_string(currLv));
}

}  // namespace Veyrun
