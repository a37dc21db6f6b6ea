/*
 * Makes levels backwards: the pieces start on the cans and are pulled away, so undoing the pulls
 * as pushes always solves the result. levelSet tries one seed after another, gets a room from
 * makeRoom, and has it turned into a drawing by deepestLevels, which searches layer by layer, or
 * by scrambledLevel, which pulls at random. Squares are single indices, row times columns plus
 * column, and the searches rely on a rim of wall instead of range checks. Both share Area for the
 * player's reach, and their `occupied` grid must match the pieces whenever Area is asked.
 */
#include "game/RoomGenerator.h"

#include "game/FeatureRooms.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

// `below` must be at least 1, since it is the divisor; the result lies in 0 to `below` - 1.
int pick(std::mt19937& random, int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); }

// One arrangement in the layered search. Sorting the pieces and naming the player by the area's
// lowest square makes arrangements equal when they differ only in which piece is which or where in
// its area the player stands.
struct Position {
    std::vector<std::uint16_t> trash;  // ascending
    std::uint16_t player;              // the lowest square of the player's area
};

// Two raw bytes per square, so three pieces and the player take 8 bytes. Keys compare properly
// only for positions that are sorted and normalised, and within one room, where the number of
// pieces is fixed.
std::string key(const Position& p) {
    std::string k(reinterpret_cast<const char*>(p.trash.data()), p.trash.size() * 2);
    k.append(reinterpret_cast<const char*>(&p.player), 2);
    return k;
}

// A flood fill used over and over without clearing its marks. It refers to the room, which must
// outlive it, and each call of from() overwrites both the returned list and the answers of
// reached().
class Area {
public:
    explicit Area(const Room& room) : room_(room), mark_(room.floor.size(), 0) {}

    // Squares the player reaches from `start` with `occupied` in the way; marks them.
    const std::vector<int>& from(int start, const std::vector<std::uint8_t>& occupied) {
        // Raising the stamp makes all earlier marks stale at once. When the counter wraps to 0 the
        // marks are wiped, or old ones could pass for new.
        ++stamp_;
        if (stamp_ == 0) std::fill(mark_.begin(), mark_.end(), 0), stamp_ = 1;
        squares_.assign(1, start);
        mark_[static_cast<std::size_t>(start)] = stamp_;
        const int offsets[] = {-room_.columns, room_.columns, -1, 1};
        // The list is queue and result in one: squares added at the end are visited later by the
        // same loop. Neighbours are not range checked, so floor must never touch the edge of the
        // grid.
        for (std::size_t head = 0; head < squares_.size(); ++head) {
            for (int d : offsets) {
                const int n = squares_[head] + d;
                const auto i = static_cast<std::size_t>(n);
                if (!room_.floor[i] || occupied[i] || mark_[i] == stamp_) continue;
                mark_[i] = stamp_;
                squares_.push_back(n);
            }
        }
        return squares_;
    }
    // Speaks of the latest from() call only, so another fill in between changes the answer.
    bool reached(int sq) const { return mark_[static_cast<std::size_t>(sq)] == stamp_; }

private:
    const Room& room_;
    // For each square, the stamp of the last fill that reached it; 0 means none has since the last
    // wipe.
    std::vector<std::uint32_t> mark_;
    std::uint32_t stamp_ = 0;
    std::vector<int> squares_;
};

