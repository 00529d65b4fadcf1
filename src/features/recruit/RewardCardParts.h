#pragma once
// What the two cards of a draw's result share (the flat one and the one in the 3D scene): the
// rows a shown entry names, the flip with its finish, the skip that hurries it, and the rarity
// effect that goes on where it was when the card was hidden.

#include <functional>
#include <vector>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class ParticleSystem;
}  // namespace Veyrun::Engine

namespace Veyrun {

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

// The particle systems of a newly placed effect, in place of the earlier effect's.
void TakeParticles(Engine::GameObject* effect, std::vector<Engine::Ref<Engine::ParticleSystem>>& particles);

// Keeps each effect's play time as the card is hidden, and goes on from it as it shows again.
void KeepPlayTimes(const std::vector<Engine::Ref<Engine::ParticleSystem>>& particles, std::vector<float>& times);
void Resume(const std::vector<Engine::Ref<Engine::ParticleSystem>>& particles, std::vector<float>& times);

}  // namespace RewardCardParts
}  // namespace Veyrun
