/*
 * Turns the current login's models into the plain values that the framework's services ask for.
 * Task and tower questions pass on to ModelPlayerProgress, so both interfaces give the same
 * answer; the rest is read from ModelSet::Current() on each call. The two singletons hold no model
 * pointers, so they stay usable when the models are replaced.
 */
#include "models/services/PlayerFactsAnswers.h"

#include "base/HotFix.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "models/services/UnlockServices.h"
#include "tables/hero/RankTables.h"

namespace Veyrun {

ModelPlayerFacts& ModelPlayerFacts::instance() {
  VEYRUN_HOTFIX(&ModelPlayerFacts::instance);
  static ModelPlayerFacts facts;
  return facts;
}

bool ModelPlayerFacts::TanSuoTaskFinished(int32_t taskId) {
  VEYRUN_HOTFIX(&ModelPlayerFacts::TanSuoTaskFinished, this, taskId);
  return ModelPlayerProgress::instance().IsTaskFinished(taskId);
}

int32_t ModelPlayerFacts::WuJinNowLevel() {
  VEYRUN_HOTFIX(&ModelPlayerFacts::WuJinNowLevel, this);
  return ModelPlayerProgress::instance().TowerLevel();
}

int32_t ModelPlayerFacts::DownloadReward() {
  VEYRUN_HOTFIX(&ModelPlayerFacts::DownloadReward, this);
  ModelSet* models = ModelSet::Current();
  return models && models->roleVo ? models->roleVo->downloadReward : 0;
}

std::optional<RoleCard> ModelPlayerFacts::Role() {
  VEYRUN_HOTFIX(&ModelPlayerFacts::Role, this);
  ModelSet* models = ModelSet::Current();
  // An empty roleId counts as no role, so a card that is returned has a non-empty id.
  if (!models || !models->roleVo || models->roleVo->roleId.empty()) return std::nullopt;
  const RoleVo& role = *models->roleVo;
  RoleCard card;
  card.roleId = role.roleId;
  card.roleName = role.roleName;
  // Without a weijie record both card fields keep RoleCard's own defaults.
  if (role.weijie) {
    card.weijieLarge = role.weijie->lLevel;
    card.weijieSmall = role.weijie->sLevel;
  }
  // A missing payment model does not hold back the card; the total is then 0.
  card.totalPay = models->payModel ? models->payModel->rmb : 0;
  card.weimianjiejing = role.weimianjiejing;
  return card;
}

ModelJumpGate& ModelJumpGate::instance() {
  VEYRUN_HOTFIX(&ModelJumpGate::instance);
  static ModelJumpGate gate;
  return gate;
}

bool ModelJumpGate::CheckOpen(int32_t panelId) {
  VEYRUN_HOTFIX(&ModelJumpGate::CheckOpen, this, panelId);
  ModelSet* models = ModelSet::Current();
  // The || order matters: the model is called only after both pointers have been tested.
  return !models || !models->systemOpenModel ||
         models->systemOpenModel->CheckOpen(static_cast<Panels::PANEL_ID>(panelId));
}

}  // namespace Veyrun