// Crops the drawing to the floor plus one square on each side: floor in rows 3 to 5 is drawn as
// rows 2 to 6. The player's square is tested before the pieces, and each of player, piece and
// empty floor has a second letter for standing on a can.
LevelDrawing draw(const Room& room, const std::vector<std::uint16_t>& trash, int player) {
    const int rows = room.rows, cols = room.columns;
    // Answers false outside the grid, so the neighbour test below may ask about squares beyond the
    // edge.
    auto at = [&](int r, int c) { return r >= 0 && c >= 0 && r < rows && c < cols && room.floor[static_cast<std::size_t>(r * cols + c)]; };
    int top = rows, bottom = 0, left = cols, right = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!at(r, c)) continue;
            top = std::min(top, r - 1), bottom = std::max(bottom, r + 1);
            left = std::min(left, c - 1), right = std::max(right, c + 1);
        }
    }
    LevelDrawing level;
    for (int r = top; r <= bottom; ++r) {
        std::string row;
        for (int c = left; c <= right; ++c) {
            const auto i = static_cast<std::size_t>(r * cols + c);
            if (!at(r, c)) {
                // Diagonal neighbours count too, which closes the corners of the wall; squares
                // touching no floor at all become 'B'.
                bool nearFloor = false;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) nearFloor = nearFloor || at(r + dr, c + dc);
                row += nearFloor ? 'X' : 'B';
                continue;
            }
            const bool t = std::find(trash.begin(), trash.end(), i) != trash.end();
            if (static_cast<int>(i) == player) row += room.can[i] ? 'P' : 'M';
            else if (t) row += room.can[i] ? 'F' : 'T';
            else row += room.can[i] ? 'C' : ' ';
        }
        level.rows.push_back(std::move(row));
    }
    return level;
}

// One piece pulled along a path, the others standing still, to a square far from the cans:
// breadth first over where the piece is and where the player stands after each pull, so a
// piece leaves a goal room or runs through a tunnel, which single random pulls seldom do.
// Pieces nearest the cans are tried first; false when none can get further away.
bool dragAway(const Room& room, Area& area, std::vector<std::uint16_t>& trash, std::vector<std::uint8_t>& occupied,
              int& player, const std::vector<int>& toCan, std::size_t roomToMove, std::mt19937& random) {
    constexpr std::size_t kMostStates = 4000;
    std::vector<std::size_t> order(trash.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::shuffle(order.begin(), order.end(), random);
    // The stable sort keeps the shuffled order among pieces equally far from the cans, so ties are
    // settled at random.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return toCan[trash[a]] < toCan[trash[b]]; });
    const int offsets[] = {-room.columns, room.columns, -1, 1};
    struct State {
        int piece, player;
    };
    std::vector<State> states;
    // Holds the piece's new square times 4 plus the direction. That is a whole state, because the
    // player always ends one step further on: square 37 pulled in direction 2 is 150.
    std::unordered_set<int> seen;
    for (std::size_t piece : order) {
        const int start = trash[piece];
        states.assign(1, {start, player});
        seen.clear();
        int farthest = toCan[static_cast<std::size_t>(start)];
        // The moving piece is marked in `occupied` only while its own state is expanded.
        occupied[static_cast<std::size_t>(start)] = 0;
        // The limit is tested once per expanded state, and one expansion adds up to 4, so the list
        // can end slightly above it, at 4003 at most.
        for (std::size_t head = 0; head < states.size() && states.size() < kMostStates; ++head) {
            // Copied, because push_back below may move the vector's storage.
            const State at = states[head];
            occupied[static_cast<std::size_t>(at.piece)] = 1;
            area.from(at.player, occupied);
            for (int k = 0; k < 4; ++k) {
                const int d = offsets[k], stand = at.piece + d, back = at.piece + 2 * d;
                // The order of the tests matters: once `stand` is known to be reached floor,
                // `back` is at most one step beyond it and so still within the grid.
                if (!area.reached(stand) || !room.floor[static_cast<std::size_t>(back)] || occupied[static_cast<std::size_t>(back)]) continue;
                if (!seen.insert(stand * 4 + k).second) continue;
                states.push_back({stand, back});
                farthest = std::max(farthest, toCan[static_cast<std::size_t>(stand)]);
            }
            occupied[static_cast<std::size_t>(at.piece)] = 0;
        }
        occupied[static_cast<std::size_t>(start)] = 1;
        const int before = toCan[static_cast<std::size_t>(start)];
        // No square further from the cans was found, so the next piece gets its turn.
        if (farthest <= before) continue;
        std::vector<State> far;
        // Keeps the outer half of the distance gained. From distance 2 with 8 as the farthest, the
        // sum is 10, so squares at distance 5 or more qualify.
        for (const State& s : states)
            if (toCan[static_cast<std::size_t>(s.piece)] > before && 2 * toCan[static_cast<std::size_t>(s.piece)] >= farthest + before)
                far.push_back(s);
        std::shuffle(far.begin(), far.end(), random);
        // The player must not end shut in, in a dead end or among the cans, with no pull left.
        const auto open = std::find_if(far.begin(), far.end(), [&](const State& s) {
            occupied[static_cast<std::size_t>(start)] = 0;
            occupied[static_cast<std::size_t>(s.piece)] = 1;
            const bool roomy = area.from(s.player, occupied).size() >= roomToMove;
            occupied[static_cast<std::size_t>(s.piece)] = 0;
            occupied[static_cast<std::size_t>(start)] = 1;
            return roomy;
        });
        // The test above puts `occupied` back after each try, so going on to another piece needs
        // no repair here.
        if (open == far.end()) continue;
        const State to = *open;
        // The grid, the piece and the player change together, as the next fill depends on all
        // three agreeing. The piece list may now be out of order.
        occupied[static_cast<std::size_t>(start)] = 0;
        occupied[static_cast<std::size_t>(to.piece)] = 1;
        trash[piece] = static_cast<std::uint16_t>(to.piece);
        player = to.player;
        return true;
    }
    return false;
}

// Counts 'F' only; a can under the player holds no piece. For feature rooms levelSet turns down 3
// of 5 pieces still on cans, but accepts 3 of 6.
int piecesOnCans(const LevelDrawing& level) {
    int on = 0;
    for (const std::string& row : level.rows) on += static_cast<int>(std::count(row.begin(), row.end(), 'F'));
    return on;
}

}  // namespace

