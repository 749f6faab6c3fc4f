// The put-back popup, decided over plain facts: which creature it is for, its body text and icon, and what
// its buttons do.
#pragma once

#include <cstdint>
#include <string>

namespace lumareef::put_back {

enum class Creature : int32_t { None, Fish, Deco };

// The creature an opening is for: exactly one of the two given, else none (and nothing opens).
Creature creatureOf(bool fishGiven, bool decoGiven);

// The body's text number for the creature; 0 for none.
int32_t bodyText(Creature creature);

// Icon paths from the record's kind and names and the variant's colour and size parts.
std::string fishIconPath(int32_t kind, const std::string& fileName, const std::string& colour,
                         const std::string& size);
std::string decoIconPath(int32_t kind, const std::string& colour);

// What the put-back button does once its guard lets it act.
struct PutBackSteps {
    bool sendFish = false;  // through the aquarium, which stocks and saves
    bool sendDeco = false;
    bool sound = true;
    bool closeAll = true;
};
PutBackSteps putBackSteps(Creature creature, bool aquariumExists);

}  // namespace lumareef::put_back
