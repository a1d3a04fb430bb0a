#pragma once
// IRREDUNDANT and REDUCE and the other steps that ask how the rest of a cover and the don't cares
// hold a cube: by tautology on cube lists, or by counting when the points are few enough to list.

#include "torvex/cube.h"

#include <memory>
#include <vector>

namespace torvex {

// The steps that ask how the rest of a cover and the don't cares hold a cube, in the form that suits
// the problem: by tautology on cube lists, or by counting when the points are few enough to list.
class CoverOps {
public:
    virtual ~CoverOps() = default;
    virtual Cover irredundant(const Cover& f) = 0;
    // Cubes reduced one after another in the given order.
    virtual Cover reduce(const Cover& f, const std::vector<std::size_t>& order) = 0;
    // Every cube reduced on its own against all the others (cubes reduced to nothing left out).
    virtual Cover reduceEach(const Cover& f) = 0;
    // Removes output connections of multi-output cubes that other cubes already provide.
    virtual void dropSharedOutputs(Cover& f) = 0;
};

std::unique_ptr<CoverOps> makeCoverOps(const Space& s, const Cover& dc);

}  // namespace torvex
