/*
 * Copies the platform id out of the entry object; without one the default 1 stands.
 */
#include "tables/TableParseContext.h"

#include "core/GameMain.h"

namespace Veyrun::Tables {

TableParseContext TableParseContext::Capture() {
  TableParseContext context;
  if (const GameMain* main = GameMain::instance.Get()) context.platId = main->platId;
  return context;
}

}  // namespace Veyrun::Tables
