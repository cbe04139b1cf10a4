/*
 * Carries typed values between the game and the shared key-value store. The type of the default or
 * of the value chooses the store's string, bool or int call. When there is no store, reads give
 * back the default and writes are dropped, so callers need no check of their own.
 */
#include "save/PrivateUserDefault.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"

std::string PrivateUserDefault::getKeyName(const std::string& name)
{
    // "GaugeMoney" becomes "Yugemi_GaugeMoney". Changing the prefix would leave values saved under
    // the old keys unread.
    return "Yugemi_" + name;
}

std::string PrivateUserDefault::getValue(const std::string& k, const std::string& d)
{
    auto* store = engine::KeyValueStore::shared();
    return store ? store->getString(k, d) : d;
}
// Without this overload a text literal would pick the bool one, as a pointer converts to bool
// before it converts to std::string. The default must not be null.
std::string PrivateUserDefault::getValue(const std::string& k, const char* d)
{
    return getValue(k, std::string(d));
}
bool PrivateUserDefault::getValue(const std::string& k, bool d)
{
    auto* store = engine::KeyValueStore::shared();
    return store ? store->getBool(k, d) : d;
}
int PrivateUserDefault::getValue(const std::string& k, int d)
{
    auto* store = engine::KeyValueStore::shared();
    return store ? store->getInt(k, d) : d;
}

void PrivateUserDefault::setValue(const std::string& k, const std::string& v)
{
    if (auto* store = engine::KeyValueStore::shared()) store->setString(k, v);
}
// Needed for the same reason as the getter's overload: a literal would otherwise be stored as
// true.
void PrivateUserDefault::setValue(const std::string& k, const char* v)
{
    setValue(k, std::string(v));
}
void PrivateUserDefault::setValue(const std::string& k, bool v)
{
    if (auto* store = engine::KeyValueStore::shared()) store->setBool(k, v);
}
void PrivateUserDefault::setValue(const std::string& k, int v)
{
    if (auto* store = engine::KeyValueStore::shared()) store->setInt(k, v);
}

int64_t PrivateUserDefault::getTimeValue(const std::string& k)
{
    auto* store = engine::KeyValueStore::shared();
    const int64_t t = store ? store->getInt64(k, 0) : 0;
    // A stored 20000000000000000 reads as 10000000000000000. Two limited times add up to at most
    // twice the limit, far below the 64-bit maximum of about 9.2 * 10^18.
    return std::clamp(t, -kTimeLimit, kTimeLimit);
}
void PrivateUserDefault::setTimeValue(const std::string& k, int64_t v)
{
    // Stored as given; the limit is applied on reading.
    if (auto* store = engine::KeyValueStore::shared()) store->setInt64(k, v);
}
