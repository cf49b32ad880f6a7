/*
 * Both overloads cast a difference from the shared epoch to seconds; the one-argument form then
 * multiplies, so 1.9 s after it gives 1000.
 */
#include "Scripts/Utils/DateTimeHelper.h"

const DateTimeHelper::DateTime& DateTimeHelper::DateTime1970() {
    static const DateTime epoch{};
    return epoch;
}

long long DateTimeHelper::GetTimeStamp() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - DateTime1970()).count();
}

long long DateTimeHelper::GetTimeStamp(DateTime dateTime) {
    auto s = std::chrono::duration_cast<std::chrono::seconds>(dateTime - DateTime1970()).count();
    return s * 1000;
}
