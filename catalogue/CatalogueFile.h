#pragma once

#include <string>

#include "engine/core/Value.h"

// Reads one of the game's property lists found through the resource search; an unreadable
// or malformed file is logged with its error and yields a null value (the start-up data
// check has already refused to start the game on such a file). In English, each of its texts
// is the one of the English file.
engine::Value loadCatalogueFile(const std::string& fileName);

// The numbered record `number` ("1", "2", ...) of a table; null when absent.
const engine::Value& numberedRecord(const engine::Value& table, int number);
