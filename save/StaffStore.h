#pragma once

#include <cstdint>

// The shop staff member and the lab assistant now at work, in the save store.
namespace PrivateUserDefault {

int getManageEmployeeSetLevel();
void setManageEmployeeSetLevel(int value);
int64_t getManageEmployeeSetTime();
void setManageEmployeeSetTime(int64_t value);
int getResearchWorkerSetLevel();
void setResearchWorkerSetLevel(int value);
int64_t getResearchWorkerSetTime();
void setResearchWorkerSetTime(int64_t value);

}  // namespace PrivateUserDefault
