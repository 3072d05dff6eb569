#include "io/ending.h"

#include <atomic>

namespace {

// Atomic: a signal handler asks whether there is any.
std::atomic<bool (*)()> ending{nullptr};

}  // namespace

void setEnding(bool (*work)()) { ending = work; }

bool endingSet() { return ending.load() != nullptr; }

bool runEnding() {
    bool (*const work)() = ending.exchange(nullptr);
    return work == nullptr || work();
}
