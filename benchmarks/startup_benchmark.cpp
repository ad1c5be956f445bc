#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "benchmarks/first_paint_line.h"

extern char** environ;

namespace bench {
namespace {

// Start-ups are a few tens of milliseconds; this many of each give a steady median.
constexpr int kStartupRuns = 30;
constexpr double kKilobytesPerMebibyte = 1024;
// A start-up that has not painted by then never will.
constexpr int kPatienceMs = 10000;

struct StartupRun {
    double milliseconds;  // from the spawn until the first picture was on screen
    double peakMebibytes;
    double cpuMilliseconds;  // user and system time of the whole run, less swayed by other load
};

double milliseconds(const timeval& time) {
    constexpr double kMillisecondsPerSecond = 1e3;
    constexpr double kMicrosecondsPerMillisecond = 1e3;
    return static_cast<double>(time.tv_sec) * kMillisecondsPerSecond +
           static_cast<double>(time.tv_usec) / kMicrosecondsPerMillisecond;
}

// Waits for the first byte the child writes; false if it ended or hung without one.
bool readFirstByte(int fd, char& first) {
    pollfd ready{fd, POLLIN, 0};
    return poll(&ready, 1, kPatienceMs) == 1 && read(fd, &first, 1) == 1;
}

// Runs a program that reports its first picture on standard output and then ends.
std::optional<StartupRun> runToFirstPicture(const char* program) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    char* const arguments[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char first = 0;
    const bool reported = spawned == 0 && readFirstByte(pipeEnds[0], first);
    const auto painted = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    if (spawned != 0) {
        return std::nullopt;
    }
    if (!reported) {
        kill(child, SIGKILL);
    }

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || !reported || first != kFirstPaintLine[0]) {
        return std::nullopt;
    }
    const std::chrono::duration<double, std::milli> elapsed = painted - start;
    return StartupRun{elapsed.count(), static_cast<double>(usage.ru_maxrss) / kKilobytesPerMebibyte,
                      milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

int repetition = 0;

// One repetition starts each program once, taking turns at going first.
void startup(benchmark::State& state) {
    const bool oursFirst = repetition++ % 2 == 0;
    for (auto _ : state) {
        std::optional<StartupRun> ours;
        std::optional<StartupRun> bare;
        if (oursFirst) {
            ours = runToFirstPicture(FIRST_PICTURE_PROGRAM);
            bare = runToFirstPicture(BARE_FIRST_PAINT_PROGRAM);
        } else {
            bare = runToFirstPicture(BARE_FIRST_PAINT_PROGRAM);
            ours = runToFirstPicture(FIRST_PICTURE_PROGRAM);
        }
        if (!ours || !bare) {
            state.SkipWithError("a start-up did not reach its first picture");
            return;
        }
        state.counters["ours_ms"] = ours->milliseconds;
        state.counters["bare_ms"] = bare->milliseconds;
        state.counters["ours_rss_MiB"] = ours->peakMebibytes;
        state.counters["bare_rss_MiB"] = bare->peakMebibytes;
        state.counters["ours_cpu_ms"] = ours->cpuMilliseconds;
        state.counters["bare_cpu_ms"] = bare->cpuMilliseconds;
    }
}

BENCHMARK(startup)
    ->Iterations(1)
    ->Repetitions(kStartupRuns)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