// Fills each unvisited part of the floor once and wipes all but the biggest; among equals the one
// found first stays. Cans are not touched, so it has to run before they are placed, or some could
// be left in the wall.
void keepLargestArea(Room& room) {
    std::vector<std::uint8_t> none(room.floor.size(), 0);
    Area area(room);
    std::vector<int> best;
    std::vector<std::uint8_t> seen(room.floor.size(), 0);
    for (int sq = 0; sq < static_cast<int>(room.floor.size()); ++sq) {
        if (!room.floor[static_cast<std::size_t>(sq)] || seen[static_cast<std::size_t>(sq)]) continue;
        const auto& part = area.from(sq, none);
        for (int s : part) seen[static_cast<std::size_t>(s)] = 1;
        // Copied, since the next fill reuses the list behind `part`.
        if (part.size() > best.size()) best = part;
    }
    std::fill(room.floor.begin(), room.floor.end(), 0);
    for (int s : best) room.floor[static_cast<std::size_t>(s)] = 1;
}

std::optional<Room> makeRoom(const RoomShape& shape, std::mt19937& random) {
    if (shape.feature != RoomFeature::plain) return makeFeatureRoom(shape, random);
    Room room = emptyRoom(shape);
    addRectangles(room, shape, random);
    keepLargestArea(room);
    std::vector<int> floor;
    for (int i = 0; i < static_cast<int>(room.floor.size()); ++i)
        if (room.floor[static_cast<std::size_t>(i)]) floor.push_back(i);
    // Refuses rooms too cramped for their pieces: 4 pieces need at least 18 squares. It also
    // ensures that the loop below has enough squares.
    if (static_cast<int>(floor.size()) < 3 * shape.pieces + 6) return std::nullopt;
    std::shuffle(floor.begin(), floor.end(), random);
    // Taking the front of the shuffled list gives each can a square of its own.
    for (int k = 0; k < shape.pieces; ++k) room.can[static_cast<std::size_t>(floor[static_cast<std::size_t>(k)])] = 1;
    return room;
}

// Adds the rim of wall, one square on each side: a shape of 8 by 10 gives a grid of 10 by 12, with
// floor allowed in rows 1 to 8 and columns 1 to 10.
Room emptyRoom(const RoomShape& shape) {
    Room room{shape.rows + 2, shape.columns + 2, {}, {}};
    room.floor.assign(static_cast<std::size_t>(room.rows * room.columns), 0);
    room.can.assign(room.floor.size(), 0);
    return room;
}

