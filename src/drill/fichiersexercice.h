#pragma once
// The three drill file formats: the list line, the revision file and the
// history record of hist.dat.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace drill {

// Folder of the shipped lists, as it starts every list path ("listes/").
inline constexpr auto kDossierListes = "listes/";

struct LigneUnique {
    QString tirage;
    QString solution; // everything after the first ';'
};

// Single-solution form. False for a line without ';' or with an empty draw.
bool lireLigneUnique(const QString &ligne, LigneUnique &out);

struct LigneMulti {
    QString tirage;
    QStringList solutions; // 1 to 5 (more are kept; the reader decides)
};

// Multi-solution form: the text after the draw split at every ';'.
bool lireLigneMulti(const QString &ligne, LigneMulti &out);

// Part fold: "x_a.txt" (sixth character from the end is '_') belongs to
// "x.txt"; any other name is returned unchanged. Works on names and paths.
QString repliPartie(const QString &nom);

// "rev-" + the whole list's file name, for a list file name or a path under
// listes/. The menu and both drills name revision files by this one rule,
// personal lists included.
QString nomRevision(const QString &fichierListe);
QString cheminRevision(const QString &util, const QString &fichierListe);

// Appends each line that no item of the file equals yet, in the order
// given, once even when the list repeats it; the file is read once. A
// missing file counts as empty and is created. False when an append fails.
bool ajouterRevisions(const QString &chemin, const QStringList &lignes);
inline bool ajouterRevision(const QString &chemin, const QString &ligne)
{
    return ajouterRevisions(chemin, {ligne});
}

// Score of a run in tenths of a percent: (mots - fautes) / mots rounded to
// the nearest thousandth, halves up. mots must be > 0.
int scorePourMille(qint64 mots, qint64 fautes);
// "100", "87", "95.5", "7.5", "0": at most one decimal, "." separator.
QString texteScore(int pourMille);

// The file name a record names: the drilled path less "listes/", or, for a
// revision run ("R"), less the user's folder, "/" and "rev-".
QString nomListeHistorique(const QString &fich, const QString &toue, const QString &util);

// dd/mm/yyyy - hh:mm - <score>% - [<toue> - ]<nomliste>
QString ligneHistorique(const QDateTime &quand, int pourMille, const QString &toue,
                        const QString &nomliste);

} // namespace drill
