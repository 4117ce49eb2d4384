#pragma once
// The row actions of the menu ("Tout", "Révision", "Echantillon" and the part
// buttons) without widgets: they set the run context, make sure of the
// revision file and say what to launch, or why nothing is launched.
#include "application.h"
#include "menu/catalogue.h"

#include <QString>

namespace menu {

enum class Action { Tout, Revision, Echantillon };

// What the menu shows on the row clicked.
struct EtatLigne {
    QString codecat;
    int ligne = 0;
    QString fichier; // slot of `fichierscat` for the row
    QString titre;   // caption of Label1(row)
    QString compte;  // caption of Label4(row)
    bool persomulti = false;
};

struct Lancement {
    bool lance = false;
    Fenetre fenetre = Fenetre::Form1;
    QString fichier;       // the path handed to `commencer`
    QString avertissement; // for Label13 when nothing is launched
};

inline constexpr auto kAvertissementEchantillon =
    "La taille de l'échantillon dépasse la taille de la base !";

// The refusals of a personal-list name, short enough for the menu's
// warning line; the second names every character a name may not hold.
inline constexpr auto kNomPersoVide = "Indiquez le nom de votre liste personnelle, un fichier "
                                      "du répertoire listes.";
inline constexpr auto kNomPersoRefuse =
    "Nom de liste refusé : un simple nom de fichier de listes, sans / \\ : , ni \".";

// Why a personal-list name cannot be used, or an empty text when it can: it
// must name a file directly in listes/.
QString refusNomPerso(const QString &nom);

Lancement actionLigne(Action action, const EtatLigne &etat, ContexteExercice &contexte,
                      users::Reglages &reglages);

// Part `lettre` of the row that owns element `element` of the part buttons;
// `titre` is the caption of that row's Label1.
Lancement actionPartie(const QString &codecat, int element, QChar lettre, const QString &titre,
                       ContexteExercice &contexte);

} // namespace menu
