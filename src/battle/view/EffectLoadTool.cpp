#include "battle/view/EffectLoadTool.h"

// Placeholder bodies so the centre's spawning links; the loaders' own work replaces them.
namespace Veyrun {

void EffectLoadTool::BulletSkillLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::PaiJiPaoSkillLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::NvYaoBulletLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::ZhiFeiSkillLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::PingPangSkillLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::SeceneSkillLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::LineEffectLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::LineEffectTunShiLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::LineShaShaEffectLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::Battle3DBoxLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::LookChangeLoaded(Engine::GameObject*, const Payload&) {}
void EffectLoadTool::Battle3DWuXianBiLoaded(Engine::GameObject*, const Payload&) {}

}  // namespace Veyrun
