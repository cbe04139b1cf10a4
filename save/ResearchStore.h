#pragma once

#include <cstdint>

// The lab's department levels, the recipes the player owns, the research now running and the
// recipe about to be bought, in the save store.

// The first index of a recipe flag's key ("Yugemi_PossessRecipe_1_007"): every recipe of the
// game is of the one standard mode.
enum class RecipeMode { kStandard = 1 };

namespace PrivateUserDefault {

int getLevelStudy(int index);
void setLevelStudy(int index, int value);
int getPossessRecipe(int mode, int no);
// Also arms the tutorial stages that follow the recipe count and reports a new recipe
// (StoreListeners.h).
void setPossessRecipe(int mode, int no, int value);
// Writes 0 to a recipe flag without any of setPossessRecipe's side effects (first boot only).
void initPossessRecipe(int mode, int no);
inline int getPossessRecipe(RecipeMode mode, int no)
{
    return getPossessRecipe(static_cast<int>(mode), no);
}
inline void setPossessRecipe(RecipeMode mode, int no, int value)
{
    setPossessRecipe(static_cast<int>(mode), no, value);
}
inline void initPossessRecipe(RecipeMode mode, int no)
{
    initPossessRecipe(static_cast<int>(mode), no);
}
int getStudyRecipeNo();
void setStudyRecipeNo(int value);
int getStudyRecipeSuccess();
void setStudyRecipeSuccess(int value);
int64_t getStudyRecipeSetTime();
void setStudyRecipeSetTime(int64_t value);
int64_t getStudyRecipeCompTime();
void setStudyRecipeCompTime(int64_t value);
int64_t getStudyRecipeSpeedUpTime();
void setStudyRecipeSpeedUpTime(int64_t value);
// The recipe just received from a research whose card has not been closed yet; 0 = none. Set
// in the receiving commit, so that a kill while the card shows brings the card back, never the
// book a second time.
int getStudyRecipeReceivedNo();
void setStudyRecipeReceivedNo(int value);
int getBuyRecipeNo();
void setBuyRecipeNo(int value);
int getSaveRecipeNo();
void setSaveRecipeNo(int value);

}  // namespace PrivateUserDefault
