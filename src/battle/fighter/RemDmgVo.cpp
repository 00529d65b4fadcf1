/*
 * Keeps the dealer as a plain pointer, so the record never owns it.
 */
#include "battle/fighter/RemDmgVo.h"

namespace Veyrun {

RemDmgVo::RemDmgVo(int64_t t_dmg, BaseActive* t_actor) : dmg(t_dmg), dmgFromActor(t_actor) {}

}  // namespace Veyrun
