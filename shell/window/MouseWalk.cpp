#include "shell/window/MouseWalk.h"

#include "game/GameSession.h"
#include "game/Walk.h"
#include "shell/view/BoardView.h"

#include <algorithm>

MouseWalk::MouseWalk(GameSession& session, BoardView& view, std::function<void(std::uint16_t)> step,
                     QObject* parent)
    : QObject(parent), session_(session), step_(std::move(step)) {
    // One shot at a time: a step that opens a modal dialog must not be followed by another
    // while the dialog runs.
    timer_.setSingleShot(true);
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, &MouseWalk::nextStep);
    connect(&view, &BoardView::squareClicked, this, &MouseWalk::click);
}

void MouseWalk::click(int row, int col) {
    stop();
    plan_ = planClick(session_, row, col);
    std::reverse(plan_.begin(), plan_.end());
    generation_ = session_.boardGeneration;
    nextStep();
}

void MouseWalk::stop() {
    timer_.stop();
    plan_.clear();
}

void MouseWalk::nextStep() {
    // A step that completed the level brought a new board: the rest of the plan is for the old one.
    if (plan_.empty() || session_.boardGeneration != generation_) {
        stop();
        return;
    }
    const std::uint16_t command = plan_.back();
    plan_.pop_back();
    step_(command);
    if (session_.boardGeneration != generation_) plan_.clear();
    if (!plan_.empty()) timer_.start();
}
