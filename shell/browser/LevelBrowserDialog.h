#pragma once

struct GameSession;
class GameHost;
class QWidget;

constexpr int kLevelBrowserHelpPanel = 2294;

// Game > Levels...: every level of the set in play as a small picture with its solved mark,
// bests and proven optimum, the progress through the set in the heading. Arrow keys, Page keys,
// Home and End move; Enter, a double click or "Play" plays the highlighted level from its start;
// Escape closes without a change. Modal to `owner`; the level in play is highlighted at the start.
void runLevelBrowserDialog(QWidget* owner, GameSession& session, GameHost& host);
