#pragma once

// Before the application object exists: when no platform is chosen, or the
// offscreen one is, run offscreen on a screen large enough for the window at
// its place, without fake frame margins.
void prepareHeadless();
