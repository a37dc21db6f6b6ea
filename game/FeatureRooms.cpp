#include "game/FeatureRooms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace {

int pick(std::mt19937& random, int below) { return static_cast<int>(random() % static_cast<unsigned>(std::max(1, below))); }

std::size_t at(const Room& room, int r, int c) { return static_cast<std::size_t>(r * room.columns + c); }

bool inside(const Room& room, int r, int c) { return r >= 1 && c >= 1 && r < room.rows - 1 && c < room.columns - 1; }

void fill(Room& room, int top, int left, int h, int w, std::uint8_t value) {
    for (int r = top; r < top + h; ++r)
        for (int c = left; c < left + w; ++c)
            if (inside(room, r, c)) room.floor[at(room, r, c)] = value;
}

// Walking distances over floor from `starts`; unreached squares keep the largest int.
std::vector<int> distancesFrom(const Room& room, const std::vector<int>& starts) {
    std::vector<int> dist(room.floor.size(), std::numeric_limits<int>::max());
    std::vector<int> queue;
    for (int s : starts) dist[static_cast<std::size_t>(s)] = 0, queue.push_back(s);
    const int offsets[] = {-room.columns, room.columns, -1, 1};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int sq = queue[head];
        for (int d : offsets) {
            const auto n = static_cast<std::size_t>(sq + d);
            if (!room.floor[n] || dist[n] != std::numeric_limits<int>::max()) continue;
            dist[n] = dist[static_cast<std::size_t>(sq)] + 1;
            queue.push_back(sq + d);
        }
    }
    return dist;
}

// Turns the whole grid upside down and/or mirrors it, so features land in any corner.
void flip(Room& room, bool vertical, bool horizontal) {
    Room turned = room;
    for (int r = 0; r < room.rows; ++r) {
        for (int c = 0; c < room.columns; ++c) {
            const std::size_t to = at(room, vertical ? room.rows - 1 - r : r, horizontal ? room.columns - 1 - c : c);
            turned.floor[to] = room.floor[at(room, r, c)];
            turned.can[to] = room.can[at(room, r, c)];
        }
    }
    room = std::move(turned);
}

// In the top left corner, `gh` × `gw` squares walled off from the rest, reached through
// straight passages dug from its bottom or right wall to the first floor beyond.
std::optional<Room> goalRoom(const RoomShape& shape, std::mt19937& random) {
    // Half as much floor again as cans: a packed room cannot be filled past its door row.
    const int gw = std::min(3 + pick(random, 3), shape.columns / 3);
    if (gw < 2) return std::nullopt;
    const int gh = (3 * shape.pieces + 2 * gw - 1) / (2 * gw);
    if (gh + 4 > shape.rows) return std::nullopt;
    Room room = emptyRoom(shape);
    addRectangles(room, shape, random);
    fill(room, 1, 1, gh + 1, gw + 1, 0);
    fill(room, 1, 1, gh, gw, 1);
    struct Door {
        int r, c, dr, dc;
    };
    std::vector<Door> doors;
    for (int c = 1; c <= gw; ++c) doors.push_back({gh + 1, c, 1, 0});
    for (int r = 1; r <= gh; ++r) doors.push_back({r, gw + 1, 0, 1});
    std::shuffle(doors.begin(), doors.end(), random);
    std::vector<int> entrances;
    for (const Door& d : doors) {
        if (static_cast<int>(entrances.size()) >= shape.entrances) break;
        const int sq = static_cast<int>(at(room, d.r, d.c));
        // Two doors side by side would be one wide door.
        bool nextToOne = false;
        for (int e : entrances) nextToOne = nextToOne || std::abs(e - sq) == 1 || std::abs(e - sq) == room.columns;
        if (nextToOne) continue;
        // The passage runs on until floor, at most a few squares, so a piece pulled out through
        // it leaves the player room to step back.
        int length = 1;
        while (length <= 5 && inside(room, d.r + length * d.dr, d.c + length * d.dc) &&
               !room.floor[at(room, d.r + length * d.dr, d.c + length * d.dc)])
            ++length;
        if (length > 5 || !inside(room, d.r + length * d.dr, d.c + length * d.dc)) continue;
        for (int k = 0; k < length; ++k) room.floor[at(room, d.r + k * d.dr, d.c + k * d.dc)] = 1;
        entrances.push_back(sq);
    }
    if (static_cast<int>(entrances.size()) < shape.entrances) return std::nullopt;
    keepLargestArea(room);
    if (!room.floor[at(room, 1, 1)]) return std::nullopt;
    int outside = 0;
    for (std::uint8_t f : room.floor) outside += f;
    if (outside - gh * gw < 2 * shape.pieces + 8) return std::nullopt;
    // Packed from the back: the free squares of the room, if any, are the ones by a door.
    const std::vector<int> dist = distancesFrom(room, entrances);
    std::vector<int> squares;
    for (int r = 1; r <= gh; ++r)
        for (int c = 1; c <= gw; ++c) squares.push_back(static_cast<int>(at(room, r, c)));
    std::stable_sort(squares.begin(), squares.end(),
                     [&](int a, int b) { return dist[static_cast<std::size_t>(a)] > dist[static_cast<std::size_t>(b)]; });
    for (int k = 0; k < shape.pieces; ++k) room.can[static_cast<std::size_t>(squares[static_cast<std::size_t>(k)])] = 1;
    flip(room, pick(random, 2) == 1, pick(random, 2) == 1);
    return room;
}

