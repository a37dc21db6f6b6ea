/*
 * Replaces the displayed text of the size and date columns when the source is a QFileSystemModel;
 * other roles, columns and source models pass through unchanged.
 */
#include "shell/textlevel/FileDetailsInLanguage.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

QVariant FileDetailsInLanguage::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    // The file model understands only its own indexes, so the proxy's index is mapped first.
    const QModelIndex source = mapToSource(index);
    // Folders show no size, as in Qt's own column.
    if (index.column() == kSizeColumn) return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
}
