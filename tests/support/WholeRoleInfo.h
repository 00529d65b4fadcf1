#pragma once
// A role message that the logic-server stand-ins send; free of the test framework, so the
// development logic-server program shares it.

namespace Veyrun::Testing {

// A role message with every key the role record requires.
extern const char* const kWholeRoleInfo;

}  // namespace Veyrun::Testing
