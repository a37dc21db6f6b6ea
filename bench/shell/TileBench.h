#pragma once

// The repaint benchmarks for a screen of scale factor 2; registered only in the run on such a
// screen.
void registerScaleTwoBenchmarks();
