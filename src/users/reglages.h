#pragma once
// The settings record and its file settings.dat (five whole numbers, one a
// line, CR LF).
#include <QString>
#include <QtGlobal>

namespace users {

struct Reglages {
    // In declaration order; all 0 until the menu loads the user's file.
    qint16 seuilch = 0;
    qint16 seuilcb = 0;
    qint16 tempsparmot = 0;
    qint16 nbechantillon = 0;
    qint16 nbechuni = 0;
    qint16 nbechduo = 0;
    qint16 nbechtri = 0;
    qint16 nbechqua = 0;
    qint16 son = 0;
    qint16 nbechqui = 0;

    // Derives the five per-kind sample sizes from a sample level.
    void affecterechantillons(qint16 nbser);
};

// The five lines a new user's file holds.
inline constexpr qint16 kDefauts[5] = {95, 80, 8, 5, 1};

// Sets the five stored members from the file. A missing file, or missing
// items, take the defaults a new user gets; returns false when the file
// could not be read at all.
bool chargerReglages(const QString &chemin, Reglages &r);
// Writes exactly five lines; false when the file cannot be written.
bool sauverReglages(const QString &chemin, const Reglages &r);
bool sauverReglagesParDefaut(const QString &chemin);

} // namespace users
