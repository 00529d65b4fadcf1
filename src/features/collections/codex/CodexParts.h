#pragma once
// What the codex screens share: the tables and records they read, the completion figure, the tip
// flags, the quick guide of the heroes with something to claim, the quality sprites, a list refill
// that keeps the player's place, the four attribute labels and opening a screen or the hero stage.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/items/HeroIcon.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;
class HeroIcon;
class HeroVo;
class StaticDataPool;
class TuJianHeroVo;
class TuJianModel;
struct StaticHeroVo;

namespace CodexParts {

// The hero stage every codex page shows its hero on.
inline constexpr int32_t kHeroScene = 1;

// The four attributes the pages show, in label order: life, attack, physical and magic defence.
inline constexpr int32_t kFourAtts[] = {10, 12, 14, 18};

const StaticDataPool* Tables();
TuJianModel* Codex();
const StaticHeroVo* HeroRow(int32_t templateId);
// The owned hero of that template, or null.
HeroVo* Owned(int32_t templateId);
std::shared_ptr<TuJianHeroVo> Entry(int32_t templateId);
// The integer part of the completion degree times 100, in single precision; 0 without entry.
int32_t Percent(const std::shared_ptr<TuJianHeroVo>& entry);
// The hero's flag in the codex tip map; false without a key.
bool Tip(int32_t templateId);

// The quick guide: the heroes of the true tip flags in the map's order, one per button, each shown
// on the button's icon; a flag whose hero has no row is skipped and logged. `heroes` gets them;
// the group shows only with a shown button. Returns how many buttons are shown.
size_t ShowGroupGuide(const char* owner, const std::vector<Engine::Ref<Engine::GameObject>>& buttons,
                      const std::vector<Engine::Ref<HeroIcon>>& icons, const Engine::Ref<Engine::GameObject>& group,
                      std::vector<int32_t>& heroes);

// A quick-guide portrait appended to the owner's list of icons.
template <class Owner>
Prefab::Node GuideIconNode(std::vector<Engine::Ref<HeroIcon>> Owner::*field, float size = 100) {
  return std::move(Prefab::Node("heroIcon")
                       .Add(Prefab::Widget().Size(static_cast<int>(size), static_cast<int>(size)), &HeroIcon::widget)
                       .Add(Prefab::Script<HeroIcon>(), field)
                       .Children(BattleResultParts::HeroIconChildren(size)));
}

// The index of the pressed object among the buttons; -1 for none.
int IndexOf(const std::vector<Engine::Ref<Engine::GameObject>>& buttons, const Engine::GameObject* pressed);

// The card frames of a quality, the second layer after the first; empty for other colours.
std::vector<std::string> CardFrames(int32_t color);

// Removes every row and adds `rows` from `path`, back at the offset the list had (or from the top).
void Refill(EndlessScrollView* list, const std::string& path, const std::vector<Payload>& rows, bool fromTop = false);

// The first entry with that code; 0 when absent.
double AttValue(const std::vector<AttributeVo>& atts, int32_t code);

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text);

// Opens a screen by id on a layer; `setUp` gets its object once it has arrived.
void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp = nullptr, int32_t layer = -99999);

// The open hero stage shows the hero (with its voice muted when `blockAudio`); nothing without one.
void ShowOnStage(const StaticHeroVo* hero, bool blockAudio);
// Opens the hero stage and shows the hero on it.
void OpenStage(const StaticHeroVo* hero, bool blockAudio);
// The page's close action of the codex's own callers: the hero stage goes with the page.
std::function<void()> DestroyStage();

// Opens the attribute-gain popup for the claimed attributes kept in the codex model, then empties
// them; nothing when there are none.
void ShowGained();

}  // namespace CodexParts
}  // namespace Veyrun
