#pragma once

// The shop staff member and the lab assistant now at work, in the save store.
namespace PrivateUserDefault {

int getManageEmployeeSetLevel();
void setManageEmployeeSetLevel(int value);
int getManageEmployeeSetTime();
void setManageEmployeeSetTime(int value);
int getResearchWorkerSetLevel();
void setResearchWorkerSetLevel(int value);
int getResearchWorkerSetTime();
void setResearchWorkerSetTime(int value);

}  // namespace PrivateUserDefault
