#pragma once

class StudyMainLayer;

// The note on the lab's floor that tells the player what to do next: in an idle lab, to order
// a research; once one has ended, to open its book; after a failed one, which research failed
// and how to do better. It stands above
// the order button and the veil, so it reads on the darkened lab too.
namespace StudyNote {

// The idle lab's prompt.
void showIdle(StudyMainLayer& lab);
// The research has ended: the book waits to be opened.
void showFinished(StudyMainLayer& lab);
// The research of item `no` failed.
void showMiss(StudyMainLayer& lab, int no);
void hide(StudyMainLayer& lab);

}  // namespace StudyNote
