// A stopwatch of the calling thread's CPU time, for the time bounds in tests: unlike the wall
// clock it stands still while other tests (ctest -j) or builds hold the cores, so a bound catches
// work that grows out of proportion rather than a busy machine.
//   ThreadCpuTimer timer;  Work();  timer.Milliseconds()   -> the CPU time Work() took here
#pragma once

#include <time.h>

class ThreadCpuTimer {
  public:
    ThreadCpuTimer() : start_(Now()) {}

    double Milliseconds() const { return Now() - start_; }
    // The time so far, then the timer starts again.
    double Restart() {
        const double now = Now();
        const double elapsed = now - start_;
        start_ = now;
        return elapsed;
    }

  private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double start_;
};

// How much slower this build does the same work than the optimised program, so that a test holds
// it to the program's own bound: unoptimised code, or AddressSanitizer's bookkeeping of GMP's many
// small allocations, take several times as long.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kThisBuildSlowdown = 4;
#elif !defined(NDEBUG)
inline constexpr double kThisBuildSlowdown = 8;
#else
inline constexpr double kThisBuildSlowdown = 1;
#endif
