#pragma once

#include <cstdint>
#include <string>

// The player's switches and the start-up bookkeeping, in the save store.
namespace PrivateUserDefault {

bool getSound();
void setSound(bool value);
// Whether the desktop may tell the player when a sale or a research they wait for is over.
bool getNotification();
void setNotification(bool value);
// The language the player chose or the first start took from the desktop: "ja", "en", or
// empty before the first choice.
std::string getLanguage();
void setLanguage(const std::string& tag);
int getIsFirstBoot();
void setIsFirstBoot(int value);
int64_t getPreviousTime();
void setPreviousTime(int64_t value);
int getLoadingDescriptionIndex();
void setLoadingDescriptionIndex(int value);

}  // namespace PrivateUserDefault
