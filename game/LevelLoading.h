#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/TextLevelHost.h"

#include <string>

// Every way a level comes into play: each calls a format's reader and then sets the status and
// the title itself.

// Replaces the board with level `session.level` of `session.levelDataFile`. Discards the saved
// position first, and the move history whatever the outcome. On success: "Level %d" status, title, fit, moves 0; facing untouched. On any
// failure (short read, level outside 0..49, counts 0 or above 32767, too many cells, no player
// square) there is no board and title, status and moves keep their values; nothing is shown.
void loadLevel(GameSession& session, GameHost& host);

// Command 1200: asks for a text level file and puts the level it draws in play. `level` and
// `moves` are left as they are; the status shows the file's full path as soon as the file opens.
// A file that draws no usable level (no two counts, a count below 3 or above 32767, too many
// cells, no "M") leaves no board and shows nothing: the next paint brings back level `level`.
// Collections (.xsb, .sok, .txt, .slc) chosen in the dialog open as openLevelFile says. The dialog
// opens in `session.openFolder`, which then becomes the chosen file's folder.
void loadTextLevel(GameSession& session, GameHost& host, TextLevelHost& textHost);

// The text level file at `path`, as command 1200 reads it once its dialog has chosen it. False
// only when it was read and drew no level, which the open command passes over in silence.
bool loadTextLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path);

// Opens the level file at `path` as command 1200 does once its dialog has chosen it: names
// ending in .xsb, .sok or .txt (any case) are collections, everything else a text level file.
// A collection with one level plays it at once; with more, the player picks one from its list.
// A refused collection is named with its reason in a message box and changes nothing. False as
// loadTextLevelFile says.
bool openLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path);

// Plays a collection already read, as openLevelFile does once its file is read: one level at
// once, more from their list. `fileName` stands in the title and the records; `origin` becomes
// the session's `opened` once a level of it is in play.
void playCollection(GameSession& session, GameHost& host, TextLevelHost& textHost, LevelCollection collection,
                    const std::string& fileName, LevelOrigin origin = {});

// A file named outside the game (on the command line): as openLevelFile, but every file that
// cannot be opened, read or played gets a box naming it and what is wrong.
void openNamedLevelFile(GameSession& session, GameHost& host, TextLevelHost& textHost, const std::string& path);

// Loads the level in play afresh: the collection level while one is in play, else level `level`
// of the level data file.
void reloadLevelInPlay(GameSession& session, GameHost& host);
