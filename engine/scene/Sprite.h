#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

// A picture on screen: a frame of a loaded sheet or a plain picture file.
// Its content size is the frame's size in points; the anchor defaults to the centre.
class Sprite : public Node {
public:
    // From a sheet frame by name ("o_001.png"); null when no loaded sheet has it.
    static Ptr<Sprite> createWithFrameName(const std::string& frameName);
    // From a plain picture file found through the file search; null when it is missing.
    static Ptr<Sprite> create(const std::string& fileName);
    // From a frame already looked up.
    static Ptr<Sprite> createWithFrame(const SpriteFrame& frame);
    // An empty sprite of no size (used as a container or filled later).
    static Ptr<Sprite> create();

    bool init();
    bool initWithFrame(const SpriteFrame& frame);
    std::string kind() const override { return "Sprite"; }
    std::string describe() const override { return frame_.name; }

    // Shows another frame; the content size follows the frame.
    void setDisplayFrame(const SpriteFrame& frame);
    const SpriteFrame& displayFrame() const { return frame_; }
    bool isFrameDisplayed(const SpriteFrame& frame) const { return frame_.name == frame.name; }
    // Draw only part of the frame (points from the frame's lower-left, clipped to the frame);
    // used by progress bars. The content size becomes the rectangle's size.
    void setTextureRect(const Rect& pointsInFrame);
    const Rect& textureRect() const { return rectPoints_; }

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool f) { changeTo(flipX_, f); }
    void setFlipY(bool f) { changeTo(flipY_, f); }
    // Additive blending (for glows).
    void setAdditive(bool a) { changeTo(additive_, a); }
    bool isAdditive() const { return additive_; }

    void draw(Canvas& canvas, const Transform& world, const DrawState& state) override;

protected:
    void addPictures(PictureUses& into) const override
    {
        if (frame_.isValid()) into.add(frame_.texture, frame_.sourcePixels);
    }

private:
    SpriteFrame frame_;
    Rect rectPoints_;  // the part of the frame shown, points from its lower-left
    bool hasFrame_ = false;
    bool flipX_ = false, flipY_ = false;
    bool additive_ = false;
};

}  // namespace engine
