#pragma once
// The access keys of a menu's items, as Alt and a letter choose them.

#include <QAction>
#include <QMenu>
#include <QString>

#include <gtest/gtest.h>

#include <map>

// The letter after each '&' of the menu's items is taken once; with `everyItem`, every item has
// one (the Game menu). Submenus are checked on their own, where items may go without.
inline void expectDistinctAccessKeys(QMenu* menu, bool everyItem) {
    std::map<QChar, QString> taken;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString text = a->text();
        const qsizetype amp = text.indexOf(u'&');
        if (amp < 0 || amp + 1 >= text.size()) {
            EXPECT_FALSE(everyItem) << "no access key: " << text.toStdString();
            continue;
        }
        const QChar key = text[amp + 1].toLower();
        const auto [it, fresh] = taken.emplace(key, text);
        EXPECT_TRUE(fresh) << text.toStdString() << " takes the key of " << it->second.toStdString();
        if (a->menu()) expectDistinctAccessKeys(a->menu(), false);
    }
}
