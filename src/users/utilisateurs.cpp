#include "users/utilisateurs.h"

#include "core/textfile.h"
#include "users/reglages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace users {

ListeUtilisateurs lireUtilisateurs(const QString &chemin)
{
    ListeUtilisateurs r;
    QStringList lignes;
    core::readLines(chemin, lignes);
    for (const QString &l : lignes) {
        if (!l.isEmpty())
            r.noms.append(l);
    }
    if (!r.noms.isEmpty())
        r.texte = lignes.last();
    return r;
}

QStringList reecrireUtilisateurs(const QStringList &liste, const QStringList &fichier,
                                 const QString &nom)
{
    QStringList r;
    for (const QString &n : liste) {
        if (n != nom)
            r.append(n);
    }
    // Another window of the program may have added names since this one read
    // the file: they are kept, after the names this window knows, as they
    // came later. A name the list holds even once was seen, and extra copies
    // of it in the file are not added.
    for (const QString &n : fichier) {
        if (n != nom && !liste.contains(n))
            r.append(n);
    }
    r.append(nom);
    return r;
}

Verdict verifierNom(const QString &nom)
{
    if (nom.isEmpty())
        return Verdict::Vide;
    if (nom == kInvite)
        return Verdict::Invite;
    if (nom == u"." || nom == u"..")
        return Verdict::CaracteresSpeciaux;
    static const QString interdits = QStringLiteral("/\\<>:\"|?*");
    for (QChar c : nom) {
        // C1 controls too: the code page's five unassigned bytes decode to
        // them.
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || interdits.contains(c))
            return Verdict::CaracteresSpeciaux;
    }
    const QChar premier = nom.front();
    const QChar dernier = nom.back();
    if (premier.isSpace() || premier == u'.' || dernier.isSpace() || dernier == u'.')
        return Verdict::Bords;
    if (horsCodage(nom))
        return Verdict::HorsCodage;
    return Verdict::Accepte;
}

bool horsCodage(const QString &nom)
{
    return core::decode1252(core::encode1252(nom)) != nom;
}

Verdict verifierEmplacement(const QString &nom)
{
    // Links are followed: a link to a folder, wherever it leads, is the
    // user's folder.
    const QFileInfo info(nom);
    if (info.exists() && !info.isDir())
        return Verdict::FichierExistant;
    return Verdict::Accepte;
}

QString messageVerdict(Verdict v)
{
    switch (v) {
    case Verdict::Accepte:
        return {};
    case Verdict::Vide:
        return QStringLiteral("Nom refusé : tapez un nom d'utilisateur.");
    case Verdict::Invite:
        return QStringLiteral("Nom refusé : choisissez ou créez un utilisateur.");
    case Verdict::CaracteresSpeciaux:
        return QStringLiteral("Nom refusé : caractères spéciaux interdits.");
    case Verdict::Bords:
        return QStringLiteral("Nom refusé : pas d'espace ni de point au début ou à la fin.");
    case Verdict::HorsCodage:
        return QStringLiteral("Nom refusé : un caractère n'est pas pris en charge.");
    case Verdict::FichierExistant:
        return QStringLiteral("Impossible : un fichier porte déjà ce nom.");
    case Verdict::DossierImpossible:
        return QStringLiteral("Impossible de créer le dossier de cet utilisateur.");
    case Verdict::ListeImpossible:
        return QStringLiteral("Impossible d'enregistrer la liste des utilisateurs.");
    }
    return {};
}

namespace {

// A new user's folder with its two first files; on failure whatever was made
// here is taken away again, so the next "LANCER" starts afresh.
bool creerDossier(const QString &nom)
{
    if (!QDir().mkdir(nom))
        return false;
    const QString hist = nom + QStringLiteral("/hist.dat");
    const QString reglages = nom + QStringLiteral("/settings.dat");
    if (core::writeLines(hist, {}) && sauverReglagesParDefaut(reglages))
        return true;
    QFile::remove(hist);
    QFile::remove(reglages);
    QDir().rmdir(nom);
    return false;
}

} // namespace

Verdict lancerUtilisateur(const QStringList &liste, const QString &nom)
{
    Verdict v = verifierNom(nom);
    if (v == Verdict::Accepte)
        v = verifierEmplacement(nom);
    if (v != Verdict::Accepte)
        return v;
    if (!QFileInfo(nom).isDir() && !creerDossier(nom))
        return Verdict::DossierImpossible;
    const QString fichier = QString::fromLatin1(kFichierUtilisateurs);
    const QStringList relus = lireUtilisateurs(fichier).noms;
    if (!core::writeLines(fichier, reecrireUtilisateurs(liste, relus, nom)))
        return Verdict::ListeImpossible;
    return Verdict::Accepte;
}

} // namespace users
