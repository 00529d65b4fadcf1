#pragma once
// The mode predicates log a missing table row or record once per key; tests start each case
// from a clean slate so the line they look for is written again.

namespace Veyrun::RedPointToolModesLog {

void Forget();

}  // namespace Veyrun::RedPointToolModesLog
