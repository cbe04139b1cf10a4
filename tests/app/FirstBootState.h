#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The save store a completed first start must leave: every key the first-boot
// initialisation writes with its value, and nothing else besides the keys the game writes
// on every start (the tip index, the daily state) or on the title (the sound switch).
// `storeLines` are `KEY=VALUE` lines as the `store` command prints them; the first start's
// time must lie in [earliest, latest]. Returns one line per difference (empty: none).
std::vector<std::string> firstBootDifferences(const std::vector<std::string>& storeLines, int64_t earliest,
                                              int64_t latest);
