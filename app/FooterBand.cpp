/*
 * Shows the footer strip and keeps its texts current. refresh collects the texts for the given
 * time and compares them with those on the strip; only a difference leads to layOut, which throws
 * away the old labels and places new ones. The number of texts alone decides the grid: one or two
 * share a single row in larger type, three or four take two rows in smaller type.
 */
#include "app/FooterBand.h"

#include <algorithm>

#include "app/ComingEvents.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/KitConstants.h"

using namespace engine;

namespace {
const char* const kBackPicture = "main_footer_back.png";
constexpr int kColumns = 2;
constexpr int kMostShown = 4;
// The cream board painted on the strip, inside its wooden rim.
constexpr float kBoardInsetX = 10, kBoardInsetY = 6;
constexpr float kOneRowTextSize = 15, kTwoRowsTextSize = 13;
constexpr float kCellPadding = 6;
constexpr Color3 kInk{60, 34, 14};
}  // namespace

Ptr<FooterBand> FooterBand::create(Size size)
{
    return makeObject<FooterBand>(size);
}

bool FooterBand::init(Size size)
{
    if (!Node::init()) return false;
    size_ = size;
    setContentSize(size);
    if (Ptr<Sprite> back = Sprite::createWithFrameName(kBackPicture)) {
        back->setAnchorPoint({0, 0});
        // Each axis is scaled by itself, so the picture fills the strip whatever its own
        // proportions are.
        back->setScaleX(size.width / back->contentSize().width);
        back->setScaleY(size.height / back->contentSize().height);
        addChild(back, kTagBack, kTagBack);
    }
    return true;
}

void FooterBand::refresh(int64_t now)
{
    std::vector<std::string> texts;
    for (const ComingEvent& event : ComingEvents::at(now)) {
        // The list is sorted, so a cut would drop the latest events. The limit also bounds the
        // tags that layOut clears.
        if (static_cast<int>(texts.size()) == kMostShown) break;
        texts.push_back(ComingEvents::describe(event, now));
    }
    if (texts.empty()) texts.push_back(ComingEvents::nothingUnderWay());
    // The times in the texts are whole minutes, so most frames end here without touching a label.
    if (laidOut_ && texts == texts_) return;
    texts_ = std::move(texts);
    layOut();
}

void FooterBand::layOut()
{
    laidOut_ = true;
    // Clears the whole range of tags, not just the new count, because the layout before may have
    // had more labels.
    for (int tag = kTagFirstText; tag < kTagFirstText + kMostShown; ++tag) removeChildByTag(tag);
    const int count = static_cast<int>(texts_.size());
    const int rows = count > kColumns ? 2 : 1;
    const float boardWidth = size_.width - 2 * kBoardInsetX, boardHeight = size_.height - 2 * kBoardInsetY;
    const float rowHeight = boardHeight / rows;
    const float textSize = rows == 1 ? kOneRowTextSize : kTwoRowsTextSize;
    for (int i = 0; i < count; ++i) {
        // With three texts on a board 300 wide, the first two get cells of 150. The third has row
        // 1, column 0 and a cell of 300, so its centre is at 10 + 150 = 160.
        const int row = i / kColumns, column = i % kColumns;
        // A text alone in its row takes the whole row.
        const int inRow = std::min(kColumns, count - row * kColumns);
        const float cellWidth = boardWidth / inRow;
        Ptr<Label> label = Label::create(texts_[i], KitConstants::kTextFont, textSize);
        if (!label) continue;
        label->setColor(kInk);
        label->setMaxWidth(cellWidth - 2 * kCellPadding);
        // Rows count down while y grows upwards. In a strip 50 high with two rows of 19, the
        // centres lie at 34.5 and 15.5.
        label->setPosition(kBoardInsetX + cellWidth * (column + 0.5f),
                           size_.height - kBoardInsetY - rowHeight * (row + 0.5f));
        addChild(label, kTagFirstText + i, kTagFirstText + i);
    }
}
