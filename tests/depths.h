// Both depths of the game's window as a test parameter, for the tests that draw, read pixels or play the loop.
#pragma once
#include "support.h"

#include <gtest/gtest.h>

#include <string>

// The suite's tests run once at each depth, named ".../32bit" and ".../16bit"; GetParam() is the depth:
//     class Suite : public testing::TestWithParam<int> { ... };
//     INSTANTIATE_TEST_SUITE_P(, Suite, bothDepths, depthName);
inline const auto bothDepths = testing::Values(shippingDepth, leastDepth);

inline std::string depthName(const testing::TestParamInfo<int>& info)
{
    return std::to_string(info.param) + "bit";
}
