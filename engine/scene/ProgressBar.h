#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A picture revealed from one side as its percentage grows (0 empty .. 100 full).
// The midpoint is where the bar grows from (0..1 of the picture in each direction); the change
// rate says which directions change: (1, 0) grows from the midpoint horizontally only.
// The bar takes the picture's size and, like a sprite, is anchored at its centre.
class ProgressBar : public Node {
public:
    static Ptr<ProgressBar> create(const Ptr<Sprite>& sprite);
    static Ptr<ProgressBar> createWithFrameName(const std::string& frameName);
    bool init(const Ptr<Sprite>& sprite);
    std::string kind() const override { return "ProgressBar"; }
    std::string describe() const override { return sprite_ ? sprite_->describe() : ""; }

    Sprite* sprite() const { return sprite_.get(); }
    float percentage() const { return percentage_; }
    // Clamped to 0..100.
    void setPercentage(float percent);
    Point midpoint() const { return midpoint_; }
    void setMidpoint(Point m);
    Point barChangeRate() const { return rate_; }
    void setBarChangeRate(Point r);

    // The part of the picture shown, in points from its lower-left corner.
    Rect shownRect() const;

    void draw(Canvas& canvas, const Transform& world, const DrawState& state) override;

protected:
    void addPictures(PictureUses& into) const override
    {
        if (sprite_) sprite_->collectPictures(into);
    }

private:
    Ptr<Sprite> sprite_;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point rate_{1, 1};
};

}  // namespace engine
