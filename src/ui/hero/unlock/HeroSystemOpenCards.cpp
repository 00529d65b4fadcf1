/*
 * Fills a card from one table row and reports its OK click. Create stores the hero, row and
 * callback, then calls the virtual ShowView; each override runs the base version for the texts
 * first and then adds its own picture or skill views. The skill cards turn the row's id into a
 * skill id, look up the hero's entry for it and fetch the table rows to show. The equipment card
 * loads its picture asynchronously, so it numbers its loads and keeps the asset handles until
 * OnDestroy.
 */
#include "ui/hero/unlock/HeroSystemOpenCards.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// An empty reference is skipped, so a card without one of its labels still fills the rest.
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Used in log messages only. It accepts null, so callers can log without testing the row first.
std::string RowName(const StaticHeroSystemOpenVo* row) {
  return row ? "row " + std::to_string(row->id) + " \"" + row->name + "\"" : std::string("no row");
}

}  // namespace

// ---- The common card.

void HeroSystemOpenCard::Start() {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::Start, this);
  // The handler captures a tracked reference instead of this, so a click that arrives after the
  // card is gone does nothing.
  Engine::Ref<HeroSystemOpenCard> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (HeroSystemOpenCard* card = self.Get()) card->BtnClick(clicked);
  });
}

// The members are set before ShowView because ShowView takes no arguments and reads them. Calling
// it again on the same card replaces all three. The hero and row are kept as pointers, so both
// must stay alive while the card uses them.
void HeroSystemOpenCard::Create(HeroVo* hero, const StaticHeroSystemOpenVo* row, std::function<void()> cb) {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::Create, this, hero, row, cb);
  heroVo = hero;
  staticHeroSystemOpenVo = row;
  callBack = std::move(cb);
  ShowView();
}

// A null row writes empty texts, which clears whatever an earlier row left in the labels.
void HeroSystemOpenCard::ShowView() {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::ShowView, this);
  SetText(txtOpen, staticHeroSystemOpenVo ? staticHeroSystemOpenVo->name : std::string());
  SetText(txtDesc, staticHeroSystemOpenVo ? staticHeroSystemOpenVo->desc : std::string());
}

void HeroSystemOpenCard::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::BtnClick, this, btn);
  // The null test comes first because an empty btnOK would otherwise compare equal to a null
  // button and run the callback.
  if (!btn || btn != btnOK.Get()) return;
  // Copied first: the callback shows the next row, which replaces this one.
  if (std::function<void()> cb = callBack) cb();
}

// Null when there is no hero; the skill cards test for that before they read a skill id from it.
const StaticHeroVo* HeroSystemOpenCard::Template() const {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::Template, this);
  return heroVo ? heroVo->staticHeroVo() : nullptr;
}

// Returns a copy of the first entry whose templateId matches. Id 0 stands for "this row has no
// skill", so it skips the search and goes straight to the log, as does a missing hero, which is
// logged as hero 0.
std::optional<SkillLevelVo> HeroSystemOpenCard::FindSkill(int32_t skillId) const {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::FindSkill, this, skillId);
  if (heroVo && skillId != 0)
    for (const SkillLevelVo& skill : heroVo->skills)
      if (skill.templateId == skillId) return skill;
  Debug::LogError("HeroSystemOpenCard: hero " + std::to_string(heroVo ? heroVo->index : 0) + " has no skill " +
                  std::to_string(skillId) + " for " + RowName(staticHeroSystemOpenVo) + "; the skill is not shown");
  return std::nullopt;
}

// Looks a row up by skill id and level together. The pool and its skill table may each be absent,
// and that ends in the same logged null as a missing row.
const StaticSkillVo* HeroSystemOpenCard::SkillRow(int32_t skillId, int32_t level) {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::SkillRow, skillId, level);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSkillPool* skills = tables ? tables->staticSkillPool.get() : nullptr;
  const StaticSkillVo* row = skills ? skills->GetStaticDataVo(skillId, level) : nullptr;
  if (!row)
    Debug::LogError("HeroSystemOpenCard: no row of skill " + std::to_string(skillId) + " at level " +
                    std::to_string(level) + "; that side is not shown");
  return row;
}

void HeroSystemOpenCard::ShowSkill(HeroSingleSkillInfoPanel* view, const StaticSkillVo* row, const StaticHeroVo* hero) {
  VEYRUN_HOTFIX(&HeroSystemOpenCard::ShowSkill, view, row, hero);
  if (!view) return;
  // Set on every call, so a view hidden for one row comes back when a later row has a skill to
  // show.
  view->gameObject()->SetActive(row != nullptr);
  if (row) view->Create(row, hero);
}

// ---- General.

void HeroSystemOpenComponent::ShowView() {
  VEYRUN_HOTFIX(&HeroSystemOpenComponent::ShowView, this);
  HeroSystemOpenCard::ShowView();
  if (Ui::Sprite* img = imgSystem.Get()) img->spriteName = staticHeroSystemOpenVo ? staticHeroSystemOpenVo->icon : "";
}

// ---- Equipment.

