/*
 * Offers the bench views two lookups that tolerate absence: Settings returns null without a data
 * pool or models, and SetText skips a missing label.
 */
#include "ui/battle/dev/BenchSteps.h"

#if VEYRUN_DEV_TOOLS

#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

BattleCeShiModel* BenchSteps::Settings() {
  DataPool* data = DataPool::instance;
  return data && data->models ? data->models->battleCeShiModel.get() : nullptr;
}

void BenchSteps::SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace Veyrun

#endif
