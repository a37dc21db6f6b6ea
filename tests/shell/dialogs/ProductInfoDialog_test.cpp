#include "ModalDriver.h"

#include "shell/dialogs/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

TEST(ProductInfoDialog, ShowsThePlayerOurRightsLicenceAndWhereToReport) {
    whileOpenVoid([] { runProductInfoDialog(nullptr); }, [](TemplateDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Scrubbix Product Information");
        EXPECT_EQ(d.controlAs<QLabel>(256)->text(), "Copyright © 2026 The Scrubbix developers");
        EXPECT_EQ(d.controlAs<QLabel>(1002)->text(), "Free software under the MIT License");
        EXPECT_EQ(d.controlAs<QLabel>(1003)->text(), "Report problems as described in the README");
        for (const int id : {256, 1002, 1003}) EXPECT_TRUE(d.controlAs<QLabel>(id)->alignment() & Qt::AlignHCenter);
        auto* version = d.controlAs<QPushButton>(1);
        EXPECT_EQ(version->text(), "Versi&on 1.2");
        EXPECT_EQ(version->accessibleDescription(), "Closes this window") << "what pressing it does";
        EXPECT_TRUE(version->isDefault());
        const QPixmap picture = d.controlAs<QLabel>(5)->pixmap();
        EXPECT_FALSE(picture.isNull()) << "the player facing right";
        d.close();
    });
}

TEST(ProductInfoDialog, EndsByItsButtonEnterEscapeAndClose) {
    const std::vector<std::function<void(TemplateDialog&)>> ways = {
        [](TemplateDialog& d) { QTest::mouseClick(d.controlAs<QPushButton>(1), Qt::LeftButton); },
        [](TemplateDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
        [](TemplateDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TemplateDialog& d) { d.close(); },
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        int result = -1;
        whileOpenVoid([] { runProductInfoDialog(nullptr); }, [&](TemplateDialog& d) {
            QObject::connect(&d, &QDialog::finished, [&](int r) { result = r; });
            ways[i](d);
        });
        EXPECT_EQ(result, 1);
    }
}

}  // namespace
