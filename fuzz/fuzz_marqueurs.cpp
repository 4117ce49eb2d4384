// The marker lists and the notes file as a correction reads them: a row is
// marked exactly when its expected word is an item of the marker list
// before the list's first empty item; a row has a note exactly when its
// word is a word line of the notes file (word line, note line, ... up to
// the first empty word line), and the note is that word's last one.
//
// Input: the bytes of both files; the expected words of the drilled list
// are taken from their items and lines, so that many of them match.
#include "commun.h"
#include "drill/moteurunique.h"

#include <QHash>
#include <QSet>

#include <random>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    QDir().mkdir(QStringLiteral("listes"));
    QDir().mkdir(QStringLiteral("u"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray brut = fuzz::octets(data, size);
    fuzz::ecrireOctets(QString::fromLatin1(drill::kListesMarqueurs[0]), brut);
    fuzz::ecrireOctets(QString::fromLatin1(drill::kFichierNotes), brut);
    const QString texte = core::decode1252(brut);
    const QStringList items = core::readItems(texte);
    const QStringList lignes = core::splitLines(texte);

    QSet<QString> marques;
    for (const QString &i : items) {
        if (i.isEmpty())
            break;
        marques.insert(i);
    }
    QHash<QString, QString> notes;
    for (qsizetype i = 0; i + 1 < lignes.size(); i += 2) {
        if (lignes[i].isEmpty())
            break;
        notes.insert(lignes[i], lignes[i + 1]);
    }

    // A list of up to 30 draws whose solutions are words of both files.
    QStringList liste;
    for (const QString &m : items.mid(0, 15) + lignes.mid(0, 15)) {
        if (!m.isEmpty() && !m.contains(u'\r') && !m.contains(u'\n'))
            liste.append(QStringLiteral("T%1;").arg(liste.size()) + m);
    }
    liste.append(QStringLiteral("Z;ZZZ"));
    EXIGER(core::writeLines(QStringLiteral("listes/l.txt"), liste));

    drill::MoteurUnique moteur;
    EXIGER(moteur.charger(QStringLiteral("listes/l.txt")).lignes == liste.size());
    std::mt19937_64 hasard(size);
    const int n = moteur.nouvellePage(hasard);
    drill::ReglesCorrection regles;
    regles.util = QStringLiteral("u");
    regles.app = true; // no revision file
    const drill::Correction c = moteur.corriger(QStringList(n), regles);
    EXIGER(c.lignes == n && static_cast<int>(c.rangees.size()) == n);
    for (const drill::LigneCorrigee &r : c.rangees) {
        EXIGER(((r.marqueurs & drill::MarqueurOds5) != 0) == marques.contains(r.attendu));
        EXIGER(r.plat == notes.contains(r.attendu));
        if (r.plat)
            EXIGER(r.infobulleSolution == notes.value(r.attendu));
    }
    return 0;
}
