/*
 * Defines the shared event model reference, which starts out empty.
 */
#include "ui/hero/info/XianDingZhaoMuPanel.h"

#include "models/events/XianDingZhaoMuModel.h"

namespace Veyrun {

Engine::Ref<XianDingZhaoMuModel> XianDingZhaoMuPanel::nowModel;

}  // namespace Veyrun
