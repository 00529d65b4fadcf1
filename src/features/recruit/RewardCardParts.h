#pragma once
// What the cards of a draw's result share (the flat one, the one in the 3D scene and the limited
// draw's): the rows a shown entry names, the flip with its finish, the skip that hurries it, the
// rarity effect placed on the screen's layer that goes on where it was when the card was hidden,
// and the steps that fill a card's labels, sprites and sprite columns.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CellAssets;
class TweenController;
class DropVo;
struct StaticHeroVo;
struct StaticItemVo;

namespace RewardCardParts {

// The rows the shown entry names: fragments name their item and the hero they belong to, a hero
// its hero row; anything else, and a missing row, stays null.
struct Rows {
  const StaticHeroVo* hero = nullptr;
  const StaticItemVo* item = nullptr;
};
Rows RowsOf(const DropVo& shown);

// Plays the flip forward; `onFinish` runs when its first tween ends, at once without one.
void Flip(TweenController* group, std::function<void()> onFinish);
// Every tween of the flip takes `duration`.
void Hurry(TweenController* group, float duration);

// The effect at `path` placed under `anchor` with its handle in `assets`; once there it and its
// children draw on the "UI" layer, then `onPlaced` gets it.
void PlaceEffect(CellAssets& assets, const std::string& path, Engine::Transform* anchor,
                 std::function<void(Engine::GameObject* effect)> onPlaced = {});

// The particle systems of a newly placed effect, in place of the earlier effect's.
void TakeParticles(Engine::GameObject* effect, std::vector<Engine::Ref<Engine::ParticleSystem>>& particles);

// Keeps each effect's play time as the card is hidden, and goes on from it as it shows again.
void KeepPlayTimes(const std::vector<Engine::Ref<Engine::ParticleSystem>>& particles, std::vector<float>& times);
void Resume(const std::vector<Engine::Ref<Engine::ParticleSystem>>& particles, std::vector<float>& times);

// Entry `value` of a sprite column counted from `first`; any other value gives "".
template <size_t N>
std::string Pick(const std::array<const char*, N>& names, int32_t first, int32_t value) {
  const int64_t at = static_cast<int64_t>(value) - first;
  return at >= 0 && at < static_cast<int64_t>(N) ? names[static_cast<size_t>(at)] : "";
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text);
// The sprite named, at its natural size when `natural`.
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name, bool natural = false);
template <class W>
void ShowWidget(const Engine::Ref<W>& widget, bool shown) {
  if (W* w = widget.Get()) w->gameObject()->SetActive(shown);
}

}  // namespace RewardCardParts
}  // namespace Veyrun
