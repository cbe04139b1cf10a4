#pragma once

// The background music is silenced while the player is away at an offer wall and comes back
// at the volume it had: when the notice that stands in for the wall closes, or at the latest
// when the player leaves the reward tab.
namespace OfferWallMusic {

// Sets the music volume to 0, remembering the volume it had (a second call keeps the first).
void silence();
// Gives the music back the volume it had before silence(); nothing when it is not silenced.
void restore();
bool isSilenced();

}  // namespace OfferWallMusic
