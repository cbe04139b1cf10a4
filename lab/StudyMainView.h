#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}
class StudyMainLayer;

// Builds the pictures and buttons of the lab's main screen (StudyMainLayerTags); the screen
// itself decides what shows when.
namespace StudyMainView {

// What every state has: the veil, the panel and title, the timers, the investment and
// assistant buttons with their keys, the went-home sign and the (hidden) order button.
void buildCommon(StudyMainLayer* lab, engine::Size win);
// The research in progress: the work background, the researcher and the assistant at work,
// the steam, the "in progress" sign, the second order button, and the hidden book and receive
// buttons.
void buildWork(StudyMainLayer* lab, engine::Size win);
// The assistant's two frames in turn, 2 / level seconds each, for ever; with nobody hired
// (level 0) the picture fades out over a second instead.
void runAssistantAnimation(engine::Sprite* assistant, int level);
// The picture name of the assistant button: 1 while an assistant works, else 2.
const char* staffButtonPicture(int pictureNo);

}  // namespace StudyMainView
