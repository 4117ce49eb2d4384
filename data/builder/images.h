#pragma once
// The pictures the program is given: marker pictures of the drill rows, the
// menu's badges, the two tables of draws with many anagrams, and the
// application's icon. Drawing text needs a QGuiApplication.
#include "builder/lexique.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace donnees {

// A square of `cote` pixels: white letters on `fond`, `haut` above `bas`
// (`bas` may be empty).
QImage marqueur(const QString &haut, const QString &bas, QColor fond, int cote,
                QColor encre = Qt::white);

// The draws of `longueur` letters that make `minimum` words or more that
// are not conjugated, as "DRAW : WORD WORD ...", likeliest first.
QStringList tiragesRiches(const Lexique &lx, std::size_t longueur, std::size_t minimum);

// A picture of the given size: a title, then the entries in as many columns
// as they need, in the largest font that holds them all.
QImage tableau(const QString &titre, const QStringList &entrees, QSize taille);

// The application's icon: a letter tile.
QImage icone(int cote);

// A picture file of the images folder: its name and how to draw it.
struct FichierImage {
    QString nom;           // relative to the working folder
    bool besoinLexique;    // the anagram tables need the dictionary
};
QList<FichierImage> fichiersImages();
// Draws one of them; a null image for an unknown name or when the lexicon
// it needs is null.
QImage dessiner(const QString &nom, const Lexique *lx);

} // namespace donnees
