#include "shell/view/ContrastRatio.h"

#include <gtest/gtest.h>

namespace {

// Figures as WCAG's own examples and common calculators give them.
TEST(ContrastRatio, MatchesTheKnownFiguresInEitherOrder) {
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {255, 255, 255}, 1.0},
        {{0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},  // the lightest grey for text on white
        {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
        {{255, 0, 0}, {255, 255, 255}, 4.0},
        {{255, 0, 0}, {0xCC, 0xCC, 0xCC}, 2.49},  // red on pale grey, short of the shape contrast
        {{0, 0, 255}, {0, 0, 0}, 2.44},
        {{0x80, 0, 0}, {0, 0xFF, 0}, 7.98},
        {{1, 1, 1}, {0, 0, 0}, 1.006},  // the linear part of the curve near black
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.a.red) << "," << int(c.a.green) << "," << int(c.a.blue) << " on "
                                        << int(c.b.red) << "," << int(c.b.green) << "," << int(c.b.blue));
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005);
        EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
    }
}

TEST(ContrastRatio, LuminanceWeighsGreenMostAndBlueLeast) {
    EXPECT_NEAR(relativeLuminance({255, 0, 0}), 0.2126, 1e-9);
    EXPECT_NEAR(relativeLuminance({0, 255, 0}), 0.7152, 1e-9);
    EXPECT_NEAR(relativeLuminance({0, 0, 255}), 0.0722, 1e-9);
    EXPECT_NEAR(relativeLuminance({128, 128, 128}), 0.2159, 1e-4);
}

}  // namespace
