/*
 * Supplies the single explicit instantiation promised by the header's extern template.
 */
#include "ui/main/IZhongJiWuXianPreview.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

template class Seam<IZhongJiWuXianPreview, StandIns::ZhongJiWuXianPreview>;

}  // namespace Veyrun
