#pragma once
// What the fuzz targets share: a throw-away working folder made current
// once per process, raw file access, and the check that stops the run.
#include "core/textfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

// A broken property is a finding as much as a crash: libFuzzer keeps the
// input that led here.
#define EXIGER(condition)                                                                  \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "Propriété rompue (%s:%d) : %s\n", __FILE__, __LINE__,     \
                         #condition);                                                      \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

inline QString dossierTravail;

inline void effacerDossier()
{
    if (!dossierTravail.isEmpty())
        QDir(dossierTravail).removeRecursively();
}

// Called from LLVMFuzzerInitialize: the program sets the C library's locale
// from the environment too (a French desktop must read the same files).
inline void preparer()
{
    std::setlocale(LC_ALL, "");
    QByteArray modele = QDir::tempPath().toLocal8Bit() + "/varlune-fuzz-XXXXXX";
    if (!mkdtemp(modele.data()) || chdir(modele.constData()) != 0)
        std::abort();
    dossierTravail = QString::fromLocal8Bit(modele);
    std::atexit(effacerDossier);
}

inline void ecrireOctets(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    EXIGER(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXIGER(f.write(octets) == octets.size());
}

inline QByteArray lireOctets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray octets(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A line of a list file as the format has it: a draw before the first ';',
// no comma, no double quote (the item reader would cut it there).
inline bool ligneDeListe(const QString &l)
{
    return l.indexOf(u';') > 0 && !l.contains(u',') && !l.contains(u'"');
}

} // namespace fuzz
