#pragma once
// The skills library under the battle core: each battle gets the real execution centre and
// every non-passive skill the real cast judge. Battle::Install calls it.

namespace Veyrun::Skills {

void Install();

}  // namespace Veyrun::Skills
