/*
 * Turns a solver's answer into help: marks for the next push, or a playback of the whole solution.
 * Both requests go through ask(), which starts a search on the asked lane, and answer() takes the
 * result when it comes. stamp_ ties the search and the marks to one position, so a result or a
 * repeated hint request counts only while it equals the session's positionStamp.
 */
#include "game/SolverHint.h"

#include "game/SearchBudget.h"
#include "game/Moves.h"
#include "core/text/Localised.h"

#include <cstddef>

namespace {

// The solver's letters in its direction order u d l r, as MoveHistory numbers directions.
struct Step {
    char letter;
    std::uint8_t direction;
    int rowStep, colStep;
    std::uint16_t command;
};
constexpr Step kSteps[] = {
    {.letter = 'u', .direction = 0, .rowStep = -1, .colStep = 0, .command = CMD_UP},
    {.letter = 'd', .direction = 1, .rowStep = 1, .colStep = 0, .command = CMD_DOWN},
    {.letter = 'r', .direction = 2, .rowStep = 0, .colStep = 1, .command = CMD_RIGHT},
    {.letter = 'l', .direction = 3, .rowStep = 0, .colStep = -1, .command = CMD_LEFT},
};

const Step* stepOf(char letter) {
    // Solutions write pushes as capitals and walking steps in lower case; both must find the same
    // entry, so 'U' - 'A' + 'a' gives 'u'.
    const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    for (const Step& s : kSteps) {
        if (s.letter == lower) return &s;
    }
    return nullptr;
}

SearchRequest askedRequest() {
    return {.mode = SearchMode::optimalThenAny,
            .maxSeconds = SolverHint::kWholeSeconds,
            .optimalSeconds = SolverHint::kShortestSeconds,
            .maxMemoryBytes = gameSearchMemory(kAskedSearchShare),
            .threads = spareSearchThreads()};
}

}  // namespace

SolverHint::SolverHint(GameSession& session, GameHost& host, SolverRuns& runs, AssistNotes& notes,
                       MovePlayback& playback)
    : session_(session), host_(host), runs_(runs), notes_(notes), playback_(playback) {}

void SolverHint::hint() {
    // Marks on the board are not enough: without the matching stamp, stored moves could be played
    // from a position they were not found for.
    if (session_.marks.hintShown() && stamp_ == session_.positionStamp) {
        takeHint();
        return;
    }
    ask(Purpose::hint);
}

void SolverHint::showSolution() { ask(Purpose::solution); }

void SolverHint::ask(Purpose purpose) {
    const auto puzzle = puzzleFromBoard(session_.board);
    if (!puzzle) {
        notes_.showNote(translatable("SolverNotes", "This board is too large for the solver."));
        return;
    }
    // Set before the search starts, because answer() compares it to recognise a result that came
    // for an earlier position.
    stamp_ = session_.positionStamp;
    runs_.start(SearchLane::asked, *puzzle, askedRequest(),
                [this, purpose](const SolveResult& result) { answer(purpose, result); });
}

void SolverHint::answer(Purpose purpose, const SolveResult& result) {
    if (stamp_ != session_.positionStamp) return;  // the position moved on; the lane was cancelled too late
    switch (result.status) {
    case SolveStatus::unsolvable: notes_.showNote(translatable("SolverNotes", "No solution: this position can no longer be won. Ctrl+U goes back to the last winnable position.")); return;
    case SolveStatus::limitReached:
        // A stopped search ends silently; running into any other limit is told to the player.
        if (result.limit != SolveLimit::stopped) notes_.showNote(translatable("SolverNotes", "No solution found within the search's limits."));
        return;
    case SolveStatus::solved: break;
    }
    if (result.solution.empty()) return;  // solved already; the completion has run
    if (purpose == Purpose::hint) {
        showHint(result.solution, result.optimal);
        return;
    }
    if (!result.optimal) notes_.showNote(translatable("SolverNotes", "This solution is not proven shortest."));
    // Playing the solution counts as help, as takeHint() does; merely showing a hint's marks
    // leaves the flag alone.
    session_.helped = true;
    playback_.start(result.solution);
}

void SolverHint::showHint(const std::string& solution, bool shortest) {
    // Finds the first capital, the next push. For "rrUl" with the player at row 4, column 2, push
    // is 2, hintMoves_ becomes "rrU", the walk is (4,3), (4,4) and the marked piece is at (3,4). A
    // solution without a push shows nothing.
    std::size_t push = 0;
    while (push < solution.size() && !(solution[push] >= 'A' && solution[push] <= 'Z')) ++push;
    if (push == solution.size()) return;
    hintMoves_ = solution.substr(0, push + 1);
    AssistMarks& marks = session_.marks;
    marks.walk.clear();
    int row = session_.playerRow, col = session_.playerCol;
    for (std::size_t i = 0; i < push; ++i) {
        const Step* s = stepOf(solution[i]);
        row += s->rowStep;
        col += s->colStep;
        marks.walk.push_back({row, col});
    }
    const Step* s = stepOf(solution[push]);
    marks.piece = {row + s->rowStep, col + s->colStep};
    marks.pushDirection = s->direction;
    notes_.showNote(shortest ? translatable("SolverNotes", "Hint: push the marked piece as the arrow shows; ask again to make it.")
                             : translatable("SolverNotes", "Hint (not proven shortest): push the marked piece; ask again to make it."));
    host_.invalidateBoard();
}

void SolverHint::takeHint() {
    // The loop runs over a copy, so it does not depend on hintMoves_ staying unchanged while the
    // moves are made.
    const std::string moves = hintMoves_;
    const std::uint32_t generation = session_.boardGeneration;
    session_.helped = true;
    for (char letter : moves) {
        // The push may complete the level, and its dialog loads the next board.
        if (session_.boardGeneration != generation) break;
        if (const Step* s = stepOf(letter)) onDirection(session_, host_, s->command);
    }
}

void SolverHint::positionChanged() {
    if (stamp_ == session_.positionStamp) return;
    // Once stamp_ has the new value it can no longer tell an old result apart, so the cancel below
    // has to follow: a cancelled search never calls its done.
    stamp_ = session_.positionStamp;
    runs_.cancel(SearchLane::asked);
    if (session_.marks.hintShown()) {
        session_.marks.walk.clear();
        session_.marks.piece = {-1, -1};
        host_.invalidateBoard();
    }
    notes_.clearNote();
}

void SolverHint::cancel() { runs_.cancel(SearchLane::asked); }
