#include "exploration/world/MainFootPrint.h"

#include "base/HotFix.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"

namespace Veyrun {

void MainFootPrint::Init(TanSuo3DMainCharactorCell* cell_, const std::vector<std::string>& footprintList_,
                         const std::vector<std::string>& footYinXiaoList_) {
  VEYRUN_HOTFIX(&MainFootPrint::Init, this, cell_, footprintList_, footYinXiaoList_);
  cell = cell_;
  footprintList = footprintList_;
  footYinXiaoList = footYinXiaoList_;
}

void MainFootPrint::ChangeResourcePath(int32_t index) {
  VEYRUN_HOTFIX(&MainFootPrint::ChangeResourcePath, this, index);
  resourceIndex = index;
}

}  // namespace Veyrun