// Small rooms in the cells of a coarse grid, visited row by row, back and forth, each joined to
// the next by an L-shaped tunnel between their middles.
std::optional<Room> corridorRooms(const RoomShape& shape, std::mt19937& random) {
    constexpr int kCell = 9;
    const int across = shape.columns / kCell, down = shape.rows / kCell;
    if (across * down < 2) return std::nullopt;
    const int count = std::min(across * down, 3 + pick(random, 3));
    Room room = emptyRoom(shape);
    struct Chamber {
        int top, left, h, w;
    };
    std::vector<Chamber> chambers;
    for (int k = 0; k < count; ++k) {
        const int row = k / across, column = row % 2 == 0 ? k % across : across - 1 - k % across;
        const int h = 2 + pick(random, 3), w = 2 + pick(random, 3);
        // A margin of at least one square inside the cell keeps tunnels at least two long.
        const int top = 1 + row * kCell + 1 + pick(random, kCell - h - 1);
        const int left = 1 + column * kCell + 1 + pick(random, kCell - w - 1);
        chambers.push_back({top, left, h, w});
        fill(room, top, left, h, w, 1);
    }
    for (std::size_t k = 0; k + 1 < chambers.size(); ++k) {
        const Chamber &a = chambers[k], &b = chambers[k + 1];
        const int ra = a.top + pick(random, a.h), ca = a.left + pick(random, a.w);
        const int rb = b.top + pick(random, b.h), cb = b.left + pick(random, b.w);
        const bool acrossFirst = pick(random, 2) == 0;
        const int bendR = acrossFirst ? ra : rb, bendC = acrossFirst ? cb : ca;
        fill(room, std::min(ra, bendR), std::min(ca, bendC), std::abs(ra - bendR) + 1, std::abs(ca - bendC) + 1, 1);
        fill(room, std::min(rb, bendR), std::min(cb, bendC), std::abs(rb - bendR) + 1, std::abs(cb - bendC) + 1, 1);
    }
    // The cans fill the last rooms two thirds full at most, so a piece can be pulled off each.
    int placed = 0;
    for (std::size_t k = chambers.size(); k-- > 1 && placed < shape.pieces;) {
        const Chamber& c = chambers[k];
        std::vector<int> squares;
        for (int r = c.top; r < c.top + c.h; ++r)
            for (int col = c.left; col < c.left + c.w; ++col) squares.push_back(static_cast<int>(at(room, r, col)));
        std::shuffle(squares.begin(), squares.end(), random);
        for (std::size_t i = 0; i < 2 * squares.size() / 3 && placed < shape.pieces; ++i, ++placed)
            room.can[static_cast<std::size_t>(squares[i])] = 1;
    }
    if (placed < shape.pieces) return std::nullopt;
    flip(room, pick(random, 2) == 1, pick(random, 2) == 1);
    return room;
}

// About two and a half squares per piece in a near-square block with a few alcoves and
// pillars; the cans a loose cluster, spread over the squares nearest a random one.
std::optional<Room> crowdedRoom(const RoomShape& shape, std::mt19937& random) {
    const int area = (5 * shape.pieces + 1) / 2 + 2 + pick(random, shape.pieces / 2 + 1);
    const int w = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))) + pick(random, 2);
    const int h = (area + w - 1) / w;
    if (h + 2 > shape.rows || w + 2 > shape.columns) return std::nullopt;
    Room room = emptyRoom(shape);
    const int top = 2 + pick(random, shape.rows - h - 1), left = 2 + pick(random, shape.columns - w - 1);
    fill(room, top, left, h, w, 1);
    for (int k = 2 + pick(random, 3); k > 0; --k) {
        // An alcove: one square beyond a random side.
        switch (pick(random, 4)) {
            case 0: fill(room, top - 1, left + pick(random, w), 1, 1, 1); break;
            case 1: fill(room, top + h, left + pick(random, w), 1, 1, 1); break;
            case 2: fill(room, top + pick(random, h), left - 1, 1, 1, 1); break;
            default: fill(room, top + pick(random, h), left + w, 1, 1, 1); break;
        }
    }
    for (int k = pick(random, 3); k > 0; --k) fill(room, top + 1 + pick(random, h - 2), left + 1 + pick(random, w - 2), 1, 1, 0);
    keepLargestArea(room);
    std::vector<int> floor;
    for (int i = 0; i < static_cast<int>(room.floor.size()); ++i)
        if (room.floor[static_cast<std::size_t>(i)]) floor.push_back(i);
    if (static_cast<int>(floor.size()) < 2 * shape.pieces + 2) return std::nullopt;
    const std::vector<int> dist = distancesFrom(room, {floor[static_cast<std::size_t>(pick(random, static_cast<int>(floor.size())))]});
    std::stable_sort(floor.begin(), floor.end(),
                     [&](int a, int b) { return dist[static_cast<std::size_t>(a)] < dist[static_cast<std::size_t>(b)]; });
    // A solid block of cans could not be filled from outside, nor emptied by pulls.
    floor.resize(std::min(floor.size(), static_cast<std::size_t>(3 * shape.pieces / 2 + 1)));
    std::shuffle(floor.begin(), floor.end(), random);
    for (int k = 0; k < shape.pieces; ++k) room.can[static_cast<std::size_t>(floor[static_cast<std::size_t>(k)])] = 1;
    return room;
}

}  // namespace

std::optional<Room> makeFeatureRoom(const RoomShape& shape, std::mt19937& random) {
    switch (shape.feature) {
        case RoomFeature::goalRoom: return goalRoom(shape, random);
        case RoomFeature::corridors: return corridorRooms(shape, random);
        case RoomFeature::crowded: return crowdedRoom(shape, random);
        case RoomFeature::plain: break;
    }
    return std::nullopt;
}

std::vector<int> distancesToCans(const Room& room) {
    std::vector<int> cans;
    for (int i = 0; i < static_cast<int>(room.can.size()); ++i)
        if (room.can[static_cast<std::size_t>(i)]) cans.push_back(i);
    return distancesFrom(room, cans);
}
