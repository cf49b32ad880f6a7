// Unix timestamps. Times are system-clock time points (universal time); the local-time
// conversions of both ends cancel, so a timestamp is whole seconds since 1970-01-01 UTC.
#pragma once
#include <chrono>
#include <cstdint>

struct DateTimeHelper {
    using DateTime = std::chrono::system_clock::time_point;
    static const DateTime& DateTime1970();          // midnight 1970-01-01 UTC, computed once
    static long long GetTimeStamp();                // whole seconds (truncated) until now
    static long long GetTimeStamp(DateTime dateTime); // whole seconds until dateTime, times 1000
};
