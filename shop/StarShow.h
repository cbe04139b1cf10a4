#pragma once

// The stars that fly into the sale timer when a sale starts: the order in which the stars of
// a row of n appear (the middle first, the others spreading outward) and the timing of each,
// squeezed so that the whole show takes at most half of the sale's remaining time.
struct StarShow {
    static constexpr int kMaxStars = 5;
    static constexpr float kShowTime = 0.5f;
    static constexpr float kFlyTime = 1.0f;

    float delay = 0;  // before the star fades in
    float show = 0;   // fade-in; also the flight onto the timer
    float hold = 0;   // shown still, before it flies
    float fly = 0;    // shrink, fade and turn

    // The appearance order of star i (0-based, left to right) in a row of n (1..5).
    static int order(int i, int n);
    // The timing of the star of order b in a row of n, with `remaining` seconds of sale left.
    static StarShow timing(int b, int n, float remaining);
    // When the last star has finished: the total length of the show.
    float end() const { return delay + show + hold + fly; }
};
