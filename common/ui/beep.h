#pragma once
// The warning beep of refusals and wrong clicks; tests replace it to count beeps.

#include <functional>

namespace corvessa {

void beep();
// An empty function restores the system beep.
void setBeepHook(std::function<void()> hook);

}  // namespace corvessa