// Lays overlapping rectangles of floor, then knocks single squares out. The result may fall into
// separate parts, which is why makeRoom calls keepLargestArea afterwards. `span` and both sizes
// must be at least 1.
void addRectangles(Room& room, const RoomShape& shape, std::mt19937& random) {
    auto at = [&](int r, int c) -> std::uint8_t& { return room.floor[static_cast<std::size_t>(r * room.columns + c)]; };
    for (int k = 0; k < shape.rectangles; ++k) {
        // Long thin strips make corridors; short wide ones make chambers.
        int h = 1 + pick(random, std::min(shape.span, shape.rows)), w = 1 + pick(random, std::min(shape.span, shape.columns));
        // Half the time the height is stretched, otherwise the width. With 8 rows the new height
        // is drawn from 2 to 8; with a single row it comes out as 2 and is cut back to 1 below.
        if (pick(random, 2) == 0) h = std::max(h, 2 + pick(random, std::max(1, shape.rows - 1)));
        else w = std::max(w, 2 + pick(random, std::max(1, shape.columns - 1)));
        h = std::min(h, shape.rows), w = std::min(w, shape.columns);
        // Leaves the rectangle inside the rim: height 3 in 8 rows starts at row 1 to 6, and from 6
        // it covers rows 6 to 8.
        const int top = 1 + pick(random, std::max(1, shape.rows - h + 1));
        const int left = 1 + pick(random, std::max(1, shape.columns - w + 1));
        for (int r = top; r < std::min(top + h, shape.rows + 1); ++r)
            for (int c = left; c < std::min(left + w, shape.columns + 1); ++c) at(r, c) = 1;
    }
    // Pillars may hit the same square twice or one that is wall already, so the number is an upper
    // limit.
    for (int k = 0; k < shape.pillars; ++k) at(1 + pick(random, shape.rows), 1 + pick(random, shape.columns)) = 0;
}

// Searches breadth first from the solved positions, one pull per layer, so the last layer found
// holds the positions needing the most pushes among those searched. The levels returned are random
// picks from it, at most `starts` of them.
std::vector<LevelDrawing> deepestLevels(const Room& room, const RoomShape& shape, std::mt19937& random) {
    Area area(room);
    std::vector<std::uint8_t> occupied(room.floor.size(), 0);
    // Expects `occupied` to be empty and leaves it empty, and overwrites the area's marks. The
    // player must stand on a square free of pieces.
    auto normalise = [&](Position& p) {
        for (auto t : p.trash) occupied[t] = 1;
        const auto& reach = area.from(p.player, occupied);
        p.player = static_cast<std::uint16_t>(*std::min_element(reach.begin(), reach.end()));
        for (auto t : p.trash) occupied[t] = 0;
    };
    Position solved;
    for (int i = 0; i < static_cast<int>(room.can.size()); ++i)
        if (room.can[static_cast<std::size_t>(i)]) solved.trash.push_back(static_cast<std::uint16_t>(i));
    std::unordered_set<std::string> seen;
    std::vector<Position> layer;
    // The player may end anywhere: one solved position per area left free by the pieces.
    for (auto t : solved.trash) occupied[t] = 1;
    std::vector<int> areaStarts;
    std::vector<std::uint8_t> covered(room.floor.size(), 0);
    for (int sq = 0; sq < static_cast<int>(room.floor.size()); ++sq) {
        const auto i = static_cast<std::size_t>(sq);
        if (!room.floor[i] || occupied[i] || covered[i]) continue;
        for (int s : area.from(sq, occupied)) covered[static_cast<std::size_t>(s)] = 1;
        areaStarts.push_back(sq);
    }
    for (auto t : solved.trash) occupied[t] = 0;
    for (int sq : areaStarts) {
        Position p = solved;
        p.player = static_cast<std::uint16_t>(sq);
        normalise(p);
        if (seen.insert(key(p)).second) layer.push_back(p);
    }
    const int offsets[] = {-room.columns, room.columns, -1, 1};
    std::vector<Position> deepest = layer;
    // The limit is looked at between layers only: a layer once begun is finished, so `seen` can
    // grow past it, and `deepest` is then merely the deepest layer reached.
    while (!layer.empty() && seen.size() < shape.maxPositions) {
        std::vector<Position> next;
        for (const Position& p : layer) {
            for (auto t : p.trash) occupied[t] = 1;
            area.from(p.player, occupied);
            for (std::size_t k = 0; k < p.trash.size(); ++k) {
                const int piece = p.trash[k];
                for (int d : offsets) {
                    // The player stands at piece + d and steps on to piece + 2d, pulling it along.
                    const int stand = piece + d, back = piece + 2 * d;
                    if (!area.reached(stand) || !room.floor[static_cast<std::size_t>(back)] || occupied[static_cast<std::size_t>(back)]) continue;
                    Position q = p;
                    q.trash[k] = static_cast<std::uint16_t>(stand);
                    std::sort(q.trash.begin(), q.trash.end());
                    q.player = static_cast<std::uint16_t>(back);
                    // New positions are collected raw and normalised after the loop, because
                    // normalising here would clear `occupied` and replace the marks that the
                    // remaining pulls of `p` are tested against.
                    next.push_back(std::move(q));
                }
            }
            for (auto t : p.trash) occupied[t] = 0;
        }
        layer.clear();
        for (Position& q : next) {
            normalise(q);
            if (seen.insert(key(q)).second) layer.push_back(std::move(q));
        }
        // The final layer of an exhausted search is empty, so the last one with content is kept.
        // If no pull is possible at all, that is the solved layer itself.
        if (!layer.empty()) deepest = layer;
    }
    std::vector<LevelDrawing> levels;
    std::shuffle(deepest.begin(), deepest.end(), random);
    for (const Position& p : deepest) {
        if (static_cast<int>(levels.size()) >= shape.starts) break;
        // The player starts on a random free square of its area that is no can.
        for (auto t : p.trash) occupied[t] = 1;
        std::vector<int> choices;
        for (int s : area.from(p.player, occupied))
            if (!room.can[static_cast<std::size_t>(s)]) choices.push_back(s);
        for (auto t : p.trash) occupied[t] = 0;
        // An area made up of cans alone offers no start, so the position is passed over and fewer
        // levels may come back.
        if (choices.empty()) continue;
        levels.push_back(draw(room, p.trash, choices[static_cast<std::size_t>(pick(random, static_cast<int>(choices.size())))]));
    }
    return levels;
}

