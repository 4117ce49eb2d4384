#pragma once
// Fills a working folder with what the program is given, making only what
// is missing: the list folder (only when there is none, so that a player's
// own lists are never touched), the marker lists missing from an existing
// list folder, each picture, the sound and the notes file.
#include "builder/lexique.h"
#include "builder/listes.h"

#include <QString>
#include <QStringList>

#include <map>

namespace donnees {

inline constexpr auto kDossierDictionnaireDefaut = "/usr/share/hunspell";

struct Options {
    QString dossier; // the working folder, created if missing
    QString dossierDictionnaire = QString::fromLatin1(kDossierDictionnaireDefaut);
};

struct Bilan {
    QStringList crees;          // paths made, relative to the working folder
    QStringList avertissements; // what was left out, and why
    QString erreur;             // why the build failed
    qint64 millisecondes = 0;
};

// fr.aff and fr.dic of the folder, else another French pair (fr_FR...).
bool trouverDictionnaire(const QString &dossier, QString &aff, QString &dic);

// Loads the dictionary and unfolds it; false with `erreur` set when it
// cannot be read.
bool chargerLexique(const QString &aff, const QString &dic, Lexique &lx, QString &erreur);

// The marker lists of the list folder and the personal example list.
inline constexpr auto kPerso = "perso.txt";
QStringList nomsMarqueurs(); // ods5.txt ... inv.txt

// The lines of each file of the list folder, by file name: the catalogue's
// lists and parts, the marker lists and the example personal list. `mots`
// are the words of the lists (motsDesListes). Fills `manquants` with the
// catalogue files no recipe makes.
std::map<QString, QStringList> fichiersListes(const Lexique &lx,
                                              const std::map<QString, Liste> &listes,
                                              const std::vector<const Mot *> &mots,
                                              QStringList &manquants);

// Makes what is missing in the working folder. False, with `bilan.erreur`
// set, when the list folder is missing and cannot be made (no dictionary,
// a folder that cannot be written); what does not need the dictionary is
// still made.
bool construireDossier(const Options &options, Bilan &bilan);

} // namespace donnees
