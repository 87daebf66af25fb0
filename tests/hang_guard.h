#pragma once
// How long a test waits for what is sure to come (a window shown or given
// the keyboard, a program run to its end) before it takes the wait as hung.
// Only a hang reaches it: a slow or busy machine takes longer to get there,
// never a different result.

inline constexpr int kHungMs = 60000;
