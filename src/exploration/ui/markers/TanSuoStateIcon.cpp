/*
 * Shows the rank text, the effect and the instant-defeat sign of one icon. ShowLevel stores the
 * power threshold and evaluates the sign at once, without waiting for a message. From Start to
 * OnDestroy, each hero info message evaluates it again against the stored threshold.
 */
#include "exploration/ui/markers/TanSuoStateIcon.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"

namespace Veyrun {
namespace {

// Adding and removing both build the callback here, from the same object and method.
CallBackFunctionWithObject HeroInfoListener(TanSuoStateIcon* icon) {
  return CallBackFunctionWithObject::Make(icon, &TanSuoStateIcon::OnRoleHeroInfo);
}

}  // namespace

std::string TanSuoStateIcon::WeiJieText(int32_t level) {
  VEYRUN_HOTFIX(&TanSuoStateIcon::WeiJieText, level);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJieVo* row =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(level) : nullptr;
  if (!row) {
    Engine::Debug::LogError("TanSuoStateIcon: rank " + std::to_string(level) +
                            " is not in the main-character rank table; no rank text");
    return {};
  }
  return "(" + AITool::GetWeiJie(row->lLevel) + std::to_string(row->sLevel) + "阶)";
}

void TanSuoStateIcon::Awake() {
  VEYRUN_HOTFIX(&TanSuoStateIcon::Awake, this);
  // The effect stays hidden until PlayAnim switches it on.
  if (Engine::GameObject* effect = objEffect.Get()) effect->SetActive(false);
}

void TanSuoStateIcon::Start() {
  VEYRUN_HOTFIX(&TanSuoStateIcon::Start, this);
  if (listening_) return;
  listening_ = true;
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, HeroInfoListener(this));
}

void TanSuoStateIcon::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoStateIcon::OnDestroy, this);
  // An icon destroyed before its Start has no listener to remove.
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, HeroInfoListener(this));
}

void TanSuoStateIcon::ShowLevel(int32_t level, int32_t miaoshaZhanLi) {
  VEYRUN_HOTFIX(&TanSuoStateIcon::ShowLevel, this, level, miaoshaZhanLi);
  miaoShaZhanLi = miaoshaZhanLi;
  // A negative level skips the table lookup and its error log and leaves the label as it is. A
  // level without a row logs and empties the label.
  if (Ui::Label* label = txtWeiJie.Get(); label && level >= 0) label->text = WeiJieText(level);
  OnRoleHeroInfo({});
}

void TanSuoStateIcon::OnRoleHeroInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoStateIcon::OnRoleHeroInfo, this, obj);
  Engine::GameObject* sign = objMiaoSha.Get();
  if (!sign) return;
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  // A threshold of -1 means no sign at all. Equal power is enough: with a threshold of 5000, a
  // total of 4999 hides the sign and 5000 shows it. Without a hero model it stays hidden.
  const bool canKill = miaoShaZhanLi != -1 && heroes && heroes->totalZhanLi >= miaoShaZhanLi;
  sign->SetActive(canKill);
}

void TanSuoStateIcon::PlayAnim() {
  VEYRUN_HOTFIX(&TanSuoStateIcon::PlayAnim, this);
  if (Engine::GameObject* effect = objEffect.Get()) effect->SetActive(true);
}

}  // namespace Veyrun
