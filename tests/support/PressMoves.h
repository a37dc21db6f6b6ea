#pragma once

#include "game/GameHost.h"
#include "game/GameSession.h"
#include "game/Moves.h"

#include <string_view>

// Plays moves written as notation (u d l r, any case) as the keys would: one direction command
// each, whether it steps, pushes or is blocked.
inline void pressMoves(GameSession& session, GameHost& host, std::string_view moves) {
    for (const char m : moves) {
        switch (m | 0x20) {
        case 'u': onDirection(session, host, CMD_UP); break;
        case 'd': onDirection(session, host, CMD_DOWN); break;
        case 'l': onDirection(session, host, CMD_LEFT); break;
        default: onDirection(session, host, CMD_RIGHT); break;
        }
    }
}
