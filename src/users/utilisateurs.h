#pragma once
// The users file users.dat and the user's folder: what the start-up window
// reads at load and writes at "LANCER", without any widget.
#include <QString>
#include <QStringList>

#include <optional>

namespace users {

inline constexpr auto kFichierUtilisateurs = "users.dat";
// The combo box's text while no user is chosen.
inline const QString kInvite = QStringLiteral("Sélectionnez votre utilisateur");

struct ListeUtilisateurs {
    QStringList noms;              // non-empty lines, in file order
    std::optional<QString> texte; // the file's last line, when a name was read
};

// A missing file reads as an empty list.
ListeUtilisateurs lireUtilisateurs(const QString &chemin);

// The list after "LANCER" with `nom`: the name appended to the combo's list,
// every entry that differs from it kept in order, then the names of `fichier`
// (users.dat read again) that the list never held, in the file's order, and
// the name last.
QStringList reecrireUtilisateurs(const QStringList &liste, const QStringList &fichier,
                                 const QString &nom);

enum class Verdict {
    Accepte,
    Vide,
    Invite,              // the prompt itself
    CaracteresSpeciaux,  // separators, "." and "..", characters no folder name takes
    Bords,               // a blank or a dot at either end
    HorsCodage,          // would not survive users.dat's code page
    FichierExistant,     // a plain file already has the name
    DossierImpossible,   // the folder or its first files could not be made
    ListeImpossible,     // users.dat could not be written
};

// The name alone, before anything touches the disk.
Verdict verifierNom(const QString &nom);
// Whether users.dat's code page cannot hold the name: written, it would read
// back as another name.
bool horsCodage(const QString &nom);
// The name against what the working folder holds.
Verdict verifierEmplacement(const QString &nom);

// The French text shown under the name box; empty for Accepte.
QString messageVerdict(Verdict v);

// Everything "LANCER" writes: the user's folder with an empty hist.dat and
// the default settings.dat when no folder has the name (an existing folder
// is left as it is), then users.dat read again and rewritten. A refused name
// or a failure leaves users.dat unchanged.
Verdict lancerUtilisateur(const QStringList &liste, const QString &nom);

} // namespace users
