// The marker lists and the notes file as a correction reads them: a word is
// marked exactly when it is an item of the marker list before the list's
// first empty item. The single-solution window reads notes by lines (word
// line, note line, ... up to the first empty word line), the multi-solution
// window by items (up to the first empty one, a word's note the item after
// it); in both a word has a note exactly when the file names it, and the
// note is the one after its last mention.
//
// Input: the bytes of both files; the expected words of the drilled list
// are taken from their items and lines, so that many of them match.
#include "commun.h"
#include "drill/moteurmulti.h"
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

    QStringList infos; // the items up to the first empty one
    for (const QString &i : items) {
        if (i.isEmpty())
            break;
        infos.append(i);
    }
    const QSet<QString> marques(infos.begin(), infos.end());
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

    QHash<QString, QString> notesItems;
    for (qsizetype k = 0; k < infos.size(); ++k)
        notesItems.insert(infos[k], infos.value(k + 1));
    QStringList listeMulti;
    for (const QString &m : items.mid(0, 10)) {
        if (!m.isEmpty() && !m.contains(u';') && !m.contains(u'\r') && !m.contains(u'\n'))
            listeMulti.append(QStringLiteral("T%1;").arg(listeMulti.size()) + m);
    }
    listeMulti.append(QStringLiteral("Z;ZZZ"));
    EXIGER(core::writeLines(QStringLiteral("listes/m.txt"), listeMulti));
    drill::MoteurMulti multi;
    EXIGER(multi.charger(QStringLiteral("listes/m.txt")).lignes == listeMulti.size());
    multi.nouvellePage(hasard);
    drill::ReglesMulti reglesMulti;
    reglesMulti.util = QStringLiteral("u");
    reglesMulti.app = true;
    const drill::CorrectionMulti cm = multi.corriger(QStringList(), reglesMulti);
    for (size_t i = 0; i < cm.cases.size(); ++i) {
        const QString &mot = cm.cases[i];
        if (mot.isEmpty())
            continue;
        EXIGER(((cm.marqueurs[i] & drill::MarqueurOds5) != 0) == marques.contains(mot));
        EXIGER(cm.notee[i] == notesItems.contains(mot));
        if (cm.notee[i])
            EXIGER(cm.notes[i] == notesItems.value(mot));
    }
    return 0;
}
