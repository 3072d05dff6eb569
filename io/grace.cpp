#include "io/grace.h"

void openGrace(Grace& grace, long long now) {
    grace.open = true;
    grace.repeated = false;
    grace.lastPress = now;
}

void closeGrace(Grace& grace) { grace.open = false; }

bool belongsToStop(Grace& grace, long long now) {
    if (!grace.open) {
        return false;
    }
    const long long room = grace.repeated ? nextRepeatMilliseconds : firstRepeatMilliseconds;
    if (now - grace.lastPress >= room) {
        // The key was let go: the grace is over until the next stop.
        grace.open = false;
        return false;
    }
    grace.repeated = true;
    grace.lastPress = now;
    return true;
}
