#include "shell/view/ScreenTileSize.h"

namespace {

constexpr std::int16_t kSmallest = 18;
constexpr std::int16_t kLargest = 47;
// The board most levels fit in.
constexpr int kColumns = 20;
constexpr int kRows = 16;

}  // namespace

std::int16_t tileSizeForScreen(QSize available) {
    for (std::int16_t size = kLargest; size > kSmallest; --size) {
        const int pitch = size + 1;
        // Compared as three times the board against twice the screen: no rounding of thirds.
        if (3 * kColumns * pitch <= 2 * available.width() && 3 * kRows * pitch <= 2 * available.height())
            return size;
    }
    return kSmallest;
}
