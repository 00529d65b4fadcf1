/*
 * Gives the codex screens one null-tolerant way to the tables and models, and the display steps
 * built on it. Lookups answer null, 0 or false when a pool, model or entry is absent, so callers
 * can chain them. Screens and the hero stage arrive asynchronously, so their callbacks carry an id
 * or moved data. The quick guide works in two halves: ShowGroupGuide fills the hero list in button
 * order, and IndexOf turns a pressed button into an index for it.
 */
#include "features/collections/codex/CodexParts.h"

#include <cmath>
#include <utility>

#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/HeroScene.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::CodexParts {

const StaticDataPool* Tables() { return StaticDataPool::instance; }

TuJianModel* Codex() { return ModelOf(&ModelSet::tuJianModel); }

const StaticHeroVo* HeroRow(int32_t templateId) {
  const StaticDataPool* t = Tables();
  return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

HeroVo* Owned(int32_t templateId) {
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  return heroes ? heroes->GetHeroVoByTemplateId(templateId) : nullptr;
}

std::shared_ptr<TuJianHeroVo> Entry(int32_t templateId) {
  TuJianModel* codex = Codex();
  return codex ? codex->GetTuJianHeroVo(templateId) : nullptr;
}

// The cast cuts the fraction off: a degree of 0.999 gives 99. A NaN or infinite degree becomes 0,
// because converting it to an integer is undefined.
int32_t Percent(const std::shared_ptr<TuJianHeroVo>& entry) {
  if (!entry) return 0;
  const float degree = entry->GetWanChengDu() * 100.0f;
  return std::isfinite(degree) ? static_cast<int32_t>(degree) : 0;
}

bool Tip(int32_t templateId) {
  TuJianModel* codex = Codex();
  if (!codex) return false;
  // Uses find, since operator[] would add a key for each hero asked about.
  const auto found = codex->tipDic.find(templateId);
  return found != codex->tipDic.end() && found->second;
}

// Keeps heroes[k] the hero of buttons[k]. With flags 5 true, 7 false and 9 true, buttons 0 and 1
// show heroes 5 and 9; a skipped flag takes no button.
size_t ShowGroupGuide(const char* owner, const std::vector<Engine::Ref<Engine::GameObject>>& buttons,
                      const std::vector<Engine::Ref<HeroIcon>>& icons, const Engine::Ref<Engine::GameObject>& group,
                      std::vector<int32_t>& heroes) {
  heroes.clear();
  // Hides all buttons first, so one shown by an earlier call does not stay without a hero.
  for (const auto& button : buttons) ShowObject(button, false);
  size_t shown = 0;
  if (TuJianModel* codex = Codex())
    for (const auto& [heroId, tip] : codex->tipDic) {
      if (shown >= buttons.size()) break;
      if (!tip) continue;
      const StaticHeroVo* hero = HeroRow(heroId);
      if (!hero) {
        Engine::Debug::LogError(std::string(owner) + ": tip flag of hero " + std::to_string(heroId) +
                                " without a hero row; it gets no quick-guide button");
        continue;
      }
      ShowObject(buttons[shown], true);
      heroes.push_back(heroId);
      // There may be fewer icons than buttons; such a button still shows and still gets its hero
      // id.
      if (shown < icons.size())
        if (HeroIcon* icon = icons[shown].Get()) icon->CreateStatic(hero);
      ++shown;
    }
  ShowObject(group, shown > 0);
  return shown;
}

// A null press is refused explicitly, otherwise it would match a button reference that is itself
// empty.
int IndexOf(const std::vector<Engine::Ref<Engine::GameObject>>& buttons, const Engine::GameObject* pressed) {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (pressed && buttons[i].Get() == pressed) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> CardFrames(int32_t color) {
  switch (color) {
    case 1: return {"HBLB_21", "HBLB_21a"};
    case 2: return {"HBLB_20", "HBLB_20a"};
    case 3: return {"HBLB_2", "HBLB_2a"};
    case 4: return {"HBLB_1", "HBLB_1a"};
    default: return {};
  }
}

void Refill(EndlessScrollView* list, const std::string& path, const std::vector<Payload>& rows, bool fromTop) {
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove, because it is the place in the old rows that MoveToOffset brings back once
  // the new ones are added.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const Payload& row : rows) list->AddChild(path, row);
  if (fromTop)
    list->Init();
  else
    list->MoveToOffset(offset);
}

double AttValue(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return att.attValue;
  return 0;
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp, int32_t layer) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogWarning("Codex: no panel manager; screen " + std::to_string(panelId) + " is not opened");
    return;
  }
  // The set-up function moves into the callback, as this call may return before the panel exists.
  // A null panel or an empty function is passed over.
  ui->CreateAsync(
      panelId,
      [setUp = std::move(setUp)](Engine::GameObject* panel) {
        if (panel && setUp) setUp(*panel);
      },
      false, layer);
}

namespace {

// HeroScene is preferred, and the interface is tried only without it. A false blockAudio leaves
// the scene's flag as it stands.
void Stage(Engine::GameObject* scene, int32_t heroId, bool blockAudio) {
  if (!scene) return;
  const StaticHeroVo* hero = HeroRow(heroId);
  if (auto* shown = scene->GetComponent<HeroScene>()) {
    if (blockAudio) shown->blockAudio = true;
    shown->Create(hero);
  } else if (auto* stage = scene->GetComponent<IHeroStageTarget>()) {
    stage->Create(hero);
  }
}

}  // namespace

void ShowOnStage(const StaticHeroVo* hero, bool blockAudio) {
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  Base3DScene* scene = scenes ? scenes->Get3DScene(kHeroScene) : nullptr;
  if (!scene || !hero) return;
  Stage(scene->gameObject(), hero->id, blockAudio);
}

void OpenStage(const StaticHeroVo* hero, bool blockAudio) {
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes || !hero) return;
  // Captures the id instead of the row pointer; Stage looks the row up again when the scene
  // arrives.
  scenes->CreateAsync(kHeroScene, [id = hero->id, blockAudio](Engine::GameObject* scene) { Stage(scene, id, blockAudio); });
}

std::function<void()> DestroyStage() {
  // Captures nothing and finds the manager when run, so the closure may outlive the page that
  // holds it.
  return [] {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(kHeroScene);
  };
}

void ShowGained() {
  TuJianModel* codex = Codex();
  if (!codex || codex->lastLingQuAtts.empty()) return;
  // The attributes leave the model before the popup is requested, so a second call in the meantime
  // finds none and opens no second popup. The clear guarantees emptiness, which a move alone does
  // not.
  std::vector<AttributeVo> gained = std::move(codex->lastLingQuAtts);
  codex->lastLingQuAtts.clear();
  Open(PANEL_ID::HeroShuXingUpPanel, [gained = std::move(gained)](Engine::GameObject& panel) {
    if (auto* popup = panel.GetComponentInChildren<IHeroShuXingUpTarget>(true)) popup->Create(gained, "全体基础");
  });
}

}  // namespace Veyrun::CodexParts
