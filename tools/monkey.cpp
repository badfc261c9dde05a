// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// monkey: random keys on every page, for as long as asked, to find crashes and hangs.
//
//   monkey KEYS [JOBS]   at least KEYS keys delivered, JOBS runs at a time (default 2)
//
// Each run starts the program headless on one of the pages (in turn), then types a
// random key script into it. A run is a child process: one that ends with a status
// other than 0 (a crash, an internal error, a sanitizer's report) is a fault, one that
// takes longer than a minute a hang; its script is written to monkey-fault-N.keys. At
// the end one line each: keys delivered, pages reached (titles seen), faults, hangs and
// the peak memory of a run. Exit status 1 if there was a fault or a hang.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/run/app.h"
#include "platform/outputs/trace.h"
#include "shell/menu_dispatch.h"
#include "shell/startup.h"
#include "tools/random_key_script.h"

namespace tarnivel {
namespace {

constexpr int kKeysPerRun = 400;
constexpr unsigned kHangSeconds = 60;
constexpr int kMostFailures = 10;  // then no new runs are started

// Every page of the program, reached by its keys from the menu: the menu itself, then
// the pages of its choices.
const std::vector<std::string> kStartingPages = [] {
    std::vector<std::string> pages = {""};
    for (const MenuChoice& choice : menuChoices()) pages.insert(pages.end(), choice.pages.begin(), choice.pages.end());
    return pages;
}();

struct Child {
    pid_t pid = 0;
    int resultPipe = -1;
    std::string script;
};

struct Totals {
    long keys = 0;
    int runs = 0;
    int faults = 0;
    int hangs = 0;
    long peakKilobytes = 0;
    std::set<std::string> titles;
};

// The texts drawn in the title bar of a page.
bool isTitleLine(const std::string& line) {
    return line.find(" text ") != std::string::npos &&
           (line.find(" y=0 ") != std::string::npos || line.find(" y=2 ") != std::string::npos);
}

// "@<tick> key <key>"
bool isKeyLine(const std::string& line) {
    const auto blank = line.find(' ');
    return blank != std::string::npos && line.compare(blank + 1, 4, "key ") == 0;
}

// In the child: runs the program and writes the keys delivered and the titles seen.
[[noreturn]] void runChild(const std::string& script, int resultPipe) {
    alarm(kHangSeconds);
    Options options;
    options.backend = kHeadlessBackend;
    options.keys = script;
    std::ostringstream traced;
    trace::open(&traced);
    const int status = runProgram(options, {}, runTarnivel);
    std::istringstream lines(traced.str());
    long keys = 0;
    std::set<std::string> titles;
    for (std::string line; std::getline(lines, line);) {
        if (isKeyLine(line)) ++keys;
        if (isTitleLine(line)) titles.insert(line.substr(line.find('"')));
    }
    std::string result = std::to_string(keys) + "\n";
    for (const std::string& title : titles) result += title + "\n";
    for (std::size_t written = 0; written < result.size();) {
        const ssize_t n = write(resultPipe, result.data() + written, result.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    _exit(status);
}

Child startRun(int run) {
    const std::string& page = kStartingPages[static_cast<std::size_t>(run) % kStartingPages.size()];
    Child child;
    child.script = page + " x " + randomKeyScript(static_cast<unsigned>(run) + 1, kKeysPerRun);
    int fds[2];
    if (pipe(fds) != 0) {
        perror("monkey: pipe");
        std::exit(2);
    }
    std::cout.flush();
    child.pid = fork();
    if (child.pid < 0) {
        perror("monkey: fork");
        std::exit(2);
    }
    if (child.pid == 0) {
        close(fds[0]);
        runChild(child.script, fds[1]);
    }
    close(fds[1]);
    child.resultPipe = fds[0];
    return child;
}

void collect(const Child& child, int status, const rusage& usage, Totals& totals) {
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = read(child.resultPipe, buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    close(child.resultPipe);
    std::istringstream lines(result);
    std::string line;
    if (std::getline(lines, line)) totals.keys += std::atol(line.c_str());
    while (std::getline(lines, line)) totals.titles.insert(line);
    ++totals.runs;
    totals.peakKilobytes = std::max(totals.peakKilobytes, static_cast<long>(usage.ru_maxrss));
    const bool hang = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    const bool fault = !hang && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!hang && !fault) return;
    (hang ? totals.hangs : totals.faults) += 1;
    const std::string file = "monkey-fault-" + std::to_string(totals.faults + totals.hangs) + ".keys";
    std::ofstream(file) << child.script << '\n';
    std::cerr << "monkey: " << (hang ? "hang" : "fault") << " (status " << status << "), keys in " << file << '\n';
}

}  // namespace
}  // namespace tarnivel

int main(int argc, char** argv) {
    using namespace tarnivel;
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: monkey KEYS [JOBS]\n";
        return 2;
    }
    const long wanted = std::atol(argv[1]);
    const int jobs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 2;
    Totals totals;
    std::map<pid_t, Child> running;
    int started = 0;
    // Runs are started while the keys delivered so far and those of the runs under way
    // may fall short; each run delivers at most kKeysPerRun keys after its page's.
    while (totals.keys < wanted || !running.empty()) {
        while (static_cast<int>(running.size()) < jobs && totals.faults + totals.hangs < kMostFailures &&
               totals.keys + static_cast<long>(running.size()) * kKeysPerRun < wanted) {
            Child child = startRun(started++);
            running[child.pid] = child;
        }
        if (running.empty()) break;
        int status = 0;
        rusage usage{};
        const pid_t pid = wait4(-1, &status, 0, &usage);
        if (pid < 0) break;
        auto it = running.find(pid);
        if (it == running.end()) continue;
        collect(it->second, status, usage, totals);
        running.erase(it);
    }
    std::cout << "keys delivered: " << totals.keys << " in " << totals.runs << " runs from " << kStartingPages.size()
              << " starting pages\n"
              << "pages reached: " << totals.titles.size() << " (distinct page titles seen)\n"
              << "faults: " << totals.faults << "\n"
              << "hangs: " << totals.hangs << "\n"
              << "peak memory: " << std::fixed << std::setprecision(1) << totals.peakKilobytes / 1024.0
              << " MB (largest run)\n";
    return totals.faults + totals.hangs > 0 ? 1 : 0;
}