void HeroSystemOpenEquipComponent::ShowView() {
  VEYRUN_HOTFIX(&HeroSystemOpenEquipComponent::ShowView, this);
  HeroSystemOpenCard::ShowView();
  // Counted before the early return, so even a row that starts no load outdates the one still
  // running. For example, if load 1 is pending when a second row arrives, load_ becomes 2; when
  // load 1 answers, 1 != 2 and its picture is dropped.
  const uint64_t load = ++load_;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets || !staticHeroSystemOpenVo) return;
  Engine::Ref<HeroSystemOpenEquipComponent> self(this);
  const std::string path = ResourcePathStartDefine::GetEquipIcon(staticHeroSystemOpenVo->icon);
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle([self, load, path](const Assets::Asset* asset,
                                                                      YooAssetManager::HandlePtr handle) {
                      HeroSystemOpenEquipComponent* card = self.Get();
                      // With the card gone nobody else will release this handle, so the callback
                      // does it.
                      if (!card) {
                        if (handle) handle->Release();
                        return;
                      }
                      // Stored before the load number is checked, because an outdated load also
                      // returns a handle that OnDestroy has to release.
                      if (handle) card->assetHandles.push_back(std::move(handle));
                      if (load == card->load_) card->OnPicture(path, asset);
                    }));
}

void HeroSystemOpenEquipComponent::OnPicture(const std::string& path, const Assets::Asset* asset) {
  VEYRUN_HOTFIX(&HeroSystemOpenEquipComponent::OnPicture, this, path, asset);
  Ui::Texture* img = imgEquip.Get();
  // As yields the texture view of the asset; a failed load and an asset of another kind both end
  // in the logged branch below.
  const Assets::TextureAsset* picture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
  if (!picture) {
    Debug::LogError("HeroSystemOpenEquipComponent: no equipment picture \"" +
                    (staticHeroSystemOpenVo ? staticHeroSystemOpenVo->icon : std::string()) + "\" for " +
                    RowName(staticHeroSystemOpenVo));
    return;
  }
  if (!img) return;
  img->mainTexture = path;
  // The widget takes the picture's own pixel size, replacing the size set in the layout.
  img->width = static_cast<int>(picture->width);
  img->height = static_cast<int>(picture->height);
}

// Handles pile up while one card shows several equipment rows, so all of them are released
// together here, not when the next row arrives.
void HeroSystemOpenEquipComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroSystemOpenEquipComponent::OnDestroy, this);
  for (const auto& handle : assetHandles)
    if (handle) handle->Release();
  assetHandles.clear();
}

// ---- Skill open.

int32_t HeroSystemOpenSkillOpenComponent::SkillIdOf(const StaticHeroVo& hero, int32_t kind) {
  VEYRUN_HOTFIX(&HeroSystemOpenSkillOpenComponent::SkillIdOf, hero, kind);
  // The row's id serves as the kind. Kind 4, for example, gives skillIdBeiDong2, while kind 3
  // gives 0 because the upgrade card handles it.
  switch (kind) {
    case 2:
      return hero.skillIdBeiDong1;
    case 4:
      return hero.skillIdBeiDong2;
    case 6:
      return hero.skillIdShenQi;
    default:
      return 0;
  }
}

void HeroSystemOpenSkillOpenComponent::ShowView() {
  VEYRUN_HOTFIX(&HeroSystemOpenSkillOpenComponent::ShowView, this);
  HeroSystemOpenCard::ShowView();
  const StaticHeroVo* hero = Template();
  const int32_t kind = staticHeroSystemOpenVo ? staticHeroSystemOpenVo->id : 0;
  // A missing template and an unhandled kind both become id 0, so FindSkill logs either case and
  // the view ends up hidden.
  skillLevelVo = FindSkill(hero ? SkillIdOf(*hero, kind) : 0);
  staticSkillVo = skillLevelVo ? SkillRow(skillLevelVo->templateId, skillLevelVo->level) : nullptr;
  ShowSkill(skillInfo.Get(), staticSkillVo, hero);
}

// ---- Skill upgrade.

int32_t HeroSystemOpenSkillUpgradeComponent::SkillIdOf(const StaticHeroVo& hero, int32_t kind) {
  VEYRUN_HOTFIX(&HeroSystemOpenSkillUpgradeComponent::SkillIdOf, hero, kind);
  // Two fields are shared with the skill-open card: skillIdBeiDong1 is opened by kind 2 and
  // upgraded by kind 3, skillIdBeiDong2 by kinds 4 and 5.
  switch (kind) {
    case 1:
      return hero.skillIdZhuDong;
    case 3:
      return hero.skillIdBeiDong1;
    case 5:
      return hero.skillIdBeiDong2;
    default:
      return 0;
  }
}

void HeroSystemOpenSkillUpgradeComponent::ShowView() {
  VEYRUN_HOTFIX(&HeroSystemOpenSkillUpgradeComponent::ShowView, this);
  HeroSystemOpenCard::ShowView();
  const StaticHeroVo* hero = Template();
  const int32_t kind = staticHeroSystemOpenVo ? staticHeroSystemOpenVo->id : 0;
  skillLevelVo = FindSkill(hero ? SkillIdOf(*hero, kind) : 0);
  // Cleared first because the card is reused: without this, a hero lacking the skill would still
  // show the rows of the previous upgrade.
  staticSkillVo1 = nullptr;
  staticSkillVo2 = nullptr;
  if (skillLevelVo) {
    // A skill at level 1 has no earlier level: only the current side shows.
    if (skillLevelVo->level > 1) staticSkillVo1 = SkillRow(skillLevelVo->templateId, skillLevelVo->level - 1);
    // The hero's entry already holds the new level. At level 3 the first view shows the row of
    // level 2 and the second the row of level 3.
    staticSkillVo2 = SkillRow(skillLevelVo->templateId, skillLevelVo->level);
  }
  // Both calls run even with null rows, since ShowSkill is also what hides a side.
  ShowSkill(skillInfo1.Get(), staticSkillVo1, hero);
  ShowSkill(skillInfo2.Get(), staticSkillVo2, hero);
}

}  // namespace Veyrun
