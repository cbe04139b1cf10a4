#pragma once

// The faces the texts are drawn in for the run's language: English letters in a rounded Latin
// face (Quicksand, from fonts-quicksand), with the Japanese font for ゆげみ and every other
// character the Latin face lacks; Japanese in the Japanese font alone.
namespace LanguageFaces {

constexpr const char* kLatinFace = "Quicksand:weight=bold";

// Sets the faces for the current language (nothing to set where texts are only estimated).
void apply();

}  // namespace LanguageFaces
