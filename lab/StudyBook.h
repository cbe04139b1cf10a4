#pragma once

namespace engine {
class Node;
}
class StudyMainLayer;

// The finished research's book on the lab screen: opening it darkens the lab, and two seconds
// later shows the outcome: a success book (tappable, to receive the recipe) with confetti and
// the receive button, or a miss book with the order button and a note saying what failed and
// what to do, the lab left dark.
class StudyBook {
public:
    static constexpr float kVeilSeconds = 1.0f;
    static constexpr float kRevealDelay = 2.0f;
    static constexpr const char* kRevealKey = "bookOutcome";

    explicit StudyBook(StudyMainLayer& lab) : lab_(lab) {}
    // The book was tapped: it takes no more taps, the veil and the glow start, and the outcome
    // shows after kRevealDelay. `no` is the item researched.
    void open(bool success, int no);
    void reveal(bool success, int no);

private:
    engine::Node* button(int tag) const;

    StudyMainLayer& lab_;  // the lab screen that owns this and its children
};
