#pragma once
// The skills library under the battle core: each battle gets the real execution centre and
// every non-passive skill the real cast judge, until `scope` ends. Battle::Install calls it.

namespace Veyrun {
class InstallScope;
class ISkillServices;
}  // namespace Veyrun

namespace Veyrun::Skills {

void Install(InstallScope& scope);
// The real services Install puts in place, for a host that sets the seam itself.
ISkillServices& Real();

}  // namespace Veyrun::Skills
