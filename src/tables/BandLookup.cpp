/*
 * Reports an empty band table once, setting the caller's flag so that repeated lookups stay
 * silent.
 */
#include "tables/BandLookup.h"

#include <string>

#include "platform/engine/Debug.h"

namespace Veyrun::Tables {

void LogEmptyBandTable(bool& logged, const char* what) {
  if (logged) return;
  logged = true;
  Engine::Debug::LogError(std::string(what) + ": the table has no rows");
}

}  // namespace Veyrun::Tables
