/*
 * Checks that Result tells success from failure and carries a value and a reason. The small
 * functions at the top return results in the ways callers do: a plain value, a bare Failure, or a
 * Failure with a value attached. The tests then read them back and check that moving hands the
 * contents on.
 */
#include "engine/base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Failure;
using engine::Result;

namespace {

struct Details {
    bool isMissing = false;
};

// Success yields the length of the text, so "abc" gives 3. The failure for "gone" also passes a
// value, 0.
Result<int> Parse(const std::string& text) {
    if (text.empty())
        return Failure("nothing to read");
    if (text == "gone")
        return Failure("no such file", 0);
    return static_cast<int>(text.size());
}

Result<void> Check(bool fine) {
    if (!fine)
        return Failure("not fine");
    // Empty braces build the default result, which counts as success.
    return {};
}

Result<Details> Open(bool exists) {
    if (!exists)
        return Failure("no file there", Details{true});
    return Details{};
}

TEST(Result, TellsOkFromAFailureAndKeepsTheReason) {
    struct Case {
        const char* name;
        Result<int> result;
        bool ok;
        const char* error;
        int value;
    };
    const Case cases[] = {
        {"a value", Parse("abc"), true, "", 3},
        {"a failure with only a reason", Parse(""), false, "nothing to read", 0},
        {"a failure with details", Parse("gone"), false, "no such file", 0},
        {"a default result", Result<int>{}, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.Ok(), c.ok);
        EXPECT_EQ(static_cast<bool>(c.result), c.ok);
        EXPECT_EQ(c.result.Error(), c.error);
        // The value may be read after a failure too; with only a reason given, it is a default
        // int, 0.
        EXPECT_EQ(c.result.Value(), c.value);
    }
}

TEST(Result, VoidResultIsOkOrAReason) {
    EXPECT_TRUE(Check(true));
    EXPECT_EQ(Check(true).Error(), "");
    const Result<void> failed = Check(false);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.Error(), "not fine");
}

// The Details passed along with the reason must be readable from the failed result, which lets a
// caller ask what kind of failure it was.
TEST(Result, AFailureCarriesItsDetailsAsTheValue) {
    const Result<Details> missing = Open(false);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.Value().isMissing);
    EXPECT_EQ(missing.Error(), "no file there");
    EXPECT_FALSE(Open(true).Value().isMissing);
}

TEST(Result, MovesItsValueOut) {
    Result<std::unique_ptr<int>> owned = std::make_unique<int>(7);
    // A unique_ptr cannot be copied, so this compiles only if Value on an expiring result gives up
    // its content.
    std::unique_ptr<int> taken = std::move(owned).Value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 7);

    Result<std::vector<int>> big = std::vector<int>(1000, 1);
    const int* data = big.Value().data();
    Result<std::vector<int>> moved = std::move(big);
    // The same buffer address after the move proves that the thousand elements were handed over
    // and not copied.
    EXPECT_EQ(moved.Value().data(), data);
}

} // namespace
