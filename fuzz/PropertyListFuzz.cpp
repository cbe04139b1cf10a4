// Feeds arbitrary bytes to the property-list reader: it must answer with a value or an error
// naming where it broke, never crash, and what it reads must read back the same once written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/store/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string xml(reinterpret_cast<const char*>(data), size);
    engine::PropertyListResult first = engine::PropertyList::parse(xml, "fuzz.plist");
    if (!first.ok()) return 0;
    // What was read is written back and must read to the same value.
    const std::string written = engine::PropertyList::write(first.value);
    engine::PropertyListResult again = engine::PropertyList::parse(written, "again");
    if (!again.ok() || engine::PropertyList::write(again.value) != written) std::abort();
    return 0;
}
