// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace bench {

// A virtual X server (Xvfb) of the benchmark's own, with one screen of the given size: the
// windows show on it through Qt's X11 platform, and its CPU time tells what their output costs
// it. It ends with the object, or with the benchmark if that ends first.
class DisplayServer {
public:
    // Starts the server and waits until it takes clients; `problem` says why it did not.
    DisplayServer(int width, int height, std::string& problem);
    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;
    ~DisplayServer();

    // The display name to connect to, ":N".
    const std::string& display() const { return display_; }
    // The CPU time all the server's threads have run so far, in microseconds; none once the
    // server is gone.
    std::optional<double> cpuMicroseconds() const;

private:
    pid_t pid_ = 0;
    std::string display_;
};

// Whether an Xvfb program is on the PATH.
bool displayServerFound();

}  // namespace bench
