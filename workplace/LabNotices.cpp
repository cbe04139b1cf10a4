/*
 * Opens short notices through one shared helper, which turns each marked text into its shown form
 * and gives the window the caller's node as target, with no handler to call back.
 */
#include "workplace/LabNotices.h"

#include "catalogue/CodeTexts.h"
#include "kit/AlertLayerEx.h"

namespace {
void notice(const char* message, engine::Node* target)
{
    AlertLayerEx::openOnMainScene(CodeTexts::shown(message), target, nullptr);
}
}  // namespace

namespace LabNotices {

void coinsShort(engine::Node* target)
{
    notice(CodeTexts::marked("ゆげみコインが\n足りません"), target);
}

void researchLost(engine::Node* target)
{
    notice(CodeTexts::marked("研究中のレシピが\n見つからないため\n研究を取り消しました"), target);
}

void shareFailed(engine::Node* target)
{
    notice(CodeTexts::marked("画像を保存できなかったため\n共有できませんでした"), target);
}

}  // namespace LabNotices
