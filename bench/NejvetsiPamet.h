#pragma once

#include <sys/resource.h>

// The peak memory of the benchmark process so far, for the counters that
// show whether memory grows with the size of the work.

/// The largest resident set of the process, in megabytes.
inline double NejvetsiPametMB()
{
    rusage pouziti{};
    getrusage(RUSAGE_SELF, &pouziti);
    return double(pouziti.ru_maxrss) / 1024.0;
}
