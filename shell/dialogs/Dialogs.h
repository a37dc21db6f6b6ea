#pragma once

#include <cstdint>
#include <span>

class QWidget;
class Speaker;
struct GameSession;
struct LevelCompleteTexts;
struct ScoreFile;
struct Settings;

// The program's modal dialogs, each owned by `owner` (the main window's client) and run to its end.
// Results: 0 for OK / Set / "~Next Level", 1 for Cancel / Escape / close / "~Restart Level".
// Every dialog widget carries the property "windowId" (its dialog id) and every control the
// property "controlId" (its id in the template), so help can find the panel for F1.

// Dialog 200 "You Did It!": shows the fact, moves, best and verdict of a completion already made
// (completeLevel). "~Next Level" advances the session's level by the completion rule.
int runLevelCompleteDialog(QWidget* owner, GameSession& session, const LevelCompleteTexts& texts);
// Dialog 100 "Select Game Level": on OK sets the session's level (0..49).
int runSelectLevelDialog(QWidget* owner, GameSession& session);
// Dialog 300 "Custom Bitmap Size": on OK sets settings.tileSize (18..47).
int runCustomSizeDialog(QWidget* owner, Settings& settings);
// Dialog 400 "Select Background Color": on Set writes the chosen index (0..15) to pendingColor.
int runBackgroundColorDialog(QWidget* owner, std::uint16_t& pendingColor);
// Dialog 500 "Scrubbix High Scores": the 50 best scores as the file holds them now, each with the
// level's fewest pushes where `bestPushes` knows them (0: not known).
void runHighScoresDialog(QWidget* owner, ScoreFile& scoreFile, std::span<const std::uint32_t> bestPushes = {});
// Dialog 1001 "Scrubbix Product Information".
void runProductInfoDialog(QWidget* owner);
