#pragma once
// Line counts of list files, as the category screens show them.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace menu {

struct Comptage {
    qint64 lignes = 0;
    // ';' characters on the last line (none for an empty file or an empty
    // last line): two or more make a multi-solution list.
    int pointsVirgulesDerniere = 0;
};

// Counts lines as the line reader splits them: at CR LF, or a lone CR or
// LF; a last line without its line end counts; no line is made up after
// the last line end. Works on raw bytes: line ends and ';' are the same in
// every code page the lists use.
Comptage compter(const QByteArray &octets);

// The file read whole and counted; nothing when it cannot be opened.
std::optional<Comptage> compterFichier(const QString &chemin);

} // namespace menu
