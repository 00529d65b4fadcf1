#pragma once
// Each file of request classes lists its own classes here; the catalogue joins the lists.

#include <vector>

namespace Veyrun::Packets {

struct Description;
using Family = std::vector<const Description*>;

Family ConnectionFamily();   // BasePacket.cpp
Family AccountFamily();      // AccountPackets.cpp
Family HeroFamily();         // HeroPackets.cpp
Family FormationFamily();    // FormationPackets.cpp
Family AdventureFamily();    // AdventurePackets.cpp
Family CompetitiveFamily();  // CompetitivePackets.cpp
Family EconomyFamily();      // EconomyPackets.cpp
Family CollectionFamily();   // CollectionPackets.cpp

}  // namespace Veyrun::Packets
