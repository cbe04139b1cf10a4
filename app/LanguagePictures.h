#pragma once

// The pictures for the run's language: with English on, the English set (the buttons, tabs,
// titles and signs drawn with their English words, under en/iphonehd/) is searched before the
// Japanese pictures, which serve for every picture without words.
namespace LanguagePictures {

// Sets the search folders for the current language and reads the loaded sheets again from
// them; sprites made from now on show the language's pictures.
void apply();

}  // namespace LanguagePictures
