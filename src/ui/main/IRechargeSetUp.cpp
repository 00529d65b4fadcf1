/*
 * Holds the explicit instantiation that the header's extern template declaration relies on.
 */
#include "ui/main/IRechargeSetUp.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

template class Seam<IRechargeSetUp, StandIns::RechargeSetUp>;

}  // namespace Veyrun
