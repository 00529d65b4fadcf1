/*
 * Defines the event screens' shared model reference, empty until one is assigned.
 */
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"

#include "models/events/XianDingZhaoMuModel.h"

namespace Veyrun {

Engine::Ref<XianDingZhaoMuModel> XianDingZhaoMuPanelBase::nowModel;

}  // namespace Veyrun
