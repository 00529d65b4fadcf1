#include "framework/anim/HeroAnimator.h"

#include "base/HotFix.h"

namespace Veyrun {

void HeroAnimator::Start() {}
void HeroAnimator::OnEnable() {}
void HeroAnimator::Init() {}
void HeroAnimator::SetDefaultPose() {}
void HeroAnimator::InitAnimation() {}
void HeroAnimator::NormalAttack(bool forcePlay) { (void)forcePlay; }
void HeroAnimator::SpecialAttack03() {}
void HeroAnimator::SkillAttack(bool forcePlay) { (void)forcePlay; }
void HeroAnimator::Walk(float wkSpeed) { (void)wkSpeed; }
void HeroAnimator::Idle() {}
void HeroAnimator::Stop() {}
void HeroAnimator::GoOn() {}
void HeroAnimator::Interrapt() {}
void HeroAnimator::InterruptLight() {}
void HeroAnimator::SkillStorage() {}
void HeroAnimator::Dead() {}
void HeroAnimator::Resurrection() {}
void HeroAnimator::ForcePlayAnimation(const std::string& anima) { (void)anima; }
float HeroAnimator::GetAnimationTime(const std::string& stateName) const {
  (void)stateName;
  return 0;
}
void HeroAnimator::Resume() {}
void HeroAnimator::WhenBattleAniSpeedChange(double sp) { (void)sp; }

}  // namespace Veyrun
