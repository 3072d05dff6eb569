// The rule and edges this run gives every board: what --rule and --wrap set
// on the command line, over whatever a board's source gives.
#pragma once

#include "board/lifelike.h"

// Sets the counts every board of the run plays, over a file's own.
void setRunRule(const Rule& rule);

// Whether --rule set the run's rule.
bool runRuleSet();

// Makes every board of the run wrap on both sides, or no longer.
void setRunWraps(bool wraps);

// The rule a board plays whose source gives sourceRule: the run's counts where --rule set
// them, and both sides wrapping where --wrap asked.
Rule boardRule(const Rule& sourceRule);
