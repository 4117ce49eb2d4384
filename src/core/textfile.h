#pragma once
// Text files of the working folder: Windows-1252, one record per line, CR LF.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

QString decode1252(const QByteArray &bytes);
// Characters outside the code page become '?'.
QByteArray encode1252(const QString &text);

// Whole lines, as the line reader returns them: split at CR LF (a lone CR or
// LF also ends a line, for files edited elsewhere); a final line without its
// CR LF is still a line; no empty line is made up after the last CR LF.
QStringList splitLines(const QString &text);
// The same lines as views into `text`, valid while `text` lives: long files
// are scanned without a copy per line.
QList<QStringView> splitLineViews(const QString &text);

// A regular file, or a link to one: the only kind that is read. A pipe,
// a device or a folder reads as a missing file.
bool fichierOrdinaire(const QString &path);
// Whether a write may go to `path`: it names a regular file, or a link to
// one, or nothing yet (no folder, pipe, device or dangling link), and a
// relative path, as written, does not climb out of the working folder.
// A write through a link goes to the link's target.
bool ecritureAutorisee(const QString &path);

// Reads a whole file. Returns false (and leaves `text` empty) when the file
// cannot be opened or is not a regular file; a missing file is not an error
// for callers that treat it as empty, so they decide.
bool readText(const QString &path, QString &text);
bool readLines(const QString &path, QStringList &lines);

// The item reader: leading blanks skipped (trailing ones kept), an item ends
// at a comma or at the end of a line, an item that begins with a double
// quote runs to the closing quote (quotes dropped, commas inside kept; what
// follows up to the next comma or line end is skipped). A quote not closed on
// its line runs to the line's end.
class ItemReader {
public:
    explicit ItemReader(const QString &text);
    bool atEnd() const;
    QString next();
    // The same item as a view into the reader's text, valid while the
    // reader lives: long files are scanned without a copy per item.
    QStringView nextView();

private:
    QString text_;
    qsizetype pos_ = 0;
};

QStringList readItems(const QString &text);
bool readItemsFromFile(const QString &path, QStringList &items);

// Writing puts each text unchanged followed by CR LF. All three return false
// when the file cannot be written completely (read-only folder, full disk)
// or when `ecritureAutorisee` refuses the path.
// The file is replaced whole: on failure the old content stays. A file that
// already holds exactly these bytes is left alone, and that is a success.
bool writeLines(const QString &path, const QStringList &lines);
// Appends never truncate: the file is opened in append mode, created if
// missing; a whole line is added or nothing (a failed append is cut back).
bool appendLine(const QString &path, const QString &line);
// Creates the file empty if it is missing, leaves it alone otherwise.
bool touchFile(const QString &path);

} // namespace core
