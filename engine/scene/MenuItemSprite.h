#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

// A button of up to three pictures: normal, selected (while pressed) and disabled.
// Where the selected or disabled picture is not given, the normal picture tinted
// kPressedTint is shown instead. The item takes the normal picture's size.
class MenuItemSprite : public MenuItem {
public:
    static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& selected, const Ptr<Node>& disabled,
                                      Callback callback);
    static Ptr<MenuItemSprite> create(const Ptr<Node>& normal, const Ptr<Node>& selected, Callback callback)
    {
        return create(normal, selected, nullptr, std::move(callback));
    }
    bool init(const Ptr<Node>& normal, const Ptr<Node>& selected, const Ptr<Node>& disabled, Callback callback);

    // The normal picture's name, so that paths find the button by its picture.
    std::string describe() const override;

    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selected_.get(); }
    Node* disabledImage() const { return disabled_.get(); }
    // Replacing a picture keeps the look that fits the current state (tabs swap pictures).
    void setNormalImage(const Ptr<Node>& image);
    void setSelectedImage(const Ptr<Node>& image);
    void setDisabledImage(const Ptr<Node>& image);

    // The picture now shown (the normal one when it stands in tinted for a missing look).
    Node* shownImage() const;

protected:
    void updateLook() override;

private:
    void replace(Ptr<Node>& slot, const Ptr<Node>& image);

    Ptr<Node> normal_, selected_, disabled_;
    Color3 normalColor_ = kWhite;  // the normal picture's own colour, restored after tinting
    bool normalTinted_ = false;
};

}  // namespace engine
