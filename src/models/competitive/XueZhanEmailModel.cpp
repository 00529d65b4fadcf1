/*
 * Binds response 1102 to the Update that XueZhanEmailModel inherits through WeiMianZhanEmailModel.
 */
#include "models/competitive/XueZhanEmailModel.h"

#include "models/ResponseRows.h"

namespace Veyrun {

const std::vector<ResponseTable::Row> XueZhanEmailModel::responseRows{
    {1102, {MSG(xueZhanEmailModel, XueZhanEmailModel, Update)}},  // RESPONSE_XUEZHAN_EMAIL
};

}  // namespace Veyrun