// Walks at random away from the solved position. `outward` is the chance in percent that a step
// drags one piece far off instead of making a single pull; at 0 every step is a single pull.
std::optional<LevelDrawing> scrambledLevel(const Room& room, int pulls, std::mt19937& random, int outward) {
    Area area(room);
    std::vector<std::uint8_t> occupied(room.floor.size(), 0);
    std::vector<std::uint16_t> trash;
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(room.can.size()); ++i) {
        if (room.can[static_cast<std::size_t>(i)]) trash.push_back(static_cast<std::uint16_t>(i)), occupied[static_cast<std::size_t>(i)] = 1;
        else if (room.floor[static_cast<std::size_t>(i)]) free.push_back(i);
    }
    if (free.empty()) return std::nullopt;
    if (outward > 0) {
        // Out of the largest free area, not boxed in behind the packed cans.
        std::vector<int> largest;
        std::vector<std::uint8_t> seen(room.floor.size(), 0);
        for (int sq : free) {
            if (seen[static_cast<std::size_t>(sq)]) continue;
            const auto& part = area.from(sq, occupied);
            for (int s : part) seen[static_cast<std::size_t>(s)] = 1;
            if (part.size() > largest.size()) largest = part;
        }
        free = std::move(largest);
    }
    int player = free[static_cast<std::size_t>(pick(random, static_cast<int>(free.size())))];
    const int offsets[] = {-room.columns, room.columns, -1, 1};
    struct Pull {
        std::size_t piece;
        int d;
    };
    std::vector<Pull> choices;
    // Lists the pulls open to a player at `at`, judged against the current pieces, so the list is
    // out of date as soon as one moves.
    auto pullsFrom = [&](int at, std::vector<Pull>& out) {
        area.from(at, occupied);
        out.clear();
        for (std::size_t t = 0; t < trash.size(); ++t) {
            for (int d : offsets) {
                // The player stands at piece + d and steps on to piece + 2d, pulling it along.
                const int stand = trash[t] + d, back = trash[t] + 2 * d;
                if (area.reached(stand) && room.floor[static_cast<std::size_t>(back)] && !occupied[static_cast<std::size_t>(back)])
                    out.push_back({t, d});
            }
        }
    };
    const std::vector<int> toCan = outward > 0 ? distancesToCans(room) : std::vector<int>{};
    // A quarter of the free squares, but at least 4: 60 free squares ask for 15.
    const std::size_t roomToMove = std::max<std::size_t>(4, free.size() / 4);
    for (int k = 0; k < pulls; ++k) {
        // A successful drag uses up one step however many pulls its path takes. If no piece could
        // be dragged, the step falls through to an ordinary pull.
        if (outward > 0 && pick(random, 100) < outward && dragAway(room, area, trash, occupied, player, toCan, roomToMove, random))
            continue;
        pullsFrom(player, choices);
        // Stuck on the first step means the pieces have not left the cans, so there is no level;
        // stuck later, the pulls made so far are enough.
        if (choices.empty()) {
            if (k == 0) return std::nullopt;
            break;
        }
        if (outward > 0) {
            // Only pulls that leave the player room to move, while there are any.
            const auto shut = [&](const Pull& c) {
                const int from = trash[c.piece], to = from + c.d;
                occupied[static_cast<std::size_t>(from)] = 0, occupied[static_cast<std::size_t>(to)] = 1;
                const bool few = area.from(to + c.d, occupied).size() < roomToMove;
                occupied[static_cast<std::size_t>(from)] = 1, occupied[static_cast<std::size_t>(to)] = 0;
                return few;
            };
            // If every pull would shut the player in, the choices stay whole, so the scramble goes
            // on instead of ending here.
            if (!std::all_of(choices.begin(), choices.end(), shut)) std::erase_if(choices, shut);
        }
        const Pull pull = choices[static_cast<std::size_t>(pick(random, static_cast<int>(choices.size())))];
        const int from = trash[pull.piece], to = from + pull.d;
        occupied[static_cast<std::size_t>(from)] = 0;
        occupied[static_cast<std::size_t>(to)] = 1;
        trash[pull.piece] = static_cast<std::uint16_t>(to);
        player = to + pull.d;
    }
    // The player then wanders off to any square of its area.
    const auto& reach = area.from(player, occupied);
    // Walking moves no piece, so the level stays solvable from whichever square is drawn.
    player = reach[static_cast<std::size_t>(pick(random, static_cast<int>(reach.size())))];
    std::sort(trash.begin(), trash.end());
    return draw(room, trash, player);
}

