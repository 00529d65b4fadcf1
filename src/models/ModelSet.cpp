/*
 * Borrows the login's set from DataPool::instance at each call, caching nothing.
 */
#include "models/ModelSet.h"

#include "core/DataPool.h"

namespace Veyrun {

ModelSet* ModelSet::Current() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->models.get() : nullptr;
}

}  // namespace Veyrun
