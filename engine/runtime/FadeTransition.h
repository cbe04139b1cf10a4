#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

// Replaces one scene by another through black: the old scene fades out in the first half of
// the time, the new one fades in during the second. Touches are dropped meanwhile.
class FadeTransition : public Scene {
public:
    static Ptr<FadeTransition> create(float seconds, const Ptr<Scene>& incoming, const Ptr<Scene>& outgoing);
    bool init(float seconds, const Ptr<Scene>& incoming, const Ptr<Scene>& outgoing);
    std::string kind() const override { return "FadeTransition"; }

    Scene* incoming() const { return in_.get(); }
    Scene* outgoing() const { return out_.get(); }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Canvas& canvas, const Transform& parentWorld, const DrawState& state) override;
    bool isFinished() const { return finished_; }

private:
    Ptr<Scene> in_, out_;
    Ptr<ColorLayer> veil_;
    float duration_ = 0, elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
