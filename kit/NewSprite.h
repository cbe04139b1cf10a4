#pragma once

#include "engine/scene/Sprite.h"

// A short "new" effect (a flash, a puff of smoke, a sparkle) played for ever or once; a
// once-only effect takes itself off its parent when it has played.
class NewSprite : public engine::Sprite {
public:
    // How a type plays: its frame count, seconds per frame, scale and starting sound (or null).
    struct TypeInfo {
        int frames;
        float secondsPerFrame;
        float scale;
        const char* sound;
    };
    static TypeInfo typeInfo(int type);

    // Repeating for ever; null when frame 1 of the type is missing.
    static engine::Ptr<NewSprite> createWithType(int type);
    // Played once, then removed from its parent; null when frame 1 of the type is missing.
    static engine::Ptr<NewSprite> createWithTypeOnce(int type);
    bool init(int type, bool loop);
    std::string kind() const override { return "NewSprite"; }

    int type() const { return type_; }
    bool isLoop() const { return loop_; }

private:
    int type_ = 0;
    bool loop_ = false;
};
