#pragma once

// True while the desktop says a screen reader runs (the accessibility bus's ScreenReaderEnabled).
// Asks the session bus each time, with a short wait; false without one.
bool screenReaderRunning();
