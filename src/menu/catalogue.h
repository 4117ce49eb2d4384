#pragma once
// The fixed catalogue of the lists the menu offers: group buttons,
// categories and their rows. Constant for the whole run; no widgets.
#include "users/reglages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace menu {

// Rows of a category screen.
inline constexpr int kLignesMax = 8;
// Row 7 of "autres": the user's own list, named in `Text2`.
inline constexpr int kLignePerso = 7;
inline constexpr auto kCodeAutres = "autres";
inline constexpr auto kFichierPersoDefaut = "perso.txt";

enum class Fenetre {
    Form1, // single-solution drill window
    Multi, // multi-solution drill window
    Perso, // decided by `persomulti` (Form1 while false, Multi while true)
};

// The settings member that sizes a sample of the row's list.
enum class Taille {
    nbechuni,
    nbechduo,
    nbechtri,
    nbechqua,
    nbechqui,
    Perso, // nbechuni while `persomulti` is false, nbechduo while true
};

enum class Badge {
    Aucun,
    Image2, // verbs: "Vb" on green
    Image3, // expensive letters: JKQ over WXYZ on red
};

struct Ligne {
    QString code;    // category code
    int ligne = 0;   // 0..7
    QString titre;   // empty for the personal row
    QString fichier; // list file under listes/, no folder; empty for the personal row
    int parties = 0; // 0, or 2, 3, 4 parts (a-b, a-c, a-d)
    Fenetre fenetre = Fenetre::Form1;
    Taille taille = Taille::nbechuni;
    Badge badge = Badge::Aucun;

    bool divisee() const { return parties > 0; }
    bool perso() const { return code == QLatin1String(kCodeAutres) && ligne == kLignePerso; }
};

struct Categorie {
    QString code;
    QString bouton;  // object name of the button that shows it ("Command7_2")
    QString legende; // its caption
    QString groupe;  // object name of the button that shows that button
    QString typ;     // run type handed to the drill: "rallong" or empty
    bool total = false;   // the screen shows "Tot="
    QStringList extras;   // object names of the extra controls its screen shows
    int nbLignes = 0;     // 0 for "lc78"
};

struct Groupe {
    QString bouton;     // "Command1"..."Command5"
    QString legende;
    QString infobulle;
    QString categorie;  // category shown directly ("bt", "ta"), else empty
    QStringList boutons; // object names of the category buttons shown otherwise
};

// The five group buttons, in top-bar order.
const QList<Groupe> &groupes();
// The seventeen categories, in the order of their buttons.
const QList<Categorie> &categories();
const Categorie *categorie(const QString &code);
// The seventeen codes.
QStringList codes();

// Rows of a category, in order; empty for "lc78" or an unknown code.
const QList<Ligne> &lignes(const QString &code);
const Ligne *ligne(const QString &code, int ligne);
// All 116 rows, in catalogue order.
const QList<Ligne> &toutesLesLignes();

// "vb7.txt", 'b' -> "vb7_b.txt" (no folder).
QString fichierPartie(const QString &fichier, QChar lettre);
// The part letters of a row: "ab", "abc", "abcd" or empty.
QString lettresParties(const Ligne &l);
// The part files of a row, a first, without folder.
QStringList fichiersParties(const Ligne &l);

// Every distinct list file of the catalogue (115, the personal list aside).
QStringList tousLesFichiers();
// Every part file (70).
QStringList toutesLesParties();

// Window and sample-size member of a row's "Tout", "Révision" and
// "Echantillon" (parts always open Form1). Never Perso. An unknown row
// gives Form1 / nbechuni.
Fenetre fenetre(const QString &code, int ligne, bool persomulti);
Taille taille(const QString &code, int ligne, bool persomulti);
qint16 valeurTaille(const users::Reglages &r, Taille t);
// Name of the member, "nbechuni" etc.
QString nomTaille(Taille t);

// Which element of the part-button arrays (coma...comd) serves a row: the
// row itself, except in "bt" where row 3 uses element 0 and row 5 element 1.
int elementParties(const QString &code, int ligne);
// The row that element `element` of the part buttons serves; -1 when none.
int ligneDePartie(const QString &code, int element);
// Which element of its badge's array (Image2 or Image3) a row uses: badged
// rows of the same badge counted from 0 in row order; -1 for no badge.
int elementBadge(const QString &code, int ligne);

} // namespace menu
