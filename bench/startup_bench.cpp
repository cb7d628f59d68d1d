// Runs the start-up probe of the program and of the floor in turn, several
// times, and prints the median time from process start to "ready" and the peak
// resident memory of each, with their ratios.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double ms = 0;
    long peakKb = 0;
};

bool RunOnce(const std::string& exe, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    const auto ready = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (line.rfind("ready ", 0) != 0) {
        return false;
    }
    sample.ms = std::chrono::duration<double, std::milli>(ready - start).count();
    sample.peakKb = std::strtol(line.c_str() + 6, nullptr, 10);
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM_PROBE FLOOR_PROBE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    std::vector<double> programMs, floorMs, programKb, floorKb;
    for (int i = 0; i < runs + 1; ++i) {
        Sample program, floor;
        if (!RunOnce(argv[1], program) || !RunOnce(argv[2], floor)) {
            std::fprintf(stderr, "a probe did not report ready\n");
            return 1;
        }
        if (i == 0) {
            continue;  // the first pair warms the file cache
        }
        programMs.push_back(program.ms);
        floorMs.push_back(floor.ms);
        programKb.push_back(double(program.peakKb));
        floorKb.push_back(double(floor.peakKb));
    }
    const double pMs = Median(programMs), fMs = Median(floorMs);
    const double pMb = Median(programKb) / 1024, fMb = Median(floorKb) / 1024;
    std::printf("Start-up to first paint, median of %d runs\n", runs);
    std::printf("| %-10s | %10s | %10s | %8s |\n", "measure", "distcalc", "floor", "ratio");
    std::printf("|------------|-----------:|-----------:|---------:|\n");
    std::printf("| %-10s | %7.1f ms | %7.1f ms | %7.2fx |\n", "time", pMs, fMs, pMs / fMs);
    std::printf("| %-10s | %6.1f MiB | %6.1f MiB | %+5.1f MiB |\n", "peak RSS", pMb, fMb,
                pMb - fMb);
    return 0;
}
