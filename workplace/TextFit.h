#pragma once

#include "engine/scene/Label.h"

// Shrinks a label that is wider than `width` so it fits; a narrower one keeps its size.
inline void fitLabelWidth(engine::Label* label, float width)
{
    if (!label || width <= 0) return;
    const float w = label->contentSize().width;
    if (w > width) label->setScale(width / w);
}
