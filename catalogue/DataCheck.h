#pragma once

#include <string>
#include <vector>

namespace engine {
class FileSearch;
}

// The property lists the game loads, in the order they are checked; the English texts last.
const std::vector<std::string>& gameDataFileNames();

// Checks every property list of the game against what the game relies on: every record
// numbered 1..N without gaps and with all of its keys, numbers where numbers are read and
// within the ranges the rules work with, and the relations between tables that the tutorial
// and the rules depend on (the first items, the recommended sets' fifth items, the coin
// assistant, the tip rotation, the objective types), and that every text of every table has
// its English form with the same placeholders and line breaks.
//
// Returns one message per problem, each naming the file, the record and the key:
//   "ONIGIRI.plist: item 37: key PRICE: \"abc\" is not a whole number"
// An empty result means the data is sound.
std::vector<std::string> checkGameData(const engine::FileSearch& files);

// The same, with the files looked up directly in `resourceRoot`.
std::vector<std::string> checkGameData(const std::string& resourceRoot);
