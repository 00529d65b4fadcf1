#pragma once
// The model layer as the state root reaches it: the models of a login, the steps each response
// code runs, and the model steps around the start requests.

#include <memory>

#include "base/Seam.h"

namespace Veyrun {

class ConfigVoBase;
class DataPool;
class ResponseTable;

class IModelFactory {
 public:
  virtual ~IModelFactory() = default;
  virtual std::unique_ptr<ConfigVoBase> CreateConfigVo() = 0;
  // Fresh models for a new login: the notice record and the set (pool.models).
  virtual void CreateModels(DataPool& pool) = 0;
  // The steps each response code runs before its event: the state root's and the models'.
  virtual const ResponseTable& Responses() = 0;
  // The model steps of the end of the start sequence: those before the start requests
  // (formation index, exploration tasks, abyss, contest, notices) and those after them
  // (review schedule, pending purchase report).
  virtual void BeforeStartPackets(DataPool& pool) = 0;
  virtual void AfterStartPackets(DataPool& pool) = 0;
};

namespace StandIns {
class ModelFactory;
}
using ModelFactorySeam = Seam<IModelFactory, StandIns::ModelFactory>;
extern template class Seam<IModelFactory, StandIns::ModelFactory>;

}  // namespace Veyrun
