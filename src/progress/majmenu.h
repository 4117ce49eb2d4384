#pragma once
// Paints the menu's date and score columns from the user's history.
#include "progress/colonnesscore.h"

#include <QColor>
#include <QList>
#include <QLocale>
#include <QString>

class Form3;

namespace progress {

// The rows of a category as the score columns test them: each row's list
// and its parts from the catalogue; the personal row of "autres" is named
// by `perso` (the text of `Text2` at this moment). Empty for "lc78" or an
// unknown code.
QList<ListeLigne> listesCategorie(const QString &codecat, const QString &perso);

// The files of row `ligne` of a category (the personal row named by
// `perso`); an empty name and no part for a row the category lacks.
ListeLigne listeDeLigne(const QString &codecat, int ligne, const QString &perso);

// The user's history file, util/hist.dat.
QString cheminHistorique(const QString &util);
// Its text; a missing or unreadable file, or a user name that is not a
// plain folder of the working folder, holds no series.
QString lireHistorique(const QString &util);

// The cells of the category's rows from the history file, read once. A
// missing or unreadable file holds no series: no cell is found.
std::array<Cellule, kLignes> calculerColonnes(const QString &util, const QString &codecat,
                                              const QString &perso, int seuilch, int seuilcb,
                                              const QLocale &locale = QLocale());

// Text colour of a score cell (the menu's default text colour for Aucune).
QColor couleurTexte(Couleur c);

void majMenu(Form3 &menu);

} // namespace progress
