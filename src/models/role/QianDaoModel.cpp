#include "models/role/QianDaoModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool QianDaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QianDaoModel::Update, this, json);
  using M = QianDaoModel;
  static const JsonLayout<M> layout = JsonLayout<M>().Int32("a", &M::lingQuTianShu).Flag01("b", &M::todyHadget);
  return Models::ReadWhole(layout, *this, json, "QianDaoModel.Update", 1038);
}

const std::vector<ResponseTable::Row> QianDaoModel::responseRows{
    {1038, {MSG(qianDaoModel, QianDaoModel, Update)}},  // RESPONSE_QIANDAO
};

}  // namespace Veyrun
