/*
 * Draws one progress line over itself on standard error and wipes it at the end. startProgress has
 * to come first, since it sets the fields the others read; showProgress may then be called as
 * often as wanted, because it returns at once unless a redraw is due. The width ties drawing and
 * clearing together: it is 0 while no line stands, and otherwise says how much to blank.
 */
#include "dialogue/progress.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#ifdef _WIN32
#include <io.h>

#include <cstdio>
#else
#include <unistd.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// A run shorter than this shows no progress at all; then the line is drawn again at most this
// often.
constexpr std::chrono::milliseconds quietStart{1000};
constexpr std::chrono::milliseconds redrawEvery{100};
constexpr int barWidth = 10;

// "1 h 02 min", "3 min 04 s", "5 s": a time left, as long as it needs to be.
std::string duration(double seconds) {
    // Rounding comes before the choice of units, so 59.7 becomes 60 and reads "1 min 00 s", not
    // "60 s".
    const long long whole = std::llround(seconds);
    if (whole >= 3600) {
        const long long minutes = whole / 60 % 60;
        return std::to_string(whole / 3600) + " h " + (minutes < 10 ? "0" : "") +
               std::to_string(minutes) + " min";
    }
    if (whole >= 60) {
        const long long rest = whole % 60;
        return std::to_string(whole / 60) + " min " + (rest < 10 ? "0" : "") +
               std::to_string(rest) + " s";
    }
    return std::to_string(whole) + " s";
}

// "generation 1200 of 5000 [##        ] 24%, 1234 generations/s, 3 s left"
std::string progressLine(long long done, long long total, double seconds) {
    // A total of 0 counts as finished, which also avoids dividing by it.
    const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1;
    // Cut down, not rounded: 1200 of 5000 is 0.24, which fills 2 of 10 places. done must stay from
    // 0 to total, as a negative count would become a huge string length below.
    const auto filled = static_cast<int>(share * barWidth);
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    const std::string left =
        rate > 0 ? duration(static_cast<double>(total - done) / rate) + " left" : "";
    return "generation " + std::to_string(done) + " of " + std::to_string(total) + " [" +
           std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(barWidth - filled), ' ') + "] " +
           std::to_string(static_cast<int>(share * 100)) + "%, " +
           std::to_string(static_cast<long long>(rate)) + " generations/s, " + left;
}

}  // namespace

bool errorsAtTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

void startProgress(Progress& progress, long long total) {
    progress.total = total;
    progress.terminal = errorsAtTerminal();
    progress.start = Clock::now();
    progress.drawn = progress.start;
    progress.width = 0;
}

double secondsSoFar(const Progress& progress) {
    return std::chrono::duration<double>(Clock::now() - progress.start).count();
}

void showProgress(Progress& progress, long long done) {
    const Clock::time_point now = Clock::now();
    // With width 0 the redraw interval is not looked at, so the first line waits for quietStart
    // alone.
    if (!progress.terminal || now - progress.start < quietStart ||
        (progress.width > 0 && now - progress.drawn < redrawEvery)) {
        return;
    }
    std::string line = progressLine(done, progress.total, secondsSoFar(progress));
    // A shorter line than the last one blanks what the last one left.
    const std::size_t width = line.size();
    line.resize(std::max(width, progress.width), ' ');
    std::cerr << '\r' << line << std::flush;
    // The width without the padding, as blanks need no blanking next time.
    progress.width = width;
    progress.drawn = now;
}

void clearProgress(Progress& progress) {
    if (progress.width > 0) {
        std::cerr << '\r' << std::string(progress.width, ' ') << '\r' << std::flush;
        // A second call then does nothing.
        progress.width = 0;
    }
}
