// users.dat: the names are the file's non-empty lines in order, the
// preselected text its last line; "LANCER" either leaves the file as it was
// (a refused name) or rewrites it so that it reads back as the other names,
// in order and with their duplicates, then the launched name once, last.
#include "commun.h"
#include "users/utilisateurs.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fichier = QString::fromLatin1(users::kFichierUtilisateurs);
    const QByteArray avant = fuzz::octets(data, size);
    fuzz::ecrireOctets(fichier, avant);

    const QStringList lignes = core::splitLines(core::decode1252(avant));
    QStringList nonVides;
    for (const QString &l : lignes)
        if (!l.isEmpty())
            nonVides.append(l);
    const users::ListeUtilisateurs lus = users::lireUtilisateurs(fichier);
    EXIGER(lus.noms == nonVides);
    EXIGER(lus.texte.has_value() == !nonVides.isEmpty());
    if (lus.texte)
        EXIGER(*lus.texte == lignes.last());

    // Launch the preselected name, or the first one when that is empty.
    QString nom = lus.texte.value_or(QString());
    if (nom.isEmpty())
        nom = lus.noms.value(0, QStringLiteral("Zoé"));
    const users::Verdict v = users::lancerUtilisateur(lus.noms, nom);
    if (v != users::Verdict::Accepte) {
        EXIGER(fuzz::lireOctets(fichier) == avant);
        return 0;
    }
    const users::ListeUtilisateurs apres = users::lireUtilisateurs(fichier);
    QStringList attendus;
    for (const QString &n : lus.noms)
        if (n != nom)
            attendus.append(n);
    attendus.append(nom);
    EXIGER(apres.noms == attendus);
    EXIGER(apres.texte == nom);
    QDir(nom).removeRecursively();
    return 0;
}
