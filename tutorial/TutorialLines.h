#pragma once

#include "tutorial/TutorialScript.h"

// Short builders for the balloons of the stage tables, and short names for what their rows say.
namespace TutorialLines {

using Place = TutorialPlace;
namespace Control = TutorialControls;
using Present = TutorialPresentNeed;
namespace Need = TutorialNeed;

inline TutorialLine line(const char* text, TutorialLineKind kind, TutorialControl control = TutorialControls::kNone,
                         const char* picture = nullptr)
{
    TutorialLine made;
    made.text = text;
    made.kind = kind;
    made.control = control;
    made.picture = picture;
    return made;
}
inline TutorialLine talk(const char* text)
{
    return line(text, TutorialLineKind::kTalk);
}
inline TutorialLine tapAnywhere(const char* text)
{
    return line(text, TutorialLineKind::kTapAnywhere);
}
inline TutorialLine spotlight(TutorialControl control, const char* picture, const char* text)
{
    return line(text, TutorialLineKind::kSpotlight, control, picture);
}
inline TutorialLine outline(TutorialControl control, const char* picture, const char* text)
{
    return line(text, TutorialLineKind::kOutline, control, picture);
}
// A dialog's pointer: no text, a copy of the dialog's button over it.
inline TutorialLine pointer(TutorialControl control, const char* picture)
{
    return spotlight(control, picture, nullptr);
}
// A dialog's outline: no text, the whole window outlined.
inline TutorialLine outlinePointer(TutorialControl control, const char* picture)
{
    return outline(control, picture, nullptr);
}

inline TutorialLine withConfetti(TutorialLine line)
{
    line.confetti = true;
    return line;
}
inline TutorialLine pointerAbove(TutorialLine line)
{
    line.pointerBelow = false;
    return line;
}
inline TutorialLine at(int position, TutorialLine line)
{
    line.position = position;
    return line;
}
inline TutorialLine withArrowAt(TutorialControl control, TutorialLine line)
{
    line.arrowAt = control;
    return line;
}
inline TutorialLine withEffect(TutorialEffect effect, TutorialLine line)
{
    line.effect = effect;
    return line;
}
// The copy of a control that its screen draws scaled.
inline TutorialLine scaledTo(float scale, TutorialLine line)
{
    line.pictureScale = scale;
    return line;
}
// The balloon's places (AlertLayer's positions).
inline constexpr int kTop = 0, kLow = 2, kAboveTabBar = 3;
inline TutorialLine atTop(TutorialLine line)
{
    return at(kTop, line);
}
inline TutorialLine low(TutorialLine line)
{
    return at(kLow, line);
}
inline TutorialLine aboveTabBar(TutorialLine line)
{
    return at(kAboveTabBar, line);
}

}  // namespace TutorialLines
