// Writes the program's icon for the desktop's icon theme: one PNG per size, NxN/scrubbix.png.
#include "shell/window/ProgramIcon.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: iconbuild FOLDER NAME\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : kIconSizes) {
        const QString dir = QString("%1/%2x%2").arg(folder).arg(size);
        if (!QDir().mkpath(dir) || !programIconPicture(size).save(dir + "/" + name + ".png", "PNG")) {
            std::fprintf(stderr, "iconbuild: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
