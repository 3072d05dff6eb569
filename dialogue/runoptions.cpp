/*
 * Collects the options that write a board in one shared RunOptions and answers questions about
 * them. isRunOption recognises an argument, takeRunOption stores its value, and checkRunOptions,
 * called when the whole command line has been taken, judges the combination and settles the
 * format. The functions after it read the same state, so their answers hold only from then on. A
 * wrong command line comes back as a text, empty for none; a file that cannot be written is
 * reported on standard error here.
 */
#include "dialogue/runoptions.h"

#include <algorithm>
#include <iostream>
#include <iterator>

#include "formats/messages.h"
#include "io/unicode.h"
#include "sources/filewrite.h"

namespace {

RunOptions options;

// The option's names, long and short, in the order the loop below tries them.
struct Named {
    const char* name;
    const char* shortName;
};
constexpr Named runOptionNames[] = {
    {"--save", nullptr}, {"--generations", "-g"}, {"--output", "-o"}, {"--format", nullptr}};

// Reads a count from 0 to mostGenerations, digits only.
bool readGenerations(const std::string& value, long long& count) {
    count = 0;
    for (const char digit : value) {
        // Testing count before it grows keeps the product far inside long long: at most ten times
        // mostGenerations, plus 9.
        if (digit < '0' || digit > '9' || count > mostGenerations) {
            return false;
        }
        count = count * 10 + (digit - '0');
    }
    // The last digit is added after the loop's last test, so 1000000000001 gets through the loop
    // and is refused here. An empty value would otherwise pass as 0.
    return !value.empty() && count <= mostGenerations;
}

// Sets the option name to value; returns an empty text, or why value does not do.
std::string setOption(const std::string& name, const std::string& value) {
    if (name == "--generations") {
        return readGenerations(value, options.generations)
                   ? ""
                   : "--generations takes a count from 0 to " + std::to_string(mostGenerations) +
                         ", not '" + shownText(value) + "'";
    }
    if (name == "--format") {
        // Only tells whether the name is known; checkRunOptions turns the stored name into
        // options.format.
        WrittenFormat format{};
        options.formatName = value;
        return formatNamed(value, format)
                   ? ""
                   : "--format takes rle, cells or board, not '" + shownText(value) + "'";
    }
    // Only --save and --output get this far.
    if (value.empty()) {
        return name + " takes a FILE, and '' names none";
    }
    (name == "--save" ? options.save : options.output) = value;
    options.outputGiven = options.outputGiven || name == "--output";
    return "";
}

// The file whose format its name tells, where --format gives none.
const std::string& namedFile() { return options.save.empty() ? options.output : options.save; }

}  // namespace

bool isRunOption(const std::string& argument) {
    return std::any_of(std::begin(runOptionNames), std::end(runOptionNames),
                       [&argument](const Named& option) {
                           const std::string name = option.name;
                           // The '=' is part of the comparison, so --saved=x is not taken for
                           // --save. A short name has to be the whole argument: -g=5 does not
                           // match.
                           return argument == name || argument.rfind(name + "=", 0) == 0 ||
                                  (option.shortName != nullptr && argument == option.shortName);
                       });
}

std::string takeRunOption(int argc, const char* const* argv, int& at) {
    const std::string argument = argumentText(at, argv[at]);
    const std::size_t equals = argument.find('=');
    std::string name = argument.substr(0, equals);
    for (const Named& option : runOptionNames) {
        // From here on only long names count, so setOption need not know the short ones.
        name = option.shortName != nullptr && name == option.shortName ? option.name : name;
    }
    if (equals == std::string::npos && at + 1 == argc) {
        return name + " takes a value, and none is given";
    }
    if (equals == std::string::npos) {
        // at is left on the value itself, not on the argument after it.
        ++at;
        return setOption(name, argumentText(at, argv[at]));
    }
    // Only the first '=' divides, so --save=a=b names the file a=b.
    return setOption(name, argument.substr(equals + 1));
}

std::string checkRunOptions(bool fit, bool cells, bool file) {
    // A count of 0 is a run too; only the initial -1 means the game.
    const bool batch = options.generations >= 0;
    if (batch && !file) {
        return "--generations plays the board of a FILE (- for standard input), and none is given";
    }
    if (batch && (fit || cells || !options.save.empty())) {
        return std::string(fit ? "--size fit" : (cells ? "--cells" : "--save")) +
               " means nothing in a --generations run, which shows no board";
    }
    if (!batch && options.outputGiven) {
        return "--output names the file of a --generations run; the game writes to --save's";
    }
    if (!batch && options.save.empty() && !options.formatName.empty()) {
        return "--format goes with --generations or --save";
    }
    if (!options.formatName.empty()) {
        // The result can be ignored, as setOption has already tried this name.
        formatNamed(options.formatName, options.format);
        return "";
    }
    // A run to standard output keeps the initial format, rle. For a run to a file, save is known
    // to be empty by now, so namedFile gives the --output file.
    if ((batch && writesToStandardOutput()) || formatOfPath(namedFile(), options.format)) {
        return "";
    }
    return "the format of '" + shownText(namedFile()) +
           "' is not told by its extension (.rle, .cells, .txt or none): give --format";
}

const RunOptions& runOptions() { return options; }

bool writesToStandardOutput() {
    return options.save.empty() && (options.output.empty() || options.output == "-");
}

std::string writtenName() {
    return writesToStandardOutput() ? std::string("standard output") : shownText(namedFile());
}

bool mayWriteRunFile() {
    std::string problem;
    // A game without --save counts as standard output here, so it passes with no file to check.
    if (writesToStandardOutput() || mayWriteFile(namedFile(), problem)) {
        return true;
    }
    std::cerr << "life: cannot write " << writtenName() << ": " << problem << std::endl;
    return false;
}
