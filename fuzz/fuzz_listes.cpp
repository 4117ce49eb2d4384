// A list file as both drill engines load it: every line of the line reader
// is either loaded or counted as passed over, and a loaded draw with its
// solutions gives back its line exactly (draw, ";", the rest).
#include "commun.h"
#include "drill/fichiersexercice.h"
#include "drill/moteurmulti.h"
#include "drill/moteurunique.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    QDir().mkdir(QStringLiteral("listes"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fichier = QStringLiteral("listes/l.txt");
    const QByteArray brut = fuzz::octets(data, size);
    fuzz::ecrireOctets(fichier, brut);
    // The expected lines come from the same bytes, decoded with core::decode1252 and split with
    // core::splitLines.
    const QStringList lignes = core::splitLines(core::decode1252(brut));

    drill::MoteurUnique unique;
    const auto cu = unique.charger(fichier);
    EXIGER(!cu.introuvable);
    EXIGER(cu.lignes + cu.ignorees == lignes.size());
    EXIGER(static_cast<qsizetype>(unique.tirages.size()) == cu.lignes);
    qsizetype k = 0;
    for (const QString &l : lignes) {
        // The single-solution engine loads a line exactly when it has a ';' after at least one
        // character. Draws keep file order, so k indexes tirages.
        if (l.indexOf(u';') <= 0)
            continue;
        const auto i = static_cast<size_t>(k++);
        EXIGER(i < unique.tirages.size());
        EXIGER(!unique.tirages[i].isEmpty() && !unique.tirages[i].contains(u';'));
        // The draw stops at the first ';', and the rest, further semicolons included, is kept
        // whole as the solution text.
        EXIGER(unique.tirages[i] + u';' + unique.sols[i] == l);
    }
    EXIGER(k == cu.lignes);

    drill::MoteurMulti multi;
    const auto cm = multi.charger(fichier);
    EXIGER(!cm.introuvable);
    EXIGER(cm.lignes + cm.ignorees == lignes.size());
    k = 0;
    // nbsol starts at 2 and grows to the widest loaded line, so it stays 2 for a file with no
    // loaded line.
    int colonnes = 2;
    for (const QString &l : lignes) {
        const QStringList morceaux = l.split(u';');
        // The multi engine also skips lines with more than kColonnesMax solution columns. For
        // example, "A;B;C" has 2 columns.
        if (l.indexOf(u';') <= 0 || morceaux.size() - 1 > drill::MoteurMulti::kColonnesMax)
            continue;
        const auto i = static_cast<size_t>(k++);
        EXIGER(i < multi.tirages.size());
        EXIGER(multi.tirages[i] == morceaux[0]);
        // Columns past the line's own must be empty, because value(s) returns an empty string past
        // the end.
        for (qsizetype s = 1; s <= drill::MoteurMulti::kColonnesMax; ++s)
            EXIGER(multi.sols[i][static_cast<size_t>(s - 1)] == morceaux.value(s));
        colonnes = std::max(colonnes, static_cast<int>(morceaux.size() - 1));
    }
    EXIGER(k == cm.lignes);
    EXIGER(multi.nbsol == colonnes);
    return 0;
}
