#pragma once
// Checks that a cover implements a PLA: every required ON point covered, no OFF point touched.
// Exhaustive up to 16 inputs, by cube containment beyond.

#include "torvex/pla.h"

#include <string>

namespace torvex {

struct VerifyResult {
    bool ok = false;
    std::string error;  // the first fault found
};

VerifyResult verifyCover(const Pla& pla, const Cover& result);

}  // namespace torvex
