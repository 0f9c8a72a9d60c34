/*
 * Shows the installation's HTML manual in a window with a contents list, a search box with a
 * results list, and a browser. The constructor builds the widgets, then readPages reads the
 * contents page, collects each distinct relative .html link on it and stores every page's title,
 * file and plain text. Both lists keep the page's file name in Qt::UserRole, and showPage loads
 * that file. Search matches the trimmed words case-insensitively against each page's plain text
 * and remembers them, so picking a result selects their first occurrence in the browser.
 */
#include "ui/manual_window.h"

#include "core/project/names.h"
#include "core/project/paths.h"
#include "widgets/window_placement.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace vornik {

namespace {

const QString kCaption = QStringLiteral("Руководство");
const QString kContentsCaption = QStringLiteral("Содержание:");
const QString kSearchCaption = QStringLiteral("Поиск:");
const QString kSearchHint = QStringLiteral("слово, например: дверь");
const QString kNothingFound = QStringLiteral("ничего не найдено");
const QString kMissing = QStringLiteral("<p>Руководство не найдено: нет файла %1. Переустановите конструктор.</p>");
constexpr QSize kWindowSize(1000, 700);
// Wide enough for the longest title of the contents.
constexpr int kSideWidth = 330;

QString ReadPage(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty string; for the contents page, readPages treats
    // that as no manual at all.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString TitleOf(const QString &html)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    // A page without a title tag gets an empty capture, so it is listed with an empty title.
    return title.match(html).captured(1).trimmed();
}

} // namespace

ManualWindow::ManualWindow(const QString &installFolder, QWidget *owner)
    // A window of its own, not the owner's child: it also opens while the owner is disabled.
    : QWidget(nullptr, Qt::Window)
    , m_folder(JoinPath(installFolder, names::kManualFolder))
    , m_owner(owner)
{
    setWindowTitle(kCaption);
    if (owner != nullptr)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    auto *splitter = new QSplitter(this);
    auto *side = new QWidget(splitter);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(kContentsCaption, side));
    m_contents = new QListWidget(side);
    // Stretch 2 against the results list's 1 gives the contents two thirds of the spare height.
    sideLayout->addWidget(m_contents, 2);
    sideLayout->addWidget(new QLabel(kSearchCaption, side));
    m_search = new QLineEdit(side);
    m_search->setPlaceholderText(kSearchHint);
    m_search->setClearButtonEnabled(true);
    sideLayout->addWidget(m_search);
    m_results = new QListWidget(side);
    sideLayout->addWidget(m_results, 1);
    m_browser = new QTextBrowser(splitter);
    // Links to outside addresses open in the system browser, while links between manual pages are
    // followed inside this browser.
    m_browser->setOpenExternalLinks(true);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // With the 1000-pixel window, the side starts at 330 pixels and the browser at 670.
    splitter->setSizes({kSideWidth, kWindowSize.width() - kSideWidth});
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(kWindowSize);

    readPages();
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { showPage(item->data(Qt::UserRole).toString()); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { search(m_search->text()); });
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        showPage(item->data(Qt::UserRole).toString());
        // Uses the words of the last search, so the first match is selected after the page loads.
        m_browser->find(m_words);
    });
    if (m_pages.isEmpty())
        m_browser->setHtml(kMissing.arg(JoinPath(m_folder, names::kManualContents)));
    else
        showPage(m_pages.first().file);
}

void ManualWindow::readPages()
{
    // The first page lists the others: its links to pages of the manual are the contents.
    const QString first = ReadPage(JoinPath(m_folder, names::kManualContents));
    if (first.isEmpty())
        return;
    QStringList files = {names::kManualContents};
    // Quotes, '#' and ':' are excluded, so only plain relative links match; a link with an anchor
    // or a scheme is skipped.
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"#:]+\\.html)\">"));
    for (auto match = link.globalMatch(first); match.hasNext();) {
        const QString file = match.next().captured(1);
        // A page linked twice, or the contents page linking to itself, is listed once, in
        // first-link order.
        if (!files.contains(file))
            files << file;
    }
    for (const QString &file : files) {
        // A linked page that cannot be read is still listed, with an empty title and no searchable
        // text.
        const QString html = ReadPage(JoinPath(m_folder, file));
        QTextDocument document;
        document.setHtml(html);
        m_pages.append({TitleOf(html), file, document.toPlainText()});
        auto *item = new QListWidgetItem(m_pages.last().title, m_contents);
        item->setData(Qt::UserRole, file);
    }
}

void ManualWindow::showPage(const QString &file)
{
    m_browser->setSource(QUrl::fromLocalFile(JoinPath(m_folder, file)));
}

void ManualWindow::open()
{
    // Recentres only when hidden, so a window the user has moved stays where it is when opened
    // again while shown.
    if (!isVisible())
        CentreOver(this, m_owner);
    show();
    raise();
    activateWindow();
}

QStringList ManualWindow::search(const QString &words)
{
    m_words = words.trimmed();
    m_results->clear();
    QStringList found;
    // Blank words empty the results and return nothing, without adding the not-found line.
    if (m_words.isEmpty())
        return found;
    for (const Page &page : m_pages) {
        if (!page.text.contains(m_words, Qt::CaseInsensitive))
            continue;
        found << page.title;
        auto *item = new QListWidgetItem(page.title, m_results);
        item->setData(Qt::UserRole, page.file);
    }
    if (found.isEmpty())
        new QListWidgetItem(kNothingFound, m_results);
    return found;
}

} // namespace vornik
