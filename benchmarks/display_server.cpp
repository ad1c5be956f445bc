// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/display_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace bench {
namespace {

constexpr char kProgram[] = "Xvfb";
constexpr char kDepth[] = "24";
// A server that has not taken clients by then never will.
constexpr int kPatienceMs = 10000;
constexpr double kNanosecondsPerMicrosecond = 1e3;

// The display number line the server writes, without its newline; empty if none came.
std::string readDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, kPatienceMs) == 1 && read(fd, &c, 1) == 1) {
        if (c == '\n') {
            return number;
        }
        number += c;
    }
    return {};
}

}  // namespace

bool displayServerFound() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((folder + "/" + kProgram).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

DisplayServer::DisplayServer(int width, int height, std::string& problem) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        problem = "no pipe for the display server";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x" + kDepth;
    // The server writes its display number there once it takes clients.
    const std::string descriptor = std::to_string(pipeEnds[1]);
    std::vector<const char*> arguments{kProgram,   "-displayfd",   descriptor.c_str(), "-screen",
                                       "0",        screen.c_str(), "-nolisten",        "tcp",
                                       "-noreset", nullptr};
    pid_ = fork();
    if (pid_ == 0) {
        // The server ends with the benchmark, however the benchmark ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeEnds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(kProgram, const_cast<char* const*>(arguments.data()));
        _exit(EXIT_FAILURE);
    }
    close(pipeEnds[1]);
    if (pid_ < 0) {
        pid_ = 0;
        close(pipeEnds[0]);
        problem = "the display server could not be started";
        return;
    }
    const std::string number = readDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty()) {
        problem = "the display server did not start";
        return;
    }
    display_ = ":" + number;
}

DisplayServer::~DisplayServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

// The first figure of each thread's schedstat is the time it has run, in nanoseconds.
std::optional<double> DisplayServer::cpuMicroseconds() const {
    if (pid_ <= 0) {
        return std::nullopt;
    }
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
    std::error_code error;
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double ran = 0;
        if (stat >> ran) {
            nanoseconds += ran;
        }
    }
    if (error) {
        return std::nullopt;
    }
    return nanoseconds / kNanosecondsPerMicrosecond;
}

}  // namespace bench
