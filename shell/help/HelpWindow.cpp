#include "shell/help/HelpWindow.h"

#include "shell/help/HelpPanelHtml.h"
#include "shell/placement/WindowPlacement.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const HelpLibrary& library, const QString& title)
    : QWidget(nullptr, Qt::Window), library_(library), browser_(new QTextBrowser(this)) {
    setWindowTitle(title);
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName("helpWindow");
    resize(kDefaultSize);

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    index_ = tools->addAction(tr("&Index"), this, &HelpWindow::showIndex);
    back_ = tools->addAction(tr("&Back"), this, &HelpWindow::back);
    forward_ = tools->addAction(tr("&Forward"), this, &HelpWindow::forward);
    index_->setObjectName("indexAction");
    // Alt with the underlined letter, as in the game's dialogs, beside the desktop's own keys.
    index_->setShortcut(QKeySequence::mnemonic(index_->text()));
    back_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Back) << QKeySequence::mnemonic(back_->text()));
    forward_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Forward) << QKeySequence::mnemonic(forward_->text()));
    index_->setEnabled(library_.indexPanel.has_value());
    // Tab reaches the buttons too, not only the text and its links.
    for (QAction* action : {index_, back_, forward_}) {
        if (QWidget* button = tools->widgetForAction(action)) button->setFocusPolicy(Qt::TabFocus);
    }
    setAccessibleName(title);
    browser_->setAccessibleName(title);

    // Links are ours to follow, so that back and forward know every panel that was shown.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // The link Tab reached, for a screen reader: the text's description names it.
    // Tab moves the text's cursor onto a link without a signal of its own: its key tells.
    browser_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(browser_);
    updateActions();
}

bool HelpWindow::showPanel(int number) {
    if (!library_.find(number)) return false;
    if (currentPanel() != number) {
        if (!history_.empty()) history_.resize(position_ + 1);
        history_.push_back(number);
        position_ = history_.size() - 1;
        display(number);
    }
    if (isMinimized()) showNormal();
    if (!isVisible() && !placedByPlayer_) place();
    show();
    raise();
    activateWindow();
    return true;
}

bool HelpWindow::showPanelFor(int number, QWidget* window) {
    if (!library_.find(number)) return false;
    QWidget* from = window ? window->window() : nullptr;
    // An open menu or list stands for the window it drops from.
    while (from && from->windowType() == Qt::Popup && from->parentWidget()) from = from->parentWidget()->window();
    if (from != this) {
        if (anchor_ && from == anchor_->window()) from = nullptr;
        // Asked for from another window than last time: it moves beside that one, unless the
        // player has put it somewhere.
        const bool elsewhere = from != dialog_.data();
        dialog_ = from;
        if (elsewhere && isVisible() && !placedByPlayer_) place();
    }
    return showPanel(number);
}

QWidget* HelpWindow::besideWhom() const {
    if (dialog_ && dialog_->isVisible()) return dialog_;
    return anchor_ ? anchor_->window() : nullptr;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget* back = besideWhom();
    close();
    if (back) back->activateWindow();
}

void HelpWindow::setAnchor(QWidget* gameWindow) {
    if (anchor_) anchor_->removeEventFilter(this);
    anchor_ = gameWindow;
    if (anchor_) anchor_->installEventFilter(this);
}

void HelpWindow::place() {
    QWidget* over = besideWhom();
    const QRect available = availableArea(over);
    // At first never larger than the screen offers, decorations included.
    const QSize inside = placedAt_ ? size() : kDefaultSize.boundedTo(available.size() - frameSizeFor(QSize(), over));
    const QSize frame = frameSizeFor(inside, over);
    const QPoint to = over ? besideOrOver(over->frameGeometry(), frame, available) : centredOver(available, frame, available);
    placedAt_ = to;
    placedSize_ = inside;
    resize(inside);
    move(to);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The game window refits itself to each level; the help window keeps beside it.
    if (watched == anchor_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
        !placedByPlayer_) {
        place();
    }
    if (watched == browser_ && event->type() == QEvent::KeyRelease) {
        const QTextCursor cursor = browser_->textCursor();
        const bool onLink = cursor.hasSelection() && !cursor.charFormat().anchorHref().isEmpty();
        const QString said = onLink ? tr("Link: %1").arg(cursor.selectedText()) : QString();
        if (said != browser_->accessibleDescription()) browser_->setAccessibleDescription(said);
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::moveEvent(QMoveEvent* event) {
    if (isVisible() && placedAt_ && pos() != *placedAt_) placedByPlayer_ = true;
    QWidget::moveEvent(event);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    if (isVisible() && placedAt_ && size() != placedSize_) placedByPlayer_ = true;
    QWidget::resizeEvent(event);
}

int HelpWindow::currentPanel() const { return history_.empty() ? 0 : history_[position_]; }

void HelpWindow::back() {
    if (position_ == 0 || history_.empty()) return;
    display(history_[--position_]);
}

void HelpWindow::forward() {
    if (position_ + 1 >= history_.size()) return;
    display(history_[++position_]);
}

void HelpWindow::showIndex() {
    if (library_.indexPanel) showPanel(*library_.indexPanel);
}

void HelpWindow::display(int number) {
    browser_->setHtml(QString::fromStdString(renderHelpPanel(library_, number).value_or(std::string{})));
    // The text is named after its panel, so that a new panel is told as it opens.
    if (const HelpPanel* panel = library_.find(number)) browser_->setAccessibleName(QString::fromStdString(panel->title));
    browser_->setAccessibleDescription(QString());
    if (library_.indexPanel == number) appendIndex();
    updateActions();
}

void HelpWindow::appendIndex() {
    // Written through a cursor, not as HTML: the viewer's HTML reader takes seconds over the tens of
    // thousands of lines of a large library, and its lists slow down with every item added.
    QTextDocument* document = browser_->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat line;
    line.setLeftMargin(kIndexIndent);
    const QTextCharFormat plain;
    QTextCharFormat link;
    link.setAnchor(true);
    link.setFontUnderline(true);
    link.setForeground(browser_->palette().link());
    const QString bullet = QStringLiteral("\u2022 ");
    const QString scheme = QLatin1String(kPanelLinkScheme) + QLatin1Char(':');
    cursor.beginEditBlock();
    for (const HelpIndexEntry& entry : helpIndexEntries(library_)) {
        cursor.insertBlock(line, plain);
        cursor.insertText(bullet, plain);
        link.setAnchorHref(scheme + QString::number(entry.number));
        cursor.insertText(QString::fromStdString(entry.title), link);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

void HelpWindow::followLink(const QUrl& url) {
    if (url.scheme() != QLatin1String(kPanelLinkScheme)) return;
    bool ok = false;
    const int number = url.path().toInt(&ok);
    if (ok) showPanel(number);
}

void HelpWindow::updateActions() {
    back_->setEnabled(position_ > 0 && !history_.empty());
    forward_->setEnabled(position_ + 1 < history_.size());
}
