#pragma once
// Puts the table layer under the entry object: GameMain then creates the one StaticDataPool.

namespace Veyrun::Tables {

void Install();

}  // namespace Veyrun::Tables
