#pragma once

#include <QIdentityProxyModel>

// A file dialog's Size and Date Modified columns written in the player's language (QLocale()'s
// default), not in the desktop's: Qt's file model always uses the system locale for them.
class FileDetailsInLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};
