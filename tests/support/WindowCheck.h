#pragma once
// Windowed tests skip where no window can be opened, except under CI: there a skip would pass a run in which
// nothing was drawn, so the test fails instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace testing_support {

/// CI is set to anything but "", "0" or "false" (CI services set CI=true).
inline bool IsCi() {
    const char* ci = std::getenv("CI");
    const std::string_view value = ci ? ci : "";
    return !value.empty() && value != "0" && value != "false";
}

} // namespace testing_support

/// In a test body: when `canOpen` is false, fails under CI and skips elsewhere, giving `reason`.
#define SKIP_WITHOUT_WINDOW_UNLESS_CI(canOpen, reason)                                                               \
    do {                                                                                                               \
        if (!(canOpen)) {                                                                                              \
            if (testing_support::IsCi())                                                                               \
                FAIL() << reason << " (CI is set: a windowed test must run, not skip)";                                \
            GTEST_SKIP() << reason;                                                                                    \
        }                                                                                                              \
    } while (0)
