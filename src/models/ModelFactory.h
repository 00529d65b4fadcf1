#pragma once
// Puts the model layer under the state root: DataPool then builds these models at every login
// and dispatches each response code through their operations.

namespace Veyrun::Models {

void Install();

}  // namespace Veyrun::Models