// Each seed yields one level at most, and seeds that fail are skipped, so the titles can have
// gaps. With `pulls` above 0 the rooms are scrambled, otherwise searched for their deepest
// positions.
std::vector<LevelDrawing> levelSet(const RoomShape& shape, unsigned seed, int count, int pulls) {
    std::vector<LevelDrawing> levels;
    // Bounded, so a shape that makes no good rooms cannot loop for ever.
    for (unsigned s = seed; static_cast<int>(levels.size()) < count && s - seed < 100u * static_cast<unsigned>(count) + 100; ++s) {
        // A fresh generator per seed makes a level depend on its own seed and the settings, not on
        // the seeds tried before it.
        std::mt19937 random(s);
        const auto room = makeRoom(shape, random);
        if (!room) continue;
        std::optional<LevelDrawing> level;
        if (pulls > 0) {
            level = scrambledLevel(*room, pulls, random, shape.outward);
        } else {
            auto deepest = deepestLevels(*room, shape, random);
            // The list arrives shuffled, so its first entry is already a random choice.
            if (!deepest.empty()) level = std::move(deepest.front());
        }
        if (!level) continue;
        // A feature room whose pieces mostly stayed on their cans shows little of its feature.
        if (shape.feature != RoomFeature::plain && 2 * piecesOnCans(*level) > shape.pieces) continue;
        level->title = "seed " + std::to_string(s);
        levels.push_back(std::move(*level));
    }
    return levels;
}
