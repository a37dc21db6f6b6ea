#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

struct GameSession;
class BoardView;

// Mouse play on the board view: a click on a square the figure can reach walks it there by a
// shortest path, one direction command every kStepMs so that the walk is seen; a click on trash
// next to the figure pushes it. Each step goes through `step`, the same way as a key's command.
class MouseWalk : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepMs = 40;

    MouseWalk(GameSession& session, BoardView& view, std::function<void(std::uint16_t)> step,
              QObject* parent = nullptr);

    // Stops any walk and starts what a click on (row, col) asks for, the first step at once.
    void click(int row, int col);
    // Stops the walk where it is; every other command calls it first.
    void stop();
    bool walking() const { return !plan_.empty(); }

private:
    void nextStep();

    GameSession& session_;
    std::function<void(std::uint16_t)> step_;
    QTimer timer_;
    std::vector<std::uint16_t> plan_;  // commands still to come, the next one last
    std::uint32_t generation_ = 0;     // of the board the plan was made for
};
