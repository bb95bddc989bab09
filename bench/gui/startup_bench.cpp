// From process start to the drawing board painted with the default hull:
// `bravik --default-hull --quit-after-paint` on the offscreen platform,
// timed from outside (spawn to exit), so loading Qt and the program counts.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs bravik once; false when it could not start or did not end cleanly.
bool RunToFirstPaint() {
    std::string program = BRAVIK_PATH;
    std::vector<char*> argv = {program.data(), const_cast<char*>("--default-hull"),
                               const_cast<char*>("--quit-after-paint"), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartToBoardPainted(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = RunToFirstPaint();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (!ok) {
            state.SkipWithError("bravik did not paint its board and end");
            break;
        }
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(StartToBoardPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
