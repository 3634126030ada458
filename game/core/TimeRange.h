#pragma once
#include <cstdint>

namespace Quillmarsh::Aislewise {

/// A daily time window. The end minute lies outside; an end before the start runs past midnight; equal start
/// and end contain no time. Hours and minutes are authored in 0-23 and 0-59 and not checked.
struct TimeRange {
    int32_t StartHour = 0;
    int32_t StartMinute = 0;
    int32_t EndHour = 0;
    int32_t EndMinute = 0;

    static int32_t ToMinutes(int32_t hour, int32_t minute) { return hour * 60 + minute; }

    /// `minutes` is the time of day in whole minutes since midnight.
    bool IsWithinRange(int32_t minutes) const {
        const int32_t start = ToMinutes(StartHour, StartMinute);
        const int32_t end = ToMinutes(EndHour, EndMinute);
        if (end < start)
            return minutes >= start || minutes < end;
        return minutes >= start && minutes < end;
    }
};

} // namespace Quillmarsh::Aislewise
