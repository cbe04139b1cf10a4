#pragma once

#include <optional>
#include <string>
#include <vector>

// The short sound effects, by the manifest's role and parameter ("blip", "880").
// Nothing when the role is unknown.
std::optional<std::vector<float>> makeCue(const std::string& role, const std::string& param);

// The two looping tunes ("title", "ingame"), each a whole number of bars of at least 20 s.
std::optional<std::vector<float>> makeTune(const std::string& name);
