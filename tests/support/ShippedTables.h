#pragma once

#include <string>

#include "engine/core/Value.h"

// The whole of a table the game ships ("ONIGIRI.plist", ...) as resources/ holds it, read once
// a test program; a file that cannot be read fails the test that asked for it.
const engine::Value& shippedTable(const std::string& file);
