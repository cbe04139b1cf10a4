#pragma once

// The tutorial's stage, steps and presents, and the features it has unlocked, in the save
// store.
namespace PrivateUserDefault {

// The value of an unlock flag (the getFunction... accessors) once its feature is open.
inline constexpr int kUnlocked = 1;

int getTutorialStage();
void setTutorialStage(int value);
int getTutorialProgress(int first, int second);
void setTutorialProgress(int first, int second, int value);
int getTutorialPresent(int first, int second);
void setTutorialPresent(int first, int second, int value);
int getTutorialOnigiriID();
void setTutorialOnigiriID(int value);

int getFunctionStoreInvest();
void setFunctionStoreInvest(int value);
int getFunctionStoreInvestItem(int index);
void setFunctionStoreInvestItem(int index, int value);
int getFunctionStoreEmployee();
void setFunctionStoreEmployee(int value);
int getFunctionStudyInvest();
void setFunctionStudyInvest(int value);
int getFunctionStudyReaearchWorker();
void setFunctionStudyReaearchWorker(int value);
int getFunctionStar();
void setFunctionStar(int value);
int getFunctionTimeSavings();
void setFunctionTimeSavings(int value);

}  // namespace PrivateUserDefault
