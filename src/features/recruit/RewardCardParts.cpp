/*
 * Gives the draw result cards their common steps as free functions without state: the caller owns
 * the tween group, the asset handles and the lists of particles and times. An effect goes through
 * PlaceEffect, then TakeParticles; KeepPlayTimes and Resume work as a pair around hiding the card
 * and must get the same particle list.
 */
#include "features/recruit/RewardCardParts.h"

#include <utility>

#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun::RewardCardParts {
namespace {

// Walks the whole subtree, since setting an object's layer does not reach its children.
void SetLayerAll(Engine::GameObject* go, int layer) {
  if (!go) return;
  go->SetLayer(layer);
  Engine::Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayerAll(t->GetChild(i)->gameObject(), layer);
}

}  // namespace

// Starts from an empty result and fills what the type allows: a common item may yield both rows, a
// hero only the hero row. Absent tables give null like an unknown id.
Rows RowsOf(const DropVo& shown) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  Rows rows;
  if (shown.itemType == ResourceType::DROP_COMMONITEM) {
    rows.item = items ? items->GetStaticDataVo(shown.itemId) : nullptr;
    rows.hero = heroes ? heroes->GetStaticDataVoBySuiPianId(shown.itemId) : nullptr;
  } else if (shown.itemType == ResourceType::DROP_HERO) {
    rows.hero = heroes ? heroes->GetStaticDataVo(shown.itemId) : nullptr;
  }
  return rows;
}

// The old callbacks are cleared first, so a card flipped again does not also run the previous
// finish. The new one is attached before PlayForward, so it is in place when the tween ends. The
// last line tests first as well, because onFinish has been moved from when a tween took it.
void Flip(TweenController* group, std::function<void()> onFinish) {
  Ui::Tweener* first = group && !group->tws.empty() ? group->tws.front().Get() : nullptr;
  if (first) {
    first->onFinished.clear();
    if (onFinish) first->onFinished.push_back(std::move(onFinish));
  }
  if (group) group->PlayForward();
  if (!first && onFinish) onFinish();
}

void Hurry(TweenController* group, float duration) {
  if (!group) return;
  for (const Engine::Ref<Ui::Tweener>& tween : group->tws)
    if (Ui::Tweener* t = tween.Get()) t->duration = duration;
}

void PlaceEffect(CellAssets& assets, const std::string& path, Engine::Transform* anchor,
                 std::function<void(Engine::GameObject* effect)> onPlaced) {
  const int uiLayer = Engine::LayerMask::NameToLayer("UI");
  assets.Instantiate(path, anchor, [uiLayer, onPlaced = std::move(onPlaced)](Engine::GameObject* made) {
    // A negative layer means there is no layer of that name; the effect then keeps its own. The
    // layer is set before onPlaced sees the effect.
    if (uiLayer >= 0) SetLayerAll(made, uiLayer);
    if (onPlaced) onPlaced(made);
  });
}

void TakeParticles(Engine::GameObject* effect, std::vector<Engine::Ref<Engine::ParticleSystem>>& particles) {
  particles.clear();
  if (!effect) return;
  for (Engine::ParticleSystem* system : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
    particles.emplace_back(system);
}

void KeepPlayTimes(const std::vector<Engine::Ref<Engine::ParticleSystem>>& particles, std::vector<float>& times) {
  // A system that is gone still adds 0, which keeps the times lined up with the particles by
  // index.
  times.clear();
  // The engine's particle systems carry no start delay: the play time alone is kept.
  for (const Engine::Ref<Engine::ParticleSystem>& system : particles)
    times.push_back(system ? system.Get()->time : 0.0f);
}

void Resume(const std::vector<Engine::Ref<Engine::ParticleSystem>>& particles, std::vector<float>& times) {
  for (size_t i = 0; i < particles.size() && i < times.size(); ++i)
    if (Engine::ParticleSystem* system = particles[i].Get()) {
      // Simulate brings the system to its kept time, and Play lets it run on from there.
      system->Simulate(times[i], true, true);
      system->Play();
    }
  // With the times used up, a second Resume without a new KeepPlayTimes does nothing.
  times.clear();
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name, bool natural) {
  Ui::Sprite* s = sprite.Get();
  if (!s) return;
  // The name goes in before the resize, because the natural size is that of the sprite named.
  s->spriteName = std::move(name);
  if (natural) Ui::Atlases::MakePixelPerfect(*s);
}

}  // namespace Veyrun::RewardCardParts
