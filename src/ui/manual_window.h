#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace vornik {

// The user manual: the HTML pages of the installation's manual folder, with the contents list of
// its first page and a search through every page.
class ManualWindow : public QWidget {
    Q_OBJECT

public:
    // Shown over the owner, and gone with it.
    ManualWindow(const QString &installFolder, QWidget *owner);

    // Shows the window over its owner; it keeps the page shown last.
    void open();
    // The titles of the pages whose text holds the words, in the order of the contents; the
    // results list shows them, and picking one shows the page at the first place found.
    QStringList search(const QString &words);

    QTextBrowser &browser() const { return *m_browser; }
    QListWidget &contents() const { return *m_contents; }
    QListWidget &results() const { return *m_results; }

private:
    struct Page {
        QString title;
        QString file;
        QString text;   // the page as plain text, for the search
    };

    void readPages();
    void showPage(const QString &file);

    QString m_folder;
    QWidget *m_owner;
    QList<Page> m_pages;
    QString m_words;
    QListWidget *m_contents = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_results = nullptr;
    QTextBrowser *m_browser = nullptr;
};

} // namespace vornik
