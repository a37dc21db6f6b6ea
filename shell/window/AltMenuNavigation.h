#pragma once

class QMenuBar;

// Makes Alt, pressed and released alone, put `bar` in keyboard mode, as on the desktops where that
// is the habit: the first menu is highlighted, Left and Right move along the bar, Down, Up, Enter
// and Space open the highlighted menu, and Escape or Alt again go back to the window. While the bar
// is in that mode the navigation keys are the bar's, not the window's accelerators.
void enableAltMenuNavigation(QMenuBar* bar);
