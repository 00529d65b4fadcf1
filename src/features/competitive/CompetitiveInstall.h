#pragma once
// The competitive screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Competitive {

// The cross-server contest: hub, start notice, rules, sign-up, team order and the team bar.
void InstallContest(InstallScope& scope);

}  // namespace Veyrun::Competitive
