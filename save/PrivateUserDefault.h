#pragma once

#include <cstdint>
#include <string>

// The game's only door to the save store: one typed getter and setter per saved value, so no
// other part of the game ever spells a key. A setter's write is committed with everything else
// its frame (or the input being handled) writes; outside a frame it commits at once.
//
// The typed accessors are declared by domain, each in its own header, all in this namespace:
//   SaleStore.h       money, takings, the shop's levels, the sets on sale, at work and sold
//   ResearchStore.h   the lab's levels, owned recipes, the research and the recipe bought
//   StaffStore.h      the shop staff and the lab assistant at work
//   TutorialStore.h   the tutorial's stage, steps and presents, and what it has unlocked
//   ObjectiveStore.h  the daily objectives, their coin presents and the reward deliveries
//   SettingsStore.h   the player's switches and the start-up bookkeeping
//   StoreListeners.h  what the main scene, the catalogue and the tutorial hear of some writes
// This header holds what they share: the key prefix, the raw typed values and times.
namespace PrivateUserDefault {

// "Yugemi_" + name.
std::string getKeyName(const std::string& name);
std::string getValue(const std::string& key, const std::string& defaultValue);
std::string getValue(const std::string& key, const char* defaultValue);
bool getValue(const std::string& key, bool defaultValue);
int getValue(const std::string& key, int defaultValue);
void setValue(const std::string& key, const std::string& value);
void setValue(const std::string& key, const char* value);
void setValue(const std::string& key, bool value);
void setValue(const std::string& key, int value);

// Times (seconds since the epoch, and spans of them) in their full 64 bits. A stored time is
// read within kTimeLimit of the epoch, so that no sum or difference of two times can overflow
// whatever a damaged save holds; the clock never comes near it.
inline constexpr int64_t kTimeLimit = 10000000000000000;  // about 317 million years
int64_t getTimeValue(const std::string& key);
void setTimeValue(const std::string& key, int64_t value);

}  // namespace PrivateUserDefault
