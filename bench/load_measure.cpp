// What loading a 1000 x 1000 file of each format costs the program, beside reading its bytes.
//
// Usage: load_measure LIFE FOLDER [ROUNDS]. Writes the files into FOLDER, then in each round
// runs LIFE --size 1000x1000 on every file and on a file of three cells (answers "x" and "6"
// from a pipe, output to /dev/null), and reads every file with read(2) in 64 KiB blocks. A
// file's load is the CPU time (user + system) of its run less that of the three-cell run, the
// least of the rounds of each; its ratio is that load over the least time of its read.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "bench/load_texts.h"

namespace {

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Runs life on the file, with stdout to output; returns its CPU time in seconds, or -1.
double runLife(const char* life, const std::string& file, const char* output) {
    int answers[2];
    if (pipe(answers) != 0 || write(answers[1], "x\n6\n", 4) != 4) {
        return -1;
    }
    close(answers[1]);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(answers[0], 0);
        dup2(out, 1);
        execl(life, life, "--size", "1000x1000", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(answers[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double processTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The CPU time of reading the file with read(2), 64 KiB at a time.
double readTime(const std::string& file) {
    static char block[64 * 1024];
    const double start = processTime();
    const int descriptor = open(file.c_str(), O_RDONLY);
    while (read(descriptor, block, sizeof block) > 0) {
    }
    close(descriptor);
    return processTime() - start;
}

// True if the run's output shows a board of the file's live cells.
bool loadsItsBoard(const char* life, const std::string& file, const std::string& output) {
    if (runLife(life, file, output.c_str()) < 0) {
        return false;
    }
    std::ifstream shown(output);
    const std::string text{std::istreambuf_iterator<char>(shown), {}};
    return text.find("Live: " + std::to_string(loadtexts::liveCount()) + ",") != std::string::npos;
}

struct Least {
    double run = 1e9;
    double read = 1e9;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: load_measure LIFE FOLDER [ROUNDS]\n");
        return 2;
    }
    const char* life = argv[1];
    const std::string folder = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 7;
    std::vector<std::string> paths;
    for (const loadtexts::Format& format : loadtexts::formats) {
        paths.push_back(folder + "/" + format.file);
        std::ofstream(paths.back(), std::ios::binary) << format.text();
        if (!loadsItsBoard(life, paths.back(), folder + "/shown.txt")) {
            std::fprintf(stderr, "%s does not load as it should\n", paths.back().c_str());
            return 1;
        }
    }
    const std::string three = folder + "/three.rle";
    std::ofstream(three, std::ios::binary) << loadtexts::threeCells;
    double leastThree = 1e9;
    std::vector<Least> least(paths.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t at = 0; at < paths.size(); ++at) {
            const double base = runLife(life, three, "/dev/null");
            const double run = runLife(life, paths[at], "/dev/null");
            const double read = readTime(paths[at]);
            leastThree = base >= 0 && base < leastThree ? base : leastThree;
            least[at].run = run >= 0 && run < least[at].run ? run : least[at].run;
            least[at].read = read < least[at].read ? read : least[at].read;
        }
    }
    std::printf("%-14s %10s %10s %10s %7s\n", "format", "bytes", "load ms", "read ms", "ratio");
    for (std::size_t at = 0; at < paths.size(); ++at) {
        std::ifstream file(paths[at], std::ios::binary | std::ios::ate);
        const double load = least[at].run - leastThree;
        std::printf("%-14s %10lld %10.2f %10.3f %7.1f\n", loadtexts::formats[at].name,
                    static_cast<long long>(file.tellg()), load * 1e3, least[at].read * 1e3,
                    load / least[at].read);
    }
    std::printf("three-cell run: %.2f ms of CPU\n", leastThree * 1e3);
    return 0;
}
