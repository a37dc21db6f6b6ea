#pragma once

#include "core/rules/Cell.h"

// The letters that draw a square in a text level file. Every other character is empty floor.
constexpr char LETTER_WALL = 'X';
constexpr char LETTER_TRASH = 'T';
constexpr char LETTER_CAN = 'C';
constexpr char LETTER_FILLED_CAN = 'F';
constexpr char LETTER_PLAYER = 'M';
constexpr char LETTER_BACKGROUND = 'B';

// The square a character of a text level file draws.
constexpr Cell cellFromLetter(char letter) {
    Cell cell;
    switch (letter) {
        case LETTER_WALL: cell.wall = 1; break;
        case LETTER_TRASH: cell.trash = 1; break;
        case LETTER_CAN: cell.can = 1; break;
        case LETTER_FILLED_CAN: cell.can = 1; cell.trash = 1; break;
        case LETTER_PLAYER: cell.player = 1; break;
        case LETTER_BACKGROUND: cell.background = 1; break;
        default: break;
    }
    return cell;
}
