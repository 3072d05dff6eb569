// Which Ctrl-Cs belong to the one that stopped a step: the same key pressed
// twice, or held down until the keyboard repeats it.
//
// A held key sends its first repeat after the keyboard's repeat delay,
// commonly half a second to two thirds of one, and then one every 30 to 40
// milliseconds. So a press belongs to the stop when it is the first after
// the stop and comes within firstRepeatMilliseconds of it, or comes within
// nextRepeatMilliseconds of the press before it that belonged. Once the
// user has answered a prompt and a new step began, no press belongs to an
// old stop: the next one cancels the new step.
#pragma once

constexpr long long firstRepeatMilliseconds = 800;
constexpr long long nextRepeatMilliseconds = 150;

// The presses since the last stop, in milliseconds of a steady clock.
struct Grace {
    bool open = false;        // a stop was taken, and no new step began since
    bool repeated = false;    // a press after the stop has belonged to it
    long long lastPress = 0;  // the stop, or the last press that belonged to it
};

// A Ctrl-C at now stopped a step: the presses after it may belong to it.
void openGrace(Grace& grace, long long now);

// A new step began after an answer: no press belongs to the old stop.
void closeGrace(Grace& grace);

// True if a Ctrl-C at now belongs to the stop, and then counts it as the
// press that the next must follow.
bool belongsToStop(Grace& grace, long long now);
