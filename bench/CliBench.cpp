// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// sumwright-eval as scripts run it: a whole process for one expression, and a process that
// reads many short expressions from standard input. The settings directory is an empty
// temporary one, so the stored variables are all 0 and nothing of the user's is read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/sw-cli-bench-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        const std::string command = "rm -rf '" + path_ + "'";
        if (std::system(command.c_str()) != 0) std::perror("rm");
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The argument and environment vectors for posix_spawn: this process's environment with the
// settings folder set and the locale fixed, so every run reads the same variables.
class SpawnVectors {
public:
    SpawnVectors(const std::vector<std::string>& args, const std::string& configHome)
        : args_(args), env_{"XDG_CONFIG_HOME=" + configHome, "LANG=C.UTF-8"} {
        for (char** e = environ; *e; ++e) {
            const std::string_view var = *e;
            if (!var.starts_with("XDG_CONFIG_HOME=") && !var.starts_with("LANG=") && !var.starts_with("LC_"))
                env_.emplace_back(var);
        }
        for (std::string& a : args_) argv_.push_back(a.data());
        argv_.push_back(nullptr);
        for (std::string& e : env_) envp_.push_back(e.data());
        envp_.push_back(nullptr);
    }
    char* const* Argv() const { return argv_.data(); }
    char* const* Envp() const { return envp_.data(); }

private:
    std::vector<std::string> args_, env_;
    std::vector<char*> argv_, envp_;
};

// Runs the program with args, standard input from inputPath (or /dev/null), standard
// output to /dev/null, and waits for it; its exit status.
int RunProgram(const std::vector<std::string>& args, const std::string& configHome, const char* inputPath) {
    const SpawnVectors vectors(args, configHome);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath ? inputPath : "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SW_EVAL_PROGRAM, &actions, nullptr, vectors.Argv(), vectors.Envp());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same with standard input and output on pipes, as for a coprocess or a filter: the
// program writes its answers out whenever it would wait for input, so this counts the
// writes that costs. The input is written and the output read as fast as they go.
int RunThroughPipes(const std::vector<std::string>& args, const std::string& configHome, const std::string& input) {
    const SpawnVectors vectors(args, configHome);

    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return -1;
    if (pipe2(out, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SW_EVAL_PROGRAM, &actions, nullptr, vectors.Argv(), vectors.Envp());
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    std::thread writer([&] {
        for (std::size_t done = 0; spawned == 0 && done < input.size();) {
            const ssize_t n = write(in[1], input.data() + done, input.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(in[1]);
    });
    char buffer[1 << 16];
    while (read(out[0], buffer, sizeof buffer) > 0) {
    }
    close(out[0]);
    writer.join();
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ShortExpressions(long lines) {
    const char* const kinds[] = {"3+4*2", "2*sin(30)+1", "sqr(5^2+7^2+11^2+(8-2)^2)", "1.5E-3*a+|b-2|", "pi*2"};
    std::string text;
    for (long i = 0; i < lines; ++i) text.append(kinds[i % 5]).push_back('\n');
    return text;
}

void BM_StartUpForOneExpression(benchmark::State& state) {
    const TempDir config;
    for (auto _ : state) {
        if (RunProgram({"sumwright-eval", "2*SIN(30)+1"}, config.Path(), nullptr) != 0) {
            state.SkipWithError("sumwright-eval failed");
            break;
        }
    }
}

// Times sumwright-eval reading text from a file on standard input, as the time per line.
void TimeLinesFromFile(benchmark::State& state, const std::string& text, long lines) {
    const TempDir config;
    const std::string input = config.Path() + "/lines.txt";
    {
        std::FILE* f = std::fopen(input.c_str(), "w");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
            state.SkipWithError("cannot write the input");
            return;
        }
    }
    for (auto _ : state) {
        if (RunProgram({"sumwright-eval"}, config.Path(), input.c_str()) != 0) {
            state.SkipWithError("sumwright-eval failed");
            break;
        }
    }
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Short expressions of the usual kinds, one a line; the time per line includes the one
// start-up, which 100,000 lines make negligible.
void BM_StandardInputPerLine(benchmark::State& state) {
    const long lines = state.range(0);
    TimeLinesFromFile(state, ShortExpressions(lines), lines);
}

// 20,000 lines of "1" in range(0) pairs of brackets. Past a depth of 64 the engine evaluates
// on a stack of its own: 64 and 65 show what changing to it costs a line.
void BM_NestedLinesPerLine(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    const long lines = 20000;
    const std::string line = std::string(depth, '(') + "1" + std::string(depth, ')') + "\n";
    std::string text;
    for (long i = 0; i < lines; ++i) text += line;
    TimeLinesFromFile(state, text, lines);
}

void BM_PipedInputPerLine(benchmark::State& state) {
    const TempDir config;
    const long lines = state.range(0);
    const std::string input = ShortExpressions(lines);
    for (auto _ : state) {
        if (RunThroughPipes({"sumwright-eval"}, config.Path(), input) != 0) {
            state.SkipWithError("sumwright-eval failed");
            break;
        }
    }
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_StartUpForOneExpression)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StandardInputPerLine)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_NestedLinesPerLine)
    ->Arg(64)
    ->Arg(65)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PipedInputPerLine)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
