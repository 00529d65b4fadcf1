#include "ui/main/homecity/HomeCityScene.h"

namespace Veyrun {

bool HomeCityScene::playing = false;

}  // namespace Veyrun
