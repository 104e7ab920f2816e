// Keeps the offscreen platform's notes on what it cannot do (raise, size hints) out of a run's
// output, so that a break report is not buried under them; every other message goes through.
#pragma once

namespace robustness {

void QuietenPlatformNotes();

}  // namespace robustness
